// The Gedikhan client: creates the long-lived windows and runs the event loop.
#include "login/Pencereler.h"
#include "login/Tfrmgiris.h"
#include "platform/Config.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/PasswordStore.h"
#include "platform/Paths.h"
#include "platform/RadyoCalar.h"
#include "platform/QtSounds.h"
#include "platform/Services.h"
#include "platform/Simgeler.h"
#include "platform/SystemBrowser.h"
#include "platform/WebClient.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Gedikhan"));
    QApplication::setApplicationName(QStringLiteral("Gedikhan"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gedikhan"));
    // The event loop keeps running when every window is closed or hidden, so the program ends only
    // on an explicit quit.
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::Yerlestir();
    QApplication::setWindowIcon(Simgeler::programSimgesi());

    // The services are locals of main, and Services holds pointers to them; because they are
    // declared before pencereler, they are destroyed after it.
    Services services;
    services.settingsFile = Paths::settingsFile();
    services.config = Config::load(services.settingsFile);
    QtDialogs dialogs;
    DesktopBrowser browser;
    QtSounds sounds;
    WebClient web;
    // The timeout comes from the config loaded just above, so the load must come first.
    web.setDefaultTimeoutMs(services.config.webTimeoutMs);
    // The second argument is true unless GEDIKHAN_NO_KEYRING is set to a non-empty value.
    PasswordStore passwords(Paths::data() + QStringLiteral("/anahtar"), qEnvironmentVariableIsEmpty("GEDIKHAN_NO_KEYRING"));
    services.dialogs = &dialogs;
    services.browser = &browser;
    services.sounds = &sounds;
    services.web = &web;
    services.passwords = &passwords;
    QtYayinOynatici yayin;
    services.yayin = &yayin;

    const auto pencereler = Pencereleri_Olustur(services);
    // Only the login window is shown at start.
    pencereler->frmgiris->show();
    return QApplication::exec();
}
