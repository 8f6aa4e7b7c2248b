// The room window's member list and table list, fed by a room server over loopback.
#include "ClientHarness.h"
#include "lobby/MasaListesi.h"
#include "lobby/OyuncuListesi.h"
#include "lobby/Tfrmsalon.h"
#include "protocol/Wire.h"
#include "settings/Tfrmayarlar.h"
#include "settings/Tfrmkarsilamabotu.h"
#include "settings/Tfrmkredi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Field separator inside a record, and separator between records, both taken from the protocol
// constants.
const QString A(wire::kAlanAyraci);
const QString K(wire::kKayitAyraci);

// Fields follow the order used by positional brace initialisation: nick, id, level, points, table,
// sex, nick colour, avatar. For example, {"Veli",30,5,"77000","4",2,255,3} gives avatar 3 and
// colour 255.
struct Uye {
    QString nick;
    int id = 0;
    int yetki = 1;
    QString puan = QStringLiteral("1500");
    QString masa = QStringLiteral("0");
    int sex = 1;
    int nRenk = 0;
    int avatar = 0;
};

// The wire order differs from the struct: nick, points, table, id, sex, level, colour, then fixed
// fields, with the avatar as the tenth field.
QString kayit(const Uye &u)
{
    return QStringList{u.nick, u.puan, u.masa, QString::number(u.id), QString::number(u.sex),
                       QString::number(u.yetki), QString::number(u.nRenk), QStringLiteral("x"), QStringLiteral("0"),
                       QString::number(u.avatar), QStringLiteral("0")}
        .join(A);
}

// A member batch: ":100 " followed by records joined with the record separator.
QString uyeler(std::initializer_list<Uye> liste)
{
    QStringList kayitlar;
    for (const Uye &u : liste)
        kayitlar << kayit(u);
    return QStringLiteral(":100 ") + kayitlar.join(K);
}

// A seat is the id and nick joined with the record separator, not the field separator. Id 0 with
// an empty nick is a free seat.
QString koltuk(int id, const QString &nick)
{
    return QString::number(id) + K + nick;
}

// A table record: number, name, kind, penalty, hands, -, partners, -, tournament, chat, spectators
// open, silent, invitation, spectators, -, four seats.
QString masa(int no, const QString &ad, const QStringList &koltuklar, const QString &el = QStringLiteral("3"),
             const QString &esli = QStringLiteral("1"), const QString &ceza = QStringLiteral("0"), int tur = 2)
{
    // Defaults give a 3-hand partner game of kind 2 with no penalty. Field 13 ("2") shows up as
    // the spectator count in the list.
    QStringList f{QString::number(no), ad, QString::number(tur), ceza, el, QStringLiteral("0"), esli,
                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")};
    f << koltuklar;
    return f.join(A);
}

class Lobi : public ::testing::Test {
protected:
    // The seat buttons must exist before any table list arrives, because `buton` finds them by
    // name.
    void SetUp() override
    {
        ASSERT_TRUE(h.login(server));
        salon = h.w->frmsalon;
        salon->Masa_Butonlarini_Olustur();
        model = salon->oyuncuListesi;
    }

    // Sends the lines, then a line that marks the end, and waits until the client handled it.
    void isle(const QString &satirlar)
    {
        // The flag is reset, the lines and ":013" are sent, and the helper waits until the client
        // raises the flag again. Because lines are handled in order, every earlier line is handled
        // by then. A timeout fails only this helper.
        salon->p_yetersiz_yetki = false;
        server.sendLine(satirlar);
        server.sendLine(QStringLiteral(":013"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return salon->p_yetersiz_yetki; }, 5000));
    }

    // One column of every model row in display order, so it shows the current sorting.
    QStringList sutun(int s) const
    {
        QStringList l;
        for (int i = 0; i < model->rowCount(); ++i)
            l << model->index(i, s).data().toString();
        return l;
    }
    QPushButton *buton(int r, int c) const
    {
        return salon->findChild<QPushButton *>(MasaListesi::Buton_Adi(r, c));
    }
    QTreeWidgetItem *masaSatiri(int i) const { return salon->lstviewmasalar->topLevelItem(i); }

    ClientHarness h;
    FakeRoomServer server;
    Tfrmsalon *salon = nullptr;
    OyuncuListesi *model = nullptr;
};

