// The browser window: the table record page is posted for with the member's login, and "Kayıt"
// saves the page on the desktop.
#include "ClientHarness.h"
#include "lobby/Tfrmsalon.h"
#include "login/Tfrmgiris.h"
#include "platform/Paths.h"
#include "platform/WebPage.h"
#include "settings/Tfrmbrowser.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The login name and password typed at login are posted with the record key, form-encoded in
// Windows-1254, and the loaded page is then saved as a file.
TEST(Tarayici, TableRecordIsPostedWithEncodedValuesAndSavedOnTheDesktop)
{
    ClientHarness h;
    h.web.set("/oyun/yonetim/00masalog.asp", QByteArray("<html><body><b>Masa 7 kaydı</b></body></html>"));
    // The "&" and "=" characters and the space make sure the values are encoded, not pasted into
    // the body.
    h.w->frmgiris->Edit1->setText(QStringLiteral("Ayşe&x"));
    h.w->frmgiris->Edit2->setText(QStringLiteral("a=b c"));
    h.w->frmsalon->GlobalBilgiler.salon_no = 12;

    auto *browser = new Tfrmbrowser(*h.w);
    QSignalSpy loaded(browser->WebBrowser1, &WebPage::DocumentComplete);
    browser->Kayit_Goster(QStringLiteral("12-7"));
    EXPECT_TRUE(browser->btnKayit->isVisibleTo(browser));
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_TRUE(loaded.first().first().toBool());

    const auto posts = h.web.requestsFor("/oyun/yonetim/00masalog.asp");
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts.first().method, "POST");
    EXPECT_EQ(posts.first().headers.value("content-type"), "application/x-www-form-urlencoded");
    // "ş" becomes %FE, its single Windows-1254 byte, while "&", "=" and the space turn into %26,
    // %3D and %20.
    EXPECT_EQ(posts.first().body, "uname=Ay%FEe%26x&passwd=a%3Db%20c&islem=12-7");

    browser->btnKayit->click();
    // The file is named after room 12, table 7 and today's date in dd.MM.yyyy form.
    const QString name = QStringLiteral("Salon12 - Masa7-") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
                         + QStringLiteral(".html");
    QFile saved(QDir(Paths::desktop()).filePath(name));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray content = saved.readAll();
    // The page's "ı" is saved as the single Windows-1254 byte 0xFD.
    EXPECT_TRUE(content.contains("<b>Masa 7 kayd\xFD</b>")) << content.toStdString();
    delete browser;
}
