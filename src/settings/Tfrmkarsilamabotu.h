// The welcome bot.
#pragma once

#include <QDialog>

struct Pencereler;

class Tfrmkarsilamabotu : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmkarsilamabotu(Pencereler &pencereler, QWidget *parent = nullptr);
};