// Veli (level 5) comes first because the list sorts by column 5, descending.
TEST_F(Lobi, TwoRecordsGiveTwoRowsAndEntriesSortedByLevel)
{
    isle(uyeler({{QStringLiteral("ali"), 12, 1}, {QStringLiteral("Veli"), 30, 5, QStringLiteral("77000"),
                                                  QStringLiteral("4"), 2, 255, 3}}));
    EXPECT_EQ(sutun(OyuncuListesi::kNick), (QStringList{QStringLiteral("Veli"), QStringLiteral("ali")}));
    EXPECT_EQ(sutun(OyuncuListesi::kPuan), (QStringList{QStringLiteral("77000"), QStringLiteral("1500")}));
    EXPECT_EQ(sutun(OyuncuListesi::kMasa), (QStringList{QStringLiteral("4"), QStringLiteral("0")}));
    EXPECT_EQ(sutun(OyuncuListesi::kId), (QStringList{QStringLiteral("30"), QStringLiteral("12")}));
    EXPECT_EQ(sutun(OyuncuListesi::kYetki), (QStringList{QStringLiteral("5"), QStringLiteral("1")}));
    EXPECT_EQ(model->SortedColumn, 5);
    EXPECT_TRUE(model->Descending);

    // The per-id registry keeps each member's fields apart from the list rows.
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(12, QStringLiteral("nick")), QStringLiteral("ali"));
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(30, QStringLiteral("nrenk")), QStringLiteral("255"));
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(30, QStringLiteral("sex")), QStringLiteral("2"));
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(30, QStringLiteral("puanicon")), QStringLiteral("1"));
    // Entering members are keyed by the ASCII form of the lowercased nick.
    EXPECT_EQ(salon->g_salona_girenler.value(Func_String_To_Ascii(QStringLiteral("veli"))), QStringLiteral("30"));

    // Row image: avatar + 9, or sex - 1; the row's text in the member's nick colour.
    EXPECT_EQ(model->index(0, 0).data(OyuncuListesi::ResimRolu).toInt(), 12);
    // Veli has avatar 3, giving 3+9 = 12. Ali has avatar 0 and sex 1, giving 1-1 = 0.
    EXPECT_EQ(model->index(1, 0).data(OyuncuListesi::ResimRolu).toInt(), 0);
    // Colour 255 is read with its low byte as red.
    EXPECT_EQ(model->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    // Only the level 5 member counts as a manager here.
    EXPECT_EQ(salon->lbloyuncusayi->text(), QStringLiteral("2 Oyuncu -1 Yönetici"));
}

// With the bot on, each member in the batch gets ":140 " with [NICK] replaced by their nick. The
// server compares the client's bytes, which end in a tab.
TEST_F(Lobi, TheWelcomeBotGreetsEveryMemberWhoEnters)
{
    h.w->frmkarsilamabotu->chkaktif->setChecked(true);
    h.w->frmkarsilamabotu->edt_mesaj->setText(QStringLiteral("Hoş geldin [NICK]"));
    isle(uyeler({{QStringLiteral("ali"), 12, 1}, {QStringLiteral("Veli"), 30, 5}}));
    EXPECT_EQ(server.waitForLine(":140 Ho\xfe geldin ali"), QByteArray(":140 Ho\xfe geldin ali\t"));
    EXPECT_EQ(server.waitForLine(":140 Ho\xfe geldin Veli"), QByteArray(":140 Ho\xfe geldin Veli\t"));
}

TEST_F(Lobi, StarImagesByLevel)
{
    // Level 0 and 10 have no star of their own and show the state image 1.
    const int yildiz[] = {1, 0, 2, 9, 5, 5, 10, 11, 12, 13, 1};
    // One member per level, 0 through 10, each sent in its own batch. `yildiz` is indexed by
    // level.
    for (int seviye = 0; seviye <= 10; ++seviye)
        isle(uyeler({{QStringLiteral("u%1").arg(seviye), 100 + seviye, seviye}}));
    ASSERT_EQ(model->rowCount(), 11);
    for (int i = 0; i < model->rowCount(); ++i) {
        const int seviye = model->index(i, OyuncuListesi::kYetki).data().toInt();
        EXPECT_EQ(model->index(i, 0).data(OyuncuListesi::YildizRolu).toInt(), yildiz[seviye]) << seviye;
    }
    // Highest first, as numbers.
    EXPECT_EQ(sutun(OyuncuListesi::kYetki).join(QLatin1Char(' ')), QStringLiteral("10 9 8 7 6 5 4 3 2 1 0"));
}

