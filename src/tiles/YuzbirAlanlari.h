// The two meld areas of a 101 table: the series area (26 rows of 13 cells) and the pair area
// (40 pair rows), the confirmed rows the server announced and the member's working rows of the
// turn, laying a selected rack tile into a cell, taking the okey from a laid meld, "Geri Al",
// "Geri Topla", the opening check with its commit, and the automatic opening buttons. Where a tile
// may go is decided by rules/PerSatirlari.h; this part draws the cells and sends the lines.
#pragma once

#include "rules/PerSatirlari.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

class QLabel;
class TasOyunu;

class YuzbirAlanlari : public QObject {
public:
    explicit YuzbirAlanlari(TasOyunu &oyun);

    MasaSatirlari genel;    // confirmed rows
    MasaSatirlari oyuncu;   // the member's working rows
    QLabel *Shape1 = nullptr;   // the hovered cell of the series area
    QLabel *Shape2 = nullptr;   // the hovered cell of the pair area
    int g_alan_x = 0;
    int g_alan_y = 0;

    // A new hand: every row empty, both areas clear.
    void Sifirla();
    // The finished hand is taken off; the rows stay.
    void Temizle();

    // The cell under a mouse position of an area: places the hover shape; false outside the cells.
    bool Seri_Hucre_Bul(int x, int y);
    bool Cift_Hucre_Bul(int x, int y);
    void Seri_Alana_Tas_Koy(int sutun, int y);
    void Cift_Alana_Tas_Koy(int indeks, int y);

    bool Yuzbir_Yerdeki_Okeyi_Al();
    void Yuzbir_Okeyi_Geri_Birak();
    void btngerialClick();
    void btngeritoplaClick();
    void btnotoseriacClick();
    void btnotociftacClick();

    // :420 / :421 (islem 1 / 2), :430 / :431, :432.
    void Yere_Acilan_Taslar(const QString &str, int islem);
    void Yere_Acilan_Taslar_Sadece_Ciz(const QString &str, int islem);
    void Genel_Alan_Sadece_Ciz();

    // The opening rules before a discard; when they pass, the laid rows are committed.
    bool Acilis_Kontrolu();
    // The series points that open a hand: 101, or 51 in "51 Oyunu".
    int Acma_Puani() const;

    // The finished Okey hand: melds in one line of the series area or pairs in the pair area.
    // Returns the number of tiles drawn.
    int Biten_Eli_Ciz(const std::vector<int> &el, bool ciftler);

    // What a cell shows (0 none, 54 an okey on the table).
    int Seri_Hucresi(int satir, int sutun) const { return seriHucre_[std::size_t(satir)][std::size_t(sutun)]; }
    int Cift_Hucresi(int satir, int indeks) const { return ciftHucre_[std::size_t(satir)][std::size_t(indeks)]; }

    // Fresh surfaces with every laid tile on them.
    void Yeniden_Ciz();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    bool Koyma_Sirasi_Var(const QString &cekmediniz);
    void Seri_Satir_Ciz(int satir, const SeriSatiri &s);
    void Cift_Satir_Ciz(int satir, const CiftSatiri &c);
    void Rack_Tasi_Bosalt(int slot);
    void Puan_Goster(int tur);
    void Anlik_Goruntu_Al();
    template <class Satir>
    void Yerlesimi_Isle(const Yerlesim<Satir> &y2, Satir &satir, int r, int secili, int tur);
    bool Yuzbir() const;

    TasOyunu &oyun_;
    std::array<std::array<int, 13>, kSeriSatirSayisi + 1> seriHucre_{};
    std::array<std::array<int, 2>, kCiftSatirSayisi + 2> ciftHucre_{};
    struct BitenTas {
        bool cift;
        QPoint yer;
        int v;
    };
    std::vector<BitenTas> bitenEl_;
};
