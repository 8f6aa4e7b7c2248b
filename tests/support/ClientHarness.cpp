/*
 * Builds the client's window set on services the harness owns (dialogs, browser, sounds, stream
 * player, web client and a password store in a temporary directory) and drives the login form as a
 * user would. connectTo and login pair the form with a FakeRoomServer and play the server's side
 * of the login handshake line by line, while the loader variants point the configuration at a web
 * base and wait for its room list. Program end is counted instead of ending the program.
 */
#include "ClientHarness.h"

#include "lobby/Tfrmsalon.h"
#include "login/Tfrmgiris.h"
#include "protocol/ClientSocket.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

ClientHarness::ClientHarness(YayinOynatici *stream)
{
    // The key file lives in the harness's temporary directory, so each harness has its own store.
    passwords = std::make_unique<PasswordStore>(dir.filePath(QStringLiteral("anahtar")), false);
    services.dialogs = &dialogs;
    services.browser = &browser;
    services.sounds = &sounds;
    services.yayin = stream ? stream : &yayin;
    services.web = &webClient;
    services.passwords = passwords.get();
    services.settingsFile = dir.filePath(QStringLiteral("Gedikhan.conf"));
    services.config.webBase = web.base();
    services.config.webTimeoutMs = 3000;
    webClient.setDefaultTimeoutMs(3000);
    w = Pencereleri_Olustur(services);
    // Replacing the end handler lets tests count program ends without the test process quitting.
    w->Programi_Bitir = [this] { ++programEnds; };
}

ClientHarness::~ClientHarness()
{
    // The window set is released explicitly, so it goes before any member destructor runs.
    w.reset();
}

QString ClientHarness::roomLine(int number, const QString &name, const FakeLineServer &server, int present,
                                int capacity)
{
    const QString sep = QStringLiteral("{}");
    return QString::number(number) + sep + name + sep + server.host() + sep + QString::number(server.port()) + sep
           + QString::number(present) + sep + QString::number(capacity);
}

void ClientHarness::addRoom(int number, const QString &name, const FakeLineServer &server)
{
    w->frmgiris->Salon_Satiri_Kaydet(roomLine(number, name, server));
}

bool ClientHarness::connectTo(FakeRoomServer &server, int roomNumber)
{
    addRoom(roomNumber, QStringLiteral("Sohbet"), server);
    // Only empty fields are filled, so the nick and password set by login are kept.
    if (w->frmgiris->Edit1->text().isEmpty())
        w->frmgiris->Edit1->setText(QStringLiteral("ali"));
    if (w->frmgiris->Edit2->text().isEmpty())
        w->frmgiris->Edit2->setText(QStringLiteral("gizli"));
    w->frmgiris->Set_Selected_Room(roomNumber);
    w->frmgiris->CheckBox2->setChecked(true);
    w->frmgiris->Button1Click();
    // Connecting counts as done once the fake server receives a line starting ":000 -".
    return !server.waitForLine(":000 -").isEmpty();
}

bool ClientHarness::login(FakeRoomServer &server, int roomNumber, const QString &nick, const QString &password)
{
    w->frmgiris->Edit1->setText(nick);
    w->frmgiris->Edit2->setText(password);
    if (!connectTo(server, roomNumber))
        return false;
    // The server's side of the handshake: it sends ":010 123", waits for the client's ":010 "
    // reply, sends ":012", and login succeeds once the lobby window is visible within 5 seconds.
    server.sendLine(QStringLiteral(":010 123"));
    if (server.waitForLine(":010 ").isEmpty())
        return false;
    server.sendLine(QStringLiteral(":012"));
    return QTest::qWaitFor([this] { return w->frmsalon->isVisible(); }, 5000);
}

bool ClientHarness::logInThroughLoader(const QUrl &webBase, const QString &nick, const QString &password,
                                       bool remember, int room)
{
    return pressLogInThroughLoader(webBase, nick, password, remember, room)
           && QTest::qWaitFor([&] { return w->frmsalon->isVisible(); }, 10000);
}

bool ClientHarness::pressLogInThroughLoader(const QUrl &webBase, const QString &nick, const QString &password,
                                            bool remember, int room)
{
    services.config.webBase = webBase;
    Tfrmgiris *giris = w->frmgiris;
    giris->show();
    // Waits for room 1 to appear in the form's room list, which comes from the web base set above;
    // false after 10 seconds.
    if (!QTest::qWaitFor([&] { return !giris->salon_listesi.value(1).isEmpty(); }, 10000))
        return false;
    giris->Edit1->setText(nick);
    giris->Edit2->setText(password);
    giris->Set_Selected_Room(room);
    // Remember only ever checks the box; when it is false an already checked box stays checked.
    if (remember)
        giris->CheckBox2->setChecked(true);
    // Returns right after pressing the button, without waiting for the lobby, so a test can look
    // at what happens in between.
    giris->Button1Click();
    return true;
}
