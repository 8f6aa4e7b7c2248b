// The icon picker: a grid of chat icons; picking one appends its code ("/028") to the text box
// of the window that opened the picker.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QTableWidget;
struct Pencereler;

class Tfrmiconlist : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSutun = 27;
    static constexpr int kSatir = 8;
    static constexpr int kHucre = 24;
    static constexpr int kSatirAdimi = 25;   // icon of cell (c, r) is c + 25 r

    explicit Tfrmiconlist(Pencereler &pencereler, QWidget *parent = nullptr);

    // Shows the picker for this text box.
    void Goster(QLineEdit *hedef);

    static int Ikon_No(int sutun, int satir) { return sutun + kSatirAdimi * satir; }
    // Fills the cell with its icon.
    void DrawGrid1DrawCell(int sutun, int satir);
    // Picking a cell: the code goes to the label and is appended to the text box.
    void DrawGrid1SelectCell(int sutun, int satir);
    // Enter gives the text box the focus and closes the picker.
    void DrawGrid1KeyUp(int key);
    void FormKeyUp(int key);

    QPointer<QLineEdit> istek_edit;
    QTableWidget *DrawGrid1;
    QLabel *Label2;

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