TEST_F(Lobi, CountLabelCountsManagersAboveLevelOne)
{
    // Before any member batch the label shows placeholders.
    EXPECT_EQ(salon->lbloyuncusayi->text(), QStringLiteral("? Oyuncu ? Op"));
    // Levels 2 and 5 count as managers; level 1 does not.
    isle(uyeler({{QStringLiteral("a"), 1, 1}, {QStringLiteral("b"), 2, 2}, {QStringLiteral("c"), 3, 5}}));
    EXPECT_EQ(salon->lbloyuncusayi->text(), QStringLiteral("3 Oyuncu -2 Yönetici"));
    // A :102 record removes member c, along with their manager count.
    isle(QStringLiteral(":102 ") + kayit({QStringLiteral("c"), 3, 5}));
    EXPECT_EQ(salon->lbloyuncusayi->text(), QStringLiteral("2 Oyuncu -1 Yönetici"));
}

TEST_F(Lobi, LeavingMemberIsStillKnownById)
{
    isle(uyeler({{QStringLiteral("ali"), 12, 1}, {QStringLiteral("veli"), 13, 1}}));
    // A removal record needs only the nick and id, fields 0 and 3. The row goes, but the registry
    // still resolves id 12 and the nick.
    isle(QStringLiteral(":102 ") + QStringLiteral("ali") + A + A + A + QStringLiteral("12"));
    EXPECT_EQ(sutun(OyuncuListesi::kNick), QStringList{QStringLiteral("veli")});
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(12, QStringLiteral("nick")), QStringLiteral("ali"));
    EXPECT_EQ(salon->Oyuncu_Ara(QStringLiteral("ali")), QStringLiteral("12"));
}

TEST_F(Lobi, PointsChangeTouchesTheRowNotTheRegistry)
{
    salon->GlobalBilgiler.oyuncu_masano = 4;
    isle(uyeler({{QStringLiteral("ali"), 12, 1, QStringLiteral("49999")}, {QStringLiteral("veli"), 13, 1}}));
    // Type 1: id, points, table. These update the row's points and table columns, but not the
    // registry's points or its icon.
    isle(QStringLiteral(":103 1") + A + QStringLiteral("12") + A + QStringLiteral("250000") + A + QStringLiteral("7"));
    EXPECT_EQ(model->index(model->idSatiri(QStringLiteral("12")), OyuncuListesi::kPuan).data().toString(),
              QStringLiteral("250000"));
    EXPECT_EQ(model->index(model->idSatiri(QStringLiteral("12")), OyuncuListesi::kMasa).data().toString(),
              QStringLiteral("7"));
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(12, QStringLiteral("puan")), QStringLiteral("49999"));
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(12, QStringLiteral("puanicon")), QStringLiteral("0"));
    EXPECT_FALSE(salon->g_puan_kontrol);
    // A change at the member's own table raises the flag for the table window.
    isle(QStringLiteral(":103 1") + A + QStringLiteral("13") + A + QStringLiteral("10") + A + QStringLiteral("4"));
    EXPECT_TRUE(salon->g_puan_kontrol);
}

TEST_F(Lobi, AppearanceChangeWritesTheRegistryAndRedrawsTheRow)
{
    isle(uyeler({{QStringLiteral("ali"), 12, 1}}));
    // Type 2: id, avatar 7, colour 65280, then 99 and 1. The image becomes 7+9 = 16 and the colour
    // becomes green. The registry stores 99 and sets the complaint list to -1.
    isle(QStringLiteral(":103 2") + A + QStringLiteral("12") + A + QStringLiteral("7") + A + QStringLiteral("65280") + A
         + QStringLiteral("99") + A + QStringLiteral("1"));
    EXPECT_EQ(model->index(0, 0).data(OyuncuListesi::ResimRolu).toInt(), 16);
    EXPECT_EQ(model->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 255, 0));
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(12, QStringLiteral("mrenk")), QStringLiteral("99"));
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(12, QStringLiteral("sikayetlist")), QStringLiteral("-1"));
    // No avatar keeps the row's image.
    isle(QStringLiteral(":103 2") + A + QStringLiteral("12") + A + QStringLiteral("0") + A + QStringLiteral("0") + A
         + QStringLiteral("0") + A + QStringLiteral("0"));
    EXPECT_EQ(model->index(0, 0).data(OyuncuListesi::ResimRolu).toInt(), 16);
}

