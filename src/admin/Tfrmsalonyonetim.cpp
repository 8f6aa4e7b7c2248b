/*
 * Lets a manager fetch the service's room list and open or close one room. btnListeClick asks for
 * the list and veri_islemler takes the answer. Each room number from 0 to kEnBuyukSalon is placed
 * in exactly one list: the open list if the answer named it, otherwise the closed list. The two
 * action buttons send the selected number with the matching request.
 */
#include "admin/Tfrmsalonyonetim.h"

#include "admin/Kontrol.h"
#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "protocol/Wire.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

namespace {

// Builds one titled column at x: a label above a list, with the label set as the list's buddy;
// both widgets belong to parent.
QListWidget *liste(QWidget *parent, const char *ad, const QString &baslik, int x)
{
    auto *etiket = new QLabel(baslik, parent);
    etiket->setGeometry(x, 44, 150, 18);
    auto *l = new QListWidget(parent);
    l->setObjectName(QLatin1String(ad));
    l->setGeometry(x, 64, 150, 240);
    etiket->setBuddy(l);
    return l;
}

} // namespace

Tfrmsalonyonetim::Tfrmsalonyonetim(Pencereler &pencereler, QWidget *parent) : QDialog(parent), w_(pencereler)
{
    setObjectName(QStringLiteral("frmsalonyonetim"));
    setWindowTitle(QStringLiteral("Salon Yönetimi"));
    setFixedSize(330, 350);
    btnliste = dugme(this, "btnliste", QStringLiteral("Salon Listesini Al"), QRect(10, 10, 310, 28));
    lstacik = liste(this, "lstacik", QStringLiteral("Açık Salonlar"), 10);
    lstkapali = liste(this, "lstkapali", QStringLiteral("Kapalı Salonlar"), 170);
    btnkapat = dugme(this, "btnkapat", QStringLiteral("Seçili Salonu Kapat"), QRect(10, 312, 150, 28));
    btnac = dugme(this, "btnac", QStringLiteral("Seçili Salonu Aç"), QRect(170, 312, 150, 28));
    connect(btnliste, &QPushButton::clicked, this, &Tfrmsalonyonetim::btnListeClick);
    connect(btnkapat, &QPushButton::clicked, this, &Tfrmsalonyonetim::btnKapatClick);
    connect(btnac, &QPushButton::clicked, this, &Tfrmsalonyonetim::btnAcClick);
}

void Tfrmsalonyonetim::btnListeClick()
{
    w_.oturum->Veri_Gonder(QStringLiteral(":904 LIST") + wire::kAlanAyraci + QStringLiteral("0"));
}

void Tfrmsalonyonetim::veri_islemler(const QString &str)
{
    const Fields alan = Veri_Parcala(str, wire::kAlanAyraci);
    // Any answer other than LIST is ignored and the lists keep their contents.
    if (alan.isEmpty() || alan[0] != QLatin1String("LIST"))
        return;
    QSet<int> acik;
    // With no room field the open set stays empty, so every room goes to the closed list. If the
    // field holds 3 and 7, those two are open and the other 122 are closed.
    if (alan.size() > 1)
        for (const QString &oda : Veri_Parcala(alan[1], wire::kKayitAyraci))
            acik.insert(wire::toNumber(oda));   // an entry that is no number ends the batch
    lstacik->clear();
    lstkapali->clear();
    for (int i = 0; i <= kEnBuyukSalon; ++i)
        (acik.contains(i) ? lstacik : lstkapali)->addItem(QString::number(i));
}

void Tfrmsalonyonetim::Gonder(const QString &istek, QListWidget *l)
{
    const QListWidgetItem *secili = l->currentItem();
    // A current item can remain after its selection is cleared, so the item must also be selected;
    // otherwise nothing is sent.
    if (!secili || !secili->isSelected())
        return;
    w_.oturum->Veri_Gonder(istek + wire::kAlanAyraci + secili->text());
}

void Tfrmsalonyonetim::btnKapatClick()
{
    // Only an open room can be closed and only a closed room opened, so each button reads the list
    // that matches its action.
    Gonder(QStringLiteral(":904 CANCEL"), lstacik);
}

void Tfrmsalonyonetim::btnAcClick()
{
    Gonder(QStringLiteral(":904 OPEN"), lstkapali);
}
