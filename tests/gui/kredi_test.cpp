/*
 * Drives the credit window of the room harness by hand: its timer is stopped and its clock is
 * swapped for a counter, so each test decides exactly how many seconds pass. The fixture reads the
 * values the window shows from the room's GlobalBilgiler strings, and
 * sistem_kredi_bilgileri_goster loads them again after they change. The tests check the online
 * counter, the ":PONG" lines the fake server receives when a credit is earned, the system time and
 * membership texts, and the five ways of using credit. Each use sends a ":912" line whose fields
 * are joined by the wire field separator. Message boxes and the nick input box are answered
 * through the harness dialogs, whose asked texts the tests compare.
 */
#include "SalonTestu.h"

#include "settings/Tfrminputbox.h"
#include "settings/Tfrmkredi.h"

#include "protocol/ClientSocket.h"

#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QChar F = wire::kAlanAyraci;
} // namespace

// The fixture is built on the room harness, so the server, the dialogs and the room's
// GlobalBilgiler come from SalonTestu.SetUp, which must run first.
class Kredi : public SalonTestu {
protected:
    void SetUp() override
    {
        SalonTestu::SetUp();
        kredi = h.w->frmkredi;
        // With Timer1 stopped, only saniye() makes it tick. A running timer would add ticks the
        // counts below do not expect.
        kredi->Timer1->stop();
        // The clock reads midnight plus the seconds counted so far, so time moves only when
        // saniye() moves it.
        kredi->saat = [this] { return QTime(0, 0).addSecs(saniye_); };
    }
    // One second passes and the timer ticks twice, as it does every second.
    void saniye()
    {
        // The counter moves once before the two ticks, so both ticks see the same clock value.
        ++saniye_;
        kredi->Timer1Timer();
        kredi->Timer1Timer();
    }
    Tfrmkredi *kredi = nullptr;

private:
    int saniye_ = 0;
};

TEST_F(Kredi, CountsCreditsWhileOnline)
{
    TGlobalBilgiler &g = salon->GlobalBilgiler;
    g.kredi_orani = QStringLiteral("60");
    g.kredizaman = QStringLiteral("10");
    g.sistem_sure = QStringLiteral("0");
    kredi->sistem_kredi_bilgileri_goster();
    EXPECT_EQ(kredi->lblkredi->text(), QStringLiteral("10"));
    EXPECT_EQ(kredi->Label3->text(), QStringLiteral("60 dakikada 1 kredi kazanacaksınız"));

    // After 3599 seconds no credit has been earned yet, and the counter reads 59:59 as minutes and
    // seconds.
    for (int i = 0; i < 3599; ++i)
        saniye();
    EXPECT_EQ(server.countLines(QByteArray(":PONG")), 0);
    EXPECT_EQ(kredi->lblonlinesure->text(), QStringLiteral("59:59"));
    saniye();
    saniye();
    // Seconds 3600 and 3601 each send a ":PONG" line. The server must see exactly two, because a
    // line is sent every second until kredizaman changes.
    EXPECT_EQ(server.waitForLine(QByteArray(":PONG")), satir(QStringLiteral(":PONG ")));
    QTest::qWait(50);
    EXPECT_EQ(server.countLines(QByteArray(":PONG")), 2);   // once a second until the record changes
    EXPECT_EQ(kredi->g_kredi_sure, 3601);

    // kredizaman rising from 10 to 11 stands for the credit being recorded. After reloading, the
    // next second gives a count of 2, not 3602, so counting starts over.
    g.kredizaman = QStringLiteral("11");
    kredi->sistem_kredi_bilgileri_goster();
    saniye();
    EXPECT_EQ(kredi->g_kredi_sure, 2);
    QTest::qWait(50);
    EXPECT_EQ(server.countLines(QByteArray(":PONG")), 2);
    EXPECT_EQ(kredi->lblsistemsure->text(), QStringLiteral("1 Saat 0 Dakika 0 Gün"));
}

TEST_F(Kredi, ValuesThatAreNotNumbersDoNotBreakTheCount)
{
    TGlobalBilgiler &g = salon->GlobalBilgiler;
    g.kredi_orani = QStringLiteral("abc");
    g.kredizaman = QStringLiteral("x");
    // Rates and credit values that are not numbers still let the online counter run: 65 seconds
    // read "01:05".
    for (int i = 0; i < 65; ++i)
        saniye();
    EXPECT_EQ(kredi->lblonlinesure->text(), QStringLiteral("01:05"));
    // A rate of zero earns nothing, so no ":PONG" is sent.
    g.kredi_orani = QStringLiteral("0");
    saniye();
    EXPECT_EQ(server.countLines(QByteArray(":PONG")), 0);

    // Without a connection the count starts again.
    salon->ClientSocket1->Close();
    // One direct tick with the socket closed is enough to zero the total and clear the rate.
    kredi->Timer1Timer();
    EXPECT_EQ(kredi->g_toplamsure, 0);
    EXPECT_TRUE(g.kredi_orani.isEmpty());
}

