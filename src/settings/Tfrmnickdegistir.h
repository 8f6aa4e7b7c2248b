// The nick change window: sends ":914 " + the new nick.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
struct Pencereler;

class Tfrmnickdegistir : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmnickdegistir(Pencereler &pencereler, QWidget *parent = nullptr);

    void btnDegistirClick();

    QLineEdit *Edit1;
    QPushButton *btnDegistir;
    QPushButton *btnKapat;

private:
    Pencereler &w_;
};
