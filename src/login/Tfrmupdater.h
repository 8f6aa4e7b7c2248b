// Announces a new version of the program.
#pragma once

#include <QDialog>

class QProgressBar;
struct Pencereler;

class Tfrmupdater : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmupdater(Pencereler &pencereler, QWidget *parent = nullptr);

    QProgressBar *ProgressBar1;
};
