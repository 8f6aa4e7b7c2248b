// The request box: a table invitation or a friend request, with its answer buttons. Several may
// be open at once; each keeps the number it answers and goes away once answered or closed.
#pragma once

#include <QDialog>

class OzelOturum;
class QLabel;
class QPushButton;

class Tfrmdavetgoster : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmdavetgoster(OzelOturum &oturum, QWidget *parent = nullptr);

    // ":380": inviting nick, table number. ":250": nick, (unused), member number. Both throw on a
    // missing field or a number outside its range, before anything changes.
    void DavetIstekGoster(const QString &STr);
    void ArkadaslikIstekGoster(const QString &Str);

    void btnkabulClick();
    void btnreddetClick();
    void btndavetkapatClick();

    QString istekturu;   // "masa" or "arkadas"
    int numara = 0;      // the table number or the member number
    QLabel *Label1;
    QPushButton *btnkabul;
    QPushButton *btnreddet;
    QPushButton *btndavetkapat;

private:
    OzelOturum &oturum_;
};
