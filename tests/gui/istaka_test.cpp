// The rack part on a table-sized window: slots, selection, moving with the mouse, face-down
// tiles, laying out a dealt hand, "Seri Diz", "Çift Diz" and the points label. Pictures of an
// Okey and a 101 hand are saved when GEDIKHAN_SCREENSHOTS names a folder.
#include "Scripted.h"
#include "Resim.h"

#include "platform/artwork/Artwork.h"
#include "rules/PerAnalizi.h"
#include "tiles/IstakaParcasi.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int M = 0, S = 1, K = 2, Y = 3;   // blue, yellow, red, black
constexpr int t(int renk, int sayi) { return tas::deger(renk, sayi); }

QString el(std::initializer_list<int> taslar)
{
    QStringList alanlar;
    for (const int v : taslar)
        alanlar << QString::number(v);
    while (alanlar.size() < 22)
        alanlar << QStringLiteral("0");
    return alanlar.join(QLatin1Char('-'));
}

class IstakaTesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        masa.setObjectName(QStringLiteral("masa"));
        masa.resize(Artwork::kMasaDeseniBoyutu);
        masa.setAutoFillBackground(true);
        QPalette zemin = masa.palette();
        zemin.setBrush(QPalette::Window, QPixmap::fromImage(Artwork::masaDeseni(1)));
        masa.setPalette(zemin);
        istaka = new IstakaParcasi(&masa, {secili_tas, okey, oyun_turu, &sesler, [this] { return sesAcik; }});
        masa.show();
    }

    QLabel *slot(int i) { return masa.findChild<QLabel *>(QStringLiteral("imgistaka_") + QString::number(i)); }
    QLabel *cerceve() { return masa.findChild<QLabel *>(QStringLiteral("Shapeistaka")); }
    void tikla(QWidget *w, Qt::MouseButton d = Qt::LeftButton) { QTest::mouseClick(w, d, {}, QPoint(10, 10)); }
    QImage resim(int i) { return slot(i)->pixmap().toImage(); }
    std::vector<int> slotlar(int ilk, int son)
    {
        return {istaka->G_istaka.begin() + ilk, istaka->G_istaka.begin() + son + 1};
    }

    void kaydet(const char *ad) { resimKaydet(masa, ad); }

    QWidget masa;
    RecordingSounds sesler;
    bool sesAcik = true;
    int secili_tas = 0;
    int okey = t(K, 5);
    int oyun_turu = 2;
    IstakaParcasi *istaka = nullptr;
};

} // namespace

TEST_F(IstakaTesti, FortySlotsInTwoRowsOnAWoodenRack)
{
    for (int i = 1; i <= 40; ++i)
        ASSERT_NE(slot(i), nullptr) << i;
    EXPECT_EQ(slot(1)->geometry(), QRect(117, 450, 30, 40));
    EXPECT_EQ(slot(20)->geometry(), QRect(687, 450, 30, 40));
    EXPECT_EQ(slot(21)->geometry(), QRect(117, 488, 30, 40));
    EXPECT_EQ(slot(40)->geometry(), QRect(687, 488, 30, 40));
    EXPECT_NE(masa.findChild<QLabel *>(QStringLiteral("istakazemini")), nullptr);
    EXPECT_EQ(masa.findChild<QPushButton *>(QStringLiteral("btnseridiz"))->text(), QStringLiteral("Seri Diz"));
    EXPECT_EQ(masa.findChild<QPushButton *>(QStringLiteral("btnciftdiz"))->text(), QStringLiteral("Çift Diz"));
    EXPECT_EQ(masa.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->text(), QStringLiteral("Puan hesapla"));
    EXPECT_FALSE(cerceve()->isVisible());
}

