// Okey play at a tile table through the dispatcher, over loopback against a fake room server: the
// deal, turns, the pile and the side tile with their refusals, the discard, the indicator, the
// finish, the automatic play, the score sheet and the spectator's view. Pictures of a hand in play
// are saved when GEDIKHAN_SCREENSHOTS names a folder.
#include "TasMasasiTestu.h"
#include "Resim.h"

#include "platform/HtmlView.h"
#include "platform/artwork/Artwork.h"
#include "tiles/Yazboz.h"
#include "tiles/YuzbirAlanlari.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

class OkeyOyunu : public TasMasasiTestu {
protected:
    void kaydet(const char *ad) { resimKaydet(masa, ad); }
    QString sutun(int satir, int c) const { return masa->lstviewyazboz->topLevelItem(satir)->text(c); }
    QString toplam(int p) const { return oyun->Skor().lblyazbozoyuncu[std::size_t(p)]->text(); }
};

TEST_F(OkeyOyunu, TheDealLaysTheHandShowsTheIndicatorAndStartsMyTurn)
{
    masaAc(2);
    sesler().clear();
    std::vector<int> el = karisikEl();
    el.push_back(14);   // the okey of indicator 26
    dagit(el, 26, 1, 30, "1");
    const TMasaKontrol &k = masa->MasaKontrol;
    EXPECT_EQ(k.okey, 14);
    EXPECT_EQ(masa->imgokey->accessibleName(), QStringLiteral("Sarı 13"));
    EXPECT_TRUE(k.gosterge_var);
    EXPECT_EQ(istaka->Istaka_Tas_Sayisi(), 15);
    EXPECT_EQ(istaka->G_istaka[1], t(M, 1));
    EXPECT_EQ(istaka->G_istaka[9], 0);       // eight tiles on the upper row
    EXPECT_EQ(istaka->G_istaka[27], 14);     // the okey last
    EXPECT_EQ(slot(27)->accessibleName(), QStringLiteral("Sarı 1"));
    EXPECT_TRUE(oyun->lbl_sira_bende->isVisible());
    EXPECT_EQ(oyun->lbl_sira_bende->text(), QStringLiteral("Sıra Sizde"));
    EXPECT_EQ(oyun->tas_sayisi_label->text(), QStringLiteral("48"));
    EXPECT_TRUE(masa->tmroyunsure->isActive());
    EXPECT_TRUE(k.sira_bende && k.yerden_tas_cekti);
    EXPECT_TRUE(sesler().contains(QStringLiteral("basla")));
    EXPECT_TRUE(masa->Groupboxyazboz->isVisible());   // the deal toggles the score sheet
    masa->findChild<QPushButton *>(QStringLiteral("ButtonGizle"))->click();
    EXPECT_FALSE(masa->Groupboxyazboz->isVisible());

    // Another seat's deal line: not my turn; the hand of a game not running waits for :572.
    dagit(el, 13, 3, 0);
    EXPECT_EQ(masa->MasaKontrol.okey, 1);
    EXPECT_FALSE(oyun->lbl_sira_bende->isVisible());
    EXPECT_FALSE(masa->MasaKontrol.sira_bende);
}

