// The member's settings window.
#pragma once

#include <QDialog>

struct Pencereler;

class Tfrmayarlar : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmayarlar(Pencereler &pencereler, QWidget *parent = nullptr);
};
