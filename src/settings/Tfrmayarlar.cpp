/*
 * Settings dialog: general options with an avatar list and six check boxes, and two colour
 * palettes for the text and nick colours. Each time it is shown, the session's colours go into the
 * two labels' text colours, which then hold the current choice; presses on a palette image are
 * caught by the event filter and set the matching label's colour from the pressed pixel. Tamam
 * packs avatar, flags and both colours into a ":104" message for the session and accepts; İptal
 * rejects and sends nothing.
 */
#include "settings/Tfrmayarlar.h"

#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "rules/Palet.h"
#include "platform/artwork/Artwork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

QCheckBox *kutu(QWidget *parent, const char *name, const QString &text, bool isaretli, int y)
{
    auto *k = new QCheckBox(text, parent);
    k->setObjectName(QLatin1String(name));
    k->setChecked(isaretli);
    k->setGeometry(12, y, 300, 22);
    return k;
}

QString bayrak(const QCheckBox *k)
{
    // Flags go on the wire as "1" or "0".
    return k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

Tfrmayarlar::Tfrmayarlar(Pencereler &pencereler, QWidget *parent) : QDialog(parent), w_(pencereler)
{
    setObjectName(QStringLiteral("frmayarlar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    setFixedSize(590, 300);

    auto *genel = new QGroupBox(QStringLiteral("Genel Ayarlar"), this);
    genel->setObjectName(QStringLiteral("GroupBox1"));
    genel->setGeometry(8, 6, 300, 244);
    auto *avatarEtiket = new QLabel(QStringLiteral("Avatar :"), genel);
    avatarEtiket->setObjectName(QStringLiteral("Label3"));
    avatarEtiket->setGeometry(12, 26, 50, 22);
    cmbAvatarlar = new QComboBox(genel);
    cmbAvatarlar->setObjectName(QStringLiteral("cmbAvatarlar"));
    cmbAvatarlar->setGeometry(64, 24, 120, 26);
    cmbAvatarlar->setIconSize(QSize(16, 16));
    cmbAvatarlar->setMaxVisibleItems(16);
    avatarEtiket->setBuddy(cmbAvatarlar);

    // The state given here is what each box shows until the user changes it; the shown code loads
    // no flags from the session.
    chkdavet = kutu(genel, "chkdavet", QStringLiteral("Davetler Açık"), true, 60);
    chkozelmesaj = kutu(genel, "chkozelmesaj", QStringLiteral("Özel Mesajlar Açık"), true, 88);
    chkradyocal = kutu(genel, "chkradyocal", QStringLiteral("Açılışta radyoyu çal"), true, 116);
    chkekstrases = kutu(genel, "chkekstrases", QStringLiteral("Ekstra sesleri kapat"), false, 144);
    chkekstrases->setToolTip(QStringLiteral("Özel mesaj penceresi açıldığında, masaya oyuncu girip çıktığında ve oyun "
                                            "başladığında çıkan sesleri açıp/kapatır"));
    chkbaglanangizle =
        kutu(genel, "chkbaglanangizle", QStringLiteral("Sisteme bağlanan oyuncu bilgisini gizle"), false, 172);
    chkmasaresimgosterme = kutu(genel, "chkmasaresimgosterme", QStringLiteral("Masa resimlerini gösterme"), false, 200);

    auto *renkler = new QGroupBox(QStringLiteral("Renkler"), this);
    renkler->setObjectName(QStringLiteral("GroupBox2"));
    renkler->setGeometry(316, 6, 266, 244);
    Label1 = new QLabel(QStringLiteral("Yazı Rengi"), renkler);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 22, 210, 20);
    Label1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 10pt;"));
    Image1 = new QLabel(renkler);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Yazı rengi paleti"));
    Image1->setGeometry(4, 46, 256, 46);
    Image1->setCursor(Qt::CrossCursor);
    // The dialog filters the palette labels' events so that a press on them reaches
    // Image1MouseDown or Image2MouseDown.
    Image1->installEventFilter(this);
    Label2 = new QLabel(QStringLiteral("Nick Rengi"), renkler);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(10, 132, 210, 20);
    Label2->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 10pt;"));
    Image2 = new QLabel(renkler);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAccessibleName(QStringLiteral("Nick rengi paleti"));
    Image2->setGeometry(4, 156, 256, 46);
    Image2->setCursor(Qt::CrossCursor);
    Image2->installEventFilter(this);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setGeometry(412, 262, 80, 28);
    btnTamam->setDefault(true);
    btniptal = new QPushButton(QStringLiteral("İptal"), this);
    btniptal->setObjectName(QStringLiteral("btniptal"));
    btniptal->setGeometry(500, 262, 80, 28);
    connect(btnTamam, &QPushButton::clicked, this, &Tfrmayarlar::btnTamamClick);
    connect(btniptal, &QPushButton::clicked, this, &Tfrmayarlar::btniptalClick);

    Load_Icons();
}

QImage Tfrmayarlar::Palet_Resmi()
{
    QImage resim(256, 46, QImage::Format_RGB32);
    resim.fill(Qt::white);
    QPainter p(&resim);
    // The last palette entry gets no swatch; entries 0..12 form the upper row and the rest the
    // lower row, 26 pixels down.
    for (int i = 0; i < kPaletBoyu - 1; ++i) {
        const int c = i <= 12 ? i : i - 13;
        const int y = i <= 12 ? 0 : 26;
        // With a 17-pixel square-capped pen the small rectangle's outline grows into a solid
        // block, and each swatch is drawn over the right part of the one before.
        p.setPen(QPen(Renk(int(kPaletRenkleri[std::size_t(i)])), 17, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRect(QPoint(17 * c + 8, y), QPoint(17 * c + 22, y + 10)));
    }
    return resim;
}

void Tfrmayarlar::Load_Icons()
{
    cmbAvatarlar->clear();
    // Entry k - 1 holds avatar k, which Sistem_Genel_Ayarlari_Gonder gets back by adding 1 to the
    // index.
    for (int k = 1; k <= 255; ++k)
        cmbAvatarlar->addItem(QIcon(QPixmap::fromImage(Artwork::anaResim(Artwork::avatarIndeksi(k)))),
                              QStringLiteral(" ") + QString::number(k));
    // No avatar is preselected, so Tamam without a choice sends 0.
    cmbAvatarlar->setCurrentIndex(-1);
    // The same image is drawn again on each press, so the shown pixmap and the image read there
    // hold the same colours at the same points.
    const QPixmap palet = QPixmap::fromImage(Palet_Resmi());
    Image1->setPixmap(palet);
    Image2->setPixmap(palet);
}

int Tfrmayarlar::Deger(const QColor &c)
{
    // Red is the low byte: pure red gives 255 and pure blue 16711680; Renk undoes this packing.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

int Tfrmayarlar::Renk_Degeri(const QLabel *label)
{
    return Deger(label->palette().color(QPalette::WindowText));
}

QString Tfrmayarlar::Get_Html_Color(const QString &clrrbg)
{
    return ::Get_Html_Color(clrrbg);
}

QColor Tfrmayarlar::Renk(int deger)
{
    return QColor(deger & 0xFF, (deger >> 8) & 0xFF, (deger >> 16) & 0xFF);
}

void Tfrmayarlar::Renk_Ver(QLabel *label, int deger)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Renk(deger));
    label->setPalette(p);
}

void Tfrmayarlar::showEvent(QShowEvent *event)
{
    // Done on every show, so the labels go back to the session's colours and picks from a
    // cancelled visit do not linger.
    Renk_Ver(Label2, w_.oturum->Oturum_Bilgileri().n_renk);
    Renk_Ver(Label1, w_.oturum->Oturum_Bilgileri().m_renk);
    QDialog::showEvent(event);
}

void Tfrmayarlar::Image1MouseDown(const QPoint &yer)
{
    const QImage resim = Palet_Resmi();
    // The label has the image's size, so the press point maps to the same pixel; a press outside
    // the swatches picks the white background.
    if (resim.rect().contains(yer))
        Renk_Ver(Label1, Deger(resim.pixelColor(yer)));
}

void Tfrmayarlar::Image2MouseDown(const QPoint &yer)
{
    const QImage resim = Palet_Resmi();
    if (resim.rect().contains(yer))
        Renk_Ver(Label2, Deger(resim.pixelColor(yer)));
}

bool Tfrmayarlar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint yer = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == Image1)
            Image1MouseDown(yer);
        else if (watched == Image2)
            Image2MouseDown(yer);
    }
    // The event is passed on rather than consumed, so the labels still get their presses.
    return QDialog::eventFilter(watched, event);
}

