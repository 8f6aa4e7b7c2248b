// The friend finder.
#pragma once

#include <QDialog>

struct Pencereler;

class Tfrmarknerede : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmarknerede(Pencereler &pencereler, QWidget *parent = nullptr);
};
