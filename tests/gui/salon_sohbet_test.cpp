// The room chat against a fake room server: received lines through the dispatcher, sending,
// the chat tools, saving; and the sounds and the nudge of the room window.
#include "SalonTestu.h"
#include "Resim.h"

#include "Pikseller.h"

#include "platform/ClickLabel.h"
#include "platform/HtmlView.h"
#include "platform/artwork/Artwork.h"
#include "rules/SohbetMetni.h"
#include "settings/Tfrmayarlar.h"
#include "settings/Tfrmiconlist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMoveEvent>
#include <QPushButton>
#include <QTextCodec>
#include <QToolButton>

namespace {

const QChar F = wire::kAlanAyraci;

// Builds a room line: the code, a space, the nick, then `F` before each of nick colour, an empty
// field, icon, text colour and text. Example: ("ali", "255", "3", "0", "selam") gives ":140 ali",
// F, "255", F, F, "3", F, "0", F, "selam". `kod` lets ":141" notices reuse the same layout.
QString satir140(const QString &nick, const QString &nickRengi, const QString &ikon, const QString &renk,
                 const QString &metin, const QString &kod = QStringLiteral(":140"))
{
    return kod + QLatin1Char(' ') + nick + F + nickRengi + F + F + ikon + F + renk + F + metin;
}

class SalonSohbet : public SalonTestu {
protected:
    QString sohbet() { return salon->chatbrowser->plainText(); }
    // Presses and releases Enter in Edit1 as a person does.
    void enter()
    {
        // Press and release are sent separately because the release has its own effect: it is what
        // empties a blank input.
        QTest::keyPress(salon->Edit1, Qt::Key_Return);
        QTest::keyRelease(salon->Edit1, Qt::Key_Return);
    }
    // Lines of the client that start with ":140 ", after a marker line went through.
    QList<QByteArray> gidenler()
    {
        // The marker goes through first, so every line the client wrote before handling it is
        // already in `server.lines()`.
        gonder(QStringLiteral(":900 126") + F + QStringLiteral("ara"));
        QList<QByteArray> out;
        for (const QByteArray &line : server.lines())
            if (line.startsWith(":140 "))
                out.append(line);
        return out;
    }
    // This is the folder that saved chats are written to.
    QString masaustu() { return Tfrmsalon::Genel_MasaUstu_Path(); }
};

TEST_F(SalonSohbet, ARoomLineShowsIconNickInItsColourAndPictures)
{
    // The fake web serves icon 3, so the icon URL in the line can be fetched.
    h.web.set("/yicon/3.gif", FakeWeb::Response{200, Artwork::uyeIkonuPng(3), "image/png", 0});
    gonder(satir140(QStringLiteral("ali"), QStringLiteral("255"), QStringLiteral("3"), QStringLiteral("0"),
                    QStringLiteral("selam /002")));
    // Nick colour "255" is drawn as FF0000. The "/002" in the text becomes an image of 2.ico from
    // the local chat icon folder, and the member icon is loaded from the web base "yicon/3.gif".
    const QString body = salon->chatbrowser->bodyHtml();
    const QString ikon = h.web.base().toString() + QStringLiteral("yicon/3.gif");
    const QString resim = QUrl::fromLocalFile(salon->Sohbet_Ikon_Klasoru() + QStringLiteral("/2.ico")).toString();
    EXPECT_TRUE(body.endsWith(QStringLiteral("<strong><img src=\"") + ikon
                              + QStringLiteral("\"><font style=\"font-size: 75%; font-family: Tahoma;\" face=tahoma "
                                               "color=#\"FF0000\">ali: </font></strong>"
                                               "<strong><font style=\"font-size: 75%; font-family: Tahoma;\" "
                                               "color=\"#000000\">selam <img src=\"")
                              + resim + QStringLiteral("\"></font><br></strong>")))
        << body.toStdString();
    // The plain text drops the images, so "selam /002" reads "selam ".
    EXPECT_TRUE(sohbet().endsWith(QStringLiteral("\nali: selam ")));
    EXPECT_TRUE(QFile::exists(salon->Sohbet_Ikon_Klasoru() + QStringLiteral("/2.ico")));
    ASSERT_TRUE(h.web.waitForRequest("/yicon/3.gif"));
    EXPECT_TRUE(salon->chatbrowser->isAtEnd());

    // The nick is drawn red.
    salon->show();
    // Painting is asynchronous, so the grab is retried for up to 3 s until more than 20 red pixels
    // (the nick) appear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pikseller(salon->chatbrowser->grab().toImage(), Qt::red) > 20; }, 3000));
}

TEST_F(SalonSohbet, NoticesHideOnTheSettingNicksAndTextsAreEscapedShortLinesEndTheBatch)
{
    // A ":141" notice with an empty nick shows only its text, with no nick and no ": " before it.
    gonder(satir140(QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("16711680"),
                    QStringLiteral("veli salona girdi"), QStringLiteral(":141")));
    EXPECT_TRUE(sohbet().endsWith(QStringLiteral("\nveli salona girdi")));
    EXPECT_FALSE(salon->chatbrowser->bodyHtml().contains(QStringLiteral("\">: <")));

    // With `chkbaglanangizle` ticked, notices are dropped; the room line after it still shows.
    h.w->frmayarlar->chkbaglanangizle->setChecked(true);
    gonder(satir140(QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                    QStringLiteral("ayşe salondan çıktı"), QStringLiteral(":141")));
    EXPECT_FALSE(sohbet().contains(QStringLiteral("ayşe")));
    // Room lines still show.
    gonder(satir140(QStringLiteral("<b>x\"</b>"), QStringLiteral("1"), QStringLiteral("9\"><script>"),
                    QStringLiteral("7"), QStringLiteral("a<i>&b")));
    const QString body = salon->chatbrowser->bodyHtml();
    EXPECT_TRUE(body.contains(QStringLiteral("&lt;b&gt;x&quot;&lt;/b&gt;: ")));
    EXPECT_TRUE(body.contains(QStringLiteral("a&lt;i&gt;&amp;b")));
    EXPECT_FALSE(body.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(body.contains(QStringLiteral("yicon/9%22%3E%3Cscript%3E.gif")));
    // A colour outside the palette leaves an empty colour; the line is still there.
    EXPECT_TRUE(body.contains(QStringLiteral("color=#\"\">")));
    EXPECT_TRUE(sohbet().endsWith(QStringLiteral("<b>x\"</b>: a<i>&b")));

    // Five fields: nothing of that line, nor of the rest of its batch.
    const int satirlar = salon->chatbrowser->rowCount();
    // One raw chunk holds two lines. The first has only five fields (no text) and the second is a
    // normal line; the whole chunk is dropped.
    server.sendRaw(wire::encode(QStringLiteral(":140 ali") + F + QStringLiteral("255") + F + F + QStringLiteral("3") + F
                                + QStringLiteral("0\n")
                                + satir140(QStringLiteral("veli"), QStringLiteral("255"), QStringLiteral("3"),
                                           QStringLiteral("0"), QStringLiteral("kayıp"))
                                + QStringLiteral("\n")));
    // A marker that shares the bad batch is lost with it: it goes out again until one arrives.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The marker is resent every 50 ms, for up to 5 s, until `g_salon_oyun_ayar` becomes
            // "sonra", so a copy that shared the dropped chunk does not stall the test.
            server.sendLine(QStringLiteral(":900 126") + F + QStringLiteral("sonra"));
            return QTest::qWaitFor([&] { return salon->g_salon_oyun_ayar == QStringLiteral("sonra"); }, 50);
        },
        5000));
    EXPECT_EQ(salon->chatbrowser->rowCount(), satirlar);
    EXPECT_FALSE(sohbet().contains(QStringLiteral("kayıp")));
}

