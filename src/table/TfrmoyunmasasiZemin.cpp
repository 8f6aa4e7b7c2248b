// The table window's settings button, the room's background pattern and the member's own table
// colour ("Renk").
#include "table/Tfrmoyunmasasi.h"

#include "lobby/SalonOturumu.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/artwork/Artwork.h"
#include "table/Tfrmmasaac.h"

#include <QPointer>

void Tfrmoyunmasasi::btnmasaayarlariClick()
{
    // The QPointer becomes null if the dialog is destroyed while it is shown, so the delete below
    // then acts on null instead of on a freed object.
    QPointer<Tfrmmasaac> ayar = new Tfrmmasaac(oturum, this);
    // The dialog gets the current table's number and this member's administrator flag before it is
    // shown; "duzelt" marks it as editing an existing table.
    ayar->Masa_Ayarlari_Yukle(MasaKontrol.masano.toInt(), MasaKontrol.yoneticiyim);
    ayar->masa_ayar_sekli = QStringLiteral("duzelt");
    services.dialogs->ShowModal(ayar);
    delete ayar.data();
}

void Tfrmoyunmasasi::Masa_Zemin_Deseni_Degistir()
{
    const int desen = oturum.Oturum_Bilgileri().masa_zemin_desen;
    // Any pattern outside 1..kMasaDeseniSayisi, 0 included, hides the picture and leaves the
    // window's own colour showing.
    if (desen < 1 || desen > Artwork::kMasaDeseniSayisi) {
        if (img_background)
            img_background->hide();
        return;
    }
    // The label is made once and reused; later calls only refit, repaint and show it.
    if (!img_background) {
        auto *zemin = new ClickLabel(QString(), this);
        zemin->setObjectName(QStringLiteral("img_background"));
        zemin->setScaledContents(true);
        connect(zemin, &ClickLabel::clicked, this, [this] { Genel_Yapilacak_Islem(); });
        img_background = zemin;
    }
    img_background->setGeometry(0, 0, width(), height());
    img_background->setPixmap(QPixmap::fromImage(Artwork::masaDeseni(desen)));
    img_background->setAccessibleName(QStringLiteral("img_back") + QString::number(desen));
    img_background->show();
    // Lowered under its siblings so the table's controls stay above the pattern; a click on it
    // runs Genel_Yapilacak_Islem, as btnrenkClick does first.
    img_background->lower();
}

void Tfrmoyunmasasi::btnrenkClick()
{
    Genel_Yapilacak_Islem();
    const QColor renk = services.dialogs->ColorDialog(this, palette().color(QPalette::Window));
    // An invalid colour from the dialog ends here with nothing changed.
    if (!renk.isValid())
        return;
    // The pattern is hidden so the new window colour shows; the open areas are marked transparent
    // before they are cleared and drawn again by the tile part.
    if (img_background)
        img_background->hide();
    QPalette p = palette();
    p.setColor(QPalette::Window, renk);
    setPalette(p);
    acma_alanlari_saydam_ = true;
    Acma_Alanlari_Temizle();
    tas_->Acma_Alanlarini_Ciz();
}
