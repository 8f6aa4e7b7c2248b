// Invitations, friend-request boxes and the friend finder against a fake room server.
#include "SosyalTestu.h"

#include "settings/Tfrmayarlar.h"
#include "social/Davetler.h"
#include "social/Tfrmarknerede.h"
#include "social/Tfrmdavetgoster.h"
#include "social/Tfrmdavetlistesi.h"

#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <QLabel>

namespace {

// Checks invitations, friend-request boxes and the friend finder against the fake room server.
// Server lines go in with gonder, or kotuGonder when they should be rejected. Outgoing lines are
// read with gidenler filtered by prefix, and open boxes are found among the visible top-level
// Tfrmdavetgoster widgets in no set order. The invitation list is a modal dialog, so its checks
// run inside an action queued on h.dialogs.modalActions, whose return value ends it.
class Davet : public SosyalTestu {
protected:
    QList<Tfrmdavetgoster *> kutular() const
    {
        QList<Tfrmdavetgoster *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *kutu = qobject_cast<Tfrmdavetgoster *>(w); kutu && kutu->isVisible())
                out.append(kutu);
        return out;
    }
};

TEST_F(Davet, TheInvitationListShowsItsRowsAndInvitesTheSelectedOne)
{
    // Without a pending list the answer is ignored.
    gonder(QStringLiteral(":280 -") + F + QStringLiteral("12") + F + QStringLiteral("ali") + F + QStringLiteral("12") + F
           + QStringLiteral("1500"));
    // The list opens after its batch: whatever was queued has run by now.
    QCoreApplication::sendPostedEvents();
    // A :280 answer with no pending list opens no dialog.
    EXPECT_TRUE(h.dialogs.modals.isEmpty());

    QStringList satirlar;
    // The action copies the first three columns of each row before inviting the first one and
    // closing the dialog.
    h.dialogs.modalActions.append([&](QDialog *d) {
        auto *liste = static_cast<Tfrmdavetlistesi *>(d);
        for (int i = 0; i < liste->lstviewoyuncu->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = liste->lstviewoyuncu->topLevelItem(i);
            satirlar << item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2);
        }
        liste->lstviewoyuncu->setCurrentItem(liste->lstviewoyuncu->topLevelItem(0));
        liste->btndavetClick();
        EXPECT_EQ(liste->lstviewoyuncu->topLevelItemCount(), 0);
        return int(QDialog::Rejected);
    });
    // Asking for the list only marks it pending; it stays hidden until the :280 answer arrives.
    salon->davetler->Genel_Davet_Listesi_Ac(3);
    ASSERT_TRUE(salon->davetler->g_davet_listesi);
    EXPECT_FALSE(salon->davetler->g_davet_listesi->isVisible());
    // Five fields: one whole group; a trailing incomplete group is left out.
    gonder(QStringLiteral(":280 x") + F + QStringLiteral("12") + F + QStringLiteral("ali") + F + QStringLiteral("12") + F
           + QStringLiteral("1500") + F + QStringLiteral("13") + F + QStringLiteral("yarim"));
    // The modal opens after the batch through posted events, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h.dialogs.modals.isEmpty(); }, 5000));
    EXPECT_EQ(h.dialogs.modals, QStringList{QStringLiteral("frmdavetlistesi")});
    EXPECT_EQ(satirlar, QStringList{QStringLiteral("ali|1500|12")});
    // The pending pointer is cleared once the dialog has ended.
    EXPECT_FALSE(salon->davetler->g_davet_listesi);
    // Inviting sends :380 with the selected row's number, 12 here.
    EXPECT_EQ(gidenler({":380"}), QList<QByteArray>{satir(QStringLiteral(":380 12"))});
}