TEST_F(SalonSohbet, EnterSendsTheCleanedLineAtMostOneASecond)
{
    // Nothing in the first second.
    salon->g_konusmaaktif = false;
    salon->Edit1->setText(QStringLiteral("erken"));
    enter();
    EXPECT_EQ(salon->Edit1->text(), QStringLiteral("erken"));

    // Calling the timer slot directly stands for the second passing; it sets `g_konusmaaktif`
    // again, and sending clears it.
    salon->tmrlistplayerselectTimer();
    // The cleaning shortens the run of "e" and turns ":)" and ":(" into "/002" and "/005", as the
    // expected line further down shows.
    salon->Edit1->setText(QStringLiteral("heeeeeeeey :) :("));
    enter();
    EXPECT_TRUE(salon->Edit1->text().isEmpty());
    EXPECT_FALSE(salon->g_konusmaaktif);
    // A second line within the same second stays in the input.
    salon->Edit1->setText(QStringLiteral("ikinci"));
    enter();
    EXPECT_EQ(salon->Edit1->text(), QStringLiteral("ikinci"));

    salon->tmrlistplayerselectTimer();
    QString kelime;
    // A 45-letter word cycling through a–z goes out as pieces of 20, 20 and 5 letters joined by
    // spaces.
    for (int i = 0; i < 45; ++i)
        kelime += QChar(u'a' + i % 26);
    salon->Edit1->setText(kelime);
    enter();

    // A blank line is not sent, and the release empties it.
    salon->tmrlistplayerselectTimer();
    // Spaces only: the input is emptied, but `g_konusmaaktif` stays true because nothing was sent.
    salon->Edit1->setText(QStringLiteral("   "));
    enter();
    EXPECT_TRUE(salon->Edit1->text().isEmpty());
    EXPECT_TRUE(salon->g_konusmaaktif);

    const QList<QByteArray> giden = gidenler();
    // Only the two permitted sends went out; "erken", "ikinci" and the blank line did not.
    ASSERT_EQ(giden.size(), 2);
    EXPECT_EQ(giden[0], satir(QStringLiteral(":140 heeeeeey /002 /005")));
    EXPECT_EQ(giden[1], satir(QStringLiteral(":140 ") + kelime.left(20) + QLatin1Char(' ') + kelime.mid(20, 20)
                              + QLatin1Char(' ') + kelime.mid(40)));
    EXPECT_EQ(salon->Edit1->maxLength(), 255);
}

