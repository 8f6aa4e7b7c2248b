// "Salon Oyun Ayarları": the room's allowed game settings, its point limit, the nicks allowed from
// one computer and the rights of assistant administrators, edited by the room's administrators.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class SalonOturumu;

class Tfrmoyunayarlari : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmoyunayarlari(SalonOturumu &oturum, QWidget *parent = nullptr);

    // Fills the dialog from the 30 fields joined by 0x07; a missing or malformed field stops the
    // loading there, and the boxes already set keep their values.
    void Ayarlari_Yukle(const QString &text);
    // Enables what the member's privilege and the assistants' rights allow.
    void Yetkileri_Uygula();
    // The 30 fields as the dialog holds them, joined by 0x07.
    QString Ayarlar() const;

    void Edit2Exit();
    void btntamamClick();
    void btniptalClick();

    std::array<QCheckBox *, 9> chkayar{};     // chkayar1 .. chkayar8 (0 unused)
    std::array<QCheckBox *, 9> chkoyun{};     // chkoyun1 .. chkoyun8
    std::array<QCheckBox *, 13> chkadmin{};   // chkadmin1 .. chkadmin12
    QLineEdit *Edit1;   // the point limit
    QLineEdit *Edit2;   // nicks from one computer
    QPushButton *btntamam;
    QPushButton *btniptal;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The box of field i (0 to 15, 18 to 29).
    QCheckBox *Kutu(int alan) const;

    SalonOturumu &oturum_;
};
