// The invitation list: the room's members who may be invited to the member's table.
#pragma once

#include <QDialog>

class OzelOturum;
class QPushButton;
class QTreeWidget;

class Tfrmdavetlistesi : public QDialog {
    Q_OBJECT
public:
    enum Sutun { kNick = 0, kPuan = 1, kId = 2 };

    Tfrmdavetlistesi(OzelOturum &oturum, int masano, QWidget *parent = nullptr);

    // Groups of four fields after the first: member number (for the star), nick, number to
    // invite, points. An incomplete last group is left out.
    void DavetListesi(const QString &str);
    void btndavetClick();

    int masano;
    QTreeWidget *lstviewoyuncu;
    QPushButton *btndavet;
    QPushButton *btnkapat;

private:
    OzelOturum &oturum_;
};
