// The room list popup: one floor of 124 rooms in four columns of 31; a click picks a room.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class ClickLabel;
struct Pencereler;

class Tfrmsalonlist : public QWidget {
    Q_OBJECT
public:
    static constexpr int kKattakiSalon = 124;
    static constexpr int kSutundakiSalon = 31;

    explicit Tfrmsalonlist(Pencereler &pencereler, QWidget *parent = nullptr);

    // Creates the three controls of every slot, once.
    void Create_Objects();
    // Fills the slots with the rooms of floor katno.
    void Create_Salon_List_Names(int katno, const QStringList &salon_listesi, int enbuyuk);
    // Shows the popup for floor katno at the given screen position.
    void Goster(int katno, const QPoint &yer);
    // A click on slot s of the floor shown.
    void Slot_Tikla(int s);

    int gosterilen_kat = 1;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Slot {
        ClickLabel *ad = nullptr;
        ClickLabel *resim = nullptr;
        ClickLabel *sayi = nullptr;
        QColor eskiRenk;
    };
    void Slot_Vurgula(int s, bool vurgu);

    Pencereler &w_;
    QList<Slot> slots_;
    QPixmap zemin_; // drawn when first shown
};
