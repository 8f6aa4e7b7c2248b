// The friends connection against a fake friends server: the login line, the friend list and its
// changes, the notices in the room chat, the friend windows, disconnects and socket errors.
#include "SosyalTestu.h"

#include "protocol/ClientSocket.h"

#include <QApplication>
#include <algorithm>

namespace {

using ArkadasListesi = SosyalTestu;

// Exercises the friends panel against a fake friends server. Each test connects with baglan(),
// which returns the login line that server received. It then pushes server lines with arkGonder,
// or kotuArkGonder for lines that should be rejected, and checks the list through arkadaslar().
// Each arkadaslar() entry reads nick|fourth|fifth|sixth kayit argument, and the fifth and sixth
// are the slot and id the windows use. Friend windows are looked up by slot in
// g_ark_ozel_pencereler, so a window's fate after removals, errors and closes is checked by slot.
TEST_F(ArkadasListesi, ConnectsToTheRoomHostAndLogsInWithTheLoginBoxes)
{
    // The friends list and the top-ten list share the same space, so showing one hides the other.
    EXPECT_FALSE(ark->lstviewfriends->isVisible());
    ark->btnarkadasClick();
    EXPECT_TRUE(ark->lstviewfriends->isVisible());
    EXPECT_FALSE(salon->lstviewtopon->isVisible());
    EXPECT_TRUE(ark->btnarkbaglan->isVisible());
    EXPECT_EQ(ark->btnarkbaglan->text(), QStringLiteral("Bağlan"));

    // The login line is code :010, then the nick and password from the fixture's login boxes, then
    // the current room number, with F and R as separators.
    EXPECT_EQ(baglan(), arkSatir(QStringLiteral(":010") + F + QStringLiteral("ali") + R + QStringLiteral("gizli") + R
                                 + QString::number(salon->GlobalBilgiler.salon_no)));
    // The connect button toggles its caption, so one button serves both to connect and to
    // disconnect.
    EXPECT_EQ(ark->btnarkbaglan->text(), QStringLiteral("Bağlantıyı Kes"));

    // Switching to the top ten hides the connect button along with the list, not just the list.
    salon->btntop10Click();
    EXPECT_FALSE(ark->lstviewfriends->isVisible());
    EXPECT_FALSE(ark->btnarkbaglan->isVisible());
    EXPECT_TRUE(salon->lstviewtopon->isVisible());

    // Pressing it again disconnects.
    ark->btnarkbaglanClick();
    EXPECT_EQ(ark->btnarkbaglan->text(), QStringLiteral("Bağlan"));
    // Busy() going false shows the socket itself was closed, not only the caption reset.
    EXPECT_FALSE(ark->ClientSocketark->Busy());
}

TEST_F(ArkadasListesi, TheListItsChangesAndTheNotices)
{
    // ASSERT rather than EXPECT, so later lines never run against an unconnected socket.
    ASSERT_FALSE(baglan().isEmpty());
    // A :010 line replaces the whole list; records are separated by R and keep their order as
    // rows.
    arkGonder(QStringLiteral(":010 ") + kayit(QStringLiteral("veli"), 2, true, 125, 17, 900) + R
              + kayit(QStringLiteral("ayse"), 1, false, 0, 0, 901));
    EXPECT_EQ(arkadaslar(), (QStringList{QStringLiteral("veli|125|17|900"), QStringLiteral("ayse|0|0|901")}));
    const QTreeWidgetItem *veli = ark->lstviewfriends->topLevelItem(0);
    // The picture and the online state live in item data roles, not in the visible text.
    EXPECT_EQ(veli->data(0, ArkadasSunucusu::ResimRolu).toInt(), 1);
    EXPECT_EQ(veli->data(0, ArkadasSunucusu::DurumRolu).toInt(), ArkadasSunucusu::kCevrimici);
    EXPECT_EQ(ark->lstviewfriends->topLevelItem(1)->data(0, ArkadasSunucusu::DurumRolu).toInt(),
              ArkadasSunucusu::kCevrimdisi);
    // The slot and id columns are hidden but still hold the values that windows and removals read.
    EXPECT_TRUE(ark->lstviewfriends->isColumnHidden(ArkadasSunucusu::kSlot));
    EXPECT_TRUE(ark->lstviewfriends->isColumnHidden(ArkadasSunucusu::kId));

    // An id that is not in the list changes nothing and writes nothing.
    const QString once = salon->chatbrowser->bodyHtml();
    // A :011 update is matched by id; 777 is in no row.
    arkGonder(QStringLiteral(":011 ") + kayit(QStringLiteral("yabanci"), 1, true, 3, 5, 777));
    EXPECT_EQ(arkadaslar().size(), 2);
    // No chat notice is written for an unmatched update.
    EXPECT_FALSE(salon->chatbrowser->bodyHtml().contains(QStringLiteral("yabanci")));

    // Of two records only the first one that matches is applied.
    arkGonder(QStringLiteral(":011 ") + kayit(QStringLiteral("ayse"), 2, true, 2, 31, 901) + R
              + kayit(QStringLiteral("veli"), 2, false, 0, 0, 900));
    // Only ayse matched first, so the offline veli record that follows is ignored: veli keeps
    // 125|17 and gets no departure notice.
    EXPECT_EQ(arkadaslar(), (QStringList{QStringLiteral("veli|125|17|900"), QStringLiteral("ayse|2|31|901")}));
    // The notice is bold blue tahoma HTML; the plainText check proves the markup is rendered, not
    // escaped.
    EXPECT_TRUE(salon->chatbrowser->bodyHtml().contains(QStringLiteral(
        "<strong><font size=\"2px\" face=tahoma color=\"blue\">Sistem: Arkadaşınız ayse 2 nolu salona bağlandı."
        "</font></strong><br>")));
    EXPECT_TRUE(salon->chatbrowser->plainText().contains(QStringLiteral("Arkadaşınız ayse 2 nolu salona bağlandı.")));

    // Going offline: the notice, the state picture.
    arkGonder(QStringLiteral(":011 ") + kayit(QStringLiteral("veli"), 2, false, 0, 0, 900));
    // Going offline changes only the state role of the existing row; the row stays in the list.
    EXPECT_EQ(ark->lstviewfriends->topLevelItem(0)->data(0, ArkadasSunucusu::DurumRolu).toInt(),
              ArkadasSunucusu::kCevrimdisi);
    EXPECT_TRUE(salon->chatbrowser->bodyHtml().contains(QStringLiteral("Sistem: veli arkadaşınız sistemden ayrıldı.")));

    // The empty list clears the list.
    arkGonder(QStringLiteral(":010 "));
    // A :010 line with no records leaves an empty list instead of keeping the old rows.
    EXPECT_TRUE(arkadaslar().isEmpty());
}

TEST_F(ArkadasListesi, BadRecordsLeaveTheListAndTheWindowsAlone)
{
    ASSERT_FALSE(baglan().isEmpty());
    arkGonder(QStringLiteral(":010 ") + kayit(QStringLiteral("veli"), 2, true, 1, 17, 900));
    // A missing field, an icon that is no number: the whole line is dropped.
    kotuArkGonder(QStringLiteral(":010 ") + QStringLiteral("kisa") + S6 + QStringLiteral("1"));
    kotuArkGonder(QStringLiteral(":010 ") + QStringLiteral("x") + S6 + QStringLiteral("a") + S6 + QStringLiteral("1") + S6
              + QStringLiteral("1") + S6 + QStringLiteral("2") + S6 + QStringLiteral("3"));
    // Rejected lines leave veli from the earlier list untouched, so a bad line does not clear the
    // list either.
    EXPECT_EQ(arkadaslar(), QStringList{QStringLiteral("veli|1|17|900")});
    // A slot outside the window table: the record stays out of the list.
    arkGonder(QStringLiteral(":010 ") + kayit(QStringLiteral("veli"), 2, true, 1, 17, 900) + R
              + kayit(QStringLiteral("uzak"), 1, true, 1, 32001, 902));
    // Only the record with slot 32001 is skipped; veli from the same line is still listed.
    EXPECT_EQ(arkadaslar(), QStringList{QStringLiteral("veli|1|17|900")});
    // Private codes for slots outside the table open nothing.
    arkGonder(QStringLiteral(":240 kim") + F + QStringLiteral("0") + F + QStringLiteral("32001") + F
              + QStringLiteral("5") + F + QStringLiteral("0") + F + QStringLiteral("selam") + F + QStringLiteral("0"));
    // Each of the three codes carries a slot outside the table: 32001 for a message, -1 for a
    // nudge, 99999 for a typing notice.
    arkGonder(QStringLiteral(":246 -1") + F + QStringLiteral("kim"));
    arkGonder(QStringLiteral(":243 99999") + F + QStringLiteral("1"));
    // Any friend window would be a top-level widget named frmozel, so none existing means none was
    // opened.
    const QWidgetList pencereler = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(pencereler.begin(), pencereler.end(),
                             [](const QWidget *w) { return w->objectName() == QLatin1String("frmozel"); }));
}

