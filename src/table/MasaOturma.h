// The seating, start and turn-clock part of a table window: who sits where and who watches (the
// plates and the player list), leaving and removing, the start guard with its countdown, the turn
// clock and the break. It acts on the window's controls and its TMasaKontrol.
#pragma once

#include <QString>

class QLabel;
class SalonOturumu;
class Tfrmoyunmasasi;
struct TMasaKontrol;

class MasaOturma {
public:
    static constexpr int kTurSuresiTas = 60;
    static constexpr int kTurSuresiKart = 50;
    static constexpr int kMolaSuresi = 180;

    explicit MasaOturma(Tfrmoyunmasasi &masa);

    void Masa_Oyunculari_Yerlestir(const QString &str);
    void Masa_Yeni_Oyuncu_Geldi(int islem, const QString &str);
    void Masa_Oyuncu_Ekle_Sil(int id, int konum, int islem, int yonetici);
    void Masa_Oyuncu_Adi_Ciz(const QString &nick, int konum, QLabel *plaka, const QString &mod);
    void Masa_Oyun_Baslatma_Kontrolleri(int oyundurum);
    void Masa_Oyun_Sifirla(int islem);

    void Baslat();
    void Devam();
    void Mola();
    void Davet();
    void Masadan_Cik();
    void Masadan_At();
    void Liste_Tikla();
    void Liste_Cift_Tikla();

    void tmrbaslatmaTimer();
    void tmrgerisayimTimer();
    void tmroyunsureTimer();
    void tmrtitresimTimer();
    void timerpuandegisimiTimer();

    // The sound of the table, unless its sound switch is down.
    void Masa_Sesi(const QString &ses);

private:
    TMasaKontrol &k() const;
    void Gonder(const QString &line) const;

    Tfrmoyunmasasi &masa_;
    SalonOturumu &oturum_;
};
