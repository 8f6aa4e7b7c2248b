// The seams handed to every window at construction: the outside world as the windows see it.
#pragma once

#include "platform/Config.h"

#include <QString>

class Dialogs;
class Sounds;
class SystemBrowser;
class WebClient;
class PasswordStore;

struct Services {
    Dialogs *dialogs = nullptr;
    Sounds *sounds = nullptr;
    SystemBrowser *browser = nullptr;
    WebClient *web = nullptr;
    PasswordStore *passwords = nullptr;
    QString settingsFile;   // the INI file of the remembered values and settings
    Config config;
};
