// What a window other than the room window may use of the room session: the room window owns the
// connection, the registry and the session record; the table, private, friend, manager and settings
// windows get this narrow face of it at construction and tests hand them a fake.
#pragma once

#include "lobby/GlobalBilgiler.h"

#include <QDate>
#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

class SalonOturumu {
public:
    virtual ~SalonOturumu() = default;

    // A line to the room server ("\t\n" is added) and to the friends server ("\n" is added).
    // Nothing is written while the socket is not connected.
    virtual void Veri_Gonder(const QString &str) = 0;
    virtual void Arkadas_Veri_Gonder(const QString &str) = 0;
    // Whether the room connection is up.
    virtual bool Salon_Bagli() const = 0;

    // The member registry: an attribute of member id by key ("nick", "puan", "sex", "puanicon",
    // "nrenk", ...), empty for an unknown id; the id text of a nick present in the room, or empty.
    virtual QString Genel_Oyuncu_Sabitleri(int id, const QString &islem) const = 0;
    virtual QString Oyuncu_Ara(const QString &nick) const = 0;
    // The member numbers of the room's member list, in the list's order.
    virtual QList<int> Salondaki_Uyeler() const = 0;

    // The logged-in member's session record.
    virtual TGlobalBilgiler &Oturum_Bilgileri() = 0;
    // Whether the points of a member at one of the member's tables changed since the last call;
    // the call clears it.
    virtual bool Puan_Degisimi_Al() = 0;

    // A private conversation with a room member, the invitation list of a table. The room window
    // opens these windows; until it has them, nothing opens.
    virtual void Genel_Ozel_Mesaj_Ac(const QString &nick, const QString &id) { (void)nick, (void)id; }
    virtual void Genel_Davet_Listesi_Ac(const QString &masano) { (void)masano; }

    // Sounds and the nudge of a window.
    virtual void Oyun_Sesleri(const QString &ses) = 0;
    virtual void Genel_NudgeWindow(QWidget *theWinControl, int noN, bool wSound) = 0;

    // The folder the chat pictures "n.ico" are written into.
    virtual QString Sohbet_Ikon_Klasoru() const = 0;
    // The complaint window, modal over sahip, for the last lines of a conversation (plain text, one
    // line a row); yer is the place it names ("Şikayet (Masa 7)"). Nothing opens without a room window.
    virtual void Sikayet_Penceresi_Ac(QWidget *sahip, const QString &metin, const QString &yer)
    {
        (void)sahip, (void)metin, (void)yer;
    }
    // The icon picker, appending picture codes to this input.
    virtual void Resim_Listesi_Ac(QLineEdit *hedef) { (void)hedef; }

    // The room's allowed game settings as the room sent them (30 fields joined by 0x07), and the
    // settings line the table list holds for a table (without its number; empty when unknown).
    virtual QString Salon_Oyun_Ayarlari() const { return {}; }
    virtual QString Masa_Ayar_Satiri(int masano) const { (void)masano; return {}; }

    // Saves chat HTML on the desktop as yer + "-" + date + ".html" and tells the member.
    virtual void Genel_Konusma_Kayit(const QString &str, const QString &yer,
                                     const QDate &tarih = QDate::currentDate()) = 0;
};

class ClientSocket;

// What the login window and the loader drive in the room window: its connection, its first
// display and the lists the loader fetches for it.
class SalonGirisi {
public:
    virtual ~SalonGirisi() = default;

    virtual ClientSocket &Salon_Soketi() = 0;
    // The room's name on the room button.
    virtual void Salon_Adi_Yaz(const QString &caption) = 0;
    // Shows the room window under this title; the member is in the room now.
    virtual void Salon_Penceresini_Ac(const QString &baslik) = 0;
    // Another room was chosen while connected: an open room window empties the old room's lists
    // and chat and says "Bağlanıyor…" until the new room lets the member in.
    virtual void Salon_Degisiyor() = 0;
    virtual void Masa_Butonlarini_Olustur() = 0;
    // The top-10 list: one row of rank (1 to 10), nick and points.
    virtual void Top10_Satiri_Ekle(int sira, const QString &nick, const QString &puan) = 0;
    // Radio i (0 based) of the room's radio list; false when the list is full.
    virtual bool Radyo_Ekle(int i, const QString &ad, const QString &adres, const QString &istek) = 0;
};
