// The room's private conversations: the windows with room members (by member number) and the
// room server's private codes (:240, :241, :243, :244, :246) with the permission and block answers.
#pragma once

#include "social/OzelPencereTablosu.h"

#include <QString>

class OzelOturum;
struct Services;

class OzelMesajlar {
public:
    OzelMesajlar(OzelOturum &oturum, Services &services) : oturum_(oturum), services_(services) {}

    // Opens or shows the window with member id (decimal text) whose nick is str; islem "1" shows
    // it, "2" shows the message mesaj, "3" is a friend-request event of kind mesaj.
    void Genel_Ozel_Mesaj_Ac(const QString &str, const QString &id, const QString &islem, const QString &mesaj);
    void Genel_Ozel_Mesaj_Kapat(int id);
    // kind "1" message, "2" profile, "3" typing, "4" permission, "5" nudge.
    void Ozel_Mesaj_Veri_Isle(const QString &payload, const QString &islem);
    // The member left the room: his window, when open, is told.
    void Oyuncu_Ayrildi(int id);

    OzelPencereTablosu g_ozel_pencereler;

private:
    OzelOturum &oturum_;
    Services &services_;
};
