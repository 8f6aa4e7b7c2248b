// The management chats, the complaint window and the room management window.
#include "YonetimTestu.h"

#include "admin/Tfrmsalonyonetim.h"
#include "admin/Tfrmsikayet.h"
#include "admin/Tfrmyonetimmesaj.h"
#include "platform/HtmlView.h"

#include <QLineEdit>
#include <QListWidget>

namespace {
// Field separator of the wire format; every field of a record is joined with it.
const QChar F = wire::kAlanAyraci;
// Record separator: it joins the members of one :100 line and the rooms of a :904 LIST reply.
const QChar R = wire::kKayitAyraci;

// A member record of :100 with its level and whether the member takes complaints.
QString uye(const QString &nick, int id, int yetki, bool sikayet)
{
    // The id is the fourth field, the level the sixth and the complaint flag the eleventh and
    // last; the other fields keep fixed values.
    return nick + F + QStringLiteral("1500") + F + QStringLiteral("0") + F + QString::number(id) + F + QStringLiteral("1")
           + F + QString::number(yetki) + F + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("0") + F
           + QStringLiteral("0") + F + (sikayet ? QStringLiteral("1") : QStringLiteral("0"));
}
} // namespace

using YonetimPencereleri = YonetimTestu;

TEST_F(YonetimPencereleri, EachManagementChatHasItsCodes)
{
    Tfrmyonetimmesaj *yonetim = salon->frmyonetimmesaj;
    Tfrmyonetimmesaj *ust = salon->frmustyonetimmesaj;
    EXPECT_EQ(yonetim->windowTitle(), QStringLiteral("Yönetim Mesaj Penceresi"));
    EXPECT_EQ(ust->windowTitle(), QStringLiteral("Üst Yönetim Mesaj Penceresi"));
    EXPECT_FALSE(yonetim->isVisible());

    // :901 goes to the management chat only. Its fields are the nick, a number, an empty field,
    // the icon number, a colour and the text.
    gonder(QStringLiteral(":901 ") + QStringLiteral("op<b>") + F + QStringLiteral("255") + F + F + QStringLiteral("4") + F
           + QStringLiteral("16711680") + F + QStringLiteral("masa 3 karışık"));
    EXPECT_TRUE(yonetim->isVisible());
    EXPECT_FALSE(ust->isVisible());
    const QString html = yonetim->chatbrowser->bodyHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("yicon/4.gif")));
    // The nick is HTML-escaped in the markup but appears unchanged in the plain text.
    EXPECT_TRUE(html.contains(QStringLiteral("op&lt;b&gt;: ")));
    EXPECT_TRUE(html.contains(QStringLiteral("<font size=\"2px\" face=tahoma color=\"#")));
    EXPECT_TRUE(yonetim->chatbrowser->plainText().contains(QStringLiteral("op<b>: masa 3 karışık")));

    // No nick: only the icon and the text.
    gonder(QStringLiteral(":902 ") + QStringLiteral("  ") + F + QStringLiteral("0") + F + F + QStringLiteral("0") + F
           + QStringLiteral("0") + F + QStringLiteral("toplantı saat 9"));
    // :902 opens the upper management window, not the plain one.
    EXPECT_TRUE(ust->isVisible());
    EXPECT_TRUE(ust->chatbrowser->plainText().endsWith(QStringLiteral("toplantı saat 9")));
    // With a blank nick, no "nick: " prefix is written before the text.
    EXPECT_FALSE(ust->chatbrowser->bodyHtml().contains(QStringLiteral(": </font>")));

    yonetim->Edit1->setText(QStringLiteral("tamam bakıyorum :)"));
    yonetim->Edit1KeyPress();
    ust->Edit1->setText(QStringLiteral("   "));
    ust->Edit1KeyPress();
    ust->Edit1->setText(QStringLiteral("geliyorum"));
    ust->Edit1KeyPress();
    // The management chat sends :901 and the upper one :903, with ":)" turned into "/002". The
    // whitespace-only line sends nothing.
    EXPECT_EQ(gidenler(), (QStringList{QStringLiteral(":901 tamam bakıyorum /002"), QStringLiteral(":903 geliyorum")}));
    // The input is cleared once its text has been sent.
    EXPECT_TRUE(yonetim->Edit1->text().isEmpty());

    // Switched off by the server: below level 4 the input says so and sends nothing.
    salon->GlobalBilgiler.yetki = 2;
    // With the level set to 2, the server's "off" disables the input and puts the notice in it.
    gonder(QStringLiteral(":900 122") + F + QStringLiteral("off"));
    EXPECT_FALSE(yonetim->Edit1->isEnabled());
    EXPECT_EQ(yonetim->Edit1->text(), QStringLiteral("Yönetim Sohbeti Kapalı"));
    yonetim->Edit1KeyPress();
    EXPECT_TRUE(gidenler().isEmpty());
    // "on" enables the input again.
    gonder(QStringLiteral(":900 122") + F + QStringLiteral("on"));
    EXPECT_TRUE(yonetim->Edit1->isEnabled());
}

