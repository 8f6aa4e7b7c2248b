/*
 * Shows the chat icons in a fixed 27 by 8 grid. Each click shows the icon's code in a label and
 * appends it to the text box handed to Goster. Every cell gets its item once, in the constructor.
 * Clicks arrive through cellClicked. Releasing Enter, on the grid or on the window, gives the
 * focus back to the text box and closes the picker.
 */
#include "settings/Tfrmiconlist.h"

#include "platform/artwork/Artwork.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>

namespace {
QString kodu(int n)
{
    // Pads the number to three digits: 28 gives "/028" and 5 gives "/005". From 1000 up the number
    // is written in full.
    return QLatin1Char('/') + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}
} // namespace

Tfrmiconlist::Tfrmiconlist(Pencereler &, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmiconlist"));
    setWindowTitle(QStringLiteral("İconlar"));

    DrawGrid1 = new QTableWidget(kSatir, kSutun, this);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->horizontalHeader()->hide();
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->horizontalHeader()->setMinimumSectionSize(kHucre);
    DrawGrid1->verticalHeader()->setMinimumSectionSize(kHucre);
    DrawGrid1->horizontalHeader()->setDefaultSectionSize(kHucre);
    DrawGrid1->verticalHeader()->setDefaultSectionSize(kHucre);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGrid1->setIconSize(QSize(Artwork::kIkonBoyu, Artwork::kIkonBoyu));
    DrawGrid1->setShowGrid(true);
    DrawGrid1->setStyleSheet(QStringLiteral("QTableWidget { background: white; gridline-color: #D8D8D8; }"
                                            "QTableWidget::item { padding: 0px; }"
                                            "QTableWidget::item:selected { background: #CCE0FF; }"));
    // The table is sized to show every cell, so scroll bars are off. It is 27 × 24 + 2 = 650 wide
    // and 8 × 24 + 2 = 194 high; the extra 2 is for the frame.
    const int w = kSutun * kHucre + 2;
    const int h = kSatir * kHucre + 2;
    DrawGrid1->setGeometry(4, 4, w, h);
    for (int r = 0; r < kSatir; ++r)
        for (int c = 0; c < kSutun; ++c)
            DrawGrid1DrawCell(c, r);
    // Key releases on the grid are routed to DrawGrid1KeyUp through eventFilter.
    DrawGrid1->installEventFilter(this);
    // cellClicked gives the row first. The slot swaps the arguments into the column-first order of
    // DrawGrid1SelectCell.
    connect(DrawGrid1, &QTableWidget::cellClicked, this, [this](int r, int c) { DrawGrid1SelectCell(c, r); });

    auto *etiket = new QLabel(QStringLiteral("Mesaj Kodu:"), this);
    etiket->setObjectName(QStringLiteral("Label1"));
    etiket->setGeometry(8, h + 10, 80, 18);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(90, h + 10, 80, 18);
    Label2->setStyleSheet(QStringLiteral("font-weight: bold; color: #00008B;"));
    setFixedSize(w + 8, h + 34);
}

void Tfrmiconlist::DrawGrid1DrawCell(int sutun, int satir)
{
    // The row stride is 25 but there are 27 columns, so the last two cells of a row repeat the
    // first two numbers of the next row. For example, (25, 0) and (0, 1) are both 25, and the last
    // cell, (26, 7), is 201.
    const int n = Ikon_No(sutun, satir);
    auto *item = new QTableWidgetItem;
    item->setIcon(QIcon(QPixmap::fromImage(Artwork::ikon(n))));
    item->setTextAlignment(Qt::AlignCenter);
    item->setToolTip(kodu(n));
    item->setData(Qt::AccessibleTextRole, kodu(n));
    DrawGrid1->setItem(satir, sutun, item);
}

void Tfrmiconlist::Goster(QLineEdit *hedef)
{
    // istek_edit is a QPointer, so if the text box is destroyed it becomes null and the picker
    // stops writing to it.
    istek_edit = hedef;
    show();
    raise();
    activateWindow();
}

void Tfrmiconlist::DrawGrid1SelectCell(int sutun, int satir)
{
    // Cells outside the 27 by 8 grid are ignored.
    if (sutun < 0 || sutun >= kSutun || satir < 0 || satir >= kSatir)
        return;
    const QString kod = kodu(Ikon_No(sutun, satir));
    Label2->setText(kod);
    // The code goes at the end of the existing text, not at the cursor.
    if (istek_edit)
        istek_edit->setText(istek_edit->text() + kod);
}

void Tfrmiconlist::DrawGrid1KeyUp(int key)
{
    FormKeyUp(key);
}

void Tfrmiconlist::FormKeyUp(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (istek_edit)
        istek_edit->setFocus();
    close();
}

void Tfrmiconlist::keyReleaseEvent(QKeyEvent *event)
{
    FormKeyUp(event->key());
    QDialog::keyReleaseEvent(event);
}

bool Tfrmiconlist::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DrawGrid1 && event->type() == QEvent::KeyRelease)
        DrawGrid1KeyUp(static_cast<QKeyEvent *>(event)->key());
    // The event is never consumed: the base class still decides, and the grid still receives it.
    return QDialog::eventFilter(watched, event);
}
