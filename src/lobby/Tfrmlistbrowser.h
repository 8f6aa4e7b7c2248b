// The list browser.
#pragma once

#include <QDialog>

struct Pencereler;

// A dialog with only a constructor and no state of its own.
class Tfrmlistbrowser : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmlistbrowser(Pencereler &pencereler, QWidget *parent = nullptr);
};