TEST_F(YonetimPencereleri, ComplaintCarriesTheLastElevenLines)
{
    QStringList satirlar;
    for (int i = 1; i <= 15; ++i)
        satirlar << QStringLiteral("satır %1").arg(i);
    const QChar a = wire::kOzelAyrac6;
    QString beklenen = QStringLiteral("Şikayet (Masa 7)") + a + QStringLiteral("--------------") + a;
    // Fifteen lines keep only the last eleven, 5 through 15. Each line, like the title and the
    // dashes, is followed by the separator.
    for (int i = 5; i <= 15; ++i)
        beklenen += QStringLiteral("satır %1").arg(i) + a;
    EXPECT_EQ(Tfrmsikayet::Sikayet_Metni_Olustur(satirlar.join(QLatin1Char('\n')), QStringLiteral("Şikayet (Masa 7)")), beklenen);
    // With fewer than eleven lines, all of them are kept.
    EXPECT_EQ(Tfrmsikayet::Sikayet_Metni_Olustur(QStringLiteral("bir\niki"), QStringLiteral("Şikayet (Özel Mesajlaşma)")),
              QStringLiteral("Şikayet (Özel Mesajlaşma)") + a + QStringLiteral("--------------") + a + QStringLiteral("bir")
                  + a + QStringLiteral("iki") + a);

    // Only alan (level 2) and denetmen (level 6) take complaints. almayan does not, and oyuncu has
    // level 0, so two rows are expected.
    gonder(QStringLiteral(":100 ") + uye(QStringLiteral("oyuncu"), 50, 0, false) + R + uye(QStringLiteral("alan"), 51, 2, true)
           + R + uye(QStringLiteral("almayan"), 52, 3, false) + R + uye(QStringLiteral("denetmen"), 53, 6, true));
    Tfrmsikayet sikayet(*h.w);
    sikayet.Yonetici_Listesi_Olustur();
    // The managers who take complaints, in the member list's order, each with its member number.
    ASSERT_EQ(sikayet.ListBox1->count(), 2);
    QStringList listelenen;
    for (int i = 0; i < 2; ++i)
        listelenen << sikayet.ListBox1->item(i)->text() + QLatin1Char('=') + sikayet.g_yonetici_nolari.value(i);
    // Sorting makes the check independent of the row order.
    listelenen.sort();
    EXPECT_EQ(listelenen, (QStringList{QStringLiteral("alan=51"), QStringLiteral("denetmen=53")}));
    // Finds denetmen's row whichever order the list has.
    const int denetmen = sikayet.ListBox1->item(0)->text() == QStringLiteral("denetmen") ? 0 : 1;

    sikayet.Sikayet_Metni(QStringLiteral("küfür etti"), QStringLiteral("Şikayet (Masa 7)"));
    // Without a selected row, nothing is sent.
    sikayet.Button1Click();   // no manager selected
    EXPECT_TRUE(gidenler().isEmpty());
    sikayet.ListBox1->setCurrentRow(denetmen);
    sikayet.Button1Click();
    // :245 carries the selected manager's member number, then the complaint text built from the
    // set message.
    EXPECT_EQ(gidenler(), QStringList{QStringLiteral(":245 53") + F + QStringLiteral("Şikayet (Masa 7)") + a
                                      + QStringLiteral("--------------") + a + QStringLiteral("küfür etti") + a});
}

TEST_F(YonetimPencereleri, RoomManagementListsOpenAndClosedRooms)
{
    Tfrmsalonyonetim *p = h.w->frmsalonyonetim;
    p->btnliste->click();
    // The list request carries 0 as its second field.
    EXPECT_EQ(gidenler(), QStringList{QStringLiteral(":904 LIST") + F + QStringLiteral("0")});

    // Rooms 3 and 7 are open. The closed list gets every other room from 0 to 123: 124 numbers
    // minus 2 open rooms leaves 122.
    gonder(QStringLiteral(":904 LIST") + F + QStringLiteral("3") + R + QStringLiteral("7"));
    ASSERT_EQ(p->lstacik->count(), 2);
    EXPECT_EQ(p->lstacik->item(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(p->lstacik->item(1)->text(), QStringLiteral("7"));
    ASSERT_EQ(p->lstkapali->count(), 122);
    EXPECT_EQ(p->lstkapali->item(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(p->lstkapali->item(121)->text(), QStringLiteral("123"));

    p->btnkapat->click();
    p->btnac->click();
    // Neither button sends anything while its list has no selection.
    EXPECT_TRUE(gidenler().isEmpty());   // nothing selected
    p->lstacik->setCurrentRow(1);
    p->btnkapat->click();
    p->lstkapali->setCurrentRow(0);
    p->btnac->click();
    // Closing sends CANCEL with the selected open room, and opening sends OPEN with the selected
    // closed room.
    EXPECT_EQ(gidenler(), (QStringList{QStringLiteral(":904 CANCEL") + F + QStringLiteral("7"),
                                       QStringLiteral(":904 OPEN") + F + QStringLiteral("0")}));

    // Another answer, or a room that is no number, changes nothing.
    gonder(QStringLiteral(":904 OPEN") + F + QStringLiteral("5"));
    // An OPEN answer leaves the lists as they are.
    EXPECT_EQ(p->lstacik->count(), 2);
    gonderBozuk(QStringLiteral(":904 LIST") + F + QStringLiteral("4") + R + QStringLiteral("x"));
    // A LIST reply holding a room that is not a number is ignored as a whole.
    EXPECT_EQ(p->lstacik->count(), 2);
}