TEST_F(SalonSohbet, SavingWritesTheDesktopFileInTheCodePage)
{
    salon->GlobalBilgiler.salon_no = 12;
    gonder(satir140(QStringLiteral("ali"), QStringLiteral("255"), QStringLiteral("3"), QStringLiteral("0"),
                    QStringLiteral("şöyle böyle")));
    const QString html = salon->chatbrowser->bodyHtml();
    // With a fixed date, the name is the place plus "-05.03.2024.html" (dd.MM.yyyy).
    salon->Genel_Konusma_Kayit(html, QStringLiteral("Salon12 Genel Mesaj"), QDate(2024, 3, 5));
    QFile dosya(QDir(masaustu()).filePath(QStringLiteral("Salon12 Genel Mesaj-05.03.2024.html")));
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QByteArray icerik = dosya.readAll();
    // The file is the chat HTML plus a meta charset line, encoded with Windows-1254 rather than
    // UTF-8.
    EXPECT_EQ(icerik, QTextCodec::codecForName("Windows-1254")
                          ->fromUnicode(html + QStringLiteral("<meta charset=\"ISO-8859-9\" />\n")));
    // The codec's bytes appear in the file, not UTF-8.
    EXPECT_TRUE(icerik.contains("\xFE\xF6yle"));
    ASSERT_FALSE(h.dialogs.asked.isEmpty());
    EXPECT_EQ(h.dialogs.asked.last(), QStringLiteral("Salon12 Genel Mesaj-05.03.2024.html olarak masaüstüne kayıt alındı"));

    // The button saves today's file under the room's name; an existing file is replaced.
    salon->btnkaydet->click();
    salon->btnkaydet->click();
    const QString bugun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QFile buGun(QDir(masaustu()).filePath(QStringLiteral("Salon12 Genel Mesaj-") + bugun + QStringLiteral(".html")));
    ASSERT_TRUE(buGun.open(QIODevice::ReadOnly));
    EXPECT_EQ(buGun.size(), icerik.size());
}

TEST_F(SalonSohbet, AHostilePlaceNameCannotLeaveTheDesktop)
{
    const QString masaustuKlasoru = QDir(masaustu()).canonicalPath();
    const QDir ust(QDir(masaustu()).filePath(QStringLiteral("..")));
    // The files of the desktop's parent folder are recorded so the test can show afterwards that
    // no save landed there.
    const QStringList oncekiler = ust.entryList(QDir::Files);
    // The places try "..", backslashes, an absolute path and control characters.
    for (const QString &yer : {QStringLiteral("../../kaçak"), QStringLiteral("Salon1 - Masa..\\..\\x/.."),
                               QStringLiteral("/etc/passwd"), QStringLiteral("\x01\x1f../")}) {
        h.dialogs.asked.clear();
        salon->Genel_Konusma_Kayit(QStringLiteral("<b>x</b>"), yer, QDate(2024, 3, 5));
        ASSERT_EQ(h.dialogs.asked.size(), 1);
        // The written name is the part of the message before " olarak".
        const QString ad = h.dialogs.asked.first().section(QStringLiteral(" olarak"), 0, 0);
        EXPECT_FALSE(ad.contains(QLatin1Char('/')) || ad.contains(QLatin1Char('\\')) || ad.contains(QStringLiteral("..")))
            << ad.toStdString();
        const QFileInfo yazilan(QDir(masaustu()).filePath(ad));
        EXPECT_TRUE(yazilan.exists()) << ad.toStdString();
        // The written file's canonical folder must be the desktop itself, not a folder below or
        // above it.
        EXPECT_EQ(yazilan.canonicalPath(), masaustuKlasoru);
    }
    EXPECT_EQ(ust.entryList(QDir::Files), oncekiler);
}

