// "Masa Ayarları": opens a new table from the room ("yeni") or shows the settings of the member's
// table, which its manager partly changes ("duzelt"). What the room does not allow is refused in the
// title bar before anything is sent.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SalonOturumu;

class Tfrmmasaac : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmmasaac(SalonOturumu &oturum, QWidget *parent = nullptr);

    // Fills the dialog from the table list's line of masano and enables what the member may change
    // (yetki: the member is the table manager). Fields of a line that is short or not numbers
    // leave their controls as they were.
    void Masa_Ayarlari_Yukle(int masano, bool yetki);
    // Whether the room allows the chosen settings; when not, the reason is in the title bar.
    bool Masa_Ayarlari_Izinli_Mi();
    // The selected game button's kind (1 to 9), 0 when none of them is selected.
    int Secili_Oyun() const;
    // The request "Tamam" sends: ":110 " or ":111 " by the mode, then the 11 fields.
    QString Istek() const;

    void btntamamClick();
    void btniptalClick();
    void rdoyunClick(int tur);
    void chkturnuvaClick();

    QString masa_ayar_sekli = QStringLiteral("yeni");
    bool ayar_yetkisi = true;
    QStringList g_izinli;   // the room's allowed settings, split when the dialog is shown

    QLineEdit *Edit1;
    QCheckBox *chkcezali;
    QCheckBox *chkesli;
    QCheckBox *chkklasman;
    QCheckBox *chkturnuva;
    QComboBox *cmbelsayi;
    std::array<QRadioButton *, 12> rdoyun{};   // rdoyun1 .. rdoyun9 and rdoyun11 (0 and 10 unused)
    QCheckBox *chksohbet;
    QCheckBox *chkizleyici;
    QCheckBox *chksessizizleyici;
    QCheckBox *chkdavet;
    QPushButton *btntamam;
    QPushButton *btniptal;

protected:
    void showEvent(QShowEvent *event) override;

private:
    SalonOturumu &oturum_;
};
