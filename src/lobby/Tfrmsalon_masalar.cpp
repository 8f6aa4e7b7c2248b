// The room window's tables: the table list, the stored table settings and the seat buttons.
#include "lobby/MasaListesi.h"
#include "lobby/Tfrmsalon.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "table/Tfrmmasaac.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

using namespace MasaListesi;

// Builds the table list and the new-table button. Masa_Butonlarini_Olustur passes lstviewmasalar
// to Buton_Olustur, so this must run first. The scroll connection can fire before any seat button
// exists, and Masa_Butonlari_Goster checks for that.
void Tfrmsalon::Masa_Listesi_Kur()
{
    lstviewmasalar = Gorunum(this);
    lstviewmasalar->setGeometry(5, 70, 725, 383);
    // The buttons follow the rows when the list scrolls, so that no "Oyna" stays over a taken seat.
    connect(lstviewmasalar->verticalScrollBar(), &QScrollBar::valueChanged, this, &Tfrmsalon::Masa_Butonlari_Goster);

    btnyenimasa = new QPushButton(QStringLiteral("Yeni Masa"), this);
    btnyenimasa->setObjectName(QStringLiteral("btnyenimasa"));
    btnyenimasa->setGeometry(735, 637, 76, 24);
    connect(btnyenimasa, &QPushButton::clicked, this, &Tfrmsalon::btnYeniMasaClick);
}

// Fills the kButonSatiri by kButonSutunu grid of seat buttons. A slot that already holds a button
// is skipped, so a second call neither makes duplicates nor connects a click twice. The handler
// gets the button itself and recovers its row and column from its objectName.
void Tfrmsalon::Masa_Butonlarini_Olustur()
{
    for (int r = 0; r < kButonSatiri; ++r)
        for (int c = 0; c < kButonSutunu; ++c) {
            // A reference into btnoyna, so the assignment below stores the new button in the grid.
            QPushButton *&buton = btnoyna[std::size_t(r)][std::size_t(c)];
            if (buton)
                continue;
            buton = Buton_Olustur(lstviewmasalar, r, c);
            connect(buton, &QPushButton::clicked, this, [this, buton] { Masa_Buton_Tikla(buton); });
        }
}

// The payload starts with the table number. "sil" carries only the number, while "ekle" and
// "duzelt" carry the number, a separator and the table's settings. Any other islem changes nothing
// but still refreshes the buttons.
void Tfrmsalon::Salon_Masa_Islemleri(const QString &payload, const QString &islem)
{
    if (payload.trimmed().isEmpty())
        return;
    try {
        if (islem == QLatin1String("sil")) {
            const int no = wire::toNumber(payload);
            // glb_masa_ayarlari is indexed by the table number itself, so only 1 to kEnBuyukMasa
            // are accepted.
            if (no >= 1 && no <= kEnBuyukMasa) {
                glb_masa_ayarlari[std::size_t(no)].clear();
                // Rows are matched by comparing the number column with the raw payload text, not
                // with the parsed number. Walking from the last row down keeps takeTopLevelItem
                // from shifting rows that are not yet checked.
                for (int i = lstviewmasalar->topLevelItemCount() - 1; i >= 0; --i)
                    if (lstviewmasalar->topLevelItem(i)->text(kMasaNo) == payload)
                        delete lstviewmasalar->takeTopLevelItem(i);
            }
        } else if (islem == QLatin1String("ekle") || islem == QLatin1String("duzelt")) {
            const qsizetype ayrac = payload.indexOf(wire::kAlanAyraci);
            const int no = wire::toNumber(ayrac < 0 ? payload : payload.left(ayrac));
            if (no >= 1 && no <= kEnBuyukMasa) {
                // Everything after the first separator is stored. Example: payload "5", separator,
                // "a", separator, "b" stores "a", separator, "b" for table 5. A payload without a
                // separator stores an empty entry, which Masa_Penceresi_Ac skips.
                glb_masa_ayarlari[std::size_t(no)] = ayrac < 0 ? QString() : payload.mid(ayrac + 1);
                // The playing-table and watched-table windows re-seat their players from the record here.
                const Fields alanlar = Veri_Parcala(payload, wire::kAlanAyraci);
                const MasaKaydi masa = Masa_Oku(alanlar);
                MasaRenkleri &renkler = glb_masa_renkleri[std::size_t(no)];
                // "ekle" appends a new row. "duzelt" refills the row holding masa.no and leaves
                // the list alone when there is no such row.
                if (islem == QLatin1String("ekle")) {
                    auto *satir = new QTreeWidgetItem;
                    Satiri_Doldur(satir, masa, g_oyuncular, renkler);
                    lstviewmasalar->addTopLevelItem(satir);
                } else if (QTreeWidgetItem *satir = Satir_Bul(lstviewmasalar, masa.no)) {
                    Satiri_Doldur(satir, masa, g_oyuncular, renkler);
                }
                // The whole payload, number included, is what Masa_Oyunculari_Yerlestir receives.
                // It is the same form Masa_Penceresi_Ac rebuilds from the stored entry.
                Masa_Pencerelerine_Ayar_Ver(no, payload);
            }
        }
    } catch (...) {
        // The buttons are refreshed on failure too, and then the error goes on to the caller.
        Masa_Butonlari_Goster();
        throw;
    }
    Masa_Butonlari_Goster();
}

