// The room's table background pattern.
#pragma once

#include <QDialog>

struct Pencereler;

class Tfrmzemindeseni : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmzemindeseni(Pencereler &pencereler, QWidget *parent = nullptr);
};
