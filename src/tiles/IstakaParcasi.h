// The rack of a player's tile table: 40 slot pictures in two rows on the table window, the
// selection frame, face-down tiles, moving tiles with the mouse, laying out a dealt hand, the
// "Seri Diz" and "Çift Diz" buttons and the points label. Every decision is taken by the rules
// in rules/; this part owns the pictures and the rack values.
//
// The table window hosts it: it hands over its own widget (the slots are placed on it at the
// table's pixel positions), the table state the rack shares with turn play, and the sounds.
// Controls the window already has under the rack's names (imgistaka_1..40, Shapeistaka,
// btnseridiz, btnciftdiz, CheckBox1, Label2) are taken over; the missing ones are created.
#pragma once

#include "rules/Taslar.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class QCheckBox;
class QPushButton;
class Sounds;

// What the rack shares with its table: the selection (0 none, 1..40 a slot, 41 the side tile,
// 43 the pile tile), the okey and the game kind, the sounds and the table's sound switch.
struct IstakaOrtami {
    int &secili_tas;
    const int &okey;
    const int &oyun_turu;
    Sounds *sesler = nullptr;
    std::function<bool()> sesAcik;   // none: sounds on
};

class IstakaParcasi : public QObject {
    Q_OBJECT
public:
    // Slot i (1..20) lies at (30 i + 87, 450), slot i (21..40) at (30 i - 513, 488).
    static QPoint slotYeri(int i);

    IstakaParcasi(QWidget *masa, IstakaOrtami ortam);

    // The tile value at each position: 1..40 slots, 41 side tile, 42 unused, 43 pile tile.
    Istaka G_istaka{};
    std::array<QLabel *, 44> img_istaka{};   // 1..40
    QLabel *Shapeistaka = nullptr;
    QPushButton *btnseridiz = nullptr;
    QPushButton *btnciftdiz = nullptr;
    QCheckBox *CheckBox1 = nullptr;             // "Puan hesapla"
    QLabel *Label2 = nullptr;                   // the rack's points

    // Large frame v into rack slot i; nothing for 0. A redraw shows the tile's face again.
    void Istaka_Tas_Ciz(int i, int v);
    // Large frame v into any picture (the indicator, the discard places); 0 clears it.
    static void Tas_Resmi_Ciz(int v, QLabel *resim);
    // Redraws every slot from G_istaka.
    void Istaka_Yenile();
    // Empties slots 1..40 and positions 41..43, clears their pictures and the selection.
    void Istaka_Temizle();

    // Moves the tile at kaynak (1..40, 41, 43) to slot hedef and redraws; false when refused.
    bool Istaka_Tas_Tasi(int kaynak, int hedef);
    int Istaka_Bos_Yere_Koy(int v);
    int Istaka_Tas_Sayisi() const;
    QString Yuzbir_Istaka_Taslari_Son_Hali() const;
    // Lays a dealt hand ("v-v-...", 22 fields) into the rack; returns whether it holds the
    // indicator. Does nothing for an empty text.
    bool Masa_Iskarta_Eli_Diz(const QString &el, int gosterge);

    // Selection: the frame around the picture of position konum (a slot, or for 41 and 43 the
    // picture the table gives).
    void Sec(int konum, QWidget *resim = nullptr);
    void Secimi_Kaldir();
    bool Yuzu_Kapali(int i) const { return i >= 1 && i <= kIstakaSlotu && yuzuKapali_[std::size_t(i)]; }

    // Mouse on slot b, and on the selection frame.
    void Istaka_Fare_Basildi(int b, Qt::MouseButton dugme);
    void ShapeistakaMouseDown(Qt::MouseButton dugme);
    void btnseridizClick();
    void btnciftdizClick();
    // "Puan hesapla": shows or hides the points label.
    void CheckBox1Click();
    // Writes the rack's points into Label2.
    void Puan_Yaz();

signals:
    // A tile came into the rack from the side tile (41) or the pile (43); turn play completes
    // the take and sends it.
    void kenardanAlindi(int kaynak);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void sesCal();
    tas::Kural kural() const { return {ortam_.okey, ortam_.oyun_turu}; }

    QWidget *masa_;
    IstakaOrtami ortam_;
    QLabel *zemin_ = nullptr;
    std::array<bool, 44> yuzuKapali_{};
};
