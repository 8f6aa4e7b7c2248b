/*
 * Lists the members that may be invited to a table and sends an invitation for the chosen row.
 * DavetListesi turns a server line into rows of nick, points and a hidden number. Each row gets a
 * star icon from the member's rank in the session's records. btndavetClick reads the hidden number
 * back, checks it and sends ":380". It then removes the row, so the same row cannot send a second
 * invitation.
 */
#include "social/Tfrmdavetlistesi.h"

#include "lobby/OyuncuKayitlari.h"
#include "platform/ResimListeleri.h"
#include "protocol/Wire.h"
#include "social/OzelOturum.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

Tfrmdavetlistesi::Tfrmdavetlistesi(OzelOturum &oturum, int masa, QWidget *parent)
    : QDialog(parent), masano(masa), oturum_(oturum)
{
    setObjectName(QStringLiteral("frmdavetlistesi"));
    setWindowTitle(QStringLiteral("Masaya Oyuncu Davet Et"));
    setFixedSize(260, 330);

    lstviewoyuncu = new QTreeWidget(this);
    lstviewoyuncu->setObjectName(QStringLiteral("lstviewoyuncu"));
    lstviewoyuncu->setGeometry(8, 8, 244, 280);
    lstviewoyuncu->setRootIsDecorated(false);
    lstviewoyuncu->setAllColumnsShowFocus(true);
    lstviewoyuncu->setMouseTracking(true);
    lstviewoyuncu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstviewoyuncu->setIconSize(QSize(16, 16));
    lstviewoyuncu->setHeaderLabels({QStringLiteral("Nick"), QStringLiteral("Puan"), QStringLiteral("id")});
    lstviewoyuncu->setColumnWidth(kNick, 135);
    // The id column stays hidden; it holds the number that btndavetClick sends.
    lstviewoyuncu->setColumnHidden(kId, true);

    btndavet = new QPushButton(QStringLiteral("&Davet Et"), this);
    btndavet->setObjectName(QStringLiteral("btndavet"));
    btndavet->setGeometry(8, 296, 118, 26);
    btnkapat = new QPushButton(QStringLiteral("&Kapat"), this);
    btnkapat->setObjectName(QStringLiteral("btnkapat"));
    btnkapat->setGeometry(134, 296, 118, 26);
    connect(btndavet, &QPushButton::clicked, this, &Tfrmdavetlistesi::btndavetClick);
    connect(btnkapat, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfrmdavetlistesi::DavetListesi(const QString &str)
{
    const Fields f = Veri_Parcala(str, wire::kAlanAyraci);
    // i points at the last field of each group. With 9 fields the groups are f[1..4] and f[5..8].
    // With 8 fields the loop stops after i=4, and f[5..7] is dropped.
    for (qsizetype i = 4; i < f.size(); i += 4) {
        int yetki = 0;
        bool sayi = false;
        // A member number that is not numeric or not in the records leaves yetki at 0, which gives
        // the lowest star.
        if (const TOyuncuBilgileri *o = oturum_.oyuncular().bul(f[i - 3].toInt(&sayi)); o && sayi)
            yetki = o->yetki;
        // Rows are added after any rows already in the list, so a second call adds to the list
        // rather than replacing it.
        auto *item = new QTreeWidgetItem(lstviewoyuncu);
        item->setText(kNick, f[i - 2]);
        item->setText(kPuan, f[i]);
        item->setText(kId, f[i - 1]);
        item->setIcon(kNick, QIcon(ResimListeleri::yildiz(Oyuncu_Yetki_Yildizi(QString::number(yetki)))));
    }
}

void Tfrmdavetlistesi::btndavetClick()
{
    QTreeWidgetItem *item = lstviewoyuncu->currentItem();
    if (!item)
        return;
    // Only a member number goes into the invitation line.
    bool sayi = false;
    const int n = item->text(kId).toInt(&sayi);
    // A row whose number does not parse or is out of range sends nothing.
    if (sayi && OyuncuKayitlari::gecerliId(n))
        oturum_.Veri_Gonder(QStringLiteral(":380 ") + QString::number(n));
    // The row is removed whether or not an invitation was sent.
    delete item;
}