TEST_F(OkeyOyunu, TurnsMakeTheLeftNeighboursDiscardTheSideTile)
{
    masaAc(2);
    dagit(karisikEl(), 26, 2, 30);
    tikla(masa->imgtascek);
    EXPECT_EQ(uyari(), QStringLiteral("Sıra Sizde Değil"));
    sesler().clear();
    // Seat 2 (on my right) discards: its place shows the tile, the side tile stays as it was.
    gonder(QStringLiteral(":540 5") + A + alanlar({"7", "2", "3", "0", "47", "0"}));
    EXPECT_EQ(masa->img_yertas[2]->accessibleName(), QStringLiteral("Mavi 7"));
    EXPECT_EQ(masa->MasaKontrol.sol_tas, 0);
    EXPECT_FALSE(masa->MasaKontrol.sira_bende);
    // Seat 4, my left neighbour, discards and it is my turn.
    gonder(QStringLiteral(":540 5") + A + alanlar({"10", "4", "1", "31", "45", "1"}));
    const TMasaKontrol &k = masa->MasaKontrol;
    EXPECT_EQ(k.sol_tas, 10);
    EXPECT_EQ(istaka->G_istaka[kYanTasKonumu], 10);
    EXPECT_EQ(masa->img_yertas[4]->accessibleName(), QStringLiteral("Mavi 10"));
    EXPECT_EQ(oyun->oyuncu_acti[4]->text(), QStringLiteral("Seri Açtı"));
    EXPECT_TRUE(k.sira_bende);
    EXPECT_EQ(k.yerdeki_tas, 31);
    EXPECT_EQ(oyun->tas_sayisi_label->text(), QStringLiteral("45"));
    EXPECT_EQ(sesler().count(QStringLiteral("yanatas")), 2);
    EXPECT_TRUE(oyun->lbl_sira_bende->isVisible());

    // The pile clicked twice is selected and deselected again.
    tikla(masa->imgtascek);
    EXPECT_EQ(k.secili_tas, kYerTasiKonumu);
    EXPECT_TRUE(istaka->Shapeistaka->isVisible());
    tikla(masa->imgtascek);
    EXPECT_EQ(k.secili_tas, 0);
    EXPECT_FALSE(istaka->Shapeistaka->isVisible());

    // The side tile into an empty slot: taken and sent.
    tikla(masa->img_yertas[4]);
    EXPECT_EQ(k.secili_tas, kYanTasKonumu);
    const int bos = bosSlot();
    tikla(slot(bos));
    EXPECT_EQ(istaka->G_istaka[std::size_t(bos)], 10);
    EXPECT_EQ(bekle(":543 "), QStringLiteral(":543 10"));
    EXPECT_TRUE(k.yandan_tas_cekti);
    EXPECT_TRUE(masa->btngeribirak->isEnabled());
    EXPECT_TRUE(masa->img_yertas[4]->pixmap().isNull());

    // Now the pile is refused; "Geri Bırak" gives the side tile back.
    tikla(masa->imgtascek);
    EXPECT_EQ(uyari(), QStringLiteral("Yandan Taş Aldınız"));
    EXPECT_EQ(k.secili_tas, 0);
    masa->btngeribirak->click();
    EXPECT_EQ(bekle(":542 "), QStringLiteral(":542 10"));
    EXPECT_EQ(istaka->G_istaka[std::size_t(bos)], 0);
    EXPECT_EQ(masa->img_yertas[4]->accessibleName(), QStringLiteral("Mavi 10"));
    EXPECT_FALSE(k.yandan_tas_cekti);
    EXPECT_FALSE(masa->btngeribirak->isEnabled());

    // Drawing from the pile; after it the side tile is refused.
    tikla(masa->imgtascek);
    tikla(slot(bosSlot()));
    EXPECT_EQ(bekle(":544 "), QStringLiteral(":544 31"));
    EXPECT_TRUE(k.yerden_tas_cekti);
    tikla(masa->img_yertas[4]);
    EXPECT_EQ(uyari(), QStringLiteral("Yerden Taş Çektiniz"));
    EXPECT_EQ(gelenler(":543 ").size(), 1);

    // Others taking and giving back: the taker's left neighbour's place is emptied and refilled.
    gonder(QStringLiteral(":543 5") + A + QStringLiteral("3"));
    EXPECT_TRUE(masa->img_yertas[2]->pixmap().isNull());
    gonder(QStringLiteral(":542 5") + A + alanlar({"3", "7"}));
    EXPECT_EQ(masa->img_yertas[2]->accessibleName(), QStringLiteral("Mavi 7"));
    gonder(QStringLiteral(":544 5") + A + QStringLiteral("44"));
    EXPECT_EQ(oyun->tas_sayisi_label->text(), QStringLiteral("44"));
}

