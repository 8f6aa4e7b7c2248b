// A table window: the member's own table (the player window) or a watched one (the spectator
// window). A shell over its controls, its TMasaKontrol and its parts: seating, start and turn clock
// (MasaOturma), tiles, cards and the table chat (MasaParcalari.h).
#pragma once

#include "table/MasaKontrol.h"
#include "table/MasaParcalari.h"

#include <QWidget>
#include <array>
#include <memory>

class HtmlView;
class MasaOturma;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class SalonOturumu;
struct Services;

class Tfrmoyunmasasi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGenislik = 922;
    static constexpr int kYukseklik = 692;

    Tfrmoyunmasasi(SalonOturumu &oturum, Services &services, QWidget *parent = nullptr);
    ~Tfrmoyunmasasi() override;

    SalonOturumu &oturum;
    Services &services;
    TMasaKontrol MasaKontrol;

    // Opening and closing.
    void Masa_Oyun_Turu_Kagit_Tas(const QString &str);
    void Masa_Oyuncu_Izleyici(const QString &str);
    void Masa_Kapatma_Istegi(int islem, const QString &str);
    void Masa_Kontrol_Bilgilerim(const QString &str);
    void Acma_Alanlari_Temizle();
    // The chat of the window as HTML, kept by the room window when the window closes.
    QString Sohbet_Html() const;

    // Seating and leaving, the start, the turn clock and breaks (MasaOturma).
    void Masa_Oyunculari_Yerlestir(const QString &str);
    void Masa_Yeni_Oyuncu_Geldi(int islem, const QString &str);
    void Masa_Oyuncu_Ekle_Sil(int id, int konum, int islem, int yonetici);
    void Masa_Oyuncu_Adi_Ciz(const QString &nick, int konum, QLabel *plaka, const QString &mod = QString());
    void Masa_Oyun_Baslatma_Kontrolleri(int oyundurum);
    void Masa_Oyun_Sifirla(int islem);
    void oyun_yarim_oyun_devam(const QString &str);
    void Uyari_Goster(const QString &text);
    void Genel_Yapilacak_Islem(const QString &text = QString());
    // Starts the member's turn clock at this many seconds (the turn messages of the games call it).
    void Oyun_Suresi_Baslat(int saniye);

    // The table's settings, its background and its colour (TfrmoyunmasasiZemin.cpp).
    void btnmasaayarlariClick();
    void Masa_Zemin_Deseni_Degistir();
    void btnrenkClick();

    void btnbaslatClick();
    void btndevamClick();
    void btnmolaClick();
    void btndavetClick();
    void btnmasadancikClick();
    void btnmasadanatClick();
    void lstviewoyuncularClick();
    void lstviewoyuncularDblClick();
    void tmrbaslatmaTimer();
    void tmrgerisayimTimer();
    void tmroyunsureTimer();
    void tmrtitresimTimer();
    void TimeruyariTimer();
    void timerpuandegisimiTimer();

    // Routed to the parts.
    void Masa_Mesaj_Goster(const QString &str) { sohbet_->Masa_Mesaj_Goster(str); }
    void Yuzbir_El_Acma_Yazilari(const QString &str) { tas_->Yuzbir_El_Acma_Yazilari(str); }
    void Masa_El_Dagitimi(const QString &str) { tas_->Masa_El_Dagitimi(str); }
    void oyuncu_sira_islemleri(const QString &str) { tas_->oyuncu_sira_islemleri(str); }
    void Oyun_YanTas_Islemleri(int islem, const QString &str) { tas_->Oyun_YanTas_Islemleri(islem, str); }
    void Oyun_Yerden_Tas_Cekildi(const QString &str) { tas_->Oyun_Yerden_Tas_Cekildi(str); }
    void Yuzbir_Yere_Acilan_Taslar(const QString &str, int islem) { tas_->Yuzbir_Yere_Acilan_Taslar(str, islem); }
    void yazboz_bilgileri(const QString &str) { tas_->yazboz_bilgileri(str); }
    void Yuzbir_Yere_Acilan_Taslar_Sadece_Ciz(const QString &str, int islem)
    {
        tas_->Yuzbir_Yere_Acilan_Taslar_Sadece_Ciz(str, islem);
    }
    void Yuzbir_Genel_Alan_Taslar_Sadece_Ciz(const QString &str, int islem)
    {
        tas_->Yuzbir_Genel_Alan_Taslar_Sadece_Ciz(str, islem);
    }
    void Okey_Biten_Eli_Goster(const QString &str) { tas_->Okey_Biten_Eli_Goster(str); }
    void card_game_kartlari_diz(const QString &str) { kart_->card_game_kartlari_diz(str); }
    void card_game_teklif_ver(const QString &str) { kart_->card_game_teklif_ver(str); }
    void card_game_koz_sec(const QString &str) { kart_->card_game_koz_sec(str); }
    void card_game_gomu_kartlari(const QString &str) { kart_->card_game_gomu_kartlari(str); }
    void card_game_ihale_bilgileri(const QString &str) { kart_->card_game_ihale_bilgileri(str); }
    void card_game_oyuncu_sira_islemleri(const QString &str, int islem)
    {
        kart_->card_game_oyuncu_sira_islemleri(str, islem);
    }
    void card_game_atilan_karti_kaldir(const QString &str) { kart_->card_game_atilan_karti_kaldir(str); }
    void card_game_oyuncularin_kart_puanlari(const QString &str) { kart_->card_game_oyuncularin_kart_puanlari(str); }
    void card_game_gomu_kartlari_sil(const QString &str) { kart_->card_game_gomu_kartlari_sil(str); }
    void card_game_teklif_miktari_goster(const QString &str) { kart_->card_game_teklif_miktari_goster(str); }

    // The parts; a later part replaces the one the window was built with.
    TasParcasi &Tas_Parcasi() { return *tas_; }
    KartParcasi &Kart_Parcasi() { return *kart_; }
    SohbetParcasi &Sohbet_Parcasi() { return *sohbet_; }
    MasaOturma &Oturma() { return *oturma_; }
    void Tas_Parcasi_Tak(std::unique_ptr<TasParcasi> parca);
    void Kart_Parcasi_Tak(std::unique_ptr<KartParcasi> parca);
    void Sohbet_Parcasi_Tak(std::unique_ptr<SohbetParcasi> parca);

    // Tile table.
    QLabel *lblserialan;
    QLabel *img_serialan;
    QLabel *lblciftalan;
    QLabel *img_ciftalan;
    QFrame *Shapeistaka_alani;   // the rack picture
    std::array<QLabel *, 5> img_yertas{};   // img_yertas_1 .. img_yertas_4 (0 unused)
    QLabel *imgtascek;
    QLabel *imgokey;
    QPushButton *btngeribirak;
    QPushButton *btnacmadiniz;
    QCheckBox *CheckBox1;        // "Puan hesapla"
    QLabel *Label2;              // the rack points
    QPushButton *btngerial;
    QPushButton *btngeritopla;
    QPushButton *btnotoseriac;
    QPushButton *btnotociftac;
    QPushButton *btnseridiz;
    QPushButton *btnciftdiz;
    QLabel *lblistakaelsayi;     // tiles left in the pile
    QLabel *lbltassayisi;        // tiles in the rack
    QLabel *lbluyari;
    QLabel *Shape4;
    // The hand slots 1 to 40 (player window only); at a tile table the rack of the tile part holds
    // their values.
    std::array<QLabel *, 44> img_istaka{};

    // Card table.
    QFrame *panel_kartoyunu;
    QLabel *lbloyuncusure2;
    QLabel *lbluyari2;
    QLabel *lblcanakpuan2;
    QPushButton *btn_kart_gom;

    // Seats and the right column.
    std::array<QLabel *, 5> imgoyuncuad{};   // imgoyuncuad1 .. imgoyuncuad4 (0 unused)
    std::array<QLabel *, 5> Imagecay{};
    QLabel *lbloyuncusure;
    QPushButton *btnbaslat;
    QPushButton *btndevam;
    QPushButton *btndavet;
    QPushButton *btnmola;
    QPushButton *btnrenk;
    QPushButton *btnyardim;
    QPushButton *btntitresim;
    QCheckBox *chkotooyna;
    QLabel *lblotopilot;
    QPushButton *btnmasadanat;
    QPushButton *btnmasadancik;

    // Table information.
    QPushButton *btnmasaayarlari;
    QLabel *lbloyunturu;
    QLabel *lblesli;
    QLabel *lblcezali;
    QLabel *lblelsayi;
    QLabel *lbloyunno;
    QLabel *lblkdvceza;
    QCheckBox *chkseskapat;
    QLabel *lblmesajkapat;
    QCheckBox *chkmesajkapat;
    QLabel *imgcanak;
    QLabel *lblcanakpuan;
    QWidget *webbrws_reklam = nullptr;   // the advertisement, gone after the first action
    QLabel *img_background = nullptr;    // the room's table pattern behind every control
    QWidget *Groupboxyazboz;
    QTreeWidget *lstviewyazboz;

    // Chat.
    HtmlView *chatbrowser;
    QToolButton *btnbuyut;
    QToolButton *btntemizle;
    QToolButton *btnsikayet;
    QToolButton *btnkaydet;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;

    QTreeWidget *lstviewoyuncular;

    QTimer *tmrbaslatma;
    QTimer *tmrgerisayim;
    QTimer *tmroyunsure;
    QTimer *tmrtitresim;
    QTimer *Timeruyari;
    QTimer *Timer_temizle;
    QTimer *timerpuandegisimi;

    int p_gerisayim = 10;
    bool g_konusmaaktif = true;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Kontrolleri_Olustur();
    void Tas_Kontrolleri_Olustur();
    void Sag_Sutun_Olustur();
    void Sohbet_Olustur();
    void Zamanlayicilari_Olustur();
    // The tile controls, shown at a tile table and hidden at a card table.
    QList<QWidget *> Tas_Kontrolleri() const;

    std::unique_ptr<MasaOturma> oturma_;
    std::unique_ptr<TasParcasi> tas_;
    std::unique_ptr<KartParcasi> kart_;
    std::unique_ptr<SohbetParcasi> sohbet_;
    // After "Renk" the meld areas are see-through, so that the member's own colour shows under them.
    bool acma_alanlari_saydam_ = false;
};
