// Pictures of the administration windows filled as a manager sees them, and the whole
// administration menu of a level-9 member. Saved as PNG files when GEDIKHAN_SCREENSHOTS names a
// folder; otherwise only checked for size.
#include "YonetimTestu.h"
#include "Resim.h"

#include "admin/Tfrmbankaldir.h"
#include "admin/Tfrmyonetimmesaj.h"
#include "platform/HtmlView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTreeWidget>

namespace {
// Produces pictures of the manager dialog, the ban list window, the management message window and
// the level-9 administration menus after filling them from server messages. Each picture must be
// wider than 100 pixels before kaydet hands it to resimKaydet. menuResmi joins several popped-up
// menus into one picture, so a menu and its sub-menus appear side by side.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

void kaydet(const QPixmap &resim, const char *ad)
{
    // The picture's name goes into the failure output, so a collapsed window can be traced to its
    // picture.
    EXPECT_GT(resim.width(), 100) << ad;
    resimKaydet(resim, ad);
}

// A menu as it opens, with the sub-menus of its groups beside it.
QPixmap menuResmi(const QList<QMenu *> &menuler)
{
    QList<QPixmap> parcalar;
    for (QMenu *m : menuler) {
        // Popping the menu up gives it its real size before grab; hiding it lets the next one open
        // alone.
        m->popup(QPoint(0, 0));
        parcalar << m->grab();
        m->hide();
    }
    // The width is each grab's width plus an 8-pixel gap, with a gap after the last one too; the
    // height is the tallest grab. Grabs 120 and 90 pixels wide give 120+8+90+8 = 226.
    int genislik = 0, yukseklik = 0;
    for (const QPixmap &p : parcalar) {
        genislik += p.width() + 8;
        yukseklik = std::max(yukseklik, p.height());
    }
    QPixmap resim(genislik, yukseklik);
    resim.fill(Qt::white);
    QPainter boya(&resim);
    int x = 0;
    for (const QPixmap &p : parcalar) {
        boya.drawPixmap(x, 0, p);
        x += p.width() + 8;
    }
    return resim;
}
} // namespace

using YonetimEkrani = YonetimTestu;

TEST_F(YonetimEkrani, ManagerWindows)
{
    // Setting level 9 before Yetki_Menulerini_Ayarla makes the menus pictured at the end hold a
    // level-9 member's items.
    salon->GlobalBilgiler.yetki = 9;
    salon->Yetki_Menulerini_Ayarla();

    Tfrmyoneticiislem islem(*h.w);
    islem.Form_islem_tipi(2, QStringLiteral("KaraKedi"), QStringLiteral("42"));
    islem.ComboBox1->setCurrentIndex(2);
    islem.ComboBox1Change();
    islem.show();
    kaydet(islem.grab(), "yoneticiislem_ban");
    islem.Form_islem_tipi(32, QStringLiteral("OpAhmet"), QStringLiteral("42"));
    islem.txtsebep->setText(QStringLiteral("Oyuncuları haksız yere masadan atmak"));
    kaydet(islem.grab(), "yoneticiislem_ceza");
    islem.hide();

    // g_ban_liste_istek reads "banlist" before the :105 reply, and the reply then fills
    // frmbankaldir's list. Fields within a record are joined by R and records by F; the second
    // record has two more fields than the others.
    salon->g_ban_liste_istek = QStringLiteral("banlist");
    auto kayit = [&](const QStringList &alanlar) { return alanlar.join(R); };
    gonder(QStringLiteral(":105 ")
           + kayit({QStringLiteral("KaraKedi"), QStringLiteral("Sistem"), QStringLiteral("14.12.2026 21:40"),
                    QStringLiteral("24 saat"), QStringLiteral("Küfür"), QStringLiteral("OpAhmet"), QStringLiteral("17")})
           + F
           + kayit({QStringLiteral("MasaBozan"), QStringLiteral("Sistem"), QStringLiteral("13.12.2026 18:05"),
                    QStringLiteral("12 saat"), QStringLiteral("Masa dağıtma"), QStringLiteral("Selin"),
                    QStringLiteral("16"), QStringLiteral("Denetmen"), QStringLiteral("14.12.2026 09:12")})
           + F
           + kayit({QStringLiteral("Rahatsiz"), QStringLiteral("Salon"), QStringLiteral("12.12.2026 23:59"),
                    QStringLiteral("48 saat"), QStringLiteral("Üyelere rahatsızlık verme"), QStringLiteral("OpAhmet"),
                    QStringLiteral("15")}));
    // The third record is made current, so the picture shows a selected row.
    h.w->frmbankaldir->ListView1->setCurrentItem(h.w->frmbankaldir->ListView1->topLevelItem(2));
    kaydet(h.w->frmbankaldir->grab(), "bankaldir");
    h.w->frmbankaldir->hide();

    // Three :901 messages fill the management message window before its picture; the last has an
    // empty first field.
    gonder(QStringLiteral(":901 OpAhmet") + F + QStringLiteral("255") + F + F + QStringLiteral("4") + F
           + QStringLiteral("8388608") + F + QStringLiteral("3 numaralı masada küfür var, bakabilir misiniz? /002"));
    gonder(QStringLiteral(":901 Selin") + F + QStringLiteral("32768") + F + F + QStringLiteral("5") + F
           + QStringLiteral("0") + F + QStringLiteral("Bakıyorum, masayı izlemeye aldım."));
    gonder(QStringLiteral(":901 ") + F + QStringLiteral("0") + F + F + QStringLiteral("0") + F + QStringLiteral("16711680")
           + F + QStringLiteral("Yönetim toplantısı cuma 21:00"));
    salon->frmyonetimmesaj->Edit1->setText(QStringLiteral("Tamam, teşekkürler"));
    kaydet(salon->frmyonetimmesaj->grab(), "yonetimmesaj");
    salon->frmyonetimmesaj->hide();

    YonetimMenusu &m = salon->yonetimMenusu;
    kaydet(menuResmi({m.PopupSagtus, m.pop_sadmin, m.pop_admin}), "yonetim_menusu_9");
    QList<QMenu *> altlar;
    // Only actions that have a sub-menu and are visible are collected, so the second picture holds
    // only the sub-menus a level-9 member can open.
    for (QMenu *grup : {m.pop_sadmin, m.pop_admin})
        for (QAction *a : grup->actions())
            if (a->menu() && a->isVisible())
                altlar << a->menu();
    kaydet(menuResmi(altlar), "yonetim_alt_menuleri_9");
}