TEST_F(OkeyOyunu, TheDiscardIsRefusedBeforeDrawingAndCarriesTheRestOfTheRack)
{
    masaAc(2);
    dagit(karisikEl(), 26, 1, 30);
    tikla(slot(1));
    tikla(masa->img_yertas[1]);
    EXPECT_EQ(uyari(), QStringLiteral("Yerden taş çekmediniz"));
    EXPECT_TRUE(masa->Shape4->isVisible());
    EXPECT_TRUE(gelenler(":422").isEmpty());
    tikla(slot(1));   // deselect

    tikla(masa->imgtascek);
    tikla(slot(bosSlot()));
    ASSERT_FALSE(bekle(":544 ").isEmpty());
    tikla(slot(1));
    tikla(masa->img_yertas[1]);
    // The numbers left: 5 9 13 2 6 10 13 4 3 7 11 4 8 12 = 107; no okey among them; penalty code 1.
    EXPECT_EQ(bekle(":422 "), QStringLiteral(":422 5-9-13-15-19-23-26-30-29-33-37-43-47-51*107*0*1-0-1"));
    EXPECT_EQ(masa->img_yertas[1]->accessibleName(), QStringLiteral("Mavi 1"));
    EXPECT_EQ(istaka->G_istaka[1], 0);
    EXPECT_EQ(istaka->Istaka_Tas_Sayisi(), 14);
    EXPECT_FALSE(masa->tmroyunsure->isActive());
    EXPECT_FALSE(masa->MasaKontrol.yerden_tas_cekti);
    // A second discard in the same turn is refused: nothing drawn any more.
    tikla(slot(2));
    tikla(masa->img_yertas[1]);
    EXPECT_EQ(gelenler(":422").size(), 1);
}

TEST_F(OkeyOyunu, The101PointsAre202BeforeOpeningAndDoubledAfterPairs)
{
    masaAc(1);
    for (const auto &[acti, beklenen] : {std::pair{0, "202"}, std::pair{2, "34"}}) {
        server.clearLines();
        dagit({t(M, 3), t(M, 5), t(K, 9), t(Y, 2)}, 26, 1, 30, "1", 0, "20", acti);
        tikla(slot(slotBul(t(Y, 2))));
        tikla(masa->img_yertas[1]);
        // 3 + 5 + 9 = 17 left, doubled after opening with pairs
        EXPECT_EQ(bekle(":422 "), QStringLiteral(":422 3-5-35*") + QLatin1String(beklenen) + QStringLiteral("*0*41-")
                                      + QString::number(acti) + QStringLiteral("-1"));
    }
}

TEST_F(OkeyOyunu, TheIndicatorIsShownOnceAndTheFinishSendsFortyEntries)
{
    masaAc(2);
    // Four melds and the indicator (yellow 13): the okey is the yellow 1.
    dagit({t(M, 1), t(M, 2), t(M, 3), t(M, 4), t(S, 4), t(S, 5), t(S, 6), t(K, 7), t(K, 8), t(K, 9), t(Y, 10),
           t(Y, 11), t(Y, 12), t(Y, 13), t(S, 13)},
          26, 1, 30, "1");
    masa->btnseridiz->click();
    // A tile that is not the indicator: nothing is shown, the hand is not finished without it.
    tikla(slot(slotBul(t(M, 1))));
    tikla(masa->imgokey);
    EXPECT_EQ(uyari(), QStringLiteral("Elinizi düzgün dizdiğinize emin olun"));
    EXPECT_TRUE(gelenler(":545").isEmpty());
    tikla(slot(slotBul(t(M, 1))));

    const int g = slotBul(t(S, 13));
    tikla(slot(g));
    tikla(masa->imgokey);
    const QString bitis = bekle(":546 ");
    QStringList liste = bitis.mid(5).section(QLatin1Char('*'), 0, 0).split(QLatin1Char('-'));
    ASSERT_EQ(liste.size(), 41);   // forty entries, each followed by "-"
    EXPECT_TRUE(liste.last().isEmpty());
    EXPECT_EQ(liste.at(g - 1), QStringLiteral("0"));
    EXPECT_EQ(liste.count(QStringLiteral("0")), 40 - 14);
    EXPECT_TRUE(bitis.endsWith(QStringLiteral("*26*1")));
    tikla(masa->imgokey);
    EXPECT_EQ(gelenler(":545").size(), 1);
    EXPECT_EQ(gelenler(":546").size(), 2);
    EXPECT_TRUE(masa->MasaKontrol.gosterge_gosterdi);
}