TEST_F(ArkadasListesi, AFriendsMessageOpensHisWindowAsText)
{
    ASSERT_FALSE(baglan().isEmpty());
    arkGonder(QStringLiteral(":010 ") + kayit(QStringLiteral("veli"), 2, true, 1, 17, 900));
    // Clearing the recorded lines makes the later waitForLine calls see only what this message
    // triggers.
    arkadas.clearLines();
    // nick, level, slot, id, message colour, text, nick colour
    arkGonder(QStringLiteral(":240 veli") + F + QStringLiteral("0") + F + QStringLiteral("17") + F + QStringLiteral("900")
              + F + QStringLiteral("255") + F + QStringLiteral("<b>kalın</b> /002") + F + QStringLiteral("16711680"));
    // Windows are keyed by the slot field, 17 here, not by nick or id.
    Tfrmozel *pencere = ark->g_ark_ozel_pencereler.bul(17);
    ASSERT_NE(pencere, nullptr);
    EXPECT_TRUE(pencere->isVisible());
    EXPECT_EQ(pencere->windowTitle(), QStringLiteral("[veli]"));
    // form_yeri marks a friends window, and oyuncu_r_id takes the id field of the message.
    EXPECT_EQ(pencere->form_yeri, QStringLiteral("arkadas"));
    EXPECT_EQ(pencere->oyuncu_r_id, QStringLiteral("900"));
    // The message's HTML is shown as literal text, while the /002 code becomes a reference to
    // 2.ico.
    EXPECT_TRUE(pencere->chatbrowser->plainText().contains(QStringLiteral("<b>kalın</b>")));
    EXPECT_TRUE(pencere->chatbrowser->bodyHtml().contains(QStringLiteral("2.ico")));
    // isVisibleTo is used because it checks visibility against the window regardless of whether
    // the window itself is shown.
    EXPECT_FALSE(pencere->SpeedButton2->isVisibleTo(pencere));
    EXPECT_TRUE(pencere->btntitresim->isVisibleTo(pencere));
    // In a friends window btnping carries the remove-friend caption.
    EXPECT_EQ(pencere->btnping->text(), QStringLiteral("Arkadaşlıktan Çıkar"));
    // Opening the window asks the server for the friend's details with :241 and the slot.
    EXPECT_EQ(arkadas.waitForLine(":241"), arkSatir(QStringLiteral(":241") + F + QStringLiteral("17")));
    // A window opened by a message plays masagir; the nudge test shows a nudge plays titresim
    // instead.
    EXPECT_TRUE(h.sounds.played.contains(QStringLiteral("masagir")));

    // Its typing notice and its profile reach it by slot.
    arkGonder(QStringLiteral(":243 17") + F + QStringLiteral("1"));
    EXPECT_TRUE(pencere->Panel4->isVisibleTo(pencere));
    // The :241 answer starts with the slot; the first five numbers after it fill lblpuan_num one
    // per line.
    arkGonder(QStringLiteral(":241 17") + F + QStringLiteral("4200") + F + QStringLiteral("30") + F + QStringLiteral("20")
              + F + QStringLiteral("9") + F + QStringLiteral("1") + F + QStringLiteral("veli") + F
              + QStringLiteral("Salon: 1") + F + QStringLiteral("2") + F + QStringLiteral("0") + F + QStringLiteral("1")
              + F + QStringLiteral("0"));
    EXPECT_EQ(pencere->lblpuan_num->text(), QStringLiteral("4200\n30\n20\n9\n1"));

    // The member's answer goes to the friends server by slot.
    pencere->Timer1Timer();
    pencere->Edit1->setText(QStringLiteral("selam"));
    pencere->Edit1KeyPress();
    // A reply goes out as :240 with the slot and text, and is followed by a typing-off :243 with
    // the slot and 0.
    EXPECT_EQ(arkadas.waitForLine(":240 "), arkSatir(QStringLiteral(":240 17") + F + QStringLiteral("selam")));
    EXPECT_EQ(arkadas.waitForLine(":243 "), arkSatir(QStringLiteral(":243 17") + F + QStringLiteral("0")));

    // Leaving the friends list asks first; "Hayır" sends nothing, "Evet" the removal.
    h.dialogs.answers = {Dialogs::Hayir, Dialogs::Evet};
    pencere->btnpingClick();
    pencere->btnpingClick();
    EXPECT_EQ(arkadas.waitForLine(":015 "), arkSatir(QStringLiteral(":015 900") + F + QStringLiteral("veli")));
    // Exactly one :015 line proves the refused question sent nothing.
    EXPECT_EQ(arkadas.countLines(":015 "), 1);
    EXPECT_TRUE(h.dialogs.asked.contains(QStringLiteral("veli arkadaşlık listenizden çıkarılacak! Emin misiniz?")));
}

