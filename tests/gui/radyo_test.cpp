// The room radio on a machine where Qt Multimedia cannot play: the client stays up and says so.
#include "SalonTestu.h"

#include "lobby/Tfrmsalon.h"
#include "platform/HtmlView.h"
#include "platform/RadyoCalar.h"
#include "settings/Tfrmayarlar.h"

#include <QCheckBox>
#include <QTemporaryDir>

namespace {

const QChar F = wire::kAlanAyraci;

// GStreamer with no plugins at all, for this process and the programs it starts.
class BosGStreamer {
public:
    BosGStreamer()
    {
        for (const char *ad : kAdlar)
            eski_.append(qgetenv(ad));
        const QByteArray bos = dir_.filePath(QStringLiteral("eklenti-yok")).toLocal8Bit();
        qputenv("GST_PLUGIN_SYSTEM_PATH", bos);
        qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", bos);
        qputenv("GST_PLUGIN_PATH", bos);
        qputenv("GST_PLUGIN_PATH_1_0", bos);
        qputenv("GST_REGISTRY", dir_.filePath(QStringLiteral("kayit.bin")).toLocal8Bit());
        qputenv("GST_REGISTRY_1_0", dir_.filePath(QStringLiteral("kayit.bin")).toLocal8Bit());
    }
    ~BosGStreamer()
    {
        for (int i = 0; i < int(std::size(kAdlar)); ++i) {
            if (eski_[i].isNull())
                qunsetenv(kAdlar[i]);
            else
                qputenv(kAdlar[i], eski_[i]);
        }
    }

private:
    static constexpr const char *kAdlar[] = {"GST_PLUGIN_SYSTEM_PATH", "GST_PLUGIN_SYSTEM_PATH_1_0", "GST_PLUGIN_PATH",
                                             "GST_PLUGIN_PATH_1_0",    "GST_REGISTRY",               "GST_REGISTRY_1_0"};
    QTemporaryDir dir_;
    QList<QByteArray> eski_;
};

const QString kCalinamiyor = QStringLiteral("Radyo çalınamıyor");

TEST(RadyoMedyasiz, RoomLoginWithARadioAndNoMediaBackendLeavesTheClientUp)
{
    BosGStreamer gst;
    QtYayinOynatici yayin(QStringLiteral(GEDIKHAN_MEDYA_PROGRAMI));
    ClientHarness h(&yayin);
    FakeRoomServer server;
    Tfrmsalon *salon = h.w->frmsalon;
    salon->radyo_url_list[0] = QStringLiteral("http://127.0.0.1:9/yayin.wav");
    h.w->frmayarlar->chkradyocal->setChecked(true);
    ASSERT_TRUE(h.login(server));

    // The room sends its radio on login; with "Açılışta radyoyu çal" on it starts at once, and the
    // button and the room's play command try again.
    server.sendLine(QStringLiteral(":900 105") + F + QStringLiteral("http://127.0.0.1:9/yayin.wav"));
    server.sendLine(QStringLiteral(":900 106") + F + QStringLiteral("-"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon->chatbrowser->plainText().contains(kCalinamiyor); }, 15000));
    salon->btnradyocalClick();

    // Alive: the window is up and the next chat line still arrives; the notice was given once.
    server.sendLine(QStringLiteral(":140 veli") + F + QStringLiteral("0") + F + F + QStringLiteral("1") + F
                    + QStringLiteral("0") + F + QStringLiteral("hala buradayim"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon->chatbrowser->plainText().contains(QStringLiteral("hala buradayim")); }, 5000));
    EXPECT_TRUE(salon->isVisible());
    EXPECT_EQ(salon->chatbrowser->plainText().count(kCalinamiyor), 1);
    EXPECT_FALSE(salon->WebBrowser2->Caliyor());
}

// A player error (a stream that cannot be read) gives the same notice, once per station.
TEST_F(SalonTestu, StreamErrorsGiveOneNoticePerStation)
{
    salon->WebBrowser2->Navigate(QStringLiteral("http://127.0.0.1:9/bir"));
    ASSERT_EQ(h.yayin.played.size(), 1);
    h.yayin.calinamadi();
    h.yayin.calinamadi();
    EXPECT_EQ(salon->chatbrowser->plainText().count(kCalinamiyor), 1);
    EXPECT_FALSE(salon->WebBrowser2->Caliyor());
    salon->WebBrowser2->Navigate(QStringLiteral("http://127.0.0.1:9/iki"));
    h.yayin.calinamadi();
    EXPECT_EQ(salon->chatbrowser->plainText().count(kCalinamiyor), 2);
}

} // namespace