TEST_F(OkeyOyunu, AutomaticPlayDrawsAndDiscardsInTheFirstTick)
{
    masaAc(2);
    dagit(karisikEl(), 26, 1, 30);
    masa->chkotooyna->setChecked(true);
    masa->tmroyunsureTimer();
    EXPECT_EQ(bekle(":544 "), QStringLiteral(":544 30"));
    // The drawn tile went into slot 1 and is the first tile that is not the okey.
    EXPECT_TRUE(bekle(":422 ").endsWith(QStringLiteral("*30-0-1")));
    EXPECT_FALSE(masa->chatbrowser->bodyHtml().contains(QStringLiteral("Süre dolduğu")));
    EXPECT_EQ(masa->img_yertas[1]->accessibleName(), QStringLiteral("Kırmızı 4"));

    // Without "Otomatik At" the clock running out plays and says so.
    dagit(karisikEl(), 26, 1, 30);
    server.clearLines();
    masa->MasaKontrol.oyun_suresi = 0;
    masa->tmroyunsureTimer();
    EXPECT_EQ(bekle(":544 "), QStringLiteral(":544 30"));
    EXPECT_FALSE(bekle(":422 ").isEmpty());
    EXPECT_TRUE(masa->chatbrowser->bodyHtml().contains(QStringLiteral("Süre dolduğu için bilgisayar yerinize oynadı.")));
}

// "Sıra Sizde" goes with the end of a hand or match, whichever line ends it: a finish on the
// indicator, the last discard of a hand (the service names the discarder again: nobody is next),
// or the end of the match while the turn is mine.
TEST_F(OkeyOyunu, TheTurnSignGoesWhenTheHandOrTheMatchEnds)
{
    masaAc(2);
    const auto siraBende = [&] {
        return oyun->lbl_sira_bende->isVisible() && masa->MasaKontrol.sira_bende && masa->tmroyunsure->isActive();
    };
    const auto siraYok = [&] {
        return !oyun->lbl_sira_bende->isVisible() && !masa->MasaKontrol.sira_bende && !masa->tmroyunsure->isActive();
    };
    const QString el = QStringLiteral("1-2-3-0-0-17-18-19-0-33-34-35-36-0-49-50-51-0-0-0");
    const QString sonAtis = QStringLiteral(":540 5") + A + alanlar({"7", "1", "1", "0", "0", "0"});
    const QString ikinciEl = QStringLiteral(":425 5") + A + alanlar({"2. El", "-2", "6", "-2", "-2"});
    const struct {
        const char *ad;
        QStringList satirlar;
    } sonlar[] = {
        {"my finish on the indicator", {QStringLiteral(":546 5") + A + el + A + QStringLiteral("1"), ikinciEl}},
        {"the last discard of the hand, mine", {sonAtis, ikinciEl}},
        {"the end of the match", {QStringLiteral(":172 5") + A}},
    };
    for (const auto &son : sonlar) {
        dagit(karisikEl(), 26, 1, 30, "1");
        ASSERT_TRUE(siraBende()) << son.ad;
        for (const QString &satir : son.satirlar)
            gonder(satir);
        EXPECT_TRUE(siraYok()) << son.ad;
    }
    // A ":425" in the middle of my turn (the indicator shown) leaves the turn mine.
    dagit(karisikEl(), 26, 1, 30, "1");
    gonder(QStringLiteral(":425 5") + A + alanlar({"Gösterge", "0", "-1", "-1", "-1"}));
    EXPECT_TRUE(siraBende());
}