TEST_F(SalonSohbet, ChatToolsClearEnlargeCopyAndSelect)
{
    // The window is shown so that mouse events, selection and the context menu work on real
    // geometry.
    salon->show();
    for (int i = 0; i < 3; ++i)
        gonder(satir140(QStringLiteral("ali"), QStringLiteral("255"), QStringLiteral("3"), QStringLiteral("0"),
                        QStringLiteral("satır %1").arg(i)));

    // Copying everything and the selection.
    salon->TumunuKopyalaClick();
    EXPECT_EQ(QApplication::clipboard()->text(), sohbet());
    salon->chatbrowser->selectAll();
    salon->SeciliKismiKopyalaClick();
    EXPECT_EQ(QApplication::clipboard()->text(), sohbet());

    // Selecting with the mouse appends the selection and a space to the input; a click adds nothing.
    auto *liste = salon->chatbrowser->findChild<QAbstractItemView *>();
    QWidget *alan = liste->viewport();
    const int son = liste->model()->rowCount() - 1;
    const QRect r = liste->visualRect(liste->model()->index(son, 0));
    salon->Edit1->setText(QStringLiteral("bak:"));
    // A drag from 2 px inside the left edge to 2 px inside the right edge selects the row text. On
    // release it is appended to "bak:" with a space; a plain click afterwards adds nothing.
    QTest::mousePress(alan, Qt::LeftButton, {}, QPoint(r.left() + 2, r.center().y()));
    QTest::mouseMove(alan, QPoint(r.right() - 2, r.center().y()));
    QTest::mouseRelease(alan, Qt::LeftButton, {}, QPoint(r.right() - 2, r.center().y()));
    EXPECT_EQ(salon->Edit1->text(), QStringLiteral("bak:ali: satır 2 "));
    QTest::mouseClick(alan, Qt::LeftButton, {}, r.center());
    EXPECT_EQ(salon->Edit1->text(), QStringLiteral("bak:ali: satır 2 "));

    // The right button opens the copy menu.
    QTest::mouseClick(alan, Qt::RightButton, {}, r.center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return salon->PopupMenuRV->isVisible(); }, 2000));
    QStringList basliklar;
    for (QAction *a : salon->PopupMenuRV->actions())
        basliklar << a->text();
    EXPECT_EQ(basliklar, (QStringList{QStringLiteral("Tümünü Kopyala"), QStringLiteral("Seçili Kısmı Kopyala")}));
    salon->PopupMenuRV->hide();

    // Enlarging and back; the small buttons ride on the view's top edge.
    EXPECT_EQ(salon->btnbuyut->text(), QStringLiteral("¯"));
    // Enlarging moves the top from 458 to 70 and the height from 175 to 564; x and width stay the
    // same. The small buttons sit one pixel below the top edge, and the scrolling label sits on
    // it.
    salon->btnbuyut->click();
    EXPECT_EQ(salon->chatbrowser->geometry(), QRect(5, 70, 725, 564));
    EXPECT_EQ(salon->btnbuyut->text(), QStringLiteral("-"));
    EXPECT_EQ(salon->btnkaydet->y(), 71);
    EXPECT_EQ(salon->lbl_kayanyazi->y(), 70);
    salon->btnbuyut->click();
    EXPECT_EQ(salon->chatbrowser->geometry(), QRect(5, 458, 725, 175));
    EXPECT_EQ(salon->btnmsjtemizle->y(), 459);
    EXPECT_EQ(salon->lbl_kayanyazi->y(), 458);

    // Clearing leaves the banner and its rule.
    salon->btnmsjtemizle->click();
    // Clearing keeps the two rows of banner and rule.
    EXPECT_EQ(sohbet(), QStringLiteral("Gedikhan Oyun Sistemi\n"));
    EXPECT_EQ(salon->chatbrowser->rowCount(), 2);

    // The picture button opens the icon picker for the input.
    EXPECT_EQ(salon->BitBtn1->toolTip(), QStringLiteral("Mesajınıza eklemek için resim seçebilirsiniz"));
    salon->BitBtn1->click();
    EXPECT_TRUE(h.w->frmiconlist->isVisible());
    h.w->frmiconlist->hide();
}

