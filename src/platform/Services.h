// The seams handed to every window at construction: the outside world as the windows see it.
#pragma once

#include "platform/Config.h"

#include <QString>

class Dialogs;
class Sounds;
class SystemBrowser;
class WebClient;
class PasswordStore;
class YayinOynatici;

struct Services {
    Dialogs *dialogs = nullptr;
    Sounds *sounds = nullptr;
    SystemBrowser *browser = nullptr;
    WebClient *web = nullptr;
    PasswordStore *passwords = nullptr;
    YayinOynatici *yayin = nullptr;   // the room radio's stream player; none: the radio stays silent
    QString settingsFile;   // the INI file of the remembered values and settings
    Config config;
};
