// The credit window.
#pragma once

#include <QDialog>

struct Pencereler;

class Tfrmkredi : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmkredi(Pencereler &pencereler, QWidget *parent = nullptr);
};
