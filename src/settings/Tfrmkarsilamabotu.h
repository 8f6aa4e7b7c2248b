// The welcome bot: greets every member who enters the room with a chat line of the member's own.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
struct Pencereler;

class Tfrmkarsilamabotu : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmkarsilamabotu(Pencereler &pencereler, QWidget *parent = nullptr);

    // Called with the nick of every member the room server adds to the member list.
    void Karsilama_Botu_Kullan(const QString &str);

    QLineEdit *edt_mesaj;
    QCheckBox *chkaktif;
    QPushButton *btnTamam;

private:
    Pencereler &w_;
};
