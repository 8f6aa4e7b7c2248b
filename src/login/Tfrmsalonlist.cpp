/*
 * A popup that lists one floor's rooms as a grid of clickable slots over a painted background.
 * Create_Objects builds kKattakiSalon slots once. Each slot has a name label, an icon shown only
 * for listed rooms, and a count label. Create_Salon_List_Names fills the slots for a floor from
 * Tfrmgiris's salon_listesi, and Goster places and shows the popup. Hovering a slot swaps its
 * colours; a click hides the popup and selects room (floor - 1) * kKattakiSalon + slot.
 */
#include "login/Tfrmsalonlist.h"

#include "login/Pencereler.h"
#include "login/Tfrmgiris.h"
#include "platform/ClickLabel.h"
#include "platform/artwork/Artwork.h"
#include "protocol/Wire.h"

#include <QPainter>

namespace {

// The background of every label that is not highlighted.
const QColor kDugmeYuzu(0xf0, 0xf0, 0xf0);

// The Window colour shows only on labels with autoFillBackground, which Create_Objects sets on the
// name and count labels.
void renkVer(QLabel *label, const QColor &zemin, const QColor &yazi)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, zemin);
    palette.setColor(QPalette::WindowText, yazi);
    label->setPalette(palette);
}

} // namespace

Tfrmsalonlist::Tfrmsalonlist(Pencereler &pencereler, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), w_(pencereler)
{
    setObjectName(QStringLiteral("frmsalonlist"));
    setWindowTitle(QStringLiteral("Salonlar"));
    setFixedSize(Artwork::kSalonListesiBoyutu);
}

void Tfrmsalonlist::Create_Objects()
{
    // Runs once; Create_Salon_List_Names calls it on every fill, and later calls return here.
    if (!slots_.isEmpty())
        return;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    const QPixmap salonIsareti = QPixmap::fromImage(Artwork::yildizResim(Artwork::kYildizBoncuk));
    for (int s = 0; s < kKattakiSalon; ++s) {
        // Slots fill column by column: slot k * kSutundakiSalon + r sits in column k, row r.
        // Columns are 193 px apart and rows 19 px apart.
        const int c = s / kSutundakiSalon;
        const int r = s - kSutundakiSalon * c;
        Slot slot;
        slot.ad = new ClickLabel(QString(), this);
        slot.ad->setObjectName(QStringLiteral("lblSalonAd_%1").arg(s));
        slot.ad->setGeometry(193 * c + 4, 19 * r + 3, 156, 18);
        slot.resim = new ClickLabel(QString(), this);
        slot.resim->setObjectName(QStringLiteral("lblSalonImg_%1").arg(s));
        // The icon and the count sit a little further left than the layout drawn for Tahoma, so
        // that a full count ("100/100") fits in the fonts of this platform.
        slot.resim->setGeometry(193 * c + 128, 19 * r + 4, 16, 16);
        slot.resim->setPixmap(salonIsareti);
        slot.resim->setAccessibleName(QStringLiteral("Açık salon"));
        slot.resim->hide();
        slot.sayi = new ClickLabel(QString(), this);
        slot.sayi->setObjectName(QStringLiteral("lblSalonSayi_%1").arg(s));
        slot.sayi->setGeometry(193 * c + 144, 19 * r + 3, 49, 18);
        slot.sayi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (ClickLabel *label : {slot.ad, slot.sayi}) {
            label->setFont(font);
            label->setAutoFillBackground(true);
            renkVer(label, kDugmeYuzu, Qt::black);
        }
        // Keeps the name label's text colour for restoring after hover.
        slot.eskiRenk = Qt::black;
        for (ClickLabel *label : {slot.ad, slot.resim, slot.sayi}) {
            connect(label, &ClickLabel::entered, this, [this, s] { Slot_Vurgula(s, true); });
            connect(label, &ClickLabel::left, this, [this, s] { Slot_Vurgula(s, false); });
            connect(label, &ClickLabel::clicked, this, [this, s] { Slot_Tikla(s); });
        }
        slots_.append(slot);
    }
}

void Tfrmsalonlist::Slot_Vurgula(int s, bool vurgu)
{
    Slot &slot = slots_[s];
    if (vurgu) {
        // Entering saves the name's current text colour; leaving restores it, while the count
        // always returns to black.
        slot.eskiRenk = slot.ad->palette().color(QPalette::WindowText);
        renkVer(slot.ad, Qt::blue, Qt::white);
        renkVer(slot.sayi, Qt::blue, Qt::white);
    } else {
        renkVer(slot.ad, kDugmeYuzu, slot.eskiRenk);
        renkVer(slot.sayi, kDugmeYuzu, Qt::black);
    }
}

void Tfrmsalonlist::Create_Salon_List_Names(int katno, const QStringList &salon_listesi, int enbuyuk)
{
    Create_Objects();
    gosterilen_kat = katno;
    // Floor 1 starts at room 0, and floor 2 starts at kKattakiSalon.
    const int start = (katno - 1) * kKattakiSalon;
    for (int s = 0; s < kKattakiSalon; ++s) {
        const int n = start + s;
        // Numbers above enbuyuk or past the end of the list show as empty.
        const QString satir = n <= enbuyuk && n < salon_listesi.size() ? salon_listesi[n] : QString();
        Slot &slot = slots_[s];
        const Fields alan = Veri_Parcala(satir, QStringLiteral("{}"));
        // A room needs at least six fields to count as listed. The name reads " n-name", the count
        // reads "f4/f5 ", and the icon is shown.
        if (!satir.isEmpty() && alan.size() >= 6) {
            slot.ad->setText(QLatin1Char(' ') + QString::number(n) + QLatin1Char('-') + alan[1]);
            slot.sayi->setText(alan[4] + QLatin1Char('/') + alan[5] + QLatin1Char(' '));
            slot.resim->show();
        } else {
            slot.ad->setText(QLatin1Char(' ') + QString::number(n) + QLatin1Char('-'));
            slot.sayi->clear();
            slot.resim->hide();
        }
    }
}

void Tfrmsalonlist::Goster(int katno, const QPoint &yer)
{
    gosterilen_kat = katno;
    move(yer);
    show();
    raise();
}

void Tfrmsalonlist::Slot_Tikla(int s)
{
    hide();
    // Uses the floor set by the last fill or Goster; Set_Selected_Room still validates the number.
    w_.frmgiris->Set_Selected_Room((gosterilen_kat - 1) * kKattakiSalon + s);
}

void Tfrmsalonlist::paintEvent(QPaintEvent *)
{
    // The background image is built on the first paint and kept for later paints.
    if (zemin_.isNull())
        zemin_ = QPixmap::fromImage(Artwork::salonListesiZemini());
    QPainter painter(this);
    painter.drawPixmap(0, 0, zemin_);
}