// For button row r, the list row is probed at y = 33 + kSatirYuksekligi * r; for example, r = 2
// probes 33 + 2 * kSatirYuksekligi. The watch button in column 4 shows when its top-left corner
// lies in the viewport and a row is found there. Seat button k shows only when that row's column
// kOyuncu1 + k is blank.
void Tfrmsalon::Masa_Butonlari_Goster()
{
    if (!btnoyna[0][0])
        return;
    // The buttons belong to the window: a row of them below the list's visible rows stays hidden.
    const QRect gorunen(lstviewmasalar->pos() + lstviewmasalar->viewport()->pos(), lstviewmasalar->viewport()->size());
    for (int r = 0; r < kButonSatiri; ++r) {
        auto &butonlar = btnoyna[std::size_t(r)];
        const QTreeWidgetItem *satir = gorunen.contains(butonlar[4]->geometry().topLeft())
                                           ? Noktadaki_Satir(lstviewmasalar, 6, 33 + kSatirYuksekligi * r)
                                           : nullptr;
        butonlar[4]->setVisible(satir != nullptr);
        for (int k = 0; k < 4; ++k)
            butonlar[std::size_t(k)]->setVisible(satir && satir->text(kOyuncu1 + k).trimmed().isEmpty());
    }
}

// Column c below 4 asks for seat c + 1 with :120, and column 4 asks to watch with :121. Example:
// column 2 on the row of table "7" sends ":120 3", separator, "7". The row is probed one pixel
// lower than in Masa_Butonlari_Goster.
void Tfrmsalon::Masa_Buton_Tikla(QPushButton *buton)
{
    int r = 0;
    int c = 0;
    // A button whose objectName Buton_Yeri cannot read sends nothing.
    if (!buton || !Buton_Yeri(buton->objectName(), r, c))
        return;
    const QTreeWidgetItem *satir = Noktadaki_Satir(lstviewmasalar, 6, 34 + kSatirYuksekligi * r);
    if (!satir)
        return;
    const QString no = satir->text(kMasaNo);
    if (c < 4)
        Veri_Gonder(QStringLiteral(":120 ") + QString::number(c + 1) + wire::kAlanAyraci + no);
    else
        Veri_Gonder(QStringLiteral(":121 ") + no);
}

void Tfrmsalon::btnYeniMasaClick()
{
    // The QPointer turns null if the dialog is deleted while shown, and deleting a null pointer
    // does nothing.
    QPointer<Tfrmmasaac> ayar = new Tfrmmasaac(*this, this);
    ayar->masa_ayar_sekli = QStringLiteral("yeni");
    services_.dialogs->ShowModal(ayar);
    delete ayar.data();
}
