/*
 * A bottom bar that lays out a row of fixed-width labels side by side and can cover them with one
 * full-width message label. setPanels rebuilds the labels and then reapplies the current message
 * and colours, so it can be called before or after setRenkler and mesajGoster. Painting fills the
 * background and draws a faint top line, plus panel dividers only while no message shows. A
 * left-button release maps its x through the stored widths to a panel index and emits
 * panelTiklandi.
 */
#include "platform/PanelCubugu.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

PanelCubugu::PanelCubugu(QWidget *parent) : QWidget(parent)
{
    // The paint event fills the whole rect itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    mesaj_ = new QLabel(this);
    mesaj_->setObjectName(QStringLiteral("mesaj"));
    mesaj_->setIndent(5);
    mesaj_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mesaj_->setAttribute(Qt::WA_TransparentForMouseEvents);
    mesaj_->hide();
}

void PanelCubugu::mesajGoster(const QString &mesaj)
{
    mesaj_->setText(mesaj);
    mesaj_->setGeometry(rect());
    mesaj_->setVisible(!mesaj.isEmpty());
    // Panels and message exclude each other: an empty text hides the message and shows every panel
    // again.
    for (QLabel *etiket : std::as_const(etiketler_))
        etiket->setVisible(mesaj.isEmpty());
    update();
}

QString PanelCubugu::mesaj() const
{
    return mesaj_->text();
}

void PanelCubugu::setPanels(const QList<QPair<QString, int>> &paneller)
{
    qDeleteAll(etiketler_);
    etiketler_.clear();
    genislikler_.clear();
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    int x = 0;
    for (const auto &[metin, genislik] : paneller) {
        auto *etiket = new QLabel(metin, this);
        etiket->setObjectName(objectName() + QStringLiteral("_panel") + QString::number(etiketler_.size()));
        etiket->setFont(font);
        etiket->setIndent(5);
        etiket->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        etiket->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Panels start at x 0 and sit edge to edge: widths 100 and 60 place labels over 0..99 and
        // 100..159.
        etiket->setGeometry(x, 0, genislik, height());
        etiket->show();
        x += genislik;
        etiketler_.append(etiket);
        genislikler_.append(genislik);
    }
    mesaj_->setFont(font);
    // Reapplying the current message keeps new panels hidden behind one already shown, and
    // reapplying the colours gives the new labels the text colour.
    mesajGoster(mesaj_->text());
    setRenkler(zemin_, yazi_);
}

void PanelCubugu::setRenkler(const QColor &zemin, const QColor &yazi)
{
    zemin_ = zemin;
    yazi_ = yazi;
    for (QLabel *etiket : std::as_const(etiketler_) + QList<QLabel *>{mesaj_}) {
        QPalette p = etiket->palette();
        p.setColor(QPalette::WindowText, yazi_);
        etiket->setPalette(p);
    }
    update();
}

QString PanelCubugu::panelMetni(int i) const
{
    return i >= 0 && i < etiketler_.size() ? etiketler_[i]->text() : QString();
}

int PanelCubugu::panelIndeksi(const QList<int> &genislikler, int x)
{
    if (genislikler.isEmpty() || x < 0)
        return -1;
    int sag = 0;
    for (qsizetype i = 0; i < genislikler.size(); ++i) {
        // With widths {100, 60}, x 50 gives 0 and x 130 gives 1; x 500 passes every right edge and
        // falls through to 1.
        sag += genislikler[i];
        if (x < sag)
            return int(i);
    }
    return int(genislikler.size() - 1);
}

int PanelCubugu::panelIndeksi(int x) const
{
    return panelIndeksi(genislikler_, x);
}

void PanelCubugu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), zemin_);
    QColor cizgi = yazi_;
    cizgi.setAlpha(90);
    p.setPen(cizgi);
    p.drawLine(0, 0, width(), 0);
    if (mesaj_->isVisible())
        return;
    int x = 0;
    for (int genislik : std::as_const(genislikler_)) {
        x += genislik;
        p.drawLine(x - 1, 3, x - 1, height() - 4);
    }
}

void PanelCubugu::mouseReleaseEvent(QMouseEvent *event)
{
    // The position test drops a release whose press was dragged off the bar.
    if (event->button() == Qt::LeftButton && !mesaj_->isVisible() && rect().contains(event->position().toPoint())) {
        const int panel = panelIndeksi(int(event->position().x()));
        if (panel >= 0)
            emit panelTiklandi(panel);
    }
    QWidget::mouseReleaseEvent(event);
}