TEST_F(SalonSohbet, TheChatPicturesAreWrittenForTheChat)
{
    // Pictures 0, 2, 180 and 360 all exist in the chat icon folder as 22×22 images.
    const QDir klasor(salon->Sohbet_Ikon_Klasoru());
    EXPECT_EQ(klasor.dirName(), QStringLiteral("~gm92kd"));
    for (int n : {0, 2, 180, 360}) {
        const QImage resim(klasor.filePath(QStringLiteral("%1.ico").arg(n)));
        EXPECT_EQ(resim.size(), QSize(22, 22)) << n;
    }
}

TEST_F(SalonSohbet, TextWidthCutsAtASpaceBetween480And520Pixels)
{
    // The test measures with Tahoma at 11 px, the same measure the expectations rely on.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    const QFontMetrics olcu(tahoma);
    // A text that fits returns its own length: "kısa" gives 4.
    EXPECT_EQ(salon->Sistem_Text_GetWidth(QStringLiteral("kısa")), 4);

    const QString kelimeler = QStringLiteral("bir iki üç dört beş altı yedi sekiz dokuz on ").repeated(6);
    // For the long text, the returned index is a space, and the width up to it lies above 480 and
    // at most 520.
    const int i = salon->Sistem_Text_GetWidth(kelimeler);
    const int w = olcu.horizontalAdvance(kelimeler.left(i));
    EXPECT_GT(w, 480);
    EXPECT_LE(w, 520);
    EXPECT_EQ(kelimeler[i], QLatin1Char(' '));

    const QString tek(300, QLatin1Char('m'));
    // With no space at all, the cut is the first length wider than 520: `left(j)` is over 520 and
    // `left(j - 1)` is not.
    const int j = salon->Sistem_Text_GetWidth(tek);
    EXPECT_GT(olcu.horizontalAdvance(tek.left(j)), 520);
    EXPECT_LE(olcu.horizontalAdvance(tek.left(j - 1)), 520);
}

TEST_F(SalonSohbet, SoundsPlayByNameUnlessSilenced)
{
    // Names are played in lower case ("Tas" plays "tas"), the unknown "yok" plays nothing, and
    // ticking `chkekstrases` silences "basla".
    salon->Oyun_Sesleri(QStringLiteral("Tas"));
    salon->Oyun_Sesleri(QStringLiteral("yok"));
    salon->Oyun_Sesleri(QStringLiteral("masagir"));
    EXPECT_EQ(h.sounds.played, (QStringList{QStringLiteral("tas"), QStringLiteral("masagir")}));
    h.w->frmayarlar->chkekstrases->setChecked(true);
    salon->Oyun_Sesleri(QStringLiteral("basla"));
    EXPECT_EQ(h.sounds.played.size(), 2);
}

// Records every place the window is moved to.
class Yerler : public QObject {
public:
    QList<QPoint> yerler;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returning false lets every move go through while its position is recorded.
        if (e->type() == QEvent::Move)
            yerler.append(static_cast<QMoveEvent *>(e)->pos());
        return false;
    }
};

TEST_F(SalonSohbet, TheNudgeShakesInNineStepsAndReturnsSilencedByTheSetting)
{
    // A widget inside a window reports every move at once; a window of its own is checked below.
    QWidget ana;
    ana.resize(600, 500);
    QWidget pencere(&ana);
    pencere.setGeometry(200, 150, 300, 200);
    ana.show();
    const QPoint yer = pencere.pos();
    Yerler kayit;
    pencere.installEventFilter(&kayit);
    h.w->frmayarlar->chkekstrases->setChecked(true);
    // With `chkekstrases` ticked no sound plays. Three rounds each add nine offsets cumulatively
    // from the start point: the first two steps reach +(0,5) and then +(-7,-2). Each later round,
    // and the end, returns to the start.
    salon->Genel_NudgeWindow(&pencere, 3, true);
    EXPECT_TRUE(h.sounds.played.isEmpty());
    EXPECT_EQ(pencere.pos(), yer);

    const int a = 7;
    const QList<QPoint> adimlar = {{0, 5}, {-a, -a}, {5, 0}, {-a, a}, {0, -5}, {a, a}, {-5, 0}, {a, -a}, {0, 5}};
    QList<QPoint> beklenen;
    for (int tur = 0; tur < 3; ++tur) {
        QPoint p = yer;
        if (tur > 0)
            beklenen.append(yer);   // back to its place before every round
        for (const QPoint &adim : adimlar)
            beklenen.append(p += adim);
    }
    beklenen.append(yer);
    EXPECT_EQ(kayit.yerler, beklenen);

    // With the box unticked, "titresim" plays. A top-level window receives its moves through the
    // window system, so the test waits and then checks only that the window ended where it began.
    h.w->frmayarlar->chkekstrases->setChecked(false);
    ana.move(120, 90);
    QTest::qWait(20);
    const QPoint anaYer = ana.pos();
    salon->Genel_NudgeWindow(&ana, 1, true);
    EXPECT_EQ(h.sounds.played, QStringList{QStringLiteral("titresim")});
    QTest::qWait(20);
    EXPECT_EQ(ana.pos(), anaYer);
}

} // namespace

