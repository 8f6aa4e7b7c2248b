/*
 * Helpers for the room's table list. Masa_Oku reads a table record into a MasaKaydi with
 * Ayar_Yazisi and Koltuk_Oku, and Satiri_Doldur writes it into a row, taking seat images and
 * colours from the player registry. Satir_Bul and Noktadaki_Satir find rows by table number or by
 * point. The seat buttons form a fixed grid over the first rows, placed by hard-coded coordinates
 * and named so Buton_Yeri can read back their row and column. The fixed header height set in
 * Gorunum is what keeps rows and buttons lined up.
 */
#include "lobby/MasaListesi.h"

#include "lobby/OyuncuKayitlari.h"
#include "lobby/OyuncuListesi.h"
#include "platform/ResimListeleri.h"
#include "protocol/Wire.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace MasaListesi {

QString Ayar_Yazisi(const Fields &alanlar)
{
    // Field 4 "5" with field 6 "1" and field 3 "0" gives "5 El,Esli"; with both flags set, "5
    // El,Esli,Cezalı".
    QString yazi = alanlar[4] + QStringLiteral(" El");
    if (alanlar[6] == QLatin1String("1"))
        yazi += QStringLiteral(",Esli");
    if (alanlar[3] == QLatin1String("1"))
        yazi += QStringLiteral(",Cezalı");
    return yazi;
}

Koltuk Koltuk_Oku(const Fields &alanlar, int k)
{
    // Seats 1 to 4 read fields 15 to 18; the id is the part before the 0x07.
    const Fields koltuk = Veri_Parcala(alanlar[14 + k], wire::kKayitAyraci);
    // A free seat comes as "0" 0x07 and nothing: the nick part may be missing altogether.
    return {koltuk.number(0), koltuk.size() > 1 ? koltuk[1] : QString()};
}

int Koltuk_Resmi(const OyuncuKayitlari &kayitlar, int id)
{
    // Id 0 is a free seat and gets image 4 without a registry lookup.
    if (id == 0)
        return kBosKoltukResmi;
    const TOyuncuBilgileri *k = kayitlar.bul(id);
    if (!k)
        return -1;
    // A member without rank (yetki below 1) gets sex-1, a ranked one sex+1: sex 2 gives 1 or 3.
    return k->yetki < 1 ? k->sex - 1 : k->sex + 1;
}

QTreeWidget *Gorunum(QWidget *parent)
{
    auto *liste = new QTreeWidget(parent);
    Salon_Listesi_Hazirla(liste, QStringLiteral("lstviewmasalar"));
    liste->setSortingEnabled(false);
    liste->setHeaderLabels({QStringLiteral("Masa Adı"), QStringLiteral("Ayarlar"), QStringLiteral("Oyuncu 1"),
                            QStringLiteral("Oyuncu 2"), QStringLiteral("Oyuncu 3"), QStringLiteral("Oyuncu 4"),
                            QStringLiteral("Masa No"), QStringLiteral("İzleyici")});
    liste->headerItem()->setTextAlignment(kMasaNo, Qt::AlignRight | Qt::AlignVCenter);
    // These widths sum to 707; Buton_Olustur's fixed x positions (seats at 208 to 508, spectator
    // at 670) fall inside the seat and spectator columns only for these widths.
    const int genislik[kSutunSayisi] = {100, 87, 100, 100, 100, 100, 55, 65};
    for (int i = 0; i < kSutunSayisi; ++i)
        liste->setColumnWidth(i, genislik[i]);
    QHeaderView *baslik = liste->header();
    baslik->setSectionsClickable(false);
    baslik->setStretchLastSection(false);
    // The seat buttons are placed by list coordinates: row r's top is at 23 + 17 r.
    baslik->setFixedHeight(kIlkSatirUstu - liste->frameWidth());
    return liste;
}

MasaKaydi Masa_Oku(const Fields &alanlar)
{
    MasaKaydi masa;
    masa.no = alanlar[0];
    masa.ad = alanlar[1];
    masa.oyunTuru = alanlar.number(2);
    masa.ayarlar = Ayar_Yazisi(alanlar);
    masa.izleyici = alanlar[13];
    for (int k = 1; k <= 4; ++k)
        masa.koltuklar[std::size_t(k - 1)] = Koltuk_Oku(alanlar, k);
    return masa;
}