TEST_F(Lobi, IdsOutsideTheRegistryAreSkippedAndABadRecordEndsTheBatch)
{
    // Ids 0 and 32000 are kept; 32001 and -1 are skipped.
    isle(uyeler({{QStringLiteral("sifir"), 0, 1}, {QStringLiteral("fazla"), 32001, 1}, {QStringLiteral("eksi"), -1, 1},
                 {QStringLiteral("son"), 32000, 1}}));
    EXPECT_EQ(sutun(OyuncuListesi::kNick), (QStringList{QStringLiteral("sifir"), QStringLiteral("son")}));

    // The sex field of the second record is no number: the first stays, the third never comes.
    Uye kotu{QStringLiteral("kotu"), 41, 1};
    QString bozuk = kayit(kotu);
    // Replaces the sex field that follows id 41 with "x".
    bozuk.replace(A + QStringLiteral("41") + A + QStringLiteral("1"), A + QStringLiteral("41") + A + QStringLiteral("x"));
    server.sendLine(QStringLiteral(":100 ") + kayit({QStringLiteral("iyi"), 40, 3}) + K + bozuk + K
                    + kayit({QStringLiteral("gelmez"), 42, 1}) + QStringLiteral("\n:013"));
    // Waits for "iyi" to appear. The extra `isle` below makes sure the rest of the batch, and the
    // ":013" sent with it, are handled first.
    ASSERT_TRUE(QTest::qWaitFor([this] { return model->rowCount() == 3; }, 5000));
    isle(QStringLiteral(":999 -"));   // a code without a handler
    EXPECT_EQ(sutun(OyuncuListesi::kNick),
              (QStringList{QStringLiteral("iyi"), QStringLiteral("sifir"), QStringLiteral("son")}));
    // The record that failed never reached the registry.
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(41, QStringLiteral("nick")), QString());
    EXPECT_EQ(salon->lbloyuncusayi->text(), QStringLiteral("3 Oyuncu -1 Yönetici"));
}

TEST_F(Lobi, HeaderClickAndSelection)
{
    isle(uyeler({{QStringLiteral("ali"), 12, 1, QStringLiteral("10")},
                 {QStringLiteral("Can"), 13, 1, QStringLiteral("9")},
                 {QStringLiteral("bora"), 14, 1, QStringLiteral("100")}}));
    salon->show();
    QHeaderView *baslik = salon->lstviewoyuncular->header();
    const auto tikla = [&](int s) {
        QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {},
                          QPoint(baslik->sectionViewportPosition(s) + 5, baslik->height() / 2));
    };
    // The first click on the nick header sorts ascending without regard to case. A second click
    // reverses it.
    tikla(OyuncuListesi::kNick);
    EXPECT_EQ(sutun(OyuncuListesi::kNick).join(QLatin1Char(' ')), QStringLiteral("ali bora Can"));
    tikla(OyuncuListesi::kNick);
    EXPECT_EQ(sutun(OyuncuListesi::kNick).join(QLatin1Char(' ')), QStringLiteral("Can bora ali"));
    tikla(OyuncuListesi::kPuan);
    // Points sort as numbers: 9, 10, 100.
    EXPECT_EQ(sutun(OyuncuListesi::kPuan).join(QLatin1Char(' ')), QStringLiteral("9 10 100"));
    EXPECT_LT(salon->lstviewoyuncularCompare(0, 2), 0);

    QTreeView *liste = salon->lstviewoyuncular;
    // Row 2 after the points sort is bora (100). Clicking it stores bora's nick and id 14 as the
    // selection.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(model->index(2, 0)).center());
    EXPECT_EQ(salon->GlobalBilgiler.secili_oyuncu_nick, QStringLiteral("bora"));
    EXPECT_EQ(salon->GlobalBilgiler.secili_oyuncu_Sck, QStringLiteral("14"));
}

