// The room window's sounds and the window nudge, shared by every window of the program.
#include "lobby/Tfrmsalon.h"

#include "login/Pencereler.h"
#include "platform/Services.h"
#include "platform/Sounds.h"
#include "settings/Tfrmayarlar.h"

#include <QCheckBox>
#include <QThread>

namespace {

constexpr int kSesBekleme = 50;      // ms after a sound starts
constexpr int kTitremeBekleme = 25;  // ms after each step of a nudge

} // namespace

void Tfrmsalon::Oyun_Sesleri(const QString &ses)
{
    if (w_.frmayarlar && w_.frmayarlar->chkekstrases->isChecked())
        return;
    if (!services_.sounds || !services_.sounds->has(ses))
        return;
    services_.sounds->play(ses);
    QThread::msleep(kSesBekleme);
}

// Shakes the window |noN| times in nine steps with short waits (the GUI thread waits with it) and
// leaves it exactly where it stood.
void Tfrmsalon::Genel_NudgeWindow(QWidget *theWinControl, int noN, bool wSound)
{
    if (!theWinControl)
        return;
    const QPoint yer = theWinControl->pos();
    constexpr int a = 7;   // five times the square root of two, rounded
    static const QPoint adimlar[] = {{0, 5}, {-a, -a}, {5, 0}, {-a, a}, {0, -5}, {a, a}, {-5, 0}, {a, -a}, {0, 5}};
    if (wSound)
        Oyun_Sesleri(QStringLiteral("titresim"));
    for (int tur = 0; tur < qAbs(noN); ++tur) {
        QPoint simdi = yer;
        theWinControl->move(simdi);
        for (const QPoint &adim : adimlar) {
            simdi += adim;
            theWinControl->move(simdi);
            theWinControl->repaint();
            QThread::msleep(kTitremeBekleme);
        }
    }
    theWinControl->move(yer);
}
