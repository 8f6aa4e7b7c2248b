// The whole client with its seams replaced: scripted dialogs, a recording browser, a web client
// aimed at a FakeWeb, a settings file of its own, and a program end that only counts.
#pragma once

#include "FakeServers.h"
#include "FakeWeb.h"
#include "Scripted.h"
#include "login/Pencereler.h"
#include "platform/PasswordStore.h"
#include "platform/Services.h"
#include "platform/WebClient.h"

#include <QTemporaryDir>
#include <memory>

struct ClientHarness {
    // stream: the radio's player instead of the recording one (for a real player under test).
    explicit ClientHarness(YayinOynatici *stream = nullptr);
    ~ClientHarness();

    // A room line of the room list for a fake room server.
    static QString roomLine(int number, const QString &name, const FakeLineServer &server, int present = 3,
                            int capacity = 100);
    // Puts a room line into the login window's list.
    void addRoom(int number, const QString &name, const FakeLineServer &server);
    // Selects the room, presses "Bağlan" and waits until the fake server has the greeting.
    bool connectTo(FakeRoomServer &server, int roomNumber = 1);
    // Runs the whole login against the fake server up to :012.
    bool login(FakeRoomServer &server, int roomNumber = 1, const QString &nick = QStringLiteral("ali"),
               const QString &password = QStringLiteral("gizli"));
    // Shows the login window as the program does (the loader fetches the lists from the web
    // server at webBase) and logs in to the first room; true once the room window is up.
    bool logInThroughLoader(const QUrl &webBase, const QString &nick, const QString &password,
                            bool remember = false, int room = 1);
    // The same up to pressing the login button; false when the room list never came.
    bool pressLogInThroughLoader(const QUrl &webBase, const QString &nick, const QString &password,
                                 bool remember = false, int room = 1);

    QTemporaryDir dir;
    FakeWeb web;
    ScriptedDialogs dialogs;
    RecordingBrowser browser;
    RecordingSounds sounds;
    RecordingStream yayin;
    WebClient webClient;
    std::unique_ptr<PasswordStore> passwords;
    Services services;
    std::unique_ptr<Pencereler> w;
    int programEnds = 0;
};
