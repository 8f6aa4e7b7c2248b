// Table chat and the table settings against the real local service: a member opens an Okey table
// from "Yeni Masa" and both members see it in the table list; the two chat at the table; a room
// administrator forbids Okey in "Salon Oyun Ayarları", after which the dialog refuses it before
// sending and the service refuses the raw request.
#include "ClientHarness.h"
#include "LocalService.h"
#include "Passwords.h"
#include "Storage.h"
#include "lobby/Tfrmsalon.h"
#include "lobby/YonetimMenusu.h"
#include "platform/HtmlView.h"
#include "protocol/Wire.h"
#include "table/Tfrmmasaac.h"
#include "table/Tfrmoyunayarlari.h"
#include "table/Tfrmoyunmasasi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

class MasaSohbetUcUca : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(local.start()) << local.error.toStdString(); }

    void add(const QString &nick, int level) { ASSERT_NE(local.addMember(nick, level), 0); }
    bool logIn(ClientHarness &client, const QString &nick)
    {
        return client.logInThroughLoader(QUrl(local.webBase()), nick, QStringLiteral("parola1"));
    }
    static bool chatShows(HtmlView *view, const QString &text)
    {
        return QTest::qWaitFor([&] { return view->plainText().contains(text); }, 5000);
    }
    // "Yeni Masa" with the game button of this kind, then "Tamam"; the dialog's title afterwards.
    static QString newTable(ClientHarness &client, int kind)
    {
        QString title;
        client.dialogs.modalActions.append([&](QDialog *d) {
            auto *ayar = qobject_cast<Tfrmmasaac *>(d);
            ayar->rdoyun[std::size_t(kind)]->click();
            ayar->btntamam->click();
            title = ayar->windowTitle();
            if (ayar->isVisible())
                ayar->btniptal->click();
            return ayar->result();
        });
        client.w->frmsalon->btnyenimasa->click();
        return title;
    }

    LocalService local{0, 1};
};

TEST_F(MasaSohbetUcUca, NewOkeyTableChatAndTheRoomsForbiddenGame)
{
    add(QStringLiteral("kurucu"), 5);
    ClientHarness a, b, yonetici;
    ASSERT_TRUE(logIn(a, QStringLiteral("masaci")));
    ASSERT_TRUE(logIn(b, QStringLiteral("konuk")));
    Tfrmsalon *salonA = a.w->frmsalon;
    Tfrmsalon *salonB = b.w->frmsalon;

    // "Yeni Masa": an Okey table; both table lists hold it.
    EXPECT_EQ(newTable(a, 2), QStringLiteral("Masa Ayarları"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !salonA->frmoyuncu.isNull(); }, 5000));
    const int masano = salonA->GlobalBilgiler.oyuncu_masano;
    ASSERT_GE(masano, 1);
    for (Tfrmsalon *s : {salonA, salonB})
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return s->glb_masa_ayarlari[std::size_t(masano)].startsWith(QStringLiteral("Yeni Masa") + F + QStringLiteral("2") + F); },
            5000))
            << s->glb_masa_ayarlari[std::size_t(masano)].toStdString();
    EXPECT_EQ(local.room().tables().at(masano).kind, 2);

    // The second member watches and the two chat at the table.
    salonB->Veri_Gonder(QStringLiteral(":121 ") + QString::number(masano));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !salonB->frmizleyici.isNull(); }, 5000));
    Tfrmoyunmasasi *masaA = salonA->frmoyuncu;
    Tfrmoyunmasasi *masaB = salonB->frmizleyici;
    masaA->Edit1->setText(QStringLiteral("hoş geldin :)"));
    QTest::keyClick(masaA->Edit1, Qt::Key_Return);
    EXPECT_TRUE(chatShows(masaB->chatbrowser, QStringLiteral("masaci: hoş geldin")));
    EXPECT_TRUE(chatShows(masaA->chatbrowser, QStringLiteral("masaci: hoş geldin")));
    EXPECT_TRUE(masaB->chatbrowser->bodyHtml().contains(QStringLiteral("2.ico")));   // the smiley's picture
    masaB->Edit1->setText(QStringLiteral("teşekkürler"));
    QTest::keyClick(masaB->Edit1, Qt::Key_Return);
    EXPECT_TRUE(chatShows(masaA->chatbrowser, QStringLiteral("konuk: teşekkürler")));

    // The administrator forbids Okey in "Salon Oyun Ayarları".
    ASSERT_TRUE(logIn(yonetici, QStringLiteral("kurucu")));
    Tfrmsalon *salonY = yonetici.w->frmsalon;
    ASSERT_TRUE(QTest::qWaitFor([&] { return salonY->g_salon_oyun_ayar.split(R).size() == 30; }, 5000));
    yonetici.dialogs.modalActions.append([](QDialog *d) {
        auto *ayar = qobject_cast<Tfrmoyunayarlari *>(d);
        EXPECT_TRUE(ayar->chkoyun[2]->isEnabled());
        ayar->chkoyun[2]->setChecked(false);
        ayar->btntamam->click();
        return ayar->result();
    });
    const QString menu = QStringLiteral("pop_admin_") + Menu_Adi(QStringLiteral("Salon İşlemleri")) + QLatin1Char('_')
                         + Menu_Adi(QStringLiteral("Salon Ayarlarını Değiştir"));
    ASSERT_TRUE(salonY->yonetimMenusu.oge(menu));
    salonY->yonetimMenusu.oge(menu)->trigger();
    EXPECT_EQ(yonetici.dialogs.modals, QStringList{QStringLiteral("frmoyunayarlari")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return salonB->g_salon_oyun_ayar.split(R).value(9) == QLatin1String("0"); }, 5000));

    // Refused by the dialog before anything is sent ...
    const std::size_t masalar = local.room().tables().size();
    EXPECT_EQ(newTable(b, 2), QStringLiteral("Okey oyunu iptal edilmiştir.."));
    // ... and, sent raw, refused by the service with the same text.
    salonB->Veri_Gonder(QStringLiteral(":110 Okey") + F + QStringLiteral("2") + F + QStringLiteral("1") + F
                        + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("0") + F
                        + QStringLiteral("1") + F + QStringLiteral("1") + F + QStringLiteral("0") + F
                        + QStringLiteral("0") + F + QStringLiteral("1"));
    EXPECT_TRUE(chatShows(salonB->chatbrowser, QStringLiteral("Okey oyunu iptal edilmiştir..")));
    EXPECT_EQ(local.room().tables().size(), masalar);
    EXPECT_TRUE(salonB->frmoyuncu.isNull());
}

} // namespace