TEST_F(Lobi, OwnRecordAndManagerMenusByLevel)
{
    const auto kendi = [](int yetki) -> QString {
        // Own record: avatar 5, two colours, level, credit 120, "-", avatar time 3, 0, gold 1, 0,
        // socket 321, 0, system time 640, credit rate 60.
        return QStringLiteral(":104 ")
               + QStringList{QStringLiteral("5"), QStringLiteral("255"), QStringLiteral("16711680"),
                             QString::number(yetki), QStringLiteral("120"), QStringLiteral("-"), QStringLiteral("3"),
                             QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("321"),
                             QStringLiteral("0"), QStringLiteral("640"), QStringLiteral("60")}
                     .join(A);
    };
    isle(kendi(1));
    const TGlobalBilgiler &g = salon->GlobalBilgiler;
    EXPECT_EQ(g.n_renk, 255);
    EXPECT_EQ(g.m_renk, 16711680);
    EXPECT_EQ(g.kredizaman, QStringLiteral("120"));
    EXPECT_EQ(g.avatar_kalan_sure, QStringLiteral("3"));
    EXPECT_EQ(g.gold, QStringLiteral("1"));
    EXPECT_EQ(g.socketno, 321);
    EXPECT_EQ(g.sistem_sure, QStringLiteral("640"));
    EXPECT_EQ(g.kredi_orani, QStringLiteral("60"));
    // The avatar combo index is the avatar minus 1.
    EXPECT_EQ(h.w->frmayarlar->cmbAvatarlar->currentIndex(), 4);   // avatar 5
    EXPECT_EQ(h.w->frmkredi->lblkredi->text(), QStringLiteral("120"));

    // Each action must exist in the right-click menu. It counts as visible only if it exists and
    // is shown.
    const auto gorunur = [&](const char *ad) {
        QAction *a = salon->PopupSagtus->findChild<QAction *>(QLatin1String(ad));
        EXPECT_NE(a, nullptr) << ad;
        return a && a->isVisible();
    };
    const auto baslik = [](QMenu *m) { return m->title(); };
    const struct {
        int yetki;
        bool superop, admin, sadmin;
        const char *adminBaslik, *sadminBaslik;
        bool adminAta, salonDetayi, ipDetay, enIyi, salonuResetle, basarili, hataRaporu;
    } durumlar[] = {
        {1, false, false, false, "", "", false, false, false, false, false, true, false},
        {3, true, false, false, "", "", false, false, false, false, false, true, false},
        {4, false, true, false, "Admin", "", false, false, false, false, false, true, false},
        {5, false, true, false, "As Admin", "", true, false, false, false, false, true, false},
        {6, false, false, true, "", "Site Denetmeni", false, true, false, false, false, true, false},
        {7, false, true, true, "Admin İşlemleri", "Site Koordinatörü", false, true, true, true, false, true, false},
        {8, false, true, true, "Admin İşlemleri", "Site Yetkilisi", false, true, true, true, true, false, false},
        {9, false, true, true, "Admin İşlemleri", "Web Master", false, true, true, true, true, false, true},
    };
    // Each level is sent as a new own record. The menus and actions must follow that level's row
    // of the table.
    for (const auto &d : durumlar) {
        isle(kendi(d.yetki));
        SCOPED_TRACE(d.yetki);
        EXPECT_EQ(salon->yonetimMenusu.pop_superop->menuAction()->isVisible(), d.superop);
        EXPECT_EQ(salon->yonetimMenusu.pop_admin->menuAction()->isVisible(), d.admin);
        EXPECT_EQ(salon->yonetimMenusu.pop_sadmin->menuAction()->isVisible(), d.sadmin);
        if (d.admin) {
            EXPECT_EQ(baslik(salon->yonetimMenusu.pop_admin), QString::fromUtf8(d.adminBaslik));
        }
        if (d.sadmin) {
            EXPECT_EQ(baslik(salon->yonetimMenusu.pop_sadmin), QString::fromUtf8(d.sadminBaslik));
        }
        EXPECT_EQ(gorunur("pop_admin_yonetici_islemleri_admin_ata"), d.adminAta);
        EXPECT_EQ(gorunur("pop_sadmin_salon_islemleri_salon_detayi"), d.salonDetayi);
        EXPECT_EQ(gorunur("pp_Ipdetay"), d.ipDetay);
        EXPECT_EQ(gorunur("pop_sadmin_oduller_en_iyi_salon_yonetimi_odulu_ver"), d.enIyi);
        EXPECT_EQ(gorunur("pop_sadmin_salon_islemleri_salonu_resetle"), d.salonuResetle);
        EXPECT_EQ(gorunur("pop_sadmin_oduller_basarili_yonetici_odulu_ver"), d.basarili);
        EXPECT_EQ(gorunur("pop_sadmin_hata_raporu"), d.hataRaporu);
        EXPECT_FALSE(gorunur("pop_sadmin_coklu_iptal"));
        EXPECT_TRUE(gorunur("pp_sustur"));
    }
}

