// Two real clients against the local service: they become friends, see each other's presence
// across two rooms, talk privately with typing notices, and one invites the other to a table.
#include "ClientHarness.h"
#include "admin/Tfrmsikayet.h"
#include "LocalService.h"
#include "lobby/Tfrmsalon.h"
#include "platform/HtmlView.h"
#include "social/ArkadasSunucusu.h"
#include "social/Davetler.h"
#include "social/OzelMesajlar.h"
#include "social/Tfrmdavetgoster.h"
#include "social/Tfrmdavetlistesi.h"
#include "social/Tfrmozel.h"
#include "table/Tfrmoyunmasasi.h"
#include "protocol/ClientSocket.h"
#include "protocol/Wire.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Field separator used to build the raw ":110" table line below.
const QChar F = wire::kAlanAyraci;

// The service runs two rooms for this fixture; local.room(1) is the second room, where bulut logs
// in again.
class SosyalUctanUca : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(local.start()) << local.error.toStdString(); }

    // Logs in to the room of that number through the login window, as a person does.
    bool girisYap(ClientHarness &c, const QString &nick, int salonNo)
    {
        // The friends port must be in the client's config before login, because the friends server
        // is reached later from the room.
        c.services.config.friendsPort = local.service->friendsPort();
        return c.logInThroughLoader(QUrl(local.webBase()), nick, QStringLiteral("parola1"), true, salonNo);
    }
    static int uyeNo(const QString &nick, ClientHarness &c)
    {
        // A text that isn't a number reads as 0, so callers wait for a value above 0 before using
        // the member number.
        return c.w->frmsalon->g_oyuncular.Oyuncu_Ara(nick).toInt();
    }
    // Both harnesses share one application, so this finds a visible invitation or friend-request
    // box of either client and returns nullptr when none is visible.
    static Tfrmdavetgoster *acikKutu()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *kutu = qobject_cast<Tfrmdavetgoster *>(w); kutu && kutu->isVisible())
                return kutu;
        return nullptr;
    }
    // A row matches only when the nick, the room number and the online state in DurumRolu all
    // agree.
    static bool arkadasSatiri(ClientHarness &c, const QString &nick, const QString &salonNo)
    {
        const QTreeWidget *liste = c.w->frmsalon->arkadaslar->lstviewfriends;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->text(0) == nick && liste->topLevelItem(i)->text(1) == salonNo
                && liste->topLevelItem(i)->data(0, ArkadasSunucusu::DurumRolu).toInt() == ArkadasSunucusu::kCevrimici)
                return true;
        return false;
    }

    LocalService local{0, 2};
};

