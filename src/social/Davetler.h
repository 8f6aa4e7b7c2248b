// Table invitations and friend requests that reach the room: the invitation list the table's
// invite button prepares, and the request boxes of ":380" and ":250".
#pragma once

#include <QPointer>
#include <QString>
#include <vector>

class OzelOturum;
class Tfrmdavetgoster;
class Tfrmdavetlistesi;
struct Services;

class Davetler {
public:
    Davetler(OzelOturum &oturum, Services &services) : oturum_(oturum), services_(services) {}
    ~Davetler();
    Davetler(const Davetler &) = delete;
    Davetler &operator=(const Davetler &) = delete;

    // A fresh invitation list for table mno, kept until the server's list arrives (not shown).
    void Genel_Davet_Listesi_Ac(int mno);
    // ":280": fills the pending list and shows it modally; without a pending list nothing happens.
    void Davet_Listesi_Al(const QString &payload);
    // ":380" and ":250": a request box each, shown at once.
    Tfrmdavetgoster *Masa_Daveti_Al(const QString &payload);
    Tfrmdavetgoster *Arkadaslik_Istek_Al(const QString &payload);

    QPointer<Tfrmdavetlistesi> g_davet_listesi;

private:
    Tfrmdavetgoster *Kutu_Goster(Tfrmdavetgoster *kutu);

    OzelOturum &oturum_;
    Services &services_;
    std::vector<QPointer<Tfrmdavetgoster>> kutular_;   // the boxes still open go with the room
};
