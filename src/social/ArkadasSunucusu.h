// The friends connection of the room window: the connect and list buttons, the friend list that
// takes the top-ten list's place, the friends dispatcher, and the private windows with friends
// (by friends slot).
#pragma once

#include "protocol/Dispatcher.h"
#include "protocol/LineBuffer.h"
#include "social/OzelPencereTablosu.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <utility>

class ClientSocket;
class HtmlView;
class OzelOturum;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct Services;

class ArkadasSunucusu : public QObject {
    Q_OBJECT
public:
    // The friend list's columns.
    enum Sutun { kNick = 0, kSalon = 1, kSlot = 2, kId = 3 };
    enum Rol { ResimRolu = Qt::UserRole + 1, DurumRolu };
    static constexpr int kCevrimici = 14;   // state pictures of the star list
    static constexpr int kCevrimdisi = 7;

    // The widgets are made on the room window; salonSoketi is the room connection whose host the
    // friends server shares; sohbet is the room chat the notices go to.
    ArkadasSunucusu(OzelOturum &oturum, Services &services, QWidget *salon, ClientSocket *ClientSocketark,
                    const ClientSocket *salonSoketi, HtmlView *sohbet);

    // The nick and password of the login window, read when the ":010" line is made.
    std::function<std::pair<QString, QString>()> Giris_Bilgileri;

    void Arkadas_Gelen_Veri_Isle(const QString &batch);
    // Friend records into the list: mode "ekle" (the whole list), "duzenle" or "sil".
    void Arkadas_Listesi_Isle(const QString &payload, const QString &islem);
    // The private codes from friends: kind "1" message, "2" profile, "3" typing, "4" permission, "5" nudge.
    void Arkadas_Ozel_Veri_Isle(const QString &payload, const QString &islem);
    // Opens or shows the window of a friend; kind "1" shows it, "2" shows a received message.
    void Arkadas_Ozel_Mesaj_Ac(const QString &nick, const QString &mrenk, const QString &mesaj, const QString &yetki,
                               const QString &slot, const QString &islem, const QString &nrenk, const QString &id);
    void Arkadas_Ozel_Mesaj_Kapat(int slot);
    void Arkadas_Pencereleri_Offline();
    void Arkadas_Listesi_Yenile();
    void Arkadas_Duyuru_Yaz(const QString &text);
    // "baglandi" (str: nick, a space and the room) or "cikti" (str: nick).
    void Arkadaslik_Sistem_Mesaji(const QString &islem, const QString &str);
    // Connects when the connection is down; an open connection stays.
    void Baglan();

    void btnarkadasClick();
    void btnarkbaglanClick();
    void btnarktoplanClick();
    void lstviewfriendsDblClick();

    void ClientSocketarkConnecting();
    void ClientSocketarkConnect();
    void ClientSocketarkRead();
    void ClientSocketarkDisconnect();
    void ClientSocketarkError(int code);

    const Dispatcher &Dispatch_Tablosu() const { return dispatcher_; }

    ClientSocket *ClientSocketark;
    QTreeWidget *lstviewfriends;
    QPushButton *btnarkadas;
    QPushButton *btnarkbaglan;
    QPushButton *btnarktoplan;
    OzelPencereTablosu g_ark_ozel_pencereler;
    LineBuffer g_ark_tampon;

private:
    QRect Liste_Yeri() const;
    void Giris_Gonder();
    QTreeWidgetItem *Bul(const QString &id) const;
    void Kayit_Uygula(QTreeWidgetItem *item, const QStringList &alan) const;

    OzelOturum &oturum_;
    Services &services_;
    QWidget *salon_;
    const ClientSocket *salonSoketi_;
    HtmlView *sohbet_;
    Dispatcher dispatcher_;
};