TEST_F(ArkadasListesi, ANudgeFromAFriendWhoseWindowIsClosedOpensIt)
{
    ASSERT_FALSE(baglan().isEmpty());
    arkadas.clearLines();
    // A nudge is slot and nick; with no window in slot 23, one is created for it.
    arkGonder(QStringLiteral(":246 23") + F + QStringLiteral("veli"));
    Tfrmozel *pencere = ark->g_ark_ozel_pencereler.bul(23);
    ASSERT_NE(pencere, nullptr);
    EXPECT_TRUE(pencere->chatbrowser->bodyHtml().contains(QStringLiteral(
        "<strong><font size=\"2px\" face=tahoma color=\"blue\">veli size titreşim gönderdi.</font></strong><br>")));
    // A window opened by a nudge also requests the friend's details with :241.
    EXPECT_EQ(arkadas.waitForLine(":241"), arkSatir(QStringLiteral(":241") + F + QStringLiteral("23")));
    EXPECT_TRUE(h.sounds.played.contains(QStringLiteral("titresim")));
    EXPECT_FALSE(h.sounds.played.contains(QStringLiteral("masagir")));

    // The member's own nudge: sent, and the button rests for 15 seconds.
    pencere->btntitresimClick();
    // The member's own nudge is :246 with the slot and the letter t.
    EXPECT_EQ(arkadas.waitForLine(":246 "), arkSatir(QStringLiteral(":246 23") + F + QStringLiteral("t")));
    EXPECT_FALSE(pencere->btntitresim->isEnabled());
    // Calling tmrtitresimTimer directly stands in for the 15000 ms wait that re-enables the
    // button.
    EXPECT_EQ(pencere->tmrtitresim->interval(), 15000);
    pencere->tmrtitresimTimer();
    EXPECT_TRUE(pencere->btntitresim->isEnabled());
}

