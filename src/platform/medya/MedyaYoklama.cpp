// gedikhan-medya: tells the client whether Qt Multimedia can play here. Some machines have a
// media backend that takes the process down when a player is made (no GStreamer plugins, a broken
// install), so the client asks this small program first, in a process of its own.
// Exit code 0: a player could be made and there is a device to play on.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (QMediaDevices::audioOutputs().isEmpty())
        return 2;
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    return player.isAvailable() ? 0 : 3;
}
