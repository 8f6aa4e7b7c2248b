// The room window: owns the room connection and the friends connection, the session record,
// the member and table lists and the room chat.
#pragma once

#include "lobby/GlobalBilgiler.h"
#include "lobby/MasaListesi.h"
#include "lobby/OyuncuKayitlari.h"
#include "lobby/SalonOturumu.h"
#include "lobby/YonetimMenusu.h"
#include "protocol/Dispatcher.h"
#include "protocol/LineBuffer.h"

#include <QHash>
#include <QPointer>
#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <utility>

class ArkadasSunucusu;
class ClientSocket;
class Davetler;
class ClickLabel;
class HtmlView;
class OyuncuListesi;
class OzelMesajlar;
class OzelOturum;
class PanelCubugu;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;
class QTimer;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class RadyoCalar;
class Tfrmbrowser;
class Tfrmonaylama;
class Tfrmoyunmasasi;
class Tfrmyonetimmesaj;
class WebPage;
struct Pencereler;
struct Services;

class Tfrmsalon : public QWidget, public SalonOturumu, public SalonGirisi {
    Q_OBJECT
public:
    explicit Tfrmsalon(Pencereler &pencereler, QWidget *parent = nullptr);
    ~Tfrmsalon() override;

    // Sending: the text plus "\t\n" to the room server, plus "\n" to the friends server, in the
    // code page. Nothing is written while a socket is not connected.
    void Veri_Gonder(const QString &str) override;
    void Arkadas_Veri_Gonder(const QString &str) override;
    bool Salon_Bagli() const override;
    TGlobalBilgiler &Oturum_Bilgileri() override { return GlobalBilgiler; }
    bool Puan_Degisimi_Al() override { return std::exchange(g_puan_kontrol, false); }
    void Genel_Ozel_Mesaj_Ac(const QString &nick, const QString &id) override;
    void Genel_Davet_Listesi_Ac(const QString &masano) override;

    // The login window's side (SalonGirisi).
    ClientSocket &Salon_Soketi() override { return *ClientSocket1; }
    void Salon_Adi_Yaz(const QString &caption) override;
    void Salon_Penceresini_Ac(const QString &baslik) override;
    void Top10_Satiri_Ekle(int sira, const QString &nick, const QString &puan) override;
    bool Radyo_Ekle(int i, const QString &ad, const QString &adres, const QString &istek) override;

    // The dispatcher: every line of the batch goes to the handler of its code.
    void Gelen_Veri_Isle(const QString &batch);
    const Dispatcher &Dispatch_Tablosu() const { return dispatcher_; }

    void Sohbet_Karsilama_Yaz();
    // Another room was chosen while connected: the old room's lists and chat are emptied and the
    // status bar says "Bağlanıyor…" until the new room lets the member in (Salona_Girildi), which
    // also gives the chat input the keyboard.
    void Salon_Degisiyor() override;
    void Salona_Girildi();

    // Room chat (TfrmsalonSohbet.cpp).
    // :140 (islem 1) and :141 (islem 2): a line of the room, written in the sender's colours.
    void Mesajlar_Salon_Geneli(const QString &str, int islem);
    // Enter in Edit1: sends the cleaned line, at most one a second; its release empties an unsent line.
    void Edit1KeyPress();
    void Edit1KeyUp();
    void BitBtn1Click();   // the icon picker, writing into Edit1
    void btnmsjtemizleClick();
    void btnbuyutClick();
    void btnkaydetClick();
    void TumunuKopyalaClick();
    void SeciliKismiKopyalaClick();
    // The mouse released over the chat: the left button appends the selection to Edit1, the right
    // one opens PopupMenuRV at globalPos.
    void chatbrowserMouseUp(Qt::MouseButton button, const QPoint &globalPos);
    // How many leading characters of msj fit a line of 480 to 520 pixels in Tahoma.
    int Sistem_Text_GetWidth(const QString &msj) const;
    // Saves HTML into the desktop folder as yer + "-" + date + ".html" and says so.
    void Genel_Konusma_Kayit(const QString &str, const QString &yer, const QDate &tarih = QDate::currentDate()) override;
    static QString Genel_MasaUstu_Path();
    // The folder of the chat pictures: "~gm92kd" in the temporary folder.
    QString Sohbet_Ikon_Klasoru() const override;
    void Sikayet_Penceresi_Ac(QWidget *sahip, const QString &metin, const QString &yer) override;
    void Resim_Listesi_Ac(QLineEdit *hedef) override;
    QString Salon_Oyun_Ayarlari() const override { return g_salon_oyun_ayar; }
    QString Masa_Ayar_Satiri(int masano) const override;

    // Sounds and the nudge (TfrmsalonSes.cpp).
    void Oyun_Sesleri(const QString &ses) override;
    void Genel_NudgeWindow(QWidget *theWinControl, int noN, bool wSound) override;

