// What the private-message windows, the friend list and the invitation boxes need of the room
// session: the two send operations, the member registry, the session record, sounds and the
// nudge, the member's settings and a few room services. The room window implements it; tests
// hand in a fake. No social window includes the room window's header.
#pragma once

#include <QPoint>
#include <QString>

class OyuncuKayitlari;
class QLineEdit;
class QWidget;
struct TGlobalBilgiler;

class OzelOturum {
public:
    virtual ~OzelOturum() = default;

    // To the room server ("\t\n") and to the friends server ("\n"); dropped while not connected.
    virtual void Veri_Gonder(const QString &str) = 0;
    virtual void Arkadas_Veri_Gonder(const QString &str) = 0;

    virtual OyuncuKayitlari &oyuncular() = 0;
    virtual const TGlobalBilgiler &globalBilgiler() const = 0;

    // A named sound (silent while "Ekstra sesleri kapat" is ticked) and the window nudge.
    virtual void Oyun_Sesleri(const QString &ses) = 0;
    virtual void Genel_NudgeWindow(QWidget *pencere, int tur, bool sesli) = 0;

    // The member's settings: "Özel Mesajlar Açık", "Ekstra sesleri kapat"; "Davetleri Kapat"
    // unticks "Davetler Açık" and sends the settings.
    virtual bool ozelMesajlarAcik() const = 0;
    virtual bool ekstraSeslerKapali() const = 0;
    virtual void davetleriKapat() = 0;

    // The folder the chat pictures "n.ico" are written into.
    virtual QString sohbetIkonKlasoru() const = 0;
    // Saves a conversation on the desktop under the place name and says so.
    virtual void Genel_Konusma_Kayit(const QString &html, const QString &yer) = 0;
    // The icon picker, writing into the given box.
    virtual void ikonSec(QLineEdit *hedef) = 0;
    // Connects to the friends server when the friends connection is down (an open one stays).
    virtual void arkadasSunucusunaBaglan() = 0;
    // Asks the friends server to send the friend list again (when connected).
    virtual void Arkadas_Listesi_Yenile() = 0;
    // The ping text of the room window (shown on a room conversation's ping button).
    virtual QString pingYazisi() const = 0;
    // The room's administration menu: whether the member list has it, and opening it on member n.
    virtual bool yonetimMenusuVar() const = 0;
    virtual void yonetimMenusuAc(int n, const QPoint &yer) = 0;
    // The complaint window, modal, with the conversation's text under the place label.
    virtual void sikayetAc(QWidget *sahip, const QString &metin, const QString &yer) = 0;
    // The room window: the private windows take its colour and the request boxes centre on it.
    virtual QWidget *anaPencere() = 0;
};