TEST_F(ArkadasListesi, ARemovedOfflineFriendLeavesHisWindowOpenAndOffline)
{
    ASSERT_FALSE(baglan().isEmpty());
    arkGonder(QStringLiteral(":010 ") + kayit(QStringLiteral("veli"), 2, true, 1, 17, 900));
    ark->lstviewfriends->setCurrentItem(ark->lstviewfriends->topLevelItem(0));
    // A double click opens the window for the current row, so the row is selected first.
    ark->lstviewfriendsDblClick();
    // A QPointer turns null if the window is deleted, which lets the test tell closed from
    // destroyed.
    QPointer<Tfrmozel> pencere = ark->g_ark_ozel_pencereler.bul(17);
    ASSERT_TRUE(pencere);
    // :012 removes the friend whose record matches, emptying the list.
    arkGonder(QStringLiteral(":012 ") + kayit(QStringLiteral("veli"), 2, false, 0, 17, 900));
    EXPECT_TRUE(arkadaslar().isEmpty());
    ASSERT_TRUE(pencere);
    EXPECT_TRUE(pencere->isVisible());
    // The still-open window is switched to offline: the edit is disabled and shows the offline
    // text.
    EXPECT_FALSE(pencere->Edit1->isEnabled());
    EXPECT_EQ(pencere->Edit1->text(), QStringLiteral("Oyuncu çevrim dışı"));
    pencere->close();
    // Closing the window frees slot 17 in the table.
    EXPECT_EQ(ark->g_ark_ozel_pencereler.bul(17), nullptr);
}

