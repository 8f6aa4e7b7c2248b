// A private conversation: with a member of the room (lines through the room server) or with a
// friend (lines through the friends server). The window shows the other member's profile and
// score, whether he is typing, and lets the member block or permit him, nudge him, ask to be
// friends or answer such a request, complain, save and clear the conversation.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class ClickLabel;
class HtmlView;
class OzelOturum;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class WebPage;
struct Services;

class Tfrmozel : public QWidget {
    Q_OBJECT
public:
    Tfrmozel(OzelOturum &oturum, Services &services, QWidget *parent = nullptr);
    ~Tfrmozel() override;

    // Sets the other member (number or friends slot, nick, "genel"/"arkadas", permanent id) and
    // the buttons that kind of window shows.
    void Bilgileri_Tanimla(int o_id, const QString &onick, const QString &frm_yeri, const QString &o_r_id);

    // Lines of the conversation (Tfrmozel_mesajlar.cpp).
    void Mesaj(const QString &nick, const QString &Str);
    void Arkadaslik_Mesaj(const QString &nick, const QString &mrenk, const QString &nrenk, const QString &yetki,
                          const QString &Str);
    void Kendi_Mesajini_Yaz(const QString &text);
    void Titresim_Gonderme(const QString &onick);
    void Mesaj_Izni_Verildi(const QString &str);
    void ArkadaslikIstek(const QString &nick, const QString &islem);
    // The profile payload (":241"): score, pictures, gold and manager marks; "offline" freezes the window.
    void PuanBilgileri(const QString &str);

    void Mesaj_Yaziyor(const QString &islem);
    // The state lines both servers send about an open conversation: "2" the profile, "3" typing,
    // "4" permission given (deger is the line's second field). False for any other kind.
    bool Durum_Bildirimi(const QString &islem, const QString &payload, const QString &deger);
    void Oyuncu_Offline();
    void Engel_Izin_Butonlari();
    // The head of a fresh page and its background.
    void Sayfa_Baslat();

    // Enter in Edit1 sends the cleaned line; its release empties the box.
    void Edit1KeyPress();
    void Edit1KeyUp();
    void Edit1Change();

    void Timer1Timer();
    void tmryaziyorTimer();
    void tmrtitresimTimer();
    void timersikayetTimer();

    void btngozardietClick();
    void btnizinverClick();
    void btntitresimClick();
    void btnpingClick();
    void SpeedButton2Click();
    void btnistekkabulClick();
    void btnistekreddetClick();
    void btnistekgormezdenClick();
    void btnsikayetClick();
    void btnkaydetClick();
    void btntemizleClick();
    void btnyetkiliislemClick();
    void BitBtn1Click();
    void Label1Click();
    void Panel1Click();
    void Panel2Click();
    void TumunuKopyalaClick();
    void SeciliKismiKopyalaClick();
    // The right button released over the conversation: the copy menu at that place.
    void Sag_Tus_Mesaji(const QPoint &globalPos);

    // Called once when the window closes, with this window, so that its table slot is emptied.
    std::function<void(Tfrmozel *)> Pencere_Kapandi;

    QString msj_gonderilecek;
    int oyuncu_sck = 0;
    bool g_konusmaaktif = false;
    QString oyuncu_r_id = QStringLiteral("0");
    QString oyuncu_nick;
    QString ark_istegi;
    QString form_yeri = QStringLiteral("genel");
    QString sikayet_masa_no;

    HtmlView *chatbrowser;
    WebPage *WebBrowser2;
    QLineEdit *Edit1;
    QLabel *lblpuan_capt;
    QLabel *lblpuan_num;
    QLabel *Image1;
    QLabel *Image2;
    QLabel *Image3;
    QLabel *Image4;
    QPushButton *btnping;
    QPushButton *btngozardiet;
    QPushButton *btnizinver;
    QToolButton *btntitresim;
    QToolButton *btnsikayet;
    QToolButton *btnkaydet;
    QToolButton *btntemizle;
    QToolButton *btnyetkiliislem;
    QPushButton *SpeedButton2;
    QPushButton *BitBtn1;
    ClickLabel *Label1;
    QGroupBox *GroupBox1;
    QLabel *Label2;
    QPushButton *btnistekkabul;
    QPushButton *btnistekreddet;
    QPushButton *btnistekgormezden;
    QPushButton *Panel1;
    QPushButton *Panel2;
    QLabel *Panel3;
    QLabel *Panel4;
    QMenu *PopupKopyala;
    QTimer *Timer1;
    QTimer *tmryaziyor;
    QTimer *tmrtitresim;
    QTimer *timersikayet;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Kontrolleri_Olustur();
    // Sends to the room server or to the friends server, as the window's kind says.
    void Gonder(const QString &str);
    void Mavi_Yaz(const QString &metin);
    void Satir_Yaz(const QString &bas, const QString &govde);
    QString Ikon_Adresi(const QString &ikon) const;
    void Istek_Kutusunu_Kapat();
    void Sikayet_Panellerini_Gizle();
    void Sikayet_Tanima(QString &govde, const QString &nick);

    OzelOturum &oturum_;
    Services &services_;
    bool kapandi_ = false;
};
