// Pictures of the room window and the settings, credit and icon windows, filled as a member sees
// them. Saved as PNG files when GEDIKHAN_SCREENSHOTS names a folder; otherwise only checked for size.
#include "SalonTestu.h"
#include "Resim.h"

#include "platform/HtmlView.h"
#include "platform/artwork/Artwork.h"
#include "settings/Tfrmayarlar.h"
#include "settings/Tfrmiconlist.h"
#include "settings/Tfrmkredi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using EkranGoruntusu = SalonTestu;

// Fills the room window with made-up content and saves one picture of it, then opens each of the
// other three windows in turn with its own data, saves it and hides it again, so each picture
// shows one window alone.
TEST_F(EkranGoruntusu, RoomAndSettingsWindows)
{
    const QChar F = wire::kAlanAyraci;
    salon->ComboBox1->addItems({QStringLiteral("Radyo Gedik"), QStringLiteral("Türkü Radyo")});
    salon->btnSalonlar->setText(QStringLiteral("12- Sohbet"));
    // Ten top-10 rows with points falling by 9000 a row: row 1 shows 241000 and row 10 shows
    // 160000. Each row gets the top-10 picture for index i - 1, so 0 through 9.
    for (int i = 1; i <= 10; ++i) {
        auto *item = new QTreeWidgetItem({QStringLiteral("oyuncu%1").arg(i), QString::number(250000 - i * 9000)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setIcon(0, QIcon(QPixmap::fromImage(Artwork::toponResim(i - 1))));
        salon->lstviewtopon->addTopLevelItem(item);
    }
    // Each server line is built as a code and its fields, with the fields joined by the wire field
    // separator F and passed to gonder.
    gonder(QStringLiteral(":900 17") + F + QStringLiteral("3") + F + QStringLiteral("16693504") + F
           + QStringLiteral("8388608"));
    gonder(QStringLiteral(":900 104") + F + QStringLiteral("Hafta sonu turnuvası cumartesi 21:00'de başlıyor!"));
    gonder(QStringLiteral(":900 103") + F + QStringLiteral("http://reklam.example/"));
    gonder(QStringLiteral(":900 101") + F + QStringLiteral("Salonumuza hoş geldiniz. Kurallara uymayı unutmayın /002"));
    // The scrolling text is put at position 200 and its timer handler is run once by hand, so the
    // picture shows a fixed frame and does not depend on when a timer fired.
    salon->g_kayanyazi_konum = 200;
    salon->tmrkayanyaziTimer();
    salon->Edit1->setText(QStringLiteral("selam millet"));
    resimKaydet(salon, "salon");

    salon->GlobalBilgiler.n_renk = 255;
    salon->GlobalBilgiler.m_renk = 8388608;
    h.w->frmayarlar->show();
    h.w->frmayarlar->cmbAvatarlar->setCurrentIndex(6);
    resimKaydet(h.w->frmayarlar, "ayarlar");
    h.w->frmayarlar->hide();

    // The credit values are strings, as the room keeps them. sistem_kredi_bilgileri_goster is run
    // before show so the labels are already filled when the picture is taken. A sistem_sure of
    // 1501 reads "1 Saat 1 Dakika 1 Gün" (see the credit tests).
    salon->GlobalBilgiler.kredizaman = QStringLiteral("1250");
    salon->GlobalBilgiler.sistem_sure = QStringLiteral("1501");
    salon->GlobalBilgiler.kredi_orani = QStringLiteral("30");
    salon->GlobalBilgiler.gold_kalan_sure = QStringLiteral("12");
    h.w->frmkredi->sistem_kredi_bilgileri_goster();
    h.w->frmkredi->show();
    resimKaydet(h.w->frmkredi, "kredi");
    h.w->frmkredi->hide();

    // The icon window is opened for the chat input, and one cell is selected so the picture shows
    // a selection.
    h.w->frmiconlist->Goster(salon->Edit1);
    h.w->frmiconlist->DrawGrid1SelectCell(3, 1);
    resimKaydet(h.w->frmiconlist, "iconlar");
    h.w->frmiconlist->hide();
}
