// The private window with a room member against a fake room server: the permission and block
// answers, friend-request events, picture codes, complaints, typing notices, sending, blocking.
#include "SosyalTestu.h"

#include "settings/Tfrmayarlar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace {

// True if any sent line starts with the prefix; used to assert that no line of a code went out at
// all.
bool iceriyor(const QList<QByteArray> &satirlar, const char *onek)
{
    return std::any_of(satirlar.begin(), satirlar.end(), [&](const QByteArray &s) { return s.startsWith(onek); });
}

class OzelPencere : public SosyalTestu {
protected:
    void SetUp() override
    {
        SosyalTestu::SetUp();
        // Own record: member 5; others: an ordinary member, a level-3 and a level-6 manager.
        gonder(QStringLiteral(":100 ") + uye(QStringLiteral("ali"), 5) + R + uye(QStringLiteral("veli"), 7) + R
               + uye(QStringLiteral("mod"), 8, 3) + R + uye(QStringLiteral("admin"), 9, 6));
        // socketno 5 matches the own record "ali", member 5, so a window for member 5 counts as a
        // window with oneself.
        salon->GlobalBilgiler.socketno = 5;
        // Login traffic is discarded, so gidenler sees only what the tests trigger.
        server.clearLines();
    }
    // ":240" from member n: nick, level, number, text.
    void mesaj(const QString &nick, int n, const QString &metin)
    {
        // The fields go in the order nick, "0", number, text, joined by F. The number picks the
        // window and the member looked up.
        gonder(QStringLiteral(":240 ") + nick + F + QStringLiteral("0") + F + QString::number(n) + F + metin);
    }
    // Returns sent lines with these prefixes. A call whose result is ignored drains them, so the
    // next call shows only lines sent after it.
    QList<QByteArray> ozelGidenler() { return gidenler({":24", ":25", ":121", ":247"}); }
};