TEST_F(ArkadasListesi, DisconnectsAndSocketErrors)
{
    ASSERT_FALSE(baglan().isEmpty());
    arkGonder(QStringLiteral(":010 ") + kayit(QStringLiteral("veli"), 2, true, 1, 17, 900));
    // Opening the window directly with slot 17 and id 900 sets up a window without a message.
    ark->Arkadas_Ozel_Mesaj_Ac(QStringLiteral("veli"), {}, {}, {}, QStringLiteral("17"), QStringLiteral("1"), {},
                               QStringLiteral("900"));
    QPointer<Tfrmozel> eski = ark->g_ark_ozel_pencereler.bul(17);
    ASSERT_TRUE(eski);

    // Refused: nothing changes.
    ark->ClientSocketarkError(ClientSocket::kBaglantiReddedildi);
    EXPECT_EQ(arkadaslar().size(), 1);
    EXPECT_EQ(ark->btnarkbaglan->text(), QStringLiteral("Bağlantıyı Kes"));

    // Aborted: as a disconnect. The window stays, offline and forgotten.
    ark->ClientSocketarkError(ClientSocket::kBaglantiKesildi);
    EXPECT_TRUE(arkadaslar().isEmpty());
    EXPECT_EQ(ark->btnarkbaglan->text(), QStringLiteral("Bağlan"));
    ASSERT_TRUE(eski);
    EXPECT_FALSE(eski->Edit1->isEnabled());
    EXPECT_EQ(ark->g_ark_ozel_pencereler.bul(17), nullptr);

    // A new window in the same slot is not emptied when the forgotten one closes.
    ark->Arkadas_Ozel_Mesaj_Ac(QStringLiteral("veli"), {}, {}, {}, QStringLiteral("17"), QStringLiteral("1"), {},
                               QStringLiteral("900"));
    Tfrmozel *yeni = ark->g_ark_ozel_pencereler.bul(17);
    ASSERT_NE(yeni, nullptr);
    // The window table lets a second window take slot 17 while the forgotten one is still alive.
    EXPECT_NE(yeni, eski.data());
    eski->close();
    // Closing the forgotten window must not clear slot 17, because that slot now belongs to the
    // new window.
    EXPECT_EQ(ark->g_ark_ozel_pencereler.bul(17), yeni);
}

TEST_F(ArkadasListesi, TheServerClosingTheConnectionOrSayingGoodbye)
{
    ASSERT_FALSE(baglan().isEmpty());
    arkGonder(QStringLiteral(":010 ") + kayit(QStringLiteral("veli"), 2, true, 1, 17, 900));
    arkadas.dropClient();
    // The server's close arrives through the event loop, so the test waits for it, up to five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return arkadaslar().isEmpty(); }, 5000));
    EXPECT_EQ(ark->btnarkbaglan->text(), QStringLiteral("Bağlan"));

    // Reconnecting sends a fresh login line, which the server must see before it can answer.
    ark->btnarkbaglanClick();
    ASSERT_TRUE(arkadas.waitForClient());
    ASSERT_FALSE(arkadas.waitForLine(":010").isEmpty());
    // A :000 line from the server makes the client close the socket itself.
    arkadas.sendLine(QStringLiteral(":000 "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ark->ClientSocketark->Busy(); }, 5000));
    EXPECT_EQ(ark->btnarkbaglan->text(), QStringLiteral("Bağlan"));
}

TEST_F(ArkadasListesi, ALineCutInTwoByTheNetworkIsReadWhole)
{
    ASSERT_FALSE(baglan().isEmpty());
    // Cutting the encoded bytes at 9 leaves a first chunk with no line end.
    const QByteArray satir = wire::encode(QStringLiteral(":010 ") + kayit(QStringLiteral("veli"), 2, true, 1, 17, 900));
    arkadas.sendRaw(satir.left(9));
    // The pause lets the first chunk be read on its own before the rest arrives.
    QTest::qWait(100);
    arkadas.sendRaw(satir.mid(9) + "\n");
    // The list changes only once the newline completes the line, and then holds exactly one whole
    // record.
    ASSERT_TRUE(QTest::qWaitFor([&] { return arkadaslar().size() == 1; }, 5000));
    EXPECT_EQ(arkadaslar(), QStringList{QStringLiteral("veli|1|17|900")});
}

} // namespace