TEST_F(Kredi, SystemTimeReadsHoursMinutesDays)
{
    // 1501 minutes is 1440 + 60 + 1, which is one day, one hour and one minute.
    kredi->Sistem_Suresi_Yaz(1501);
    EXPECT_EQ(kredi->lblsistemsure->text(), QStringLiteral("1 Saat 1 Dakika 1 Gün"));
}

TEST_F(Kredi, MembershipTexts)
{
    TGlobalBilgiler &g = salon->GlobalBilgiler;
    g.gold_kalan_sure = QStringLiteral("12");
    g.avatar_kalan_sure = QStringLiteral("0");
    kredi->sistem_kredi_bilgileri_goster();
    EXPECT_EQ(kredi->lbl_golduyelik->text(), QStringLiteral("Gold üyeliğinizin bitmesine 12 gün kaldı."));
    // A remaining time of "0" leaves the avatar membership line empty, not showing zero days.
    EXPECT_TRUE(kredi->lbl_avataruyelik->text().isEmpty());
}

TEST_F(Kredi, TheFiveUses)
{
    // The second use needs no amount, so it sends its number with a "0" field.
    kredi->RadioButton2->click();
    kredi->btnKrediKullan->click();
    EXPECT_EQ(server.waitForLine(QByteArray(":912")), satir(QStringLiteral(":912 2") + F + QStringLiteral("0")));

    server.clearLines();
    kredi->RadioButton1->click();
    // The first use checks its amount: an empty box gives the first message and "0" gives the
    // second, and neither sends a line.
    kredi->btnKrediKullan->click();
    kredi->Edit3->setText(QStringLiteral("0"));
    kredi->btnKrediKullan->click();
    EXPECT_EQ(h.dialogs.asked, (QStringList{QStringLiteral("Kredinizi rakamlarla girmeniz gerekmektedir"),
                                            QStringLiteral("Sıfırdan büyük bir değer girin")}));
    kredi->Edit3->clear();
    // Typing "a25" keeps only "25", so letters never reach the amount box.
    QTest::keyClicks(kredi->Edit3, QStringLiteral("a25"));
    EXPECT_EQ(kredi->Edit3->text(), QStringLiteral("25"));
    kredi->btnKrediKullan->click();
    EXPECT_EQ(server.waitForLine(QByteArray(":912")), satir(QStringLiteral(":912 1") + F + QStringLiteral("25")));

    h.dialogs.asked.clear();
    kredi->RadioButton4->click();
    EXPECT_EQ(kredi->lblceviri->text(), QStringLiteral("Kayan Mesaj :"));
    EXPECT_TRUE(kredi->BitBtn1->isVisibleTo(kredi));
    // For the scrolling message, 50 characters gives one warning and 51 turns the box red. 200
    // characters are cut to 150 with a second warning.
    kredi->Edit3->setText(QString(50, QLatin1Char('a')));
    EXPECT_EQ(h.dialogs.asked.size(), 1);
    EXPECT_TRUE(h.dialogs.asked[0].startsWith(QStringLiteral("50 karaktere ulaştınız")));
    kredi->Edit3->setText(QString(51, QLatin1Char('a')));
    EXPECT_TRUE(kredi->Edit3->styleSheet().contains(QStringLiteral("#FF4040")));
    kredi->Edit3->setText(QString(200, QLatin1Char('a')));
    EXPECT_EQ(kredi->Edit3->text().size(), 150);
    EXPECT_TRUE(h.dialogs.asked.last().startsWith(QStringLiteral("150 karaktere ulaştınız")));

    // The offline message asks for the nick first; cancelling goes back to points.
    h.dialogs.modalActions = {[](QDialog *d) {
        static_cast<Tfrminputbox *>(d)->Button2->click();
        return d->result();
    }};
    kredi->RadioButton5->click();
    EXPECT_EQ(h.dialogs.asked.last(), QStringLiteral("Üye nicki girmediniz"));
    EXPECT_TRUE(kredi->RadioButton1->isChecked());

    // This time the input box is given the nick "veli" and accepted. An empty message is refused,
    // then the text goes out after the nick as a third field.
    h.dialogs.modalActions = {[](QDialog *d) {
        auto *box = static_cast<Tfrminputbox *>(d);
        box->Edit1->setText(QStringLiteral("veli"));
        box->Button1->click();
        return d->result();
    }};
    kredi->RadioButton5->click();
    EXPECT_EQ(kredi->lblceviri->text(), QStringLiteral("Offline Mesaj :"));
    kredi->btnKrediKullan->click();
    EXPECT_EQ(h.dialogs.asked.last(), QStringLiteral("Mesajınızı girin"));
    server.clearLines();
    kredi->Edit3->setText(QStringLiteral("nasılsın"));
    kredi->btnKrediKullan->click();
    EXPECT_EQ(server.waitForLine(QByteArray(":912")),
              satir(QStringLiteral(":912 5") + F + QStringLiteral("veli") + F + QStringLiteral("nasılsın")));
}