TEST_F(Lobi, TableWithAFreeSeatShowsItsButtons)
{
    isle(uyeler({{QStringLiteral("ali"), 12, 1}}));
    isle(QStringLiteral(":110 ")
         + masa(7, QStringLiteral("Keyif"),
                {koltuk(12, QStringLiteral("ali")), koltuk(0, QString()), koltuk(0, QString()), koltuk(0, QString())}));
    ASSERT_EQ(salon->lstviewmasalar->topLevelItemCount(), 1);
    QTreeWidgetItem *satir = masaSatiri(0);
    EXPECT_EQ(satir->text(MasaListesi::kAd), QStringLiteral("Keyif"));
    // Hands 3 with partners on give "3 El,Esli".
    EXPECT_EQ(satir->text(MasaListesi::kAyarlar), QStringLiteral("3 El,Esli"));
    EXPECT_EQ(satir->text(MasaListesi::kOyuncu1), QStringLiteral("ali"));
    EXPECT_EQ(satir->text(MasaListesi::kOyuncu1 + 1), QString());
    EXPECT_EQ(satir->text(MasaListesi::kMasaNo), QStringLiteral("7"));
    EXPECT_EQ(satir->text(MasaListesi::kIzleyici), QStringLiteral("2"));
    // The stored settings are the record without its first two characters, the "7" and the field
    // separator.
    EXPECT_EQ(salon->glb_masa_ayarlari[7], masa(7, QStringLiteral("Keyif"),
                                                {koltuk(12, QStringLiteral("ali")), koltuk(0, QString()),
                                                 koltuk(0, QString()), koltuk(0, QString())})
                                               .mid(2));

    // Seat 1 is taken, so its button is hidden. The three free seats and the watch column show,
    // and the second button row stays hidden with only one table listed.
    EXPECT_TRUE(buton(0, 0)->isHidden());
    for (int c = 1; c <= 4; ++c)
        EXPECT_FALSE(buton(0, c)->isHidden()) << c;
    for (int c = 0; c <= 4; ++c)
        EXPECT_TRUE(buton(1, c)->isHidden()) << c;
    EXPECT_EQ(buton(0, 1)->text(), QStringLiteral("Oyna"));
    EXPECT_EQ(buton(0, 4)->text(), QStringLiteral("İzle"));
    // Each button row lies over its list row.
    EXPECT_EQ(salon->lstviewmasalar->visualItemRect(satir)
                  .translated(salon->lstviewmasalar->pos() + salon->lstviewmasalar->viewport()->pos())
                  .top(),
              buton(0, 1)->geometry().top());
}