    // Events of the room socket.
    void ClientSocket1Connecting();
    void ClientSocket1Connect();
    void ClientSocket1Read();
    // The receive path of the room socket: the bytes of one read go to the buffer, and a finished
    // batch to the dispatcher; a bad line loses the rest of its batch.
    void Gelen_Baytlari_Isle(const QByteArray &bytes);
    void ClientSocket1Disconnect();
    void ClientSocket1Error(int code);

    // Members: the registry, the member list and the member's own record (:100, :102, :103, :104).
    void Salon_Oyuncu_Islemleri(const QString &payload, const QString &islem);
    QString Genel_Oyuncu_Sabitleri(int id, const QString &islem) const override;
    void Genel_Oyuncu_Sabitleri_Degis(int id, const QString &islem, const QString &deger);
    static int Oyuncu_Yetki_Yildizi(const QString &oid);
    QString Oyuncu_Ara(const QString &nick) const override;
    QList<int> Salondaki_Uyeler() const override;
    void Yetki_Menulerini_Ayarla();
    void lstviewoyuncularColumnClick(int column);
    // The member list's order of two rows: < 0, 0 or > 0 by SortedColumn and Descending.
    int lstviewoyuncularCompare(int row1, int row2) const;
    // The selected row becomes secili_oyuncu_nick and secili_oyuncu_Sck.
    void lstviewoyuncularClick();
    void Oyuncu_Sayisi_Yaz();

    // Tables: the table list and its seat buttons (:110, :111, :112).
    void Salon_Masa_Islemleri(const QString &payload, const QString &islem);
    void Masa_Butonlarini_Olustur() override;
    void Masa_Butonlari_Goster();
    void Masa_Buton_Tikla(QPushButton *buton);
    void btnYeniMasaClick();

    // Table windows (Tfrmsalon_masapencereleri.cpp): the three routers of the table codes (by the
    // index of the code in its router) and the player and spectator windows they feed.
    void Masa_Mesaji_Yonlendir(int index, const QString &payload);
    void Kart_Mesaji_Yonlendir(int index, const QString &payload);
    void Tas_Mesaji_Yonlendir(int index, const QString &payload);
    QPointer<Tfrmoyunmasasi> frmoyuncu;
    QPointer<Tfrmoyunmasasi> frmizleyici;

    // Timer ticks.
    void tmrpingTimer();
    void tmrreconnectTimer();
    void tmrlistplayerselectTimer();

    ClientSocket *ClientSocket1;
    ClientSocket *ClientSocketark;
    LineBuffer g_gelen_tampon;
    bool g_kapatma_onay = false;
    bool p_yetersiz_yetki = false;
    bool g_konusmaaktif = false;
    TGlobalBilgiler GlobalBilgiler;

    QTimer *tmrping;
    QTimer *tmrreconnect;
    QTimer *tmrlistplayerselect;

    // The player registry, indexed by member id, and the members who entered during this run
    // (nick key -> id text).
    OyuncuKayitlari g_oyuncular;
    QHash<QString, QString> g_salona_girenler;
    bool g_puan_kontrol = false;
    OyuncuListesi *oyuncuListesi;   // the rows of lstviewoyuncular, with SortedColumn and Descending
    QTreeView *lstviewoyuncular;
    QLabel *lbloyuncusayi;
    YonetimMenusu yonetimMenusu;
    QMenu *PopupSagtus;

    std::array<QString, MasaListesi::kEnBuyukMasa + 1> glb_masa_ayarlari;
    std::array<MasaListesi::MasaRenkleri, MasaListesi::kEnBuyukMasa + 1> glb_masa_renkleri{};
    QTreeWidget *lstviewmasalar;
    // btnoyna[row][column]; null until Masa_Butonlarini_Olustur.
    std::array<std::array<QPushButton *, MasaListesi::kButonSutunu>, MasaListesi::kButonSatiri> btnoyna{};
    QPushButton *btnyenimasa;

    HtmlView *chatbrowser;
    QLineEdit *Edit1;
    QToolButton *btnmsjtemizle;
    QToolButton *btnbuyut;
    QToolButton *btnkaydet;
    QPushButton *BitBtn1;
    QMenu *PopupMenuRV;
    QTreeWidget *lstviewtopon;
    QComboBox *ComboBox1;
    QPushButton *btnSalonlar;
    QStringList radyo_url_list;    // 101 entries, in the order of ComboBox1
    QStringList radyo_istek_list;

    // Room commands and notices of the server (:900) and the approvals (:912, :913);
    // in SistemKomutlari.cpp.
    void Sistem_Komut_Isle(const QString &payload);
    void Salon_Ayar_Gir(const QString &caption, const QString &label, int kind, const QString &deger);
    void Yarisma_Sorulari_Gonder();
    void Salon_Renkleri_Uygula(int zemin, int yazi);
    void Salon_Radyo_Ekle(const QString &field);
    void Yoneticilik_Teklifi_Al(const QString &payload);
    void Yonetim_Uyarisi_Al(const QString &payload);
    // Asks the table window of this number to save its chat (set by the table windows).
    std::function<void(int masano)> p_masa_kaydi_al;