TEST_F(IstakaTesti, SelectMoveAndTurnFaceDownWithTheMouse)
{
    EXPECT_TRUE(istaka->Masa_Iskarta_Eli_Diz(el({t(M, 3), t(M, 1), t(K, 4), t(M, 2), okey, 53}), t(K, 4)));
    EXPECT_EQ(slotlar(1, 6), (std::vector<int>{t(M, 1), t(M, 2), t(M, 3), t(K, 4), 53, okey}));
    EXPECT_EQ(slot(2)->accessibleName(), QStringLiteral("Mavi 2"));
    EXPECT_EQ(slot(5)->accessibleName(), QStringLiteral("Sahte okey"));

    // Select slot 2: the maroon frame stands around it.
    tikla(slot(2));
    EXPECT_EQ(secili_tas, 2);
    EXPECT_TRUE(cerceve()->isVisible());
    EXPECT_EQ(cerceve()->geometry(), QRect(146, 449, 32, 42));
    EXPECT_EQ(sesler.played, QStringList{QStringLiteral("tas")});

    // Drop it on slot 4: the tiles from there shift right into the first gap on that side.
    tikla(slot(4));
    EXPECT_EQ(slotlar(1, 7), (std::vector<int>{t(M, 1), 0, t(M, 3), t(M, 2), t(K, 4), 53, okey}));
    EXPECT_EQ(secili_tas, 0);
    EXPECT_FALSE(cerceve()->isVisible());
    EXPECT_EQ(resim(4), Artwork::tasKaresi(t(M, 2)).convertToFormat(resim(4).format()));

    // A right click turns a tile face down and back; the rack still holds it.
    const QImage yuz = resim(1);
    tikla(slot(1), Qt::RightButton);
    EXPECT_TRUE(istaka->Yuzu_Kapali(1));
    EXPECT_EQ(resim(1), Artwork::tasKaresi(Artwork::kBosTasYuzu).convertToFormat(yuz.format()));
    EXPECT_EQ(istaka->G_istaka[1], t(M, 1));
    EXPECT_EQ(slot(1)->accessibleName(), QStringLiteral("Kapalı taş"));
    // Moving another tile leaves it down; only the slots that change are drawn again.
    tikla(slot(5));
    tikla(slot(10));
    EXPECT_TRUE(istaka->Yuzu_Kapali(1));
    tikla(slot(1), Qt::RightButton);
    EXPECT_FALSE(istaka->Yuzu_Kapali(1));
    EXPECT_EQ(resim(1), yuz);

    // A left click on the frame only deselects; a right click on it turns the selected tile down.
    tikla(slot(3));
    tikla(cerceve(), Qt::RightButton);
    EXPECT_TRUE(istaka->Yuzu_Kapali(3));
    EXPECT_EQ(secili_tas, 3);
    tikla(cerceve());
    EXPECT_EQ(secili_tas, 0);
    EXPECT_EQ(istaka->G_istaka[3], t(M, 3));

    // With the table's sound switch down nothing plays.
    sesAcik = false;
    sesler.played.clear();
    tikla(slot(4));
    EXPECT_TRUE(sesler.played.isEmpty());
}

TEST_F(IstakaTesti, TheSideTileEntersTheRackAndTurnPlayIsTold)
{
    QLabel yertas4(&masa);
    yertas4.setGeometry(40, 420, 30, 40);
    istaka->G_istaka[kYanTasKonumu] = t(S, 9);
    istaka->Sec(kYanTasKonumu, &yertas4);
    EXPECT_EQ(cerceve()->geometry(), QRect(39, 419, 32, 42));
    QSignalSpy alinan(istaka, &IstakaParcasi::kenardanAlindi);
    tikla(slot(7));
    ASSERT_EQ(alinan.count(), 1);
    EXPECT_EQ(alinan.at(0).at(0).toInt(), kYanTasKonumu);
    EXPECT_EQ(istaka->G_istaka[7], t(S, 9));
    EXPECT_EQ(istaka->G_istaka[kYanTasKonumu], 0);
    EXPECT_FALSE(cerceve()->isVisible());

    // Into a full row the pile tile is refused and nothing is reported.
    for (int i = 21; i <= 40; ++i)
        istaka->G_istaka[std::size_t(i)] = 1;
    istaka->G_istaka[kYerTasiKonumu] = 12;
    istaka->Sec(kYerTasiKonumu, &yertas4);
    tikla(slot(30));
    EXPECT_EQ(alinan.count(), 1);
    EXPECT_EQ(istaka->G_istaka[kYerTasiKonumu], 12);
    EXPECT_EQ(secili_tas, 0);
}

TEST_F(IstakaTesti, ArrangeButtonsAndThePointsLabel)
{
    oyun_turu = 1;
    okey = 52;
    istaka->Masa_Iskarta_Eli_Diz(el({t(S, 7), t(M, 4), t(K, 7), t(M, 3), t(Y, 7), t(M, 5), t(K, 7)}), 51);
    QLabel *puan = masa.findChild<QLabel *>(QStringLiteral("Label2"));
    QCheckBox *kutu = masa.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
    EXPECT_FALSE(puan->isVisible());
    kutu->click();
    EXPECT_TRUE(puan->isVisible());

    // Laid out in value order; "Seri Diz" gathers the run and the set.
    masa.findChild<QPushButton *>(QStringLiteral("btnseridiz"))->click();
    EXPECT_EQ(slotlar(1, 9), (std::vector<int>{t(M, 3), t(M, 4), t(M, 5), 0, t(S, 7), t(K, 7), t(Y, 7), 0, t(K, 7)}));
    EXPECT_EQ(puan->text(), QStringLiteral("33 Puan"));
    EXPECT_EQ(resim(9), Artwork::tasKaresi(t(K, 7)).convertToFormat(resim(9).format()));
    EXPECT_TRUE(slot(10)->pixmap().isNull());

    // "Çift Diz": the two red 7s side by side first, the rest packed after them.
    masa.findChild<QPushButton *>(QStringLiteral("btnciftdiz"))->click();
    EXPECT_EQ(slotlar(1, 8), (std::vector<int>{t(K, 7), t(K, 7), t(M, 3), t(M, 4), t(M, 5), t(S, 7), t(Y, 7), 0}));
    kutu->click();
    EXPECT_FALSE(puan->isVisible());
}