TEST_F(OzelPencere, PermissionAndBlockAnswers)
{
    // One row per case of the own private-message option and the sender's permission, block and
    // level, with the expected answer and whether a window opens.
    struct Durum {
        const char *ad;
        bool ozelAcik;
        int gonderen;
        bool izin;
        bool engel;
        QString cevap;   // empty: no answer
        // Whether a private window for the sender exists after the message.
        bool gosterilir;
    };
    const QString kapali = QStringLiteral("Oyuncu özel mesajlaşmayı kapattığı için mesajlarınızı görmeyecek.");
    const QString yonetici = QStringLiteral("Oyuncunun özeli kapalı. Yönetici olduğunuz için siz yazabilirisniz.");
    const QString engelli = QStringLiteral("Sizi engellediği için mesajlarınızı görmeyecek.");
    // Worked case: with private messages closed, member 7 without permission gets the kapali
    // answer and no window. Member 8 at level 3 gets a window and the yonetici answer. Member 9 at
    // level 6 gets a window and no answer.
    const QList<Durum> durumlar = {
        {"closed, ordinary member", false, 7, false, false, kapali, false},
        {"closed, ordinary member with permission", false, 7, true, false, QString(), true},
        {"closed, level 3", false, 8, false, false, yonetici, true},
        {"closed, level 6", false, 9, false, false, QString(), true},
        {"open, blocked", true, 7, false, true, engelli, false},
        {"open", true, 7, false, false, QString(), true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // chkozelmesaj is the own "private messages open" option that every case reads.
        h.w->frmayarlar->chkozelmesaj->setChecked(d.ozelAcik);
        TOyuncuBilgileri *o = salon->g_oyuncular.bul(d.gonderen);
        o->ozel_konusma_izin = d.izin;
        o->gozardi_edildi = d.engel;
        mesaj(o->nick, d.gonderen, QStringLiteral("merhaba"));
        const QList<QByteArray> giden = ozelGidenler();
        if (d.cevap.isEmpty())
            EXPECT_FALSE(iceriyor(giden, ":240 "));
        else
            EXPECT_TRUE(giden.contains(satir(QStringLiteral(":240 ") + QString::number(d.gonderen) + F + d.cevap)));
        Tfrmozel *pencere = ozel->g_ozel_pencereler.bul(d.gonderen);
        EXPECT_EQ(pencere != nullptr, d.gosterilir);
        if (pencere) {
            EXPECT_TRUE(pencere->chatbrowser->plainText().contains(QStringLiteral("merhaba")));
            // A new window asks for the profile.
            EXPECT_EQ(giden.count(satir(QStringLiteral(":241 ") + QString::number(d.gonderen))), 1);
            // The window is deleted, so the next case opens a fresh one and sends its own :241.
            delete pencere;
        }
        // Flags are reset so each case starts from an ordinary member.
        o->ozel_konusma_izin = o->gozardi_edildi = false;
    }
}

TEST_F(OzelPencere, FriendRequestEventsAndTheSelfRequest)
{
    // Five fields: the fifth is the event; "1" opens the window with the sound and the request box.
    gonder(QStringLiteral(":240 veli") + F + QStringLiteral("0") + F + QStringLiteral("7") + F + F + QStringLiteral("1"));
    Tfrmozel *pencere = ozel->g_ozel_pencereler.bul(7);
    ASSERT_NE(pencere, nullptr);
    EXPECT_TRUE(pencere->GroupBox1->isVisibleTo(pencere));
    EXPECT_EQ(pencere->Label2->text(), QStringLiteral("veli size arkadaşlık isteği gönderdi"));
    EXPECT_TRUE(h.sounds.played.contains(QStringLiteral("masagir")));
    // Event "1" sends only the profile request :241 7 and no answer.
    EXPECT_EQ(ozelGidenler(), QList<QByteArray>{satir(QStringLiteral(":241 7"))});
    // Rejecting hides the request box, writes the rejection into the chat and sends :250 7 F "no".
    pencere->btnistekreddetClick();
    EXPECT_FALSE(pencere->GroupBox1->isVisibleTo(pencere));
    EXPECT_TRUE(pencere->chatbrowser->plainText().contains(QStringLiteral("veli oyuncusunun arkadaşlık isteğini reddettiniz.")));
    EXPECT_EQ(ozelGidenler(), QList<QByteArray>{satir(QStringLiteral(":250 7") + F + QStringLiteral("no"))});

    // The other answers.
    const QList<QPair<QString, QString>> olaylar = {
        {QStringLiteral("2"), QStringLiteral("veli arkadaşlık isteğinizi kabul etti.")},
        {QStringLiteral("4"), QStringLiteral("veli ile zaten arkadaşsınız.")},
        {QStringLiteral("6"), QStringLiteral("veli arkadaşlık isteğinizi reddetti.")},
        {QStringLiteral("7"), QStringLiteral("veli arkadaşlık isteğinizi görmezden geldi.")},
    };
    // Events 2, 4, 6 and 7 each write their own line into the same window's chat and open no new
    // one.
    for (const auto &[tur, metin] : olaylar) {
        gonder(QStringLiteral(":240 veli") + F + QStringLiteral("0") + F + QStringLiteral("7") + F + F + tur);
        EXPECT_TRUE(pencere->chatbrowser->plainText().contains(metin)) << metin.toStdString();
    }

    // A request to oneself is refused here and sends nothing.
    salon->ozelMesajlar->Genel_Ozel_Mesaj_Ac(QStringLiteral("ali"), QStringLiteral("5"), QStringLiteral("1"), QString());
    Tfrmozel *kendim = ozel->g_ozel_pencereler.bul(5);
    ASSERT_NE(kendim, nullptr);
    ozelGidenler();
    // A request to oneself only writes a notice. No :250 goes out and the friends socket is not
    // opened, so Busy() stays false.
    kendim->SpeedButton2Click();
    EXPECT_TRUE(kendim->chatbrowser->plainText().contains(QStringLiteral("Kendinize arkadaşlık isteği gönderemezsiniz.")));
    EXPECT_FALSE(iceriyor(ozelGidenler(), ":250"));
    EXPECT_FALSE(ark->ClientSocketark->Busy());

    // A request to someone else: the friends connection opens and the request goes.
    pencere->SpeedButton2Click();
    EXPECT_TRUE(ozelGidenler().contains(satir(QStringLiteral(":250 7") + F + QStringLiteral("istek"))));
    EXPECT_FALSE(pencere->SpeedButton2->isEnabled());
    EXPECT_TRUE(pencere->chatbrowser->bodyHtml().contains(QStringLiteral("veli  oyuncusuna arkadaşlık isteği gönderdiniz.")));
    EXPECT_TRUE(arkadas.waitForClient());
}

TEST_F(OzelPencere, PictureCodesMarkupAndLineMarks)
{
    // S6 separates lines inside one message and becomes a line break in the HTML.
    mesaj(QStringLiteral("veli"), 7, QStringLiteral("a /007 b /7 <i>c</i>") + S6 + QStringLiteral("ikinci"));
    Tfrmozel *pencere = ozel->g_ozel_pencereler.bul(7);
    ASSERT_NE(pencere, nullptr);
    const QString html = pencere->chatbrowser->bodyHtml();
    // "/007" is replaced by a 7.ico image, while "/7" stays literal text.
    EXPECT_TRUE(html.contains(QStringLiteral("7.ico\">")));
    EXPECT_FALSE(html.contains(QStringLiteral("/007")));
    EXPECT_TRUE(html.contains(QStringLiteral(" b /7 ")));
    // Markup in a message is escaped in the HTML, and the plain text keeps the original
    // characters.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;i&gt;c&lt;/i&gt;<br>ikinci")));
    EXPECT_TRUE(pencere->chatbrowser->plainText().contains(QStringLiteral("<i>c</i>")));
    // The head: the member's icon and nick in his colours.
    EXPECT_TRUE(html.contains(QStringLiteral("/yicon/1.gif\"><font size=\"2px\" face=tahoma color=\"#FF0000\">veli :</font>")));
}

TEST_F(OzelPencere, ATableComplaintOffersTheTableAndTheBusyAnswer)
{
    // A complaint is a header line, a dash line and a body, separated by S6. The header's table
    // number drives the offer.
    const QString sikayet = QStringLiteral("Şikayet (Masa 12)") + S6 + QStringLiteral("--------------") + S6
                            + QStringLiteral("kotu: hakaret") + S6;
    mesaj(QStringLiteral("veli"), 7, sikayet);
    Tfrmozel *pencere = ozel->g_ozel_pencereler.bul(7);
    ASSERT_NE(pencere, nullptr);
    // The table offer is Panel2, labelled with the number from the header, next to Panel1. The
    // header is kept out of the chat and the body is shown.
    EXPECT_TRUE(pencere->Panel2->isVisibleTo(pencere));
    EXPECT_EQ(pencere->Panel2->text(), QStringLiteral("12 Nolu Masaya Git"));
    EXPECT_TRUE(pencere->Panel1->isVisibleTo(pencere));
    EXPECT_FALSE(pencere->chatbrowser->plainText().contains(QStringLiteral("Şikayet (Masa")));
    EXPECT_TRUE(pencere->chatbrowser->plainText().contains(QStringLiteral("kotu: hakaret")));
    ozelGidenler();
    // Panel2Click sends the watch request and hides Panel2. The complaint is sent again before
    // Panel1Click, so that answer is tested on a fresh complaint.
    pencere->Panel2Click();
    EXPECT_FALSE(pencere->Panel2->isVisibleTo(pencere));
    mesaj(QStringLiteral("veli"), 7, sikayet);
    pencere->Panel1Click();
    // The order is the Panel2 line first, then Panel1's :247 with "0", table, nick and number
    // joined by R.
    EXPECT_EQ(ozelGidenler(), (QList<QByteArray>{satir(QStringLiteral(":121") + F + QStringLiteral("12")),
                                                 satir(QStringLiteral(":247") + F + QStringLiteral("0") + R
                                                       + QStringLiteral("12") + R + QStringLiteral("veli") + R
                                                       + QStringLiteral("7"))}));

    // A private complaint names the member; a table number that is no number offers no table.
    mesaj(QStringLiteral("veli"), 7, QStringLiteral("Şikayet (Özel Mesajlaşma)") + S6 + QStringLiteral("--------------") + S6);
    // A complaint about private messaging offers Panel3, named after the sender, instead of a
    // table.
    EXPECT_EQ(pencere->Panel3->text(), QStringLiteral("veli Şikayet"));
    EXPECT_TRUE(pencere->Panel3->isVisibleTo(pencere));
    pencere->Panel1Click();
    // The header's table field is no number, so no table is offered.
    mesaj(QStringLiteral("veli"), 7, QStringLiteral("Şikayet (Masa 1\x07x)") + S6 + QStringLiteral("--------------") + S6);
    EXPECT_FALSE(pencere->Panel2->isVisibleTo(pencere));
}

TEST_F(OzelPencere, TypingNoticesAndSending)
{
    salon->ozelMesajlar->Genel_Ozel_Mesaj_Ac(QStringLiteral("veli"), QStringLiteral("7"), QStringLiteral("1"), QString());
    Tfrmozel *pencere = ozel->g_ozel_pencereler.bul(7);
    ASSERT_NE(pencere, nullptr);
    // Opening a window from this side sends only the profile request.
    EXPECT_EQ(ozelGidenler(), QList<QByteArray>{satir(QStringLiteral(":241 7"))});
    const QByteArray yaziyor = satir(QStringLiteral(":243 7") + F + QStringLiteral("1"));
    const QByteArray durdu = satir(QStringLiteral(":243 7") + F + QStringLiteral("0"));

    // The timer runs from the start: one "stopped" a second after opening.
    EXPECT_EQ(pencere->tmryaziyor->interval(), 1000);
    EXPECT_TRUE(pencere->tmryaziyor->isActive());
    pencere->tmryaziyorTimer();
    EXPECT_FALSE(pencere->tmryaziyor->isActive());
    // One letter, then two quiet seconds: "1" once, then "0".
    QTest::keyClicks(pencere->Edit1, QStringLiteral("s"));
    EXPECT_TRUE(pencere->tmryaziyor->isActive());
    pencere->tmryaziyorTimer();
    pencere->tmryaziyorTimer();
    EXPECT_FALSE(pencere->tmryaziyor->isActive());
    EXPECT_EQ(ozelGidenler(), (QList<QByteArray>{durdu, yaziyor, durdu}));

    // Enter does nothing in the first second, then sends the cleaned line and "stopped".
    pencere->Edit1->setText(QStringLiteral("selaaaaaaaaam :)"));
    // Enter is ignored until Timer1Timer has fired once.
    pencere->Edit1KeyPress();
    EXPECT_TRUE(ozelGidenler().isEmpty());
    pencere->Timer1Timer();
    pencere->Edit1KeyPress();
    // Before sending, a long run of one letter is shortened and ":)" becomes /002. The own line
    // then shows the 2.ico image, and a "0" typing notice follows.
    EXPECT_EQ(ozelGidenler(), (QList<QByteArray>{satir(QStringLiteral(":240 7") + F + QStringLiteral("selaaaaaam /002")), durdu}));
    EXPECT_TRUE(pencere->Edit1->text().isEmpty());
    EXPECT_TRUE(pencere->chatbrowser->bodyHtml().contains(QStringLiteral("ali :</font>")));
    EXPECT_TRUE(pencere->chatbrowser->bodyHtml().contains(QStringLiteral("2.ico")));

    // The other member's typing notices.
    gonder(QStringLiteral(":243 7") + F + QStringLiteral("1"));
    EXPECT_TRUE(pencere->Panel4->isVisibleTo(pencere));
    gonder(QStringLiteral(":243 7") + F + QStringLiteral("0"));
    EXPECT_FALSE(pencere->Panel4->isVisibleTo(pencere));
}

TEST_F(OzelPencere, BlockPermitProfileAndOffline)
{
    salon->ozelMesajlar->Genel_Ozel_Mesaj_Ac(QStringLiteral("veli"), QStringLiteral("7"), QStringLiteral("1"), QString());
    Tfrmozel *pencere = ozel->g_ozel_pencereler.bul(7);
    ASSERT_NE(pencere, nullptr);
    ozelGidenler();
    // Blocking marks the member gozardi_edildi and disables the button. It sends :244 7 F "0" and
    // then the engel notice as a :240.
    pencere->btngozardietClick();
    EXPECT_TRUE(salon->g_oyuncular.bul(7)->gozardi_edildi);
    EXPECT_FALSE(pencere->btngozardiet->isEnabled());
    // Permitting clears the block and sends :244 F "1" while the own option is open. With the
    // option closed it sends "3" and sets ozel_konusma_izin. Both send the same izin notice.
    pencere->btnizinverClick();
    EXPECT_FALSE(salon->g_oyuncular.bul(7)->gozardi_edildi);
    h.w->frmayarlar->chkozelmesaj->setChecked(false);
    pencere->btnizinverClick();
    EXPECT_TRUE(salon->g_oyuncular.bul(7)->ozel_konusma_izin);
    const QString engel = QStringLiteral("Engellendiniz. Oyuncu sizden gelen mesajları görmeyecek");
    const QString izin = QStringLiteral("İzin verildi. Oyuncu sizden gelen mesajları görebilecek.");
    EXPECT_EQ(ozelGidenler(),
              (QList<QByteArray>{satir(QStringLiteral(":244 7") + F + QStringLiteral("0")), satir(QStringLiteral(":240 7") + F + engel),
                                 satir(QStringLiteral(":244 7") + F + QStringLiteral("1")), satir(QStringLiteral(":240 7") + F + izin),
                                 satir(QStringLiteral(":244 7") + F + QStringLiteral("3")), satir(QStringLiteral(":240 7") + F + izin)}));

    // The other member's answers.
    gonder(QStringLiteral(":244 7") + F + QStringLiteral("3"));
    EXPECT_TRUE(pencere->chatbrowser->plainText().contains(
        QStringLiteral("izin verildi, bu oyuncunun özel mesajları kapalı ancak siz mesaj yazabilirsiniz")));

    // The profile; then the member leaves the room.
    gonder(QStringLiteral(":241 7") + F + QStringLiteral("1500") + F + QStringLiteral("10") + F + QStringLiteral("6") + F
           + QStringLiteral("3") + F + QStringLiteral("1") + F + QStringLiteral("veli") + F + QStringLiteral("Salon: 1")
           + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("3"));
    EXPECT_EQ(pencere->lblpuan_num->text(), QStringLiteral("1500\n10\n6\n3\n1"));
    EXPECT_TRUE(pencere->lblpuan_capt->text().endsWith(QStringLiteral("Salon: 1")));
    EXPECT_FALSE(pencere->Image1->pixmap().isNull());
    EXPECT_TRUE(pencere->Image4->isVisibleTo(pencere));
    EXPECT_EQ(pencere->WebBrowser2->LocationURL(), h.services.config.webUrl(QStringLiteral("uyeresim.php?user=veli")));
    // A :102 with veli's record takes him out of the room. The open window then disables sending
    // and says so in the edit box.
    gonder(QStringLiteral(":102 ") + uye(QStringLiteral("veli"), 7));
    EXPECT_FALSE(pencere->Edit1->isEnabled());
    EXPECT_FALSE(pencere->SpeedButton2->isEnabled());
    EXPECT_EQ(pencere->Edit1->text(), QStringLiteral("Oyuncu çevrim dışı"));

    // Numbers outside the table find no window.
    gonder(QStringLiteral(":240 kim") + F + QStringLiteral("0") + F + QStringLiteral("40000") + F + QStringLiteral("x"));
    gonder(QStringLiteral(":243 -3") + F + QStringLiteral("1"));
    EXPECT_EQ(ozel->g_ozel_pencereler.bul(40000), nullptr);
}

} // namespace
