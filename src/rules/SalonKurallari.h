// Rules of the room window's services and room commands that need no window.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace salon {

// The scrolling text: the window of 210 characters shown at position konum (0-based start), and the
// next position (back to 0 once it passes the text's length minus 111).
inline constexpr int kKayanPencere = 210;
QString kayanYaziPenceresi(const QString &kayanyazi, int konum);
int kayanYaziSonrakiKonum(const QString &kayanyazi, int konum);
// What :900 104 appends to the scrolling text.
QString kayanYaziEki(const QString &text);

// The announcement of :900 101 cut into at most 20 pieces; genislik tells how many leading
// characters of a text fit one line. Every piece has at least one character.
inline constexpr int kDuyuruParcaSiniri = 20;
QStringList duyuruParcalari(const QString &text, const std::function<int(const QString &)> &genislik);
// "<center>" + each piece followed by "<hr>", the last one by "</center><hr>".
QString duyuruBlogu(const QStringList &parcalar);

// The pattern number typed into the input box: 0 to 16, or nothing.
std::optional<int> desenNumarasi(const QString &text);

// The contest questions of a file's lines: pairs of question and answer, at most 50; fazla tells
// whether the lines held more than 50 pairs.
inline constexpr int kYarismaSiniri = 50;
struct YarismaSorulari {
    QList<QPair<QString, QString>> ciftler;
    bool fazla = false;
};
YarismaSorulari yarismaSorulari(const QStringList &satirlar);
// The lines of a text file, without their line ends (a last empty line does not count).
QStringList dosyaSatirlari(const QString &text);

// A link or sponsor address is worth showing unless it is empty or only "http://" or "https://".
bool reklamAdresiGecerli(const QString &adres);

} // namespace salon
