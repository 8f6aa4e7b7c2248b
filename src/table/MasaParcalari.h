// The game parts of a table window. The window routes every tile and card code to the part of its
// family; a part acts on the window's controls and its TMasaKontrol. These bases do nothing: the
// tile controller (tiles/), the card controller (cards/) and the table chat derive from them and
// fill the operations in, and Tas_Parcasi_Olustur / Kart_Parcasi_Olustur / Sohbet_Parcasi_Olustur
// are the one place where a window gets its parts.
#pragma once

#include <QString>
#include <memory>

class Tfrmoyunmasasi;

class MasaParcasi {
public:
    explicit MasaParcasi(Tfrmoyunmasasi &masa) : masa_(masa) {}
    virtual ~MasaParcasi() = default;
    MasaParcasi(const MasaParcasi &) = delete;
    MasaParcasi &operator=(const MasaParcasi &) = delete;

    // The window's family was chosen: "tas" or "card". A part lays out what it owns here.
    virtual void Duzeni_Kur(const QString &masa_turu) { (void)masa_turu; }
    // The window became a player window: the hand slots exist now.
    virtual void Oyuncu_Masasi_Oldu() {}
    // Reset for a new game (islem 1 from a deal, 2 for a received :168).
    virtual void Oyun_Sifirla(int islem) { (void)islem; }
    // The turn clock ran out.
    virtual void Sure_Doldu() {}
    // A game begins or continues (:572), after oyun_durum became 1; rest is the payload after the table number.
    virtual void Yarim_Oyun_Devam(const QString &rest) { (void)rest; }

protected:
    Tfrmoyunmasasi &masa_;
};

// Tiles: the rack, turn play, 101 melds, the score sheet.
class TasParcasi : public MasaParcasi {
public:
    using MasaParcasi::MasaParcasi;

    virtual void Masa_El_Dagitimi(const QString &str) { (void)str; }
    virtual void oyuncu_sira_islemleri(const QString &str) { (void)str; }
    virtual void Oyun_YanTas_Islemleri(int islem, const QString &str) { (void)islem, (void)str; }
    virtual void Oyun_Yerden_Tas_Cekildi(const QString &str) { (void)str; }
    virtual void Yuzbir_Yere_Acilan_Taslar(const QString &str, int islem) { (void)str, (void)islem; }
    virtual void Yuzbir_Yere_Acilan_Taslar_Sadece_Ciz(const QString &str, int islem) { (void)str, (void)islem; }
    virtual void Yuzbir_Genel_Alan_Taslar_Sadece_Ciz(const QString &str, int islem) { (void)str, (void)islem; }
    virtual void Yuzbir_El_Acma_Yazilari(const QString &str) { (void)str; }
    virtual void yazboz_bilgileri(const QString &str) { (void)str; }
    virtual void Okey_Biten_Eli_Goster(const QString &str) { (void)str; }
    // Draws what lies in the meld areas again over fresh surfaces (after the window's colour changed).
    virtual void Acma_Alanlarini_Ciz() {}
    // The match is over (:172): the table waits for a new game.
    virtual void Oyun_Bitti() {}
};

// Cards: the hand, bidding, trump, buried cards and tricks.
class KartParcasi : public MasaParcasi {
public:
    using MasaParcasi::MasaParcasi;

    virtual void card_game_kartlari_diz(const QString &str) { (void)str; }
    virtual void card_game_teklif_ver(const QString &str) { (void)str; }
    virtual void card_game_koz_sec(const QString &str) { (void)str; }
    virtual void card_game_gomu_kartlari(const QString &str) { (void)str; }
    virtual void card_game_ihale_bilgileri(const QString &str) { (void)str; }
    virtual void card_game_oyuncu_sira_islemleri(const QString &str, int islem) { (void)str, (void)islem; }
    virtual void card_game_atilan_karti_kaldir(const QString &str) { (void)str; }
    virtual void card_game_oyuncularin_kart_puanlari(const QString &str) { (void)str; }
    virtual void card_game_gomu_kartlari_sil(const QString &str) { (void)str; }
    virtual void card_game_teklif_miktari_goster(const QString &str) { (void)str; }
};

// The table chat: received lines, sending, treats, the nudge, saving.
class SohbetParcasi : public MasaParcasi {
public:
    using MasaParcasi::MasaParcasi;

    virtual void Masa_Mesaj_Goster(const QString &str) { (void)str; }
};

std::unique_ptr<TasParcasi> Tas_Parcasi_Olustur(Tfrmoyunmasasi &masa);
std::unique_ptr<KartParcasi> Kart_Parcasi_Olustur(Tfrmoyunmasasi &masa);
std::unique_ptr<SohbetParcasi> Sohbet_Parcasi_Olustur(Tfrmoyunmasasi &masa);