TEST_F(SosyalUctanUca, FriendsPresenceAcrossRoomsPrivateMessagesAndATableInvitation)
{
    ClientHarness a;
    // Held by pointer so it can be replaced with a fresh harness when bulut logs in again from the
    // other room.
    auto b = std::make_unique<ClientHarness>();
    ASSERT_TRUE(girisYap(a, QStringLiteral("aslan"), 1));
    ASSERT_TRUE(girisYap(*b, QStringLiteral("bulut"), 1));
    Tfrmsalon *salonA = a.w->frmsalon;
    ASSERT_TRUE(QTest::qWaitFor([&] { return uyeNo(QStringLiteral("bulut"), a) > 0; }, 5000));
    const int bulutNo = uyeNo(QStringLiteral("bulut"), a);

    // A table of aslan's, and the invitation from its list.
    salonA->Veri_Gonder(QStringLiteral(":110 Dostlar") + F + QStringLiteral("2") + F + QStringLiteral("0") + F
                        + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("1")
                        + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("0") + F + QStringLiteral("1"));
    // Waits until the service seats aslan, which gives the table number used in the invitation
    // text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.service->online(QStringLiteral("aslan"))->table != 0; }, 5000));
    const int masa = local.service->online(QStringLiteral("aslan"))->table;
    QStringList davetEdilebilir;
    // The action is queued before "Davet" is clicked, because the list opens as a modal dialog; it
    // records every listed name and then invites the first row.
    a.dialogs.modalActions.append([&](QDialog *d) {
        auto *liste = static_cast<Tfrmdavetlistesi *>(d);
        for (int i = 0; i < liste->lstviewoyuncu->topLevelItemCount(); ++i)
            davetEdilebilir << liste->lstviewoyuncu->topLevelItem(i)->text(0);
        liste->lstviewoyuncu->setCurrentItem(liste->lstviewoyuncu->topLevelItem(0));
        liste->btndavetClick();
        return int(QDialog::Accepted);
    });
    // The table window's "Davet" button prepares the list and asks the room for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !salonA->frmoyuncu.isNull(); }, 5000));
    salonA->frmoyuncu->btndavet->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.dialogs.modals.isEmpty(); }, 5000));
    // aslan himself is not listed; bulut is the only member that can be invited.
    EXPECT_EQ(davetEdilebilir, QStringList{QStringLiteral("bulut")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return acikKutu() != nullptr; }, 5000));
    Tfrmdavetgoster *kutu = acikKutu();
    EXPECT_EQ(kutu->Label1->text(), QStringLiteral("aslan sizi %1 nolu masaya oynamaya davet ediyor.").arg(masa));
    // Accepting seats bulut at the same table on the service, and his own table window opens.
    kutu->btnkabulClick();
    EXPECT_TRUE(QTest::qWaitFor([&] { return local.service->online(QStringLiteral("bulut"))->table == masa; }, 5000));
    // bulut's own table window opens at the table he was invited to.
    Tfrmsalon *salonB = b->w->frmsalon;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !salonB->frmoyuncu.isNull(); }, 5000));
    // masano is stored as text, so the table number is compared as a string.
    EXPECT_EQ(salonB->frmoyuncu->MasaKontrol.masano, QString::number(masa));

    // The friend request from a private window, accepted in the request box.
    salonA->ozelMesajlar->Genel_Ozel_Mesaj_Ac(QStringLiteral("bulut"), QString::number(bulutNo), QStringLiteral("1"), QString());
    Tfrmozel *istekPenceresi = salonA->ozelMesajlar->g_ozel_pencereler.bul(bulutNo);
    ASSERT_NE(istekPenceresi, nullptr);
    // The friend request goes out from aslan's private window and reaches bulut as a box titled
    // "Arkadaşlık İsteği".
    istekPenceresi->SpeedButton2Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return acikKutu() != nullptr; }, 5000));
    EXPECT_EQ(acikKutu()->windowTitle(), QStringLiteral("Arkadaşlık İsteği"));
    acikKutu()->btnkabulClick();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return istekPenceresi->chatbrowser->plainText().contains(QStringLiteral("bulut arkadaşlık isteğinizi kabul etti.")); },
        5000));

    // bulut moves to the other room and comes to the friends server from there.
    b->w->frmsalon->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !local.service->online(QStringLiteral("bulut")); }, 5000));
    // Assigning the new harness destroys the old one.
    b = std::make_unique<ClientHarness>();
    const int digerSalon = local.room(1).info().number;
    ASSERT_TRUE(girisYap(*b, QStringLiteral("bulut"), digerSalon));
    // aslan is on the friends server since his request; bulut connects from the other room.
    ASSERT_TRUE(salonA->arkadaslar->ClientSocketark->Active());
    b->w->frmsalon->arkadaslar->btnarkadasClick();
    b->w->frmsalon->arkadaslar->btnarkbaglanClick();
    // Each side must see the other online together with the number of the room the other is in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return arkadasSatiri(*b, QStringLiteral("aslan"), QStringLiteral("1")); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return arkadasSatiri(a, QStringLiteral("bulut"), QString::number(digerSalon)); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return salonA->chatbrowser->plainText().contains(
            QStringLiteral("Arkadaşınız bulut %1 nolu salona bağlandı.").arg(digerSalon));
    }, 5000));

    // A private conversation between the rooms, with typing notices.
    QTreeWidget *liste = salonA->arkadaslar->lstviewfriends;
    liste->setCurrentItem(liste->topLevelItem(0));
    salonA->arkadaslar->lstviewfriendsDblClick();
    // The slot column is the key under which the friend's private window is kept in
    // g_ark_ozel_pencereler.
    const int bulutSlot = liste->topLevelItem(0)->text(ArkadasSunucusu::kSlot).toInt();
    Tfrmozel *aPencere = salonA->arkadaslar->g_ark_ozel_pencereler.bul(bulutSlot);
    ASSERT_NE(aPencere, nullptr);
    // The profile has to arrive before the conversation goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !aPencere->lblpuan_num->text().isEmpty(); }, 5000)) << "the profile";
    aPencere->Timer1Timer();
    // The angle brackets must reach bulut's window as plain text.
    aPencere->Edit1->setText(QStringLiteral("merhaba <dostum>"));
    aPencere->Edit1KeyPress();
    Tfrmozel *bPencere = nullptr;
    ArkadasSunucusu *arkB = b->w->frmsalon->arkadaslar.get();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // bulut's window is found by trying the slot of each friend row, since the slot given to
        // aslan on that side is not known in advance.
        for (int i = 0; i < arkB->lstviewfriends->topLevelItemCount() && !bPencere; ++i)
            bPencere = arkB->g_ark_ozel_pencereler.bul(arkB->lstviewfriends->topLevelItem(i)->text(ArkadasSunucusu::kSlot).toInt());
        return bPencere && bPencere->chatbrowser->plainText().contains(QStringLiteral("merhaba <dostum>"));
    }, 5000));
    QTest::keyClicks(bPencere->Edit1, QStringLiteral("s"));
    // The typing clock is fired by hand, so aslan's window gets the typing notice without waiting.
    bPencere->tmryaziyorTimer();
    bPencere->tmryaziyor->stop();   // no "stopped" from the clock before the line goes
    // Panel4 is aslan's typing notice; a sent line hides it again, which the check below confirms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return aPencere->Panel4->isVisibleTo(aPencere); }, 5000));
    bPencere->Timer1Timer();
    bPencere->Edit1->setText(QStringLiteral("selam aslan"));
    bPencere->Edit1KeyPress();
    EXPECT_TRUE(QTest::qWaitFor([&] { return aPencere->chatbrowser->plainText().contains(QStringLiteral("selam aslan")); }, 5000));
    EXPECT_FALSE(aPencere->Panel4->isVisibleTo(aPencere));

    // The complaint button hands the conversation to the complaint window.
    QString sikayet;
    // The complaint window is closed at once, after its prepared text has been copied.
    a.dialogs.modalActions.append([&](QDialog *d) {
        if (auto *pencere = qobject_cast<Tfrmsikayet *>(d))
            sikayet = pencere->g_sikayet_metni;
        return int(QDialog::Rejected);
    });
    aPencere->btnsikayet->click();
    EXPECT_TRUE(sikayet.startsWith(QStringLiteral("Şikayet (Özel Mesajlaşma)")));
    EXPECT_TRUE(sikayet.contains(QStringLiteral("selam aslan")));
    // The complaint button can be used only once for the conversation.
    EXPECT_FALSE(aPencere->btnsikayet->isEnabled());
}

} // namespace
