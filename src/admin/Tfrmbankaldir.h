// The ban, blacklist and penalty lists of the managers.
#pragma once

#include <QDialog>

struct Pencereler;

class Tfrmbankaldir : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmbankaldir(Pencereler &pencereler, QWidget *parent = nullptr);
};