TEST_F(Lobi, SettingsTextSeatImagesAndColours)
{
    // Ali: level 0, sex 1, colour 255. Ayse: level 4, sex 2, colour 65280.
    isle(uyeler({{QStringLiteral("ali"), 12, 0, QStringLiteral("1"), QStringLiteral("0"), 1, 255},
                 {QStringLiteral("ayse"), 13, 4, QStringLiteral("1"), QStringLiteral("0"), 2, 65280}}));
    isle(QStringLiteral(":110 ")
         + masa(3, QStringLiteral("Batak"),
                {koltuk(12, QStringLiteral("ali")), koltuk(13, QStringLiteral("ayse")), koltuk(0, QString()),
                 koltuk(0, QString())},
                QStringLiteral("11"), QStringLiteral("0"), QStringLiteral("1"), 6));
    QTreeWidgetItem *satir = masaSatiri(0);
    // Hands 11, no partners and penalty 1 give "11 El,Cezalı".
    EXPECT_EQ(satir->text(MasaListesi::kAyarlar), QStringLiteral("11 El,Cezalı"));
    EXPECT_EQ(salon->glb_masa_renkleri[3][0], 255);
    EXPECT_EQ(salon->glb_masa_renkleri[3][2], 65280);
    // The name and settings columns take the colour of the member in seat 1 (255, red).
    EXPECT_EQ(satir->foreground(MasaListesi::kAd).color(), QColor(255, 0, 0));
    EXPECT_EQ(satir->foreground(MasaListesi::kAyarlar).color(), QColor(255, 0, 0));
    EXPECT_EQ(satir->foreground(MasaListesi::kOyuncu1 + 1).color(), QColor(0, 255, 0));
    // Id 0 gives image 4, and an id outside the registry gives -1.
    EXPECT_EQ(MasaListesi::Koltuk_Resmi(salon->g_oyuncular, 12), 0);   // sex 1, no level: sex - 1
    EXPECT_EQ(MasaListesi::Koltuk_Resmi(salon->g_oyuncular, 13), 3);   // sex 2, a manager: sex + 1
    EXPECT_EQ(MasaListesi::Koltuk_Resmi(salon->g_oyuncular, 0), 4);
    EXPECT_EQ(MasaListesi::Koltuk_Resmi(salon->g_oyuncular, 40000), -1);
    EXPECT_FALSE(satir->icon(MasaListesi::kAd).isNull());            // game kind 6
    EXPECT_FALSE(satir->icon(MasaListesi::kOyuncu1 + 2).isNull());   // a free seat
}

TEST_F(Lobi, ChangesAndRemovalsOfTables)
{
    const QStringList bos{koltuk(0, QString()), koltuk(0, QString()), koltuk(0, QString()), koltuk(0, QString())};
    isle(QStringLiteral(":110 ") + masa(7, QStringLiteral("Yedi"), bos) + QStringLiteral("\n:110 ")
         + masa(8, QStringLiteral("Sekiz"), bos));
    ASSERT_EQ(salon->lstviewmasalar->topLevelItemCount(), 2);

    // :111 for a table the list does not show keeps the rows but stores the settings.
    isle(QStringLiteral(":111 ") + masa(9, QStringLiteral("Dokuz"), bos));
    EXPECT_EQ(salon->lstviewmasalar->topLevelItemCount(), 2);
    EXPECT_EQ(masaSatiri(0)->text(MasaListesi::kAd), QStringLiteral("Yedi"));
    EXPECT_FALSE(salon->glb_masa_ayarlari[9].isEmpty());
    // :112 for it only clears the settings.
    isle(QStringLiteral(":112 9"));
    EXPECT_TRUE(salon->glb_masa_ayarlari[9].isEmpty());
    EXPECT_EQ(salon->lstviewmasalar->topLevelItemCount(), 2);

    // A seat taken at table 7: its button goes.
    isle(QStringLiteral(":111 ")
         + masa(7, QStringLiteral("Yeni ad"),
                {koltuk(0, QString()), koltuk(5, QStringLiteral("can")), koltuk(0, QString()), koltuk(0, QString())}));
    // The update renames table 7 and fills seat 2. The seat 2 button hides and the now-free seat 1
    // button shows.
    EXPECT_EQ(masaSatiri(0)->text(MasaListesi::kAd), QStringLiteral("Yeni ad"));
    EXPECT_EQ(masaSatiri(0)->text(MasaListesi::kOyuncu1 + 1), QStringLiteral("can"));
    EXPECT_TRUE(buton(0, 1)->isHidden());
    EXPECT_FALSE(buton(0, 0)->isHidden());

    // Removing table 7 moves table 8 up to row 0, and the buttons follow it. Button row 1 hides.
    isle(QStringLiteral(":112 7"));
    ASSERT_EQ(salon->lstviewmasalar->topLevelItemCount(), 1);
    EXPECT_EQ(masaSatiri(0)->text(MasaListesi::kMasaNo), QStringLiteral("8"));
    EXPECT_FALSE(buton(0, 1)->isHidden());
    EXPECT_TRUE(buton(1, 4)->isHidden());

    // Numbers outside 1 to 150 are skipped; an empty payload is ignored.
    isle(QStringLiteral(":110 ") + masa(151, QStringLiteral("Yok"), bos) + QStringLiteral("\n:110 ")
         + masa(0, QStringLiteral("Yok"), bos) + QStringLiteral("\n:112  "));
    EXPECT_EQ(salon->lstviewmasalar->topLevelItemCount(), 1);
}

