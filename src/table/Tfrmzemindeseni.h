// "Masa Zemin Deseni Seçin": the room's table background pattern, chosen by a room administrator
// from ten pictures and sent to the room with the room's table colour.
#pragma once

#include <QDialog>
#include <array>

class ClickLabel;
class QFrame;
class QPushButton;
struct Pencereler;

class Tfrmzemindeseni : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKare = 105;

    explicit Tfrmzemindeseni(Pencereler &pencereler, QWidget *parent = nullptr);

    // Picture n (1 to 10) was clicked: it becomes the choice and the frame moves onto it.
    void img_backClick(int n);
    void btndegistirClick();    // "Değiştir"
    void btniptalClick();       // "Zemin Deseni İptal"
    void btnkapatClick();       // "Kapat"

    int zemin_desen = 0;
    std::array<ClickLabel *, 11> img_back{};   // img_back1 .. img_back10 (0 unused)
    QFrame *Shape1;
    QPushButton *btndegistir;
    QPushButton *btniptal;
    QPushButton *btnkapat;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Gonder(int desen);

    Pencereler &w_;
    bool resimler_cizildi_ = false;
};