void Tfrmayarlar::Sistem_Genel_Ayarlari_Gonder()
{
    // Index -1, no choice, gives 0.
    g_avatar = cmbAvatarlar->currentIndex() + 1;
    // Without avatar gold a chosen avatar is refused: a message is shown, 0 is sent instead and
    // the selection is cleared, while the other settings still go out.
    if (g_avatar > 0 && w_.oturum->Oturum_Bilgileri().avatargold != QLatin1String("1")) {
        w_.services.dialogs->ShowMessage(this, QStringLiteral("Avatar Gold Olmadığınız İçin Avatar Değiştiremezsiniz!"));
        g_avatar = 0;
        cmbAvatarlar->setCurrentIndex(-1);
    }
    const QChar s = wire::kAlanAyraci;
    // Field order: avatar, the six flags in the order of the boxes, then the nick colour before
    // the text colour.
    w_.oturum->Veri_Gonder(QStringLiteral(":104 ") + QString::number(g_avatar) + s + bayrak(chkdavet) + s
                             + bayrak(chkozelmesaj) + s + bayrak(chkradyocal) + s + bayrak(chkekstrases) + s
                             + bayrak(chkbaglanangizle) + s + bayrak(chkmasaresimgosterme) + s
                             + QString::number(Renk_Degeri(Label2)) + s + QString::number(Renk_Degeri(Label1)));
    // The dialog closes after sending, also after the avatar warning.
    accept();
}

void Tfrmayarlar::btnTamamClick()
{
    Sistem_Genel_Ayarlari_Gonder();
}

void Tfrmayarlar::btniptalClick()
{
    reject();
}