TEST_F(Lobi, SeatButtonsAskForASeatOrToWatch)
{
    const QStringList bos{koltuk(0, QString()), koltuk(0, QString()), koltuk(0, QString()), koltuk(0, QString())};
    isle(QStringLiteral(":110 ") + masa(7, QStringLiteral("Yedi"), bos) + QStringLiteral("\n:110 ")
         + masa(12, QStringLiteral("On iki"), bos));
    salon->show();
    // The watch button on row 1 asks to watch table 12.
    QTest::mouseClick(buton(1, 4), Qt::LeftButton);
    EXPECT_EQ(server.waitForLine(":121 "), QByteArray(":121 12\t"));
    QTest::mouseClick(buton(0, 2), Qt::LeftButton);
    // Column 2 stands for seat 3. The request carries seat 3 and table 7, joined by a separator
    // byte.
    EXPECT_EQ(server.waitForLine(":120 "), QByteArray(":120 3\x08" "7\t"));
}

TEST_F(Lobi, ScrollingMovesTheButtonsToTheRowsUnderThem)
{
    QString satirlar;
    for (int no = 1; no <= 30; ++no) {
        QStringList koltuklar{koltuk(0, QString()), koltuk(0, QString()), koltuk(0, QString()), koltuk(0, QString())};
        // From table 5 on, seat 1 is taken, so those rows hide their column 0 button.
        if (no >= 5)
            koltuklar[0] = koltuk(no, QStringLiteral("n%1").arg(no));
        satirlar += QStringLiteral(":110 ") + masa(no, QStringLiteral("M%1").arg(no), koltuklar) + QLatin1Char('\n');
    }
    isle(satirlar.chopped(1));
    salon->show();
    EXPECT_FALSE(buton(0, 0)->isHidden());   // table 1: seat 1 free
    EXPECT_FALSE(buton(20, 4)->isHidden());
    // After scrolling by 4, table 5 sits under button row 0. The buttons are rebound to it, so
    // watch asks for table 5.
    salon->lstviewmasalar->verticalScrollBar()->setValue(4);
    EXPECT_TRUE(buton(0, 0)->isHidden());    // table 5 now lies under the first button row
    QTest::mouseClick(buton(0, 4), Qt::LeftButton);
    EXPECT_EQ(server.waitForLine(":121 "), QByteArray(":121 5\t"));
}

TEST_F(Lobi, DisconnectEmptiesTheListsAndHidesTheButtons)
{
    isle(uyeler({{QStringLiteral("ali"), 12, 1}}));
    isle(QStringLiteral(":110 ")
         + masa(7, QStringLiteral("Yedi"),
                {koltuk(0, QString()), koltuk(0, QString()), koltuk(0, QString()), koltuk(0, QString())}));
    ASSERT_FALSE(buton(0, 4)->isHidden());
    // Losing the connection empties both lists and hides every seat button. The stored table
    // settings and the member registry remain.
    server.dropClient();
    ASSERT_TRUE(QTest::qWaitFor([this] { return model->rowCount() == 0; }, 5000));
    EXPECT_EQ(salon->lstviewmasalar->topLevelItemCount(), 0);
    for (int r = 0; r < MasaListesi::kButonSatiri; ++r)
        for (int c = 0; c < MasaListesi::kButonSutunu; ++c)
            EXPECT_TRUE(buton(r, c)->isHidden());
    // The stored settings stay until the tables come again.
    EXPECT_FALSE(salon->glb_masa_ayarlari[7].isEmpty());
    EXPECT_EQ(salon->Genel_Oyuncu_Sabitleri(12, QStringLiteral("nick")), QStringLiteral("ali"));
}

} // namespace
