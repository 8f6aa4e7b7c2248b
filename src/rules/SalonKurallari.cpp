/*
 * Pure helpers for the room window: the scrolling text's visible window and its next step, cutting
 * an announcement into width-limited pieces and wrapping them in HTML, reading a pattern number,
 * and turning a file's text into lines and then into question-answer pairs. Each function works
 * only on its arguments; dosyaSatirlari's result is the kind of list yarismaSorulari reads.
 */
#include "rules/SalonKurallari.h"

#include <QRegularExpression>

namespace salon {

QString kayanYaziPenceresi(const QString &kayanyazi, int konum)
{
    return kayanyazi.mid(qMax(0, konum), kKayanPencere);
}

int kayanYaziSonrakiKonum(const QString &kayanyazi, int konum)
{
    const int sonraki = konum + 1;
    // Wraps to 0 once fewer than 111 characters would be left ahead; with a 500-character text,
    // 388 steps to 389 and 389 goes back to 0.
    return sonraki > kayanyazi.size() - 111 ? 0 : sonraki;
}

QString kayanYaziEki(const QString &text)
{
    return QString(kKayanPencere, QLatin1Char(' ')) + text + QString(110, QLatin1Char(' '));
}

QStringList duyuruParcalari(const QString &text, const std::function<int(const QString &)> &genislik)
{
    QStringList parcalar;
    QString kalan = text;
    while (!kalan.isEmpty() && parcalar.size() < kDuyuruParcaSiniri) {
        // At least 1 keeps the loop moving when genislik reports that nothing fits; at most the
        // remaining size keeps left and remove inside the text.
        const int n = qBound(1, genislik(kalan), int(kalan.size()));
        parcalar.append(kalan.left(n));
        kalan.remove(0, n);
    }
    return parcalar;
}

QString duyuruBlogu(const QStringList &parcalar)
{
    QString blok = QStringLiteral("<center>");
    for (qsizetype i = 0; i < parcalar.size(); ++i)
        blok += parcalar[i] + (i + 1 < parcalar.size() ? QStringLiteral("<hr>") : QStringLiteral("</center><hr>"));
    return blok;
}

std::optional<int> desenNumarasi(const QString &text)
{
    // Nine digits at most keep toInt inside int range before the 0..16 check; signs pass here, so
    // "+5" gives 5 and "-3" is turned down below.
    static const QRegularExpression sayi(QStringLiteral("^\\s*[+-]?[0-9]{1,9}\\s*$"));
    if (!sayi.match(text).hasMatch())
        return std::nullopt;
    const int n = text.trimmed().toInt();
    if (n < 0 || n > 16)
        return std::nullopt;
    return n;
}

QStringList dosyaSatirlari(const QString &text)
{
    QStringList satirlar = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A trailing line end leaves an empty last field; dropping it makes "a\nb\n" two lines and
    // empty text no lines.
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    return satirlar;
}

YarismaSorulari yarismaSorulari(const QStringList &satirlar)
{
    YarismaSorulari sonuc;
    for (qsizetype i = 0; i < satirlar.size(); i += 2) {
        if (sonuc.ciftler.size() == kYarismaSiniri) {
            sonuc.fazla = true;
            break;
        }
        // An odd line count leaves the last question with an empty answer: 5 lines give 3 pairs.
        sonuc.ciftler.append({satirlar[i], i + 1 < satirlar.size() ? satirlar[i + 1] : QString()});
    }
    return sonuc;
}

bool reklamAdresiGecerli(const QString &adres)
{
    return !adres.isEmpty() && adres != QLatin1String("http://") && adres != QLatin1String("https://");
}

} // namespace salon
