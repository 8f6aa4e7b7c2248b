// A room session for windows tested without the room window: it records the lines sent and the
// sounds played, and answers registry lookups from a small table of members.
#pragma once

#include "lobby/SalonOturumu.h"

#include <QMap>
#include <QStringList>
#include <QWidget>
#include <utility>

class SahteOturum : public SalonOturumu {
public:
    struct Uye {
        QString nick;
        QString puan;
        int sex = 1;
        int puanicon = 1;
        int nrenk = 0;
    };

    QStringList gonderilen;           // lines to the room server, in order
    QStringList arkadas_gonderilen;   // lines to the friends server
    QStringList sesler;               // sounds, in order
    QStringList titretilen;           // windows nudged: objectName/times[/ses]
    QStringList kayitlar;             // saved chats: yer
    QStringList ozel_acilan;          // private conversations opened: nick
    QStringList davet_acilan;         // invitation lists opened: table number
    QStringList sikayetler;           // complaint windows opened: place + "|" + text
    int resim_listesi = 0;            // times the icon picker was opened
    QString ikon_klasoru = QStringLiteral("/tmp/ikonlar");
    QString salon_oyun_ayar;          // the room's allowed game settings
    QMap<int, QString> masa_ayarlari; // table number -> settings line of the table list
    QMap<int, Uye> uyeler;
    TGlobalBilgiler bilgiler;
    bool bagli = true;
    bool puan_degisti = false;

    void uye(int id, const QString &nick, const QString &puan = QStringLiteral("1500"), int sex = 1)
    {
        uyeler[id] = Uye{nick, puan, sex, 1, 0};
    }

    void Veri_Gonder(const QString &str) override { gonderilen.append(str); }
    void Arkadas_Veri_Gonder(const QString &str) override { arkadas_gonderilen.append(str); }
    bool Salon_Bagli() const override { return bagli; }
    QString Genel_Oyuncu_Sabitleri(int id, const QString &islem) const override
    {
        if (!uyeler.contains(id))
            return {};
        const Uye &u = uyeler[id];
        if (islem == QLatin1String("nick"))
            return u.nick;
        if (islem == QLatin1String("puan"))
            return u.puan;
        if (islem == QLatin1String("sex"))
            return QString::number(u.sex);
        if (islem == QLatin1String("puanicon"))
            return QString::number(u.puanicon);
        if (islem == QLatin1String("nrenk"))
            return QString::number(u.nrenk);
        return {};
    }
    QString Oyuncu_Ara(const QString &nick) const override
    {
        for (auto it = uyeler.cbegin(); it != uyeler.cend(); ++it)
            if (it->nick == nick)
                return QString::number(it.key());
        return {};
    }
    QList<int> Salondaki_Uyeler() const override { return uyeler.keys(); }
    TGlobalBilgiler &Oturum_Bilgileri() override { return bilgiler; }
    bool Puan_Degisimi_Al() override { return std::exchange(puan_degisti, false); }
    void Genel_Ozel_Mesaj_Ac(const QString &nick, const QString &) override { ozel_acilan.append(nick); }
    void Genel_Davet_Listesi_Ac(const QString &masano) override { davet_acilan.append(masano); }
    QString Sohbet_Ikon_Klasoru() const override { return ikon_klasoru; }
    QString Salon_Oyun_Ayarlari() const override { return salon_oyun_ayar; }
    QString Masa_Ayar_Satiri(int masano) const override { return masa_ayarlari.value(masano); }
    void Sikayet_Penceresi_Ac(QWidget *, const QString &metin, const QString &yer) override
    {
        sikayetler.append(yer + QLatin1Char('|') + metin);
    }
    void Resim_Listesi_Ac(QLineEdit *) override { ++resim_listesi; }
    void Oyun_Sesleri(const QString &ses) override { sesler.append(ses); }
    void Genel_NudgeWindow(QWidget *w, int n, bool ses) override
    {
        titretilen.append(w ? w->objectName() + QLatin1Char('/') + QString::number(n) + (ses ? QStringLiteral("/ses") : QString()) : QString());
    }
    void Genel_Konusma_Kayit(const QString &, const QString &yer, const QDate &) override { kayitlar.append(yer); }
};