    QString g_kayanyazi;
    int g_kayanyazi_konum = 1;
    QString g_popup_adres;
    QString g_salon_oyun_ayar;
    QString p_oyuncumasa_html;    // chat of the playing and watched table windows, kept when they close
    QString p_izleyicimasa_html;
    QStringList radyo_ek_list;    // addresses of the radios the server added
    bool p_yonetim_sohbeti_kapali = false;   // the management chat switched off by the server
    Tfrmonaylama *frmyonetici = nullptr;     // the shared offer window
    QPointer<Tfrmbrowser> p_ip_penceresi;       // the IP details window (:900 10), reused
    QPointer<Tfrmonaylama> p_uyari_penceresi;   // the approval request window (:912), reused
    // Runs from the event loop once the batch being handled is done: what opens a modal window goes
    // here, so the room keeps handling its lines (and the keep-alive) while the window is open.
    void Sonra_Ac(std::function<void()> ac);

    // Administration: the member list's commands, the manager dialog and the answers of the lists
    // and management chats (:105, :107, :901, :902, :904); in Tfrmsalon_yonetim.cpp.
    void Yonetici_Islem_Ac(int islem, const QString &sck, const QString &nick);
    void Yonetim_Komutlarini_Bagla();
    void Ban_Listesi_Iste(const QString &islem);
    void Ban_Listesi_Al(const QString &payload);
    void Ceza_Listesi_Al(const QString &payload);
    void Sikayet_Alma_Tikla(bool isaretli);
    void Masa_Reklam_Resmi_Yukle();
    // The selected row of the member list: its "id" column and caption; false when none is selected.
    bool Secili_Satir(QString &id, QString &nick) const;
    QString g_ban_liste_istek;
    Tfrmyonetimmesaj *frmyonetimmesaj = nullptr;      // the room's managers
    Tfrmyonetimmesaj *frmustyonetimmesaj = nullptr;   // upper management

    // Lobby services around the lists and the chat; in SalonServisleri.cpp.
    int MyMessageDlg(const QString &Msg, int DlgType, const QList<int> &Buttons, const QStringList &Captions,
                     int DefButton);
    void Salon_Zemin_Deseni_Ciz();
    void StatusBar1Click(int panel);
    void Kat_Butonu_Tikla(int kat);
    void btnSalonlarClick();
    void btnAyarlarClick();
    void btnDesenClick();
    void Desen_Sec(int desen);
    void btntop10Click();
    void lstviewtoponClick(QTreeWidgetItem *item);
    void lbl_kayanyaziClick();
    void btnadminsponsorClick();
    void ComboBox1Change(int index);
    void btnradyocalClick();
    void btnradyokapatClick();
    void TrackBar1Change(int position);
    void lblistekClick();
    void tmrkayanyaziTimer();
    void tmrpopupTimer();

    // Friends and private messages (TfrmsalonSosyal.cpp): the session as those windows see it, the
    // friends connection and list, the private windows with room members, the invitations.
    std::unique_ptr<OzelOturum> ozelOturum;
    std::unique_ptr<ArkadasSunucusu> arkadaslar;
    std::unique_ptr<OzelMesajlar> ozelMesajlar;
    std::unique_ptr<Davetler> davetler;

    PanelCubugu *StatusBar1;
    QList<QPushButton *> katButonlari;   // btn1kat .. btn6kat
    QPushButton *btnAyarlar;
    QPushButton *btnDesen;
    QMenu *PopupDesen;
    QPushButton *btntop10;
    QPushButton *btnradyocal;
    QPushButton *btnradyokapat;
    QSlider *TrackBar1;
    ClickLabel *lblistek;
    ClickLabel *lbl_kayanyazi;
    QTimer *tmrkayanyazi;
    QTimer *tmrpopup;
    QPushButton *btnadminsponsor;
    WebPage *WebBrowser1;
    RadyoCalar *WebBrowser2;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Servisleri_Kur();
    void Sosyal_Kur();
    void Dispatch_Tablosu_Kur();
    void Masa_Kodlarini_Kur();
    void Masa_Penceresi_Ac(bool oyuncu, const QString &payload);
    void Masa_Penceresi_Kapat(int masano);
    void Masa_Penceresini_Kaldir(QPointer<Tfrmoyunmasasi> &pencere, QString &html);
    void Masa_Pencerelerine_Ayar_Ver(int masano, const QString &satir);
    void Masa_Pencerelerini_Sil();
    template <typename Islem>
    void Masa_Penceresine(int masano, Islem &&islem);
    void Oyunculari_Ekle(const QString &payload);
    void Oyuncu_Guncelle(const QString &payload);
    void Bilgilerim(const QString &payload);
    void Oyuncu_Listesi_Kur();
    void Masa_Listesi_Kur();
    void Sohbet_Kontrolleri_Olustur();
    void Listeleri_Temizle();
    void Sohbet_Ikonlarini_Yaz();
    void Sohbete_Yaz(const QString &html);

    Pencereler &w_;
    Services &services_;
    Dispatcher dispatcher_;
};
