// The state of one table window, shared by the window and its parts (seating, tiles, cards, chat).
#pragma once

#include <QString>
#include <array>

struct TMasaKontrol {
    QString masano;               // the table number as received in :113
    QString masa_turu;            // "tas" or "card"
    bool masayi_kapat = false;    // the server closed the table for this member: only then may the window close
    bool mola_aldi = false;       // the break of this game was used
    bool gosterge_var = false;
    bool gosterge_gosterdi = false;
    int oyuncu_sira = 0;          // the seat whose turn it is
    int oyun_suresi = 0;          // seconds left on the member's turn clock
    int koltuk_no = 0;            // own seat: 1 to 4 seated, 5 or more watching
    int oyun_cezali = 0;
    int oyun_esli = 0;
    int klasman = 0;
    int turnuva = 0;
    int sohbet_acik = 0;
    int izleyici_acik = 0;
    int yonetici_id = 0;          // the manager value of :113 (0 is stored as 4)
    int oyun_turu = 0;
    int sessiz_izleyici = 0;
    int oyun_elsayisi = 0;
    int oyun_el_no = 0;
    int oyun_davet = 0;
    int oyun_para = 0;
    int oyun_canak_puan = 0;
    bool yoneticiyim = false;
    bool oyuncu_masasi = false;   // the player window, not the spectator window
    bool sira_bende = false;
    bool yerden_tas_cekti = false;
    bool yandan_tas_cekti = false;
    bool ceza_aldi = false;
    int oyun_durum = 0;           // 0 not started, 1 being played, 2 interrupted
    int izleyici_sayisi = 0;
    int secili_tas = 0;
    int okey = 0;
    int el_cezalari = 0;
    int gosterge_tasi = 0;
    int sol_tas = 0;
    int yerdeki_tas = 0;
    int sol_tas_sayisi = 0;
    int el_acti = 0;
    int seri_cift_acma = 0;
    std::array<QString, 5> masa_oyuncular;   // member id per relative position 1 to 4 ("0": empty); 0 unused
    QString son_islenen_tas_oncesi;
    QString son_islenen_tas_yeri;
    int son_islenen_tas_y = 0;
    QString son_istaka_taslari;
    bool el_aciyor_suresi = false;
    bool geri_toplama_ceza = false;
    bool okey_atma_ceza = false;
    bool islektas_atma_ceza = false;
    bool bitisdeneme = false;
    int start = 0;                // cards: 1 bidding, 2 trump, 3 burying, 4 tricks
    bool kart_atti = false;
    int maxteklif = 0;
    int koz = 0;
    std::array<int, 5> yerdeki_kartlar{};    // the trick in progress in slots 1 to 4; 0 unused

    // Members seated at the four positions.
    int Dolu_Koltuk() const
    {
        int n = 0;
        for (int p = 1; p <= 4; ++p)
            if (masa_oyuncular[std::size_t(p)] != QLatin1String("0") && !masa_oyuncular[std::size_t(p)].isEmpty())
                ++n;
        return n;
    }
};
