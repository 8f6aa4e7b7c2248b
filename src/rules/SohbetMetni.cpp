/*
 * Turns typed and received chat text into what the chat views show: typed text is shortened and
 * its smileys become picture codes, "/nnn" codes become image tags for numbered .ico files, and
 * fixed HTML fragments wrap the sender, the message and system notices. Save names for
 * conversations are built from a place and a date. Every function is stateless; the
 * anonymous-namespace constants fix the repeat and word limits and the font style the fragments
 * share.
 */
#include "rules/SohbetMetni.h"

#include <QUrl>

namespace {

constexpr int kEnUzunTekrar = 6;   // a character may repeat this many times in a row
constexpr int kEnUzunKelime = 20;  // a word longer than this gets a space

const QString kFontStili = QStringLiteral("font-size: 75%; font-family: Tahoma;");

bool rakam(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString Genel_Mesaj_Harfleri_Kisalt(const QString &str)
{
    QString s;
    s.reserve(str.size());
    int tekrar = 0;
    for (qsizetype i = 0; i < str.size(); ++i) {
        // The run counter restarts at 1 on each new character, so "aaaaaaaa" keeps only its first
        // six a's.
        tekrar = (i > 0 && str[i] == str[i - 1]) ? tekrar + 1 : 1;
        if (tekrar <= kEnUzunTekrar)
            s.append(str[i]);
    }

    // The bound is fixed before spaces go in, so characters that the inserted spaces push past it
    // are not counted.
    const qsizetype taranacak = s.size();
    int kelime = 0;
    for (qsizetype i = 0; i < taranacak; ++i) {
        kelime = s[i] == QLatin1Char(' ') ? 0 : kelime + 1;
        if (kelime > kEnUzunKelime) {
            // The space lands at i and pushes the current character to i + 1, where the next step
            // counts it as the first of a new word.
            s.insert(i, QLatin1Char(' '));
            kelime = 0;
        }
    }
    return s;
}

QString Sistem_Simge_Duzeltme(const QString &msj)
{
    // Longer forms come before their prefixes: with ":(" tried first, ":(((" would become
    // "/005((".
    static const std::pair<QLatin1String, QLatin1String> kSimgeler[] = {
        {QLatin1String(":((("), QLatin1String("/021")}, {QLatin1String(":(("), QLatin1String("/000")},
        {QLatin1String(":("), QLatin1String("/005")},   {QLatin1String(":)))"), QLatin1String("/001")},
        {QLatin1String(":))"), QLatin1String("/003")},  {QLatin1String(":)"), QLatin1String("/002")},
        {QLatin1String(":???"), QLatin1String("/012")}, {QLatin1String(":??"), QLatin1String("/015")},
        {QLatin1String(":?"), QLatin1String("/011")},
    };
    QString s = msj;
    for (const auto &[metin, kod] : kSimgeler)
        s.replace(metin, kod);
    return s;
}

namespace sohbet {

QString htmlKacis(const QString &text)
{
    return text.toHtmlEscaped();
}

QString satiriKisalt(const QString &text)
{
    if (text.size() <= kEnUzunSatir)
        return text;
    qsizetype cut = kEnUzunSatir;
    // Cutting right after a high surrogate would split a pair, so the cut moves one character
    // back.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + kKesikIsareti;
}

QString resimAdresi(const QString &folder, int n)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // The slash is added so the number names a file inside the folder; the result is a file URL
    // with spaces and other special characters percent-encoded.
    return QUrl::fromLocalFile(path + QString::number(n) + QStringLiteral(".ico")).toString(QUrl::FullyEncoded);
}

QString resimKodlariniDegistir(const QString &text, const QString &folder)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == QLatin1Char('/') && i + 3 < n && rakam(text[i + 1]) && rakam(text[i + 2])
            && rakam(text[i + 3])) {
            // "/005" yields 5 and so the picture 5.ico; "/361" or "/12" stay as plain text.
            const int kod = text.mid(i + 1, 3).toInt();
            if (kod <= kEnBuyukResimKodu) {
                out += QStringLiteral("<img src=\"") + resimAdresi(folder, kod) + QStringLiteral("\">");
                // Together with the loop's own step this skips all four characters of the code.
                i += 3;
                continue;
            }
        }
        out.append(text[i]);
    }
    return out;
}

QString gonderenBlogu(const QString &iconUrl, const QString &nickRengi, const QString &gonderen)
{
    return QStringLiteral("<strong><img src=\"") + iconUrl + QStringLiteral("\"><font style=\"") + kFontStili
           + QStringLiteral("\" face=tahoma color=#\"") + nickRengi + QStringLiteral("\">") + gonderen
           + QStringLiteral("</font></strong>");
}

QString metinBlogu(const QString &mesajRengi, const QString &metin)
{
    return QStringLiteral("<strong><font style=\"") + kFontStili + QStringLiteral("\" color=\"#") + mesajRengi
           + QStringLiteral("\">") + metin + QStringLiteral("</font><br></strong>");
}

QString sistemBildirimi(const QString &metin)
{
    return QStringLiteral("<strong><font style=\"") + kFontStili + QStringLiteral("\" color=blue>") + metin
           + QStringLiteral("</font></strong><br>");
}

QString ikonYolu(const QString &ikon)
{
    // Encoding turns a "/" or "?" in the value into an escape, so it cannot add path parts.
    return QStringLiteral("yicon/") + QString::fromLatin1(QUrl::toPercentEncoding(ikon.left(16))) + QStringLiteral(".gif");
}

QString karsilamaBandi()
{
    return QStringLiteral("<strong><center><font color=blue style=\"font-size: 75%; font-family: Tahoma;\">"
                          "Gedikhan Oyun Sistemi</font></center></strong>");
}

QString kayitDosyaAdi(const QString &yer, const QDate &tarih)
{
    QString gun = tarih.toString(QStringLiteral("dd.MM.yyyy"));
    // Each listed character becomes a dot, so the date part carries no path or wildcard
    // characters.
    for (QChar c : QStringLiteral(":/\\<>\"?*!"))
        gun.replace(c, QLatin1Char('.'));
    return yer + QLatin1Char('-') + gun + QStringLiteral(".html");
}

} // namespace sohbet
