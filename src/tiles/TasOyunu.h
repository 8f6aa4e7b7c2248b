// The tile controller of a table window: the rack of a player window, the deal, the turns with the
// pile, the side tile and the discard, the Okey finish on the indicator, the automatic play of a
// running-out clock, and (through its helpers) the 101 meld areas and the score sheet. Every rule
// is asked of rules/; this part keeps the window's pictures and TMasaKontrol in step with the
// server's lines and sends the member's actions.
#pragma once

#include "platform/Sounds.h"
#include "table/MasaParcalari.h"
#include "tiles/IstakaParcasi.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class YuzbirAlanlari;
class Yazboz;
struct TMasaKontrol;

class TasOyunu : public QObject, public TasParcasi {
    Q_OBJECT
public:
    explicit TasOyunu(Tfrmoyunmasasi &masa);
    ~TasOyunu() override;

    void Duzeni_Kur(const QString &masa_turu) override;
    void Oyuncu_Masasi_Oldu() override;
    void Oyun_Sifirla(int islem) override;
    void Sure_Doldu() override;
    void Yarim_Oyun_Devam(const QString &rest) override;

    void Masa_El_Dagitimi(const QString &str) override;
    void oyuncu_sira_islemleri(const QString &str) override;
    void Oyun_YanTas_Islemleri(int islem, const QString &str) override;
    void Oyun_Yerden_Tas_Cekildi(const QString &str) override;
    void Okey_Biten_Eli_Goster(const QString &str) override;
    void Acma_Alanlarini_Ciz() override;
    void Oyun_Bitti() override;
    void Yuzbir_Yere_Acilan_Taslar(const QString &str, int islem) override;
    void Yuzbir_Yere_Acilan_Taslar_Sadece_Ciz(const QString &str, int islem) override;
    void Yuzbir_Genel_Alan_Taslar_Sadece_Ciz(const QString &str, int islem) override;
    void Yuzbir_El_Acma_Yazilari(const QString &str) override;
    void yazboz_bilgileri(const QString &str) override;

    // The member's actions.
    void imgtascekClick();
    void img_yertas_4Click();
    void btngeribirakClick();
    void img_yertas_1Click();
    void imgokeyClick();
    // The discard checks: "0" refuses (the warning is shown), otherwise the penalty code.
    QString Tas_Atma_Kontrolleri();
    void Gosterge_Goster();
    // kind 0: a new turn; kind 1: the member laid tiles (once a turn the clock gets 160 s).
    void El_Acma_Suresi(int islem);
    void Sure_Doldu_Oyna();

    // The rack of a player window (none in a spectator window or at a card table).
    IstakaParcasi *Istaka() const { return istaka_; }
    YuzbirAlanlari &Alanlar() const { return *alanlar_; }
    Yazboz &Skor() const { return *yazboz_; }

    // Controls this part adds to the window.
    QLabel *lbl_sira_bende = nullptr;      // "Sıra Sizde"
    QLabel *tas_sayisi_label = nullptr;    // tiles left in the pile
    std::array<QLabel *, 5> oyuncu_acti{}; // opening state beside each relative position 1..4

    // The sound of the table, unless its sound switch is down.
    void Ses(const QString &ad);
    void Gonder(const QString &satir);
    TMasaKontrol &k() const;
    Tfrmoyunmasasi &masa() const { return masa_; }
    // 101 and "51" lay melds on the table; the other tile games play as Okey.
    bool Yuzbir_Ailesi() const;

private:
    void Kenardan_Alindi(int kaynak);
    void Yan_Tas_Kontrol_Kaydet();
    bool Yan_Tas_Kullanildi() const;
    void Sira_Bende_Basla();
    // The hand or the match is over: no turn is mine, "Sıra Sizde" goes and the clock stops.
    void Sira_Bitti();
    void Sira_Vurgula(int koltuk);
    void Tas_At(int secili, const QString &kod);
    void Eli_Diz();
    void Tas_Sayisi_Yaz(const QString &sayi);
    QLabel *Alinan_Yer(int koltuk) const;

    class MasaSesi : public Sounds {
    public:
        explicit MasaSesi(TasOyunu &t) : t_(t) {}
        bool has(const QString &) const override { return true; }
        void play(const QString &ad) override { t_.Ses(ad); }

    private:
        TasOyunu &t_;
    };

    MasaSesi sesler_{*this};
    QString g_oyuncu_taslar_;   // the dealt hand until it is laid out
    QPointer<IstakaParcasi> istaka_;
    std::unique_ptr<YuzbirAlanlari> alanlar_;
    std::unique_ptr<Yazboz> yazboz_;
};