TEST_F(OkeyOyunu, AFinishedHandIsShownWithOneSoundPerTile)
{
    masaAc(2);
    dagit(karisikEl(), 26, 2, 0);
    sesler().clear();
    const QString el = QStringLiteral("1-2-3-0-0-17-18-19-0-33-34-35-36-0-49-50-51-0-0-0");
    gonder(QStringLiteral(":546 5") + A + el + A + QStringLiteral("1"));
    EXPECT_EQ(sesler().count(QStringLiteral("tas")), 13);
    EXPECT_TRUE(masa->Timer_temizle->isActive());
    // The first tile stands at x = 100; a run of gaps leaves one cell: the fourth tile at 100 + 4 * 21.
    const QImage alan = masa->img_serialan->pixmap().toImage();
    const QImage ilk = Artwork::tasKaresi(1, false).convertToFormat(alan.format());
    EXPECT_EQ(alan.copy(100, 2, 21, 28), ilk);
    EXPECT_EQ(alan.copy(100 + 4 * 21, 2, 21, 28), Artwork::tasKaresi(17, false).convertToFormat(alan.format()));
    masa->Timer_temizle->setInterval(0);
    QTest::qWait(50);
    EXPECT_NE(masa->img_serialan->pixmap().toImage().copy(100, 2, 21, 28), ilk);
}

TEST_F(OkeyOyunu, TheScoreSheetAddsLinesAndSkipsDashes)
{
    masaAc(2);
    for (const char *v : {"10", "-", "5", "7"})
        gonder(QStringLiteral(":425 5") + A + QStringLiteral("El") + A + QString::fromLatin1(v) + A
               + alanlar({"1", "2", "-"}));
    EXPECT_EQ(masa->lstviewyazboz->topLevelItemCount(), 4);
    EXPECT_EQ(toplam(1), QStringLiteral("22"));
    EXPECT_EQ(toplam(2), QStringLiteral("4"));
    EXPECT_EQ(toplam(4), QStringLiteral("0"));
    EXPECT_EQ(sutun(1, 1), QStringLiteral("-"));
    EXPECT_EQ(masa->lstviewyazboz->headerItem()->text(0), QStringLiteral("Cezalar"));
    gonder(QStringLiteral(":168 5") + A + QStringLiteral("0"));
    EXPECT_EQ(masa->lstviewyazboz->topLevelItemCount(), 0);
    EXPECT_EQ(toplam(1), QStringLiteral("0"));
}

TEST_F(OkeyOyunu, TheScoreSheetAfterThreeHandsLooksRight)
{
    masaAc(2);
    gonder(QStringLiteral(":425 5") + A + alanlar({"1. El", "6", "-2", "-2", "-2"}));
    gonder(QStringLiteral(":425 5") + A + alanlar({"Gösterge", "-1", "3", "-1", "-1"}));
    gonder(QStringLiteral(":425 5") + A + alanlar({"2. El", "-4", "-4", "12", "-4"}));
    gonder(QStringLiteral(":425 5") + A + alanlar({"3. El (taş bitti)", "0", "0", "0", "0"}));
    oyun->Skor().btnyazboz->click();
    EXPECT_TRUE(masa->Groupboxyazboz->isVisible());
    EXPECT_EQ(toplam(1), QStringLiteral("1"));
    EXPECT_EQ(toplam(2), QStringLiteral("-3"));
    EXPECT_EQ(toplam(3), QStringLiteral("9"));
    EXPECT_EQ(masa->lstviewyazboz->headerItem()->text(2), QStringLiteral("veli"));
    kaydet("yazboz");
}

TEST_F(OkeyOyunu, PartnerTotalsAndTheThreePlayerDash)
{
    masaAc(2, 1, 1);
    gonder(QStringLiteral(":425 5") + A + alanlar({"1. El", "10", "20", "30", "40"}));
    EXPECT_EQ(toplam(1), QStringLiteral("10/40"));
    EXPECT_EQ(toplam(2), QStringLiteral("20/60"));
    EXPECT_EQ(toplam(3), QStringLiteral("30/40"));
    EXPECT_EQ(toplam(4), QStringLiteral("40/60"));
    gonder(QStringLiteral(":168 5") + A + QStringLiteral("0"));
    EXPECT_EQ(toplam(1), QStringLiteral("0/0"));

    gonder(QStringLiteral(":111 ") + alanlar({"5", "Masa", "8", "1", "3", "1", "0", "0", "0", "1", "1", "0", "0",
                                               "0", "0", "11", "12", "13", "14"}));
    gonder(QStringLiteral(":425 5") + A + alanlar({"1. El", "10", "20", "30", "40"}));
    EXPECT_EQ(sutun(0, 4), QStringLiteral("-"));
    EXPECT_EQ(toplam(4), QStringLiteral("0"));
}