namespace {

// Forty lines of a busy room: members with their icons and colours, smileys, notices. Saved as
// sohbet.png when GEDIKHAN_SCREENSHOTS names a folder.
TEST_F(SalonSohbet, ALivelyChat)
{
    struct Uye {
        const char *nick;
        const char *renk;   // colour values of the palette
        int ikon;
    };
    const Uye uyeler[] = {{"Ayşe", "255", 2},      {"mehmet_55", "8421376", 1}, {"Zeynep", "8388736", 16},
                          {"kemal", "4620980", 3}, {"Deniz", "16711680", 5},    {"OkeyKralı", "8101979", 8}};
    const char *const sozler[] = {
        "selam millet :)",
        "okey oynayan var mı? 12 numaralı masa boş",
        "hadi gelin başlıyoruz :))",
        "bu akşam turnuva var mı?",
        "var, saat dokuzda /041",
        "ben de katılırım :)))",
        "geçen el çok şanssızdım :(",
        "olur öyle, bir dahakine :?",
        "çay kimden? /009",
        "benden olsun /010 /001",
    };
    // Icons 0 to 20 are all served, so any member icon the lines use can be fetched.
    for (int n = 0; n <= 20; ++n)
        h.web.set(QStringLiteral("/yicon/%1.gif").arg(n).toLatin1(),
                  FakeWeb::Response{200, Artwork::uyeIkonuPng(n), "image/png", 0});
    // Pattern 2 is drawn from "/backpic/back2.jpg", so the fake web serves that image.
    h.web.set("/backpic/back2.jpg", FakeWeb::Response{200, Artwork::arkaPlanJpg(2), "image/jpeg", 0});
    salon->resize(960, 690);
    salon->show();
    salon->GlobalBilgiler.zemin_desen = 2;
    salon->Salon_Zemin_Deseni_Ciz();
    salon->btnbuyut->click();

    int satirlar = 0;
    // Every iteration where i % 7 == 3 is a notice; the others cycle through the 6 members and the
    // 10 sayings until 40 lines have been sent.
    for (int i = 0; satirlar < 40; ++i) {
        if (i % 7 == 3) {
            const char *const giris[] = {"selin salona girdi", "burak salondan çıktı", "ece salona girdi"};
            gonder(satir140(QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("16711680"),
                            QString::fromUtf8(giris[(i / 7) % 3]), QStringLiteral(":141")));
        } else {
            const Uye &u = uyeler[i % 6];
            // Smileys in the sayings are converted the same way the client's own sending does.
            QString soz = Sistem_Simge_Duzeltme(QString::fromUtf8(sozler[i % 10]));
            gonder(satir140(QString::fromUtf8(u.nick), QLatin1String(u.renk), QString::number(u.ikon),
                            QStringLiteral("0"), soz));
        }
        ++satirlar;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.web.requestsFor("/backpic/back2.jpg").size() == 1; }, 3000));
    QTest::qWait(200);
    // Each member's icon is requested exactly once, even though every member speaks several times.
    for (const Uye &u : uyeler)
        EXPECT_EQ(h.web.requestsFor(QStringLiteral("/yicon/%1.gif").arg(u.ikon).toLatin1()).size(), 1) << u.ikon;
    // The chat holds the 2 banner rows plus the 40 lines.
    EXPECT_EQ(salon->chatbrowser->rowCount(), 2 + 40);
    EXPECT_TRUE(salon->chatbrowser->isAtEnd());
    resimKaydet(salon, "sohbet");
    resimKaydet(salon->chatbrowser, "sohbet_yakin");
}

} // namespace
