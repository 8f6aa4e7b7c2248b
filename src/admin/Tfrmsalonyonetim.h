// Opening and closing the service's rooms.
#pragma once

#include <QDialog>

struct Pencereler;

class Tfrmsalonyonetim : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmsalonyonetim(Pencereler &pencereler, QWidget *parent = nullptr);
};