TEST_F(OkeyOyunu, AContinuedGameLaysTheKeptHandAndStartsMyTurn)
{
    masaAc(2);
    QStringList f;
    for (const int v : karisikEl())
        f << QString::number(v);
    while (f.size() < 22)
        f << QStringLiteral("0");
    // A deal while the game is interrupted keeps the hand.
    gonder(QStringLiteral(":560 5") + A + f.join(A) + A + alanlar({"26", "40", "0", "30", "0", "0", "1", "2", "0"}));
    EXPECT_EQ(istaka->Istaka_Tas_Sayisi(), 0);
    masa->MasaKontrol.ceza_aldi = true;
    gonder(QStringLiteral(":572 5") + A + alanlar({"0", "1"}));
    EXPECT_EQ(istaka->Istaka_Tas_Sayisi(), 14);
    EXPECT_TRUE(masa->MasaKontrol.sira_bende);
    EXPECT_FALSE(masa->MasaKontrol.ceza_aldi);
    EXPECT_EQ(masa->MasaKontrol.oyun_suresi, 60);
    EXPECT_TRUE(masa->tmroyunsure->isActive());
    // The hand is laid out once.
    istaka->G_istaka[1] = 0;
    gonder(QStringLiteral(":572 5") + A + alanlar({"0", "2"}));
    EXPECT_EQ(istaka->Istaka_Tas_Sayisi(), 13);
}

TEST_F(OkeyOyunu, AHandInPlayLooksRight)
{
    masaAc(2);
    std::vector<int> el = karisikEl();
    el.push_back(14);
    dagit(el, 26, 3, 0);
    gonder(QStringLiteral(":540 5") + A + alanlar({"33", "3", "4", "0", "46", "0"}));
    gonder(QStringLiteral(":540 5") + A + alanlar({"20", "2", "3", "0", "47", "0"}));
    gonder(QStringLiteral(":540 5") + A + alanlar({"12", "4", "1", "25", "45", "0"}));
    tikla(slot(3));
    tikla(slot(22), Qt::RightButton);
    EXPECT_TRUE(oyun->lbl_sira_bende->isVisible());
    masa->Groupboxyazboz->hide();
    kaydet("okey_el");
    for (int p = 2; p <= 4; ++p)
        EXPECT_FALSE(masa->img_yertas[std::size_t(p)]->pixmap().isNull()) << p;
}

TEST_F(OkeyOyunu, ASpectatorSeesDiscardsMeldsAndTheSheetButNoRack)
{
    masaAc(1, 5);
    EXPECT_EQ(oyun->Istaka(), nullptr);
    EXPECT_EQ(slot(1), nullptr);
    dagit(std::vector<int>(22, 0), 26, 2, 0);
    gonder(QStringLiteral(":540 5") + A + alanlar({"7", "2", "3", "0", "47", "0"}));
    EXPECT_EQ(masa->img_yertas[2]->accessibleName(), QStringLiteral("Mavi 7"));
    gonder(QStringLiteral(":420 5") + A + QStringLiteral("3*0-0-0-0-0-0-33-34-35-0-0-0-0-s-"));
    EXPECT_EQ(oyun->Alanlar().Seri_Hucresi(3, 6), 33);
    gonder(QStringLiteral(":425 5") + A + alanlar({"1. El", "10", "20", "30", "40"}));
    EXPECT_EQ(sutun(0, 2), QStringLiteral("20"));
    tikla(masa->imgtascek);
    tikla(masa->img_yertas[1]);
    EXPECT_TRUE(gelenler(":5").isEmpty());
}

} // namespace
