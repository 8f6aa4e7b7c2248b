// The member's settings window: avatar, invitations, private messages, radio at start, sounds,
// connection notices, table pictures and the nick and message colours; "Tamam" sends them all.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
struct Pencereler;

class Tfrmayarlar : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmayarlar(Pencereler &pencereler, QWidget *parent = nullptr);

    // Fills the avatar list and paints the palette twice.
    void Load_Icons();
    void Sistem_Genel_Ayarlari_Gonder();
    void btnTamamClick();
    void btniptalClick();
    // A press on a palette picture picks the colour under the mouse.
    void Image1MouseDown(const QPoint &yer);
    void Image2MouseDown(const QPoint &yer);
    // The palette lookup of the chat writers (see rules/Palet.h).
    static QString Get_Html_Color(const QString &clrrbg);
    // The palette as painted on Image1 and Image2.
    static QImage Palet_Resmi();
    // A label's font colour as a colour value (red in the lowest byte).
    static int Renk_Degeri(const QLabel *label);
    static int Deger(const QColor &renk);
    static void Renk_Ver(QLabel *label, int deger);
    // The colour of a colour value.
    static QColor Renk(int deger);

    int g_avatar = 0;   // the chosen avatar number, 0 = none

    QComboBox *cmbAvatarlar;
    QCheckBox *chkdavet;
    QCheckBox *chkozelmesaj;
    QCheckBox *chkradyocal;
    QCheckBox *chkekstrases;
    QCheckBox *chkbaglanangizle;
    QCheckBox *chkmasaresimgosterme;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Image1;
    QLabel *Image2;
    QPushButton *btnTamam;
    QPushButton *btniptal;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Pencereler &w_;
};
