/*
 * Shows the kMasaDeseniSayisi table background patterns as clickable thumbnails in a fixed 521 by
 * 252 window and sends the choice to the room through the session held in Pencereler. Each show
 * reads the session's current pattern and puts the red frame on it, and a click moves the frame
 * and keeps the pattern in zemin_desen. "Değiştir" stores that pattern in the session and sends
 * it, and "Zemin Deseni İptal" sends 0; both close with accept. "Kapat" closes with reject and
 * sends nothing.
 */
#include "table/Tfrmzemindeseni.h"

#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "platform/ClickLabel.h"
#include "platform/artwork/Artwork.h"
#include "protocol/Wire.h"

#include <QFrame>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Where picture n sits: two rows of five, the first picture of the second row one pixel further left.
QPoint resimYeri(int n)
{
    // For example, n=3 gives (208, 0), n=7 gives (104, 105) under picture 2, and n=6 gives (-1,
    // 105).
    if (n <= 5)
        return {104 * n - 104, 0};
    return {n == 6 ? -1 : 104 * n - 624, Tfrmzemindeseni::kKare};
}

} // namespace

Tfrmzemindeseni::Tfrmzemindeseni(Pencereler &pencereler, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      w_(pencereler)
{
    setObjectName(QStringLiteral("frmzemindeseni"));
    setWindowTitle(QStringLiteral("Masa Zemin Deseni Seçin"));
    setFixedSize(521, 252);

    // Pictures are indexed from 1 so img_back[n] matches the pattern number; slot 0 stays null.
    for (int n = 1; n <= Artwork::kMasaDeseniSayisi; ++n) {
        auto *resim = new ClickLabel(QString(), this);
        resim->setObjectName(QStringLiteral("img_back") + QString::number(n));
        resim->setAccessibleName(QStringLiteral("Desen ") + QString::number(n));
        resim->setGeometry(QRect(resimYeri(n), QSize(kKare, kKare)));
        resim->setScaledContents(true);
        resim->setCursor(Qt::PointingHandCursor);
        // n is captured by value, so each picture reports its own pattern number.
        connect(resim, &ClickLabel::clicked, this, [this, n] { img_backClick(n); });
        img_back[std::size_t(n)] = resim;
    }
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->resize(kKare, kKare);
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid red; background: transparent; }"));
    // The frame lets mouse presses through, so a framed picture can still be clicked.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    const auto dugme = [this](const char *name, const QString &text, int x, int genislik) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 218, genislik, 26);
        return b;
    };
    btndegistir = dugme("btndegistir", QStringLiteral("Değiştir"), 175, 90);
    btniptal = dugme("btniptal", QStringLiteral("Zemin Deseni İptal"), 271, 140);
    btnkapat = dugme("btnkapat", QStringLiteral("Kapat"), 417, 90);
    connect(btndegistir, &QPushButton::clicked, this, &Tfrmzemindeseni::btndegistirClick);
    connect(btniptal, &QPushButton::clicked, this, &Tfrmzemindeseni::btniptalClick);
    connect(btnkapat, &QPushButton::clicked, this, &Tfrmzemindeseni::btnkapatClick);
}

void Tfrmzemindeseni::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The thumbnails are drawn the first time the dialog is shown, not at start.
    if (!resimler_cizildi_) {
        // Each pattern is scaled to a kKare square only once; resimler_cizildi_ keeps later shows
        // from redoing it.
        for (int n = 1; n <= Artwork::kMasaDeseniSayisi; ++n)
            img_back[std::size_t(n)]->setPixmap(QPixmap::fromImage(Artwork::masaDeseni(n).scaled(
                kKare, kKare, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        resimler_cizildi_ = true;
    }
    // This is read again on every show, so a clicked but unsent choice from an earlier opening is
    // dropped; with no session the choice is 0.
    zemin_desen = w_.oturum ? w_.oturum->Oturum_Bilgileri().masa_zemin_desen : 0;
    // For 0 the frame lands at x = -105, wholly left of the window, so no picture is framed;
    // pattern 3 gives x = 207.
    if (zemin_desen < 6)
        Shape1->move(104 * zemin_desen - 105, 0);
    else
        Shape1->move(104 * zemin_desen - 624, kKare);
    Shape1->show();
    Shape1->raise();
}

void Tfrmzemindeseni::img_backClick(int n)
{
    // Out-of-range numbers are ignored, so img_back is only indexed within 1..kMasaDeseniSayisi.
    if (n < 1 || n > Artwork::kMasaDeseniSayisi)
        return;
    zemin_desen = n;
    Shape1->move(img_back[std::size_t(n)]->pos());
    Shape1->raise();
}

void Tfrmzemindeseni::Gonder(int desen)
{
    if (!w_.oturum)
        return;
    // The message carries the session's table colour and then the pattern, joined by the wire
    // separators; the colour is read at send time and is not kept by this dialog.
    w_.oturum->Veri_Gonder(QStringLiteral(":900 127") + wire::kAlanAyraci
                           + QString::number(w_.oturum->Oturum_Bilgileri().masa_zemin_renk) + wire::kKayitAyraci
                           + QString::number(desen));
}

void Tfrmzemindeseni::btndegistirClick()
{
    // The session's copy is updated before sending, so later reads such as the table window's
    // pattern redraw see the new value.
    if (w_.oturum)
        w_.oturum->Oturum_Bilgileri().masa_zemin_desen = zemin_desen;
    Gonder(zemin_desen);
    accept();
}

void Tfrmzemindeseni::btniptalClick()
{
    // This sends 0 but leaves the session's stored pattern as it was.
    Gonder(0);
    accept();
}

void Tfrmzemindeseni::btnkapatClick()
{
    reject();
}
