// The operation kinds of the manager dialog as data: what the dialog explains and asks for, and the
// request each kind sends. Pure, so the requests can be checked without a window.
#pragma once

#include <QString>
#include <QStringList>

namespace yonetici {

// What the dialog shows besides the explanation.
enum class Liste { Yok, Ban, Karaliste };

struct IslemTuru {
    int tur = 0;
    QString aciklama;          // with "%1" where the selected nick goes
    QString etiket;            // label of the first input; empty: the input is hidden
    bool nickIleBasla = false; // the first input starts with the selected nick (else empty or baslangic)
    QString baslangic;         // start text of the first input ("http://")
    QString ikinciEtiket;      // "Sebep:" or "Tarih:"; empty: no second input
    Liste liste = Liste::Yok;
    bool cezaTuru = false;     // the penalty kind radio group
    bool ikon = false;         // the icon picker button
};

// The kind's description; nullptr for a kind the dialog does not know.
const IslemTuru *islemTuru(int tur);
// Every known kind, in ascending order.
QList<int> islemTurleri();

// Ban reasons and blacklist durations as the list shows them, and the hours of an entry
// (-1: nothing selected).
QStringList banSebepleri();
QStringList karalisteSureleri();
int banSaati(int index);
int karalisteSaati(int index);

// What "Tamam" sends for a kind: n the selected member's number, metin the first input, ikinci the
// second, saat the hours of the list's entry and listeMetni its text. Typed text loses its control
// characters, so it can never add a field. Empty for an unknown kind.
QString istek(int tur, const QString &n, const QString &metin, const QString &ikinci, int saat,
              const QString &listeMetni);

// The kind a checked penalty radio button stands for: 0 "Uyarı Cezası", 1 "Seviye Cezası", 2 "Ban At".
int cezaTuruIslemi(int radyo);

} // namespace yonetici