TEST_F(Davet, TwoInvitationsAnsweredEachWithItsOwnTable)
{
    gonder(QStringLiteral(":380 veli") + F + QStringLiteral("4"));
    gonder(QStringLiteral(":380 ayse") + F + QStringLiteral("9"));
    // Out of range or short: no box.
    kotuGonder(QStringLiteral(":380 kim") + F + QStringLiteral("151"));
    kotuGonder(QStringLiteral(":380 kim"));
    const QList<Tfrmdavetgoster *> acik = kutular();
    ASSERT_EQ(acik.size(), 2);
    // Box order is not fixed, so the table number in numara tells the boxes apart.
    Tfrmdavetgoster *ilk = acik[0]->numara == 4 ? acik[0] : acik[1];
    Tfrmdavetgoster *ikinci = ilk == acik[0] ? acik[1] : acik[0];
    EXPECT_EQ(ilk->Label1->text(), QStringLiteral("veli sizi 4 nolu masaya oynamaya davet ediyor."));
    EXPECT_EQ(ilk->windowTitle(), QStringLiteral("Davet"));
    EXPECT_EQ(ilk->istekturu, QStringLiteral("masa"));
    ilk->btnkabulClick();
    // Accepting a table invitation sends :382 with that box's own table number.
    EXPECT_EQ(gidenler({":382"}), QList<QByteArray>{satir(QStringLiteral(":382 4"))});
    // Refusing a table invitation sends nothing.
    ikinci->btnreddetClick();
    // The prefix :38 covers both :380 and :382, so nothing at all was sent for the refusal.
    EXPECT_TRUE(gidenler({":38"}).isEmpty());
    EXPECT_TRUE(kutular().isEmpty());

    // "Davetleri Kapat" switches invitations off and sends the settings.
    gonder(QStringLiteral(":380 veli") + F + QStringLiteral("4"));
    ASSERT_EQ(kutular().size(), 1);
    h.w->frmayarlar->chkdavet->setChecked(true);
    kutular()[0]->btndavetkapatClick();
    EXPECT_FALSE(h.w->frmayarlar->chkdavet->isChecked());
    // Switching invitations off unticks chkdavet and sends one :104 settings line.
    EXPECT_EQ(gidenler({":104 "}).size(), 1);
}

TEST_F(Davet, AFriendRequestBoxSendsItsAnswer)
{
    // nick, level, member number
    gonder(QStringLiteral(":250 veli") + F + QStringLiteral("0") + F + QStringLiteral("7"));
    gonder(QStringLiteral(":250 ayse") + F + QStringLiteral("0") + F + QStringLiteral("8"));
    // Member number 32001 is rejected, so only two boxes open.
    kotuGonder(QStringLiteral(":250 uzak") + F + QStringLiteral("0") + F + QStringLiteral("32001"));
    QList<Tfrmdavetgoster *> acik = kutular();
    ASSERT_EQ(acik.size(), 2);
    std::sort(acik.begin(), acik.end(), [](auto *a, auto *b) { return a->numara < b->numara; });
    EXPECT_EQ(acik[0]->windowTitle(), QStringLiteral("Arkadaşlık İsteği"));
    EXPECT_EQ(acik[0]->Label1->text(), QStringLiteral("veli size arkadaşlık isteği gönderdi."));
    // A friend-request box hides the invitations-off button.
    EXPECT_FALSE(acik[0]->btndavetkapat->isVisibleTo(acik[0]));
    acik[0]->btnreddetClick();
    acik[1]->btnkabulClick();
    // Each answer is :250 with the box's member number and no or ok, in click order.
    EXPECT_EQ(gidenler({":250 "}), (QList<QByteArray>{satir(QStringLiteral(":250 7") + F + QStringLiteral("no")),
                                                    satir(QStringLiteral(":250 8") + F + QStringLiteral("ok"))}));
}

TEST_F(Davet, TheFriendFinder)
{
    Tfrmarknerede *bul = h.w->frmarknerede;
    bul->show();
    bul->Edit1->setText(QStringLiteral("   "));
    bul->Button1Click();
    // A nick of only spaces asks for a nick and sends no :911.
    EXPECT_EQ(h.dialogs.asked.value(0), QStringLiteral("Nick girin"));
    EXPECT_TRUE(gidenler({":911"}).isEmpty());
    bul->Edit1->setText(QStringLiteral("veli "));
    bul->Button1Click();
    // The nick is sent as typed with its trailing space; the blank check does not trim what is
    // sent.
    EXPECT_EQ(gidenler({":911"}), QList<QByteArray>{satir(QStringLiteral(":911 veli "))});
    gonder(QStringLiteral(":911 veli şu an sistemde.|Bulunduğu salon: 2 - 101 Salonu"));
    // A '|' in the answer is shown as a line break.
    EXPECT_EQ(bul->Label3->text(), QStringLiteral("veli şu an sistemde.\nBulunduğu salon: 2 - 101 Salonu"));

    bul->Edit2->setText(QStringLiteral("ayşe & co"));
    bul->Button3Click();
    ASSERT_EQ(h.browser.opened.size(), 1);
    EXPECT_EQ(h.browser.opened[0].query(QUrl::FullyDecoded), QStringLiteral("p=ayşe & co"));
    // The name goes into the URL's p query item, percent-encoded in the encoded form.
    EXPECT_TRUE(h.browser.opened[0].toString(QUrl::FullyEncoded).contains(QStringLiteral("p=ay%C5%9Fe%20%26%20co")));

    // Shown again, it starts empty.
    bul->hide();
    bul->show();
    // Hiding and showing again clears both the nick box and the answer label.
    EXPECT_TRUE(bul->Edit1->text().isEmpty());
    EXPECT_TRUE(bul->Label3->text().isEmpty());
    bul->hide();
}

} // namespace
