// The member's settings window.
#pragma once

#include <QDialog>

struct Pencereler;
class QCheckBox;

class Tfrmayarlar : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmayarlar(Pencereler &pencereler, QWidget *parent = nullptr);

    // The palette lookup of the chat writers (see rules/Palet.h).
    static QString Get_Html_Color(const QString &clrrbg);

    QCheckBox *chkekstrases;       // "Ekstra sesleri kapat": no sound at all
    QCheckBox *chkbaglanangizle;   // "Sisteme bağlanan oyuncu bilgisini gizle": no connection notices
};
