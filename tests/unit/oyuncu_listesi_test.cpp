// The player registry, the privilege stars and the member list's order, without a window.
#include "lobby/OyuncuKayitlari.h"
#include "lobby/OyuncuListesi.h"
#include "lobby/YonetimMenusu.h"

#include <QAction>
#include <QMenu>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>

// Each level string maps to a star number. Only "1" through "9" give a star; "1" gives 0. Anything
// else gives -1: "0", "10", a negative, non-digits or the empty string. The order test below
// places a member at the top when the star is not 0, so levels 0, 10 and 11 (star -1) go on top
// too.
TEST(OyuncuYetkiYildizi, LevelsGiveTheirStar)
{
    const struct {
        const char *seviye;
        int yildiz;
    } durumlar[] = {{"1", 0},  {"2", 2},  {"3", 9},   {"4", 5},  {"5", 5},   {"6", 10}, {"7", 11},
                    {"8", 12}, {"9", 13}, {"0", -1},  {"10", -1}, {"-3", -1}, {"x", -1}, {"", -1}};
    for (const auto &d : durumlar)
        EXPECT_EQ(Oyuncu_Yetki_Yildizi(QLatin1String(d.seviye)), d.yildiz) << d.seviye;
}

// One entry is filled, then read back through the string-keyed getter. Numbers come back as
// decimal text and the two switches as "true"/"false". sikayet_alma set to true reads as "-1"
// under "sikayetlist", 1500 points give class "0", and an unknown key gives a null QString.
TEST(OyuncuKayitlari, ValuesByIslem)
{
    OyuncuKayitlari kayitlar;
    // bul hands out a pointer into the registry's own entry, so the fields written through k are
    // the ones the getter reads below.
    TOyuncuBilgileri *k = kayitlar.bul(77);
    ASSERT_NE(k, nullptr);
    k->nick = QStringLiteral("Ayşe");
    k->yetki = 4;
    k->n_renk = 255;
    k->m_renk = 65280;
    k->puan = QStringLiteral("1500");
    k->sex = 2;
    k->sikayet_alma = true;
    const struct {
        const char *islem;
        QString sonuc;
    } durumlar[] = {
        {"yetki", QStringLiteral("4")},      {"nrenk", QStringLiteral("255")},    {"mrenk", QStringLiteral("65280")},
        {"nick", QStringLiteral("Ayşe")},    {"puan", QStringLiteral("1500")},    {"sex", QStringLiteral("2")},
        {"sikayetlist", QStringLiteral("-1")}, {"puanicon", QStringLiteral("0")}, {"engel", QStringLiteral("false")},
        {"izin", QStringLiteral("false")},   {"bilinmeyen", QString()},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(kayitlar.Genel_Oyuncu_Sabitleri(77, QLatin1String(d.islem)), d.sonuc) << d.islem;
}

// The class limits are 50000, 100000 and 200000. For example 99999 gives "1" and 100000 gives "2".
// Negative points fall into class "0". Points that are not a number, or are empty, give an empty
// string rather than a class.
TEST(OyuncuKayitlari, PointsClasses)
{
    OyuncuKayitlari kayitlar;
    const struct {
        const char *puan;
        const char *sinif;
    } durumlar[] = {{"-5", "0"},     {"0", "0"},      {"49999", "0"},  {"50000", "1"}, {"99999", "1"},
                    {"100000", "2"}, {"199999", "2"}, {"200000", "3"}, {"9000000", "3"}, {"abc", ""}, {"", ""}};
    for (const auto &d : durumlar) {
        // One entry is reused, and each case overwrites its points before the class is read.
        kayitlar.bul(5)->puan = QLatin1String(d.puan);
        EXPECT_EQ(kayitlar.Genel_Oyuncu_Sabitleri(5, QStringLiteral("puanicon")), QLatin1String(d.sinif)) << d.puan;
    }
}

// Ids 0 to 32000 inclusive are in range. Past either end, bul gives nullptr and the getter gives a
// null string for any key.
TEST(OyuncuKayitlari, IdsOutsideTheRegistryGiveNothing)
{
    OyuncuKayitlari kayitlar;
    EXPECT_NE(kayitlar.bul(0), nullptr);
    EXPECT_NE(kayitlar.bul(32000), nullptr);
    EXPECT_EQ(kayitlar.bul(32001), nullptr);
    EXPECT_EQ(kayitlar.bul(-1), nullptr);
    EXPECT_EQ(kayitlar.Genel_Oyuncu_Sabitleri(32001, QStringLiteral("nick")), QString());
    EXPECT_EQ(kayitlar.Genel_Oyuncu_Sabitleri(-1, QStringLiteral("engel")), QString());
    // The setter is called with an id past the range; the test goes on after it, so the call must
    // return normally.
    kayitlar.Genel_Oyuncu_Sabitleri_Degis(40000, QStringLiteral("engel"), QStringLiteral("true"));
    // An entry never written reads as an empty one.
    EXPECT_EQ(kayitlar.Genel_Oyuncu_Sabitleri(123, QStringLiteral("yetki")), QStringLiteral("0"));
    // An unwritten nick is a null string, and its empty points give an empty class, as in the
    // table above.
    EXPECT_EQ(kayitlar.Genel_Oyuncu_Sabitleri(123, QStringLiteral("nick")), QString());
    EXPECT_EQ(kayitlar.Genel_Oyuncu_Sabitleri(123, QStringLiteral("puanicon")), QString());
}

// Only the exact words "true" and "false" change "engel" and "izin". Other values, or those words
// under any other key, leave the entry as it was. The two switches are set and read independently.
TEST(OyuncuKayitlari, IgnoreAndPermissionSwitches)
{
    OyuncuKayitlari kayitlar;
    // Reads entry 9 with the given key.
    const auto oku = [&](const char *islem) { return kayitlar.Genel_Oyuncu_Sabitleri(9, QLatin1String(islem)); };
    kayitlar.Genel_Oyuncu_Sabitleri_Degis(9, QStringLiteral("engel"), QStringLiteral("true"));
    kayitlar.Genel_Oyuncu_Sabitleri_Degis(9, QStringLiteral("izin"), QStringLiteral("true"));
    EXPECT_EQ(oku("engel"), QStringLiteral("true"));
    EXPECT_EQ(oku("izin"), QStringLiteral("true"));
    kayitlar.Genel_Oyuncu_Sabitleri_Degis(9, QStringLiteral("engel"), QStringLiteral("1"));      // not a value
    kayitlar.Genel_Oyuncu_Sabitleri_Degis(9, QStringLiteral("nick"), QStringLiteral("false"));   // not a switch
    EXPECT_EQ(oku("engel"), QStringLiteral("true"));
    // Turning "izin" off must not touch "engel", which was set earlier.
    kayitlar.Genel_Oyuncu_Sabitleri_Degis(9, QStringLiteral("izin"), QStringLiteral("false"));
    EXPECT_EQ(oku("izin"), QStringLiteral("false"));
    EXPECT_EQ(oku("engel"), QStringLiteral("true"));
}

// The search compares nicks exactly and returns the matching id as decimal text. Ids 3 and 900
// both hold "ali", and the answer is "900", the later one.
TEST(OyuncuKayitlari, SearchByNickFindsTheLastExactMatch)
{
    OyuncuKayitlari kayitlar;
    kayitlar.bul(3)->nick = QStringLiteral("ali");
    kayitlar.bul(900)->nick = QStringLiteral("ali");
    kayitlar.bul(12)->nick = QStringLiteral("Veli");
    EXPECT_EQ(kayitlar.Oyuncu_Ara(QStringLiteral("ali")), QStringLiteral("900"));
    EXPECT_EQ(kayitlar.Oyuncu_Ara(QStringLiteral("Veli")), QStringLiteral("12"));
    EXPECT_EQ(kayitlar.Oyuncu_Ara(QStringLiteral("veli")), QString());   // case counts
    EXPECT_EQ(kayitlar.Oyuncu_Ara(QString()), QString());                // unused entries are nobody
}

// The nick column compares text with ASCII case ignored: "ali" equals "ALI", "9" sorts after "10",
// and a prefix sorts before the longer text. Points, table, id and level compare as numbers: "9"
// before "10", "-5" before "3". Points that are not a number sort after numeric ones.
TEST(OyuncuListesiSirasi, TextIgnoringAsciiCaseAndNumbersAsNumbers)
{
    OyuncuSatiri a;
    OyuncuSatiri b;
    const struct {
        int sutun;
        const char *x;
        const char *y;
        int isaret;
    } durumlar[] = {
        {OyuncuListesi::kNick, "ali", "ALI", 0},     {OyuncuListesi::kNick, "ali", "Alp", -1},
        {OyuncuListesi::kNick, "9", "10", 1},        {OyuncuListesi::kNick, "", "a", -1},
        {OyuncuListesi::kNick, "abc", "ab", 1},      {OyuncuListesi::kPuan, "56602", "194477", -1},
        {OyuncuListesi::kPuan, "9", "10", -1},       {OyuncuListesi::kPuan, "-5", "3", -1},
        {OyuncuListesi::kPuan, "1500", "1500", 0},   {OyuncuListesi::kMasa, "12", "7", 1},
        {OyuncuListesi::kId, "100", "99", 1},        {OyuncuListesi::kYetki, "10", "9", 1},
        {OyuncuListesi::kPuan, "abc", "10", 1},
    };
    for (const auto &d : durumlar) {
        // Both rows are reset on every case so a field written by an earlier case cannot decide
        // this comparison.
        a = OyuncuSatiri();
        b = OyuncuSatiri();
        const auto yaz = [&](OyuncuSatiri &s, const char *deger) {
            // The array is indexed by the column constant. It assumes kNick is 0, kPuan 2, kMasa
            // 3, kId 4 and kYetki 5. Slot 1 holds no field, and no case uses it.
            QString *alan[] = {&s.nick, nullptr, &s.puan, &s.masa, &s.id, &s.yetki};
            *alan[d.sutun] = QLatin1String(deger);
        };
        yaz(a, d.x);
        yaz(b, d.y);
        const int k = OyuncuListesi::Karsilastir(a, b, d.sutun);
        // Only the sign of the comparison is checked: any positive result counts as 1, any
        // negative one as -1.
        EXPECT_EQ((k > 0) - (k < 0), d.isaret) << d.sutun << ": " << d.x << " " << d.y;
    }
}

namespace {

// Builds a row whose id is kept both as text and as int, with nick "n<id>" and the level both as
// text and as number. Points come from (id * 7919) % 3000, so neighbouring ids get unrelated
// points: id 1 gives 1919, id 2 gives 838.
OyuncuSatiri satir(int id, int yetki)
{
    OyuncuSatiri s;
    s.id = QString::number(id);
    s.oyuncuId = id;
    s.nick = QStringLiteral("n%1").arg(id);
    s.puan = QString::number((id * 7919) % 3000);
    s.yetki = QString::number(yetki);
    s.yetkiSayi = yetki;
    return s;
}

// The order as it comes out when every member is placed at the top (a member with a star) or at
// the end and the whole list is sorted again after each one.
std::vector<QString> tekTekSirala(const std::vector<std::pair<OyuncuSatiri, bool>> &girenler,
                                  std::vector<OyuncuSatiri> &satirlar)
{
    // The rows vector is both input and output, so the expected order builds up over every batch
    // the test feeds in.
    for (const auto &[s, ustte] : girenler) {
        if (ustte)
            satirlar.insert(satirlar.begin(), s);
        else
            satirlar.push_back(s);
        // Descending by level. stable_sort keeps rows of equal level in the order the insert left
        // them. That is why ties show whether a row went to the top or to the end.
        std::stable_sort(satirlar.begin(), satirlar.end(), [](const OyuncuSatiri &a, const OyuncuSatiri &b) {
            return OyuncuListesi::Karsilastir(a, b, OyuncuListesi::kYetki) > 0;
        });
    }
    std::vector<QString> liste;
    for (const OyuncuSatiri &s : satirlar)
        liste.push_back(s.id);
    return liste;
}

// Lists the model's rows top to bottom by their id text.
std::vector<QString> idler(const OyuncuListesi &model)
{
    std::vector<QString> sonuc;
    for (int i = 0; i < model.satirSayisi(); ++i)
        sonuc.push_back(model.satir(i).id);
    return sonuc;
}

} // namespace

// A batch lands in the same order whether it is small (placed one by one) or large (added at once
// and sorted), on an empty list, on a sorted list, and on a list sorted by another column.
TEST(OyuncuListesiSirasi, BatchesLandAsIfPlacedAndSortedOneByOne)
{
    OyuncuKayitlari kayitlar;
    // A fixed seed gives the same random levels on every run, so a failing batch can be repeated.
    QRandomGenerator rastgele(20240305);
    int sonrakiId = 1;
    // Builds a batch of adet rows with fresh ids and random levels 0 to 11. A row is marked for
    // the top when its star is not 0, so only level 1 goes to the end.
    const auto grup = [&](int adet) {
        std::vector<std::pair<OyuncuSatiri, bool>> g;
        for (int i = 0; i < adet; ++i) {
            const int yetki = int(rastgele.bounded(12));   // 10 and 11 sort as text: between 1 and 2
            g.emplace_back(satir(sonrakiId++, yetki),
                           Oyuncu_Yetki_Yildizi(QString::number(yetki)) != 0);
        }
        return g;
    };
    // Turns a batch into Giren entries and hands them to the model in one Girenleri_Ekle call, as
    // a single arrival.
    const auto ver = [](OyuncuListesi &model, const std::vector<std::pair<OyuncuSatiri, bool>> &g) {
        std::vector<OyuncuListesi::Giren> girenler;
        for (const auto &[s, ustte] : g)
            girenler.push_back({s, ustte});
        model.Girenleri_Ekle(std::move(girenler));
    };

    OyuncuListesi model(kayitlar);
    std::vector<OyuncuSatiri> beklenenSatirlar;
    // After every batch the model must match the one-by-one expectation and still report the level
    // column, descending.
    for (int adet : {40, 1, 3, 16, 17, 200, 2}) {
        const auto g = grup(adet);
        ver(model, g);
        EXPECT_EQ(idler(model), tekTekSirala(g, beklenenSatirlar)) << "batch of " << adet;
        EXPECT_EQ(model.SortedColumn, int(OyuncuListesi::kYetki));
        EXPECT_TRUE(model.Descending);
    }

    // Sorted by points first: the next entry sorts the whole list by level again.
    model.Sutun_Tikla(OyuncuListesi::kPuan);
    std::stable_sort(beklenenSatirlar.begin(), beklenenSatirlar.end(), [](const OyuncuSatiri &a, const OyuncuSatiri &b) {
        return OyuncuListesi::Karsilastir(a, b, OyuncuListesi::kPuan) < 0;
    });
    // With an empty batch tekTekSirala does no sorting and only reads back the points order built
    // just above.
    ASSERT_EQ(idler(model), tekTekSirala({}, beklenenSatirlar));
    // Before each batch the list is re-sorted by nick. The entry that follows must sort by level,
    // descending, again while keeping nick order among equal levels.
    for (int adet : {1, 50}) {
        model.Sutun_Tikla(OyuncuListesi::kNick);
        std::stable_sort(beklenenSatirlar.begin(), beklenenSatirlar.end(),
                         [](const OyuncuSatiri &a, const OyuncuSatiri &b) {
                             return OyuncuListesi::Karsilastir(a, b, OyuncuListesi::kNick) < 0;
                         });
        const auto g = grup(adet);
        ver(model, g);
        EXPECT_EQ(idler(model), tekTekSirala(g, beklenenSatirlar)) << "after a header click, batch of " << adet;
    }
    // yoneticiSayisi must count every row whose numeric level is above 1, across all batches.
    int yonetici = 0;
    for (const OyuncuSatiri &s : beklenenSatirlar)
        yonetici += s.yetkiSayi > 1;
    EXPECT_EQ(model.yoneticiSayisi(), yonetici);
}

// Four rows of level 1 are added at the end. Their points "10", "9", "100", "2" are in a different
// order as text than as numbers.
TEST(OyuncuListesiSirasi, HeaderClicksFlipOrChangeTheColumn)
{
    OyuncuKayitlari kayitlar;
    OyuncuListesi model(kayitlar);
    std::vector<OyuncuListesi::Giren> girenler;
    for (const auto &[id, puan] : {std::pair{1, "10"}, {2, "9"}, {3, "100"}, {4, "2"}}) {
        OyuncuSatiri s = satir(id, 1);
        s.puan = QLatin1String(puan);
        girenler.push_back({s, false});
    }
    model.Girenleri_Ekle(std::move(girenler));
    const auto puanlar = [&] {
        QStringList l;
        for (int i = 0; i < model.satirSayisi(); ++i)
            l << model.satir(i).puan;
        return l.join(QLatin1Char(' '));
    };
    // The first click on a column sorts it ascending. A second click on the same column flips it
    // to descending. A click on another column moves the sort there and starts ascending again.
    model.Sutun_Tikla(OyuncuListesi::kPuan);
    EXPECT_EQ(puanlar(), QStringLiteral("2 9 10 100"));   // as numbers
    EXPECT_FALSE(model.Descending);
    model.Sutun_Tikla(OyuncuListesi::kPuan);
    EXPECT_EQ(puanlar(), QStringLiteral("100 10 9 2"));
    EXPECT_TRUE(model.Descending);
    model.Sutun_Tikla(OyuncuListesi::kNick);
    EXPECT_EQ(model.SortedColumn, int(OyuncuListesi::kNick));
    EXPECT_FALSE(model.Descending);
}

// A member who leaves, changes or enters alone touches his own row; the list is not rebuilt.
TEST(OyuncuListesiSirasi, SingleChangesDoNotRebuildTheList)
{
    OyuncuKayitlari kayitlar;
    OyuncuListesi model(kayitlar);
    std::vector<OyuncuListesi::Giren> girenler;
    // 300 rows with levels id % 10. Rows of level 1 go to the end, all others on top.
    for (int id = 1; id <= 300; ++id)
        girenler.push_back({satir(id, id % 10), id % 10 != 1});
    model.Girenleri_Ekle(std::move(girenler));

    // The spies are attached after the initial batch, so only the three single changes below are
    // counted.
    QSignalSpy sifirlama(&model, &QAbstractItemModel::modelReset);
    QSignalSpy duzen(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy eklenen(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy silinen(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy degisen(&model, &QAbstractItemModel::dataChanged);

    // Removing id 150 reports 1.
    EXPECT_EQ(model.Sil(QStringLiteral("150")), 1);
    // Guncelle runs the lambda on the row with id 151 and reports 1. The lambda's false return is
    // what this test passes.
    EXPECT_EQ(model.Guncelle(QStringLiteral("151"), [](OyuncuSatiri &s) {
        s.puan = QStringLiteral("1");
        return false;
    }), 1);
    // A batch of a single entry, on top, with level 7.
    model.Girenleri_Ekle({{satir(301, 7), true}});

    // The three changes produce exactly one insert, one removal and one data change, and never a
    // reset or a layout change.
    EXPECT_EQ(sifirlama.count(), 0);
    EXPECT_EQ(duzen.count(), 0);
    EXPECT_EQ(eklenen.count(), 1);
    EXPECT_EQ(silinen.count(), 1);
    EXPECT_EQ(degisen.count(), 1);
    // idSatiri gives -1 for an id that is no longer listed.
    EXPECT_EQ(model.idSatiri(QStringLiteral("150")), -1);
    EXPECT_EQ(model.satir(model.idSatiri(QStringLiteral("151"))).puan, QStringLiteral("1"));
}

// The item name is the caption in lower case, with Turkish letters turned into ASCII (ö to o, ü to
// u, ç to c, ş to s, ğ to g, ı and İ to i). Spaces and "/" become underscores, and a run such as "
// / " becomes one underscore. For example, "Yönetici Seviyesi Ver / Al" gives
// "yonetici_seviyesi_ver_al".
TEST(YonetimMenusu, ItemNamesFromCaptions)
{
    EXPECT_EQ(Menu_Adi(QStringLiteral("Salon Süresini 1 Gün Uzat")), QStringLiteral("salon_suresini_1_gun_uzat"));
    EXPECT_EQ(Menu_Adi(QStringLiteral("Salonu Oyuncuya Kapat/Aç")), QStringLiteral("salonu_oyuncuya_kapat_ac"));
    EXPECT_EQ(Menu_Adi(QStringLiteral("Yönetici Seviyesi Ver / Al")), QStringLiteral("yonetici_seviyesi_ver_al"));
    EXPECT_EQ(Menu_Adi(QStringLiteral("İŞĞÇÖÜı")), QStringLiteral("isgcoui"));
}

// What a member sees of the manager menu at each level: every group and every item whose level is
// set, seen as the member sees it (the item and each menu around it shown).
TEST(YonetimMenusu, EveryItemShowsFromItsLevel)
{
    // The owner widget that the whole menu tree is built under.
    QWidget sahip;
    const YonetimMenusu menu = YonetimMenusu::Olustur(&sahip);
    // An item counts as seen only if its own action is visible and every enclosing submenu's
    // action is visible too. The walk goes up the QMenu parents and stops at PopupSagtus. An
    // unknown name counts as not seen.
    const auto gorunur = [&](const QString &ad) {
        QAction *a = menu.oge(ad);
        if (!a)
            return false;
        bool acik = a->isVisible();
        for (auto *m = qobject_cast<QMenu *>(a->parent()); acik && m && m != menu.PopupSagtus;
             m = qobject_cast<QMenu *>(m->parent()))
            acik = m->menuAction()->isVisible();
        return acik;
    };
    // Levels are checked only up to 10, so kHep as the last level means "no upper limit". As the
    // first level it means "never seen".
    constexpr int kHep = 99;
    const struct {
        const char *ad;
        int ilk;   // the first level that sees it
        int son;   // the last one
    } ogeler[] = {
        {"pop_superop", 3, 3},
        {"pop_admin", 4, 5},
        {"pop_admin_yonetici_islemleri_admin_ata", 5, 5},
        {"pop_sadmin", 6, kHep},
        {"pop_sadmin_salon_islemleri_salon_suresini_1_gun_uzat", 6, kHep},
        {"pop_sadmin_salon_islemleri_salon_detayi", 6, kHep},
        {"pop_sadmin_oduller_basarili_yonetici_odulu_ver", 6, 7},
        {"pop_sadmin_oduller_anlayisli_ve_yardimsever_yonetici_odulu", 6, 7},
        {"pop_sadmin_yoneticiye_uyari_mesaji", 6, kHep},
        {"pop_sadmin_butun_salonlara_mesaj", 6, kHep},
        {"pop_sadmin_oduller_en_iyi_salon_yonetimi_odulu_ver", 7, kHep},
        {"pop_sadmin_ceza_islemleri_yonetici_cezasi_ver", 7, kHep},
        {"pop_sadmin_salon_islemleri_salonu_oyuncuya_kapat_ac", 7, kHep},
        {"pop_sadmin_diskalifiye", 7, kHep},
        {"pop_sadmin_sikayet_alma", 7, kHep},
        {"pp_Ipdetay", 7, kHep},
        {"pop_sadmin_salon_islemleri_salon_as_admin_ata", 7, kHep},
        {"pop_sadmin_salon_islemleri_salon_admin_ata", 7, kHep},
        {"pop_sadmin_salon_islemleri_salonu_resetle", 8, kHep},
        {"pop_sadmin_oduller_ust_yonetim_odulu_ver", 8, kHep},
        {"pop_sadmin_hata_raporu", 9, kHep},
        {"pop_sadmin_salon_islemleri_salon_yonetim_ac_kapat", 9, kHep},
        {"pop_sadmin_coklu_iptal", kHep, kHep},
        {"pop_sadmin_radyo_islemleri", kHep, kHep},
        {"pp_sustur", 0, kHep},
    };
    for (int yetki = 0; yetki <= 10; ++yetki) {
        // The same menu is set again at each rising level. Each call must therefore hide what a
        // lower level showed, such as pop_superop at level 4 and the two awards that stop at 7.
        menu.Yetki_Menulerini_Ayarla(yetki);
        for (const auto &o : ogeler) {
            // "As Admin" comes back as "Admin İşlemleri" from level 7 on.
            const bool bekle = (yetki >= o.ilk && yetki <= o.son)
                               || (QLatin1String(o.ad) == QLatin1String("pop_admin") && yetki >= 7);
            EXPECT_EQ(gorunur(QLatin1String(o.ad)), bekle) << o.ad << " at level " << yetki;
        }
    }
}