TEST_F(IstakaTesti, PicturesOfAnOkeyHandAndA101Hand)
{
    QLabel gosterge(&masa);
    gosterge.setObjectName(QStringLiteral("imgokey"));
    gosterge.setGeometry(560, 300, 30, 40);
    gosterge.show();
    // Okey: indicator red 4, okey red 5; 14 tiles with the false okey and one okey.
    IstakaParcasi::Tas_Resmi_Ciz(t(K, 4), &gosterge);
    istaka->Masa_Iskarta_Eli_Diz(el({t(M, 7), t(M, 8), t(M, 9), t(S, 11), t(K, 11), t(Y, 11), t(M, 11), t(S, 2), t(S, 3),
                                     53, okey, t(Y, 13), t(K, 1), t(S, 12)}),
                                 t(K, 4));
    EXPECT_EQ(istaka->Istaka_Tas_Sayisi(), 14);
    istaka->CheckBox1->click();
    tikla(slot(4));
    tikla(slot(22), Qt::RightButton);
    kaydet("istaka_okey");

    // 101: 22 tiles, 11 on the upper row.
    oyun_turu = 1;
    okey = t(S, 6);
    IstakaParcasi::Tas_Resmi_Ciz(t(S, 5), &gosterge);
    istaka->Masa_Iskarta_Eli_Diz(el({t(M, 1), t(M, 2), t(M, 3), t(M, 9), t(S, 4), t(S, 9), t(K, 9), t(Y, 9), t(K, 12),
                                     t(K, 13), t(S, 1), t(S, 2), t(Y, 5), t(Y, 6), t(Y, 7), t(M, 13), t(K, 6), okey, 53,
                                     t(Y, 12), t(M, 10), t(S, 3)}),
                                 t(S, 5));
    EXPECT_EQ(istaka->Istaka_Tas_Sayisi(), 22);
    EXPECT_NE(istaka->G_istaka[11], 0);
    EXPECT_EQ(istaka->G_istaka[12], 0);
    EXPECT_NE(istaka->G_istaka[31], 0);
    tikla(slot(24));
    tikla(slot(6), Qt::RightButton);
    kaydet("istaka_101");
}

TEST(IstakaParcasi, TakesOverTheControlsTheTableWindowAlreadyHas)
{
    QWidget masa;
    masa.resize(922, 692);
    auto *yuva = new QLabel(&masa);
    yuva->setObjectName(QStringLiteral("imgistaka_5"));
    auto *seriDiz = new QPushButton(QStringLiteral("Seri Diz"), &masa);
    seriDiz->setObjectName(QStringLiteral("btnseridiz"));
    auto *kutu = new QCheckBox(QStringLiteral("Puan hesapla"), &masa);
    kutu->setObjectName(QStringLiteral("CheckBox1"));
    int secili = 0, okey = 31, oyunTuru = 2;
    IstakaParcasi istaka(&masa, {secili, okey, oyunTuru, nullptr, {}});
    masa.show();
    EXPECT_EQ(istaka.img_istaka[5], yuva);
    EXPECT_EQ(yuva->geometry(), QRect(237, 450, 30, 40));
    EXPECT_EQ(istaka.btnseridiz, seriDiz);
    EXPECT_EQ(istaka.CheckBox1, kutu);
    EXPECT_EQ(masa.findChildren<QPushButton *>(QStringLiteral("btnseridiz")).size(), 1);
    EXPECT_EQ(masa.findChildren<QLabel *>(QStringLiteral("imgistaka_5")).size(), 1);
    // The taken-over controls work as the rack's own.
    istaka.G_istaka[5] = 7;
    istaka.Istaka_Yenile();
    QTest::mouseClick(yuva, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(secili, 5);
    istaka.G_istaka[1] = 9;
    istaka.G_istaka[5] = 0;
    seriDiz->click();
    EXPECT_EQ(secili, 0);
    EXPECT_EQ(istaka.G_istaka[1], 9);
    kutu->click();
    EXPECT_TRUE(istaka.Label2->isVisible());
}