void Satiri_Doldur(QTreeWidgetItem *satir, const MasaKaydi &masa, const OyuncuKayitlari &kayitlar,
                   MasaRenkleri &renkler)
{
    for (int k = 1; k <= 4; ++k) {
        const TOyuncuBilgileri *oyuncu = kayitlar.bul(masa.koltuklar[std::size_t(k - 1)].id);
        // A free seat, or an id not in the registry, gets colour 0; index 0 then copies seat 1, so
        // the name and settings columns take the first seat's colour.
        renkler[std::size_t(k)] = oyuncu ? oyuncu->n_renk : 0;
    }
    renkler[0] = renkler[1];

    satir->setText(kAd, masa.ad);
    // The row icon is 268 plus the game kind: kind 3 gives image 271.
    satir->setIcon(kAd, ResimListeleri::ana(kOyunTuruTabani + masa.oyunTuru));
    satir->setForeground(kAd, renkDegeri(renkler[0]));
    satir->setText(kAyarlar, masa.ayarlar);
    satir->setForeground(kAyarlar, renkDegeri(renkler[0]));
    for (int k = 1; k <= 4; ++k) {
        const Koltuk &koltuk = masa.koltuklar[std::size_t(k - 1)];
        const int sutun = kOyuncu1 + k - 1;
        satir->setText(sutun, koltuk.nick);
        satir->setIcon(sutun, ResimListeleri::ana(Koltuk_Resmi(kayitlar, koltuk.id)));
        satir->setForeground(sutun, renkDegeri(renkler[std::size_t(k)]));
    }
    satir->setText(kMasaNo, masa.no);
    satir->setTextAlignment(kMasaNo, Qt::AlignRight | Qt::AlignVCenter);
    satir->setText(kIzleyici, masa.izleyici);
}

QTreeWidgetItem *Satir_Bul(QTreeWidget *liste, const QString &no)
{
    // A linear scan that compares the number as sent, so "07" doesn't match "7".
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *satir = liste->topLevelItem(i); satir->text(kMasaNo) == no)
            return satir;
    return nullptr;
}

QTreeWidgetItem *Noktadaki_Satir(QTreeWidget *liste, int x, int y)
{
    // itemAt expects viewport coordinates, so the list point is mapped through the viewport first.
    return liste->itemAt(liste->viewport()->mapFrom(liste, QPoint(x, y)));
}

QString Buton_Adi(int satir, int sutun)
{
    // Row 3, column 4 gives "btnoyna_3_4".
    return QStringLiteral("btnoyna_%1_%2").arg(satir).arg(sutun);
}

bool Buton_Yeri(const QString &ad, int &satir, int &sutun)
{
    // "btnoyna_3_4" gives 3 and 4; "btnoyna_21_0" fails because rows end at 20, and "btnoyna_x_1"
    // fails on the number.
    const QStringList parca = ad.split(QLatin1Char('_'));
    if (parca.size() != 3 || parca[0] != QLatin1String("btnoyna"))
        return false;
    bool a = false;
    bool b = false;
    satir = parca[1].toInt(&a);
    sutun = parca[2].toInt(&b);
    return a && b && satir >= 0 && satir < kButonSatiri && sutun >= 0 && sutun < kButonSutunu;
}

QPushButton *Buton_Olustur(QTreeWidget *liste, int satir, int sutun)
{
    // The buttons lie over the list but belong to the list's window, beside the list: the list
    // exposes only its rows to screen readers, a button of the window is found with its text. They
    // take the keyboard (Tab), not the mouse's focus, so a click leaves the chat input its focus.
    QWidget *pencere = liste->parentWidget() ? liste->parentWidget() : liste;
    // The list's position in the window turns list coordinates into window coordinates; without a
    // parent the button lies on the list itself at offset zero.
    const QPoint kok = pencere == liste ? QPoint() : liste->pos();
    auto *buton = new QPushButton(sutun < 4 ? QStringLiteral("Oyna") : QStringLiteral("İzle"), pencere);
    buton->setObjectName(Buton_Adi(satir, sutun));
    buton->setFont(liste->font());
    buton->setFocusPolicy(Qt::TabFocus);
    // Row 2 starts at 23 + 2·17 = 57.
    const int ust = kIlkSatirUstu + kSatirYuksekligi * satir;
    if (sutun < 4)
        buton->setGeometry(QRect(kok + QPoint(208 + 100 * sutun, ust), QSize(75, kSatirYuksekligi)));
    else
        buton->setGeometry(QRect(kok + QPoint(670, ust), QSize(40, kSatirYuksekligi)));
    // Created hidden; callers show the buttons of the rows that have tables.
    buton->hide();
    return buton;
}

} // namespace MasaListesi
