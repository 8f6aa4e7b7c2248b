/*
 * Shows the table's received chat lines, spots treat codes in them while a game runs and animates
 * that treat at the four seats, sends typed lines through a gate that tmrlistplayerselect reopens
 * every second, and drives the chat's small buttons and copy menu. The constructor makes four
 * named timers on the window and starts only the gate timer; the rest start when their feature is
 * used. Masa_Ikram_Goster, tmrikramkareTimer and tmrcaykahveTimer share g_ikram_resim,
 * g_ikram_kare and g_caykahve_tmr. The window's g_konusmaaktif is set by the gate timer and
 * cleared by each send.
 */
#include "table/MasaSohbeti.h"

#include "lobby/SalonOturumu.h"
#include "platform/AdliZamanlayici.h"
#include "platform/EnterKey.h"
#include "platform/HtmlView.h"
#include "platform/Services.h"
#include "platform/artwork/Artwork.h"
#include "protocol/Wire.h"
#include "rules/Palet.h"
#include "rules/SohbetMetni.h"
#include "table/Tfrmoyunmasasi.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Field separator used both to split received lines and to join the outgoing ":164" line.
const QChar F = wire::kAlanAyraci;

// The enlarge button's caption also records the state: btnbuyutClick reads "¯" as small and then
// switches to the enlarged layout and the "-" caption.
const QString kKucukBaslik = QStringLiteral("¯");
const QString kBuyukBaslik = QStringLiteral("-");

// The chat view and the tops of its buttons (enlarge, save, complain, clear), small and enlarged.
struct SohbetYeri {
    int ust;
    int yukseklik;
    int buyut, kaydet, sikayet, temizle;
};
// Only the view's top and height change between layouts, e.g. small puts the view at top 542 with
// height 123 and enlarged at top 70 with height 593; the buttons' tops move with it.
constexpr SohbetYeri kKucuk{542, 123, 541, 573, 557, 541};
constexpr SohbetYeri kBuyuk{70, 593, 71, 102, 87, 71};

constexpr int kIkramKareAraligi = 180;   // ms between the frames of a treat's animation

// An event filter that toggles the "Mesajı Kapat" switch when its label is clicked.
class EtiketTiklama : public QObject {
public:
    // Parented to the label, so it is deleted with the label; the QPointer makes a click harmless
    // if the checkbox is destroyed first.
    EtiketTiklama(QLabel *etiket, QCheckBox *kutu) : QObject(etiket), kutu_(kutu) { etiket->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only a left-button release toggles the switch and is consumed; every other event passes
        // on to the label.
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && kutu_) {
            kutu_->toggle();
            return true;
        }
        return false;
    }

private:
    QPointer<QCheckBox> kutu_;
};

} // namespace

// When a line holds several codes, each one in this order is shown in turn, so the last match
// decides the picture left on screen and the name in the treat line.
const MasaSohbeti::Ikram MasaSohbeti::kIkramlar[4] = {
    {"/010/010/010/010", "msuyu", "meyve suyu", 3, 3},
    {"/009/009/009/009", "cay", "çay", 1, 4},
    {"/011/011/011/011", "kahve", "kahve", 2, 5},
    {"/012/012/012/012", "sigara", "sigara", 4, 6},
};

MasaSohbeti::MasaSohbeti(Tfrmoyunmasasi &masa) : SohbetParcasi(masa)
{
    // Each timer is created on the window under its name and wired to a member of this part; none
    // of them is started here.
    auto zamanlayici = [&](const char *name, int aralik, void (MasaSohbeti::*tik)()) {
        QTimer *t = adliZamanlayici(&masa_, name, aralik);
        connect(t, &QTimer::timeout, this, tik);
        return t;
    };
    tmrlistplayerselect = zamanlayici("tmrlistplayerselect", 1000, &MasaSohbeti::tmrlistplayerselectTimer);
    tmrcaykahve = zamanlayici("tmrcaykahve", 15000, &MasaSohbeti::tmrcaykahveTimer);
    tmrsikayet = zamanlayici("tmrsikayet", 15000, &MasaSohbeti::tmrsikayetTimer);
    tmrikramkare = zamanlayici("tmrikramkare", kIkramKareAraligi, &MasaSohbeti::tmrikramkareTimer);
    // The gate timer runs for the part's whole life, reopening sending every second, so at most
    // one line goes out per tick.
    tmrlistplayerselect->start();

    // Seats are indexed 1 to 4; the treat labels start hidden and scale the frame to their size.
    for (int p = 1; p <= 4; ++p) {
        masa_.Imagecay[std::size_t(p)]->setScaledContents(true);
        masa_.Imagecay[std::size_t(p)]->hide();
    }

    PopupMenuRV = new QMenu(&masa_);
    PopupMenuRV->setObjectName(QStringLiteral("PopupMenuRV"));
    PopupMenuRV->addAction(QStringLiteral("Tümünü Kopyala"), this, &MasaSohbeti::TumunuKopyalaClick)
        ->setObjectName(QStringLiteral("TumunuKopyala"));
    PopupMenuRV->addAction(QStringLiteral("Seçili Kısmı Kopyala"), this, &MasaSohbeti::SeciliKismiKopyalaClick)
        ->setObjectName(QStringLiteral("SeciliKismiKopyala"));
    // These two entries are added invisible and get no handler.
    for (const QString &gizli : {QStringLiteral("Sil"), QStringLiteral("Yapıştır(Çok Satır)")})
        PopupMenuRV->addAction(gizli)->setVisible(false);

    // The Enter callbacks hold a QPointer, so they do nothing once this part is gone.
    const QPointer<MasaSohbeti> ben(this);
    watchEnterKey(
        masa_.Edit1, [ben] { if (ben) ben->Edit1KeyPress(); }, [ben] { if (ben) ben->Edit1KeyUp(); });
    // The filter is owned by the label and not stored here.
    new EtiketTiklama(masa_.lblmesajkapat, masa_.chkmesajkapat);
    connect(masa_.chatbrowser, &HtmlView::rightReleased, this, &MasaSohbeti::Sohbet_Sag_Tik);
    connect(masa_.BitBtn1, &QPushButton::clicked, this, &MasaSohbeti::BitBtn1Click);
    connect(masa_.btnbuyut, &QToolButton::clicked, this, &MasaSohbeti::btnbuyutClick);
    connect(masa_.btntemizle, &QToolButton::clicked, this, &MasaSohbeti::btntemizleClick);
    connect(masa_.btnsikayet, &QToolButton::clicked, this, &MasaSohbeti::btnsikayetClick);
    connect(masa_.btnkaydet, &QToolButton::clicked, this, &MasaSohbeti::btnkaydetClick);
    connect(masa_.btntitresim, &QPushButton::clicked, this, &MasaSohbeti::btntitresimClick);
}

MasaSohbeti::~MasaSohbeti()
{
    // Deletes the timers and the menu it made, so none of them fires into this part after it is
    // destroyed.
    delete tmrlistplayerselect;
    delete tmrcaykahve;
    delete tmrsikayet;
    delete tmrikramkare;
    delete PopupMenuRV;
}

// ---- Received lines ----

void MasaSohbeti::Masa_Mesaj_Goster(const QString &str)
{
    // Fields used: 1 nick, 2 nick colour, 4 icon, 5 text colour, 6 text.
    const Fields f = Veri_Parcala(str, F);
    const QString nick = sohbet::satiriKisalt(f.at(1)).trimmed();
    const QString ikon = f.at(4);
    const QString metinRengi = Get_Html_Color(f.at(5));
    QString metin = sohbet::htmlKacis(sohbet::satiriKisalt(f.at(6)));
    // With "Mesajı Kapat" checked, only lines that carry a nick are hidden; lines with an empty
    // nick still show.
    if (masa_.chkmesajkapat->isChecked() && !nick.isEmpty())
        return;

    QString ikramAdi;
    // Treat codes count only while oyun_durum is 1, and are tested before the image codes are
    // replaced below.
    if (masa_.MasaKontrol.oyun_durum == 1) {
        for (const Ikram &ikram : kIkramlar) {
            if (!metin.contains(QLatin1String(ikram.kod)))
                continue;
            Masa_Ikram_Goster(QLatin1String(ikram.tur));
            ikramAdi = QString::fromUtf8(ikram.ad);
        }
    }
    metin = sohbet::resimKodlariniDegistir(metin, masa_.oturum.Sohbet_Ikon_Klasoru());

    // An empty nick gives no "nick: " prefix, in both the header block and the treat line.
    const QString gonderen = nick.isEmpty() ? QString() : sohbet::htmlKacis(nick) + QStringLiteral(": ");
    const QString ikonAdresi =
        masa_.services.config.webUrl(sohbet::ikonYolu(ikon)).toString(QUrl::FullyEncoded);
    HtmlView &sohbet = *masa_.chatbrowser;
    sohbet.append(sohbet::gonderenBlogu(sohbet::htmlKacis(ikonAdresi), Get_Html_Color(f.at(2)), gonderen));
    sohbet.append(sohbet::metinBlogu(metinRengi, metin));
    // The treat line follows the message, as "<nick>: herkese çay ısmarladı".
    if (!ikramAdi.isEmpty())
        sohbet.append(QStringLiteral("<strong><font style=\"font-size: 75%; font-family: Tahoma; color: black;\">")
                      + gonderen + QStringLiteral(" herkese ") + ikramAdi
                      + QStringLiteral(" ısmarladı</font></strong><br>"));
    sohbet.scrollToEnd();
}

// ---- Treats ----

void MasaSohbeti::Masa_Ikram_Goster(const QString &tur)
{
    // An unknown kind leaves the picture 0, so the seats are hidden and the frame timer stopped,
    // yet tmrcaykahve still runs its countdown.
    g_ikram_resim = 0;
    g_caykahve = 0;
    for (const Ikram &ikram : kIkramlar)
        if (tur == QLatin1String(ikram.tur)) {
            g_ikram_resim = ikram.resim;
            g_caykahve = ikram.numara;
        }
    // Restarting at 1 restarts the stay even when a treat is already showing.
    g_caykahve_tmr = 1;
    g_ikram_kare = 0;
    Ikram_Ciz();
    if (g_ikram_resim != 0)
        tmrikramkare->start();
    else
        tmrikramkare->stop();
    tmrcaykahve->start();
}

void MasaSohbeti::Ikram_Ciz()
{
    // Picture 0 gives an empty pixmap and hidden labels; otherwise the current frame of that
    // picture goes to all four seats.
    const QPixmap kare = g_ikram_resim == 0 ? QPixmap()
                                             : QPixmap::fromImage(Artwork::ikramKaresi(g_ikram_resim, g_ikram_kare));
    for (int p = 1; p <= 4; ++p) {
        QLabel *yer = masa_.Imagecay[std::size_t(p)];
        yer->setPixmap(kare);
        yer->setAccessibleName(g_ikram_resim == 0 ? QString() : QStringLiteral("img_ikram") + QString::number(g_ikram_resim));
        yer->setVisible(g_ikram_resim != 0);
        // Raised so the treat stays above the seat's other widgets.
        yer->raise();
    }
}

void MasaSohbeti::tmrikramkareTimer()
{
    // Frames wrap, e.g. with 4 frames the index runs 0, 1, 2, 3, 0.
    g_ikram_kare = (g_ikram_kare + 1) % Artwork::kIkramKareSayisi;
    Ikram_Ciz();
}

void MasaSohbeti::tmrcaykahveTimer()
{
    // Worked example with 15 s ticks and kIkramTikSayisi 3: at 15 s the count goes 1→2, at 30 s
    // 2→3, and at 45 s both timers stop and the seats clear.
    if (g_caykahve_tmr < kIkramTikSayisi) {
        ++g_caykahve_tmr;
        return;
    }
    tmrcaykahve->stop();
    tmrikramkare->stop();
    g_caykahve_tmr = 0;
    g_ikram_resim = 0;
    Ikram_Ciz();
}

// ---- Sending ----

void MasaSohbeti::tmrlistplayerselectTimer()
{
    masa_.g_konusmaaktif = true;
}

void MasaSohbeti::Edit1KeyPress()
{
    QLineEdit *giris = masa_.Edit1;
    // A refused press leaves the text in the box; key-up clears it only while the gate is open,
    // which after a refusal means the text was blank.
    if (!masa_.g_konusmaaktif || giris->text().trimmed().isEmpty())
        return;
    // The cleaned text is written back to the box, then sent as ":164 <masano>" + separator +
    // text.
    const QString metin = Sistem_Simge_Duzeltme(Genel_Mesaj_Harfleri_Kisalt(wire::userText(giris->text())));
    giris->setText(metin);
    masa_.oturum.Veri_Gonder(QStringLiteral(":164 ") + masa_.MasaKontrol.masano + F + metin);
    giris->clear();
    // Closes the gate until the next tick of tmrlistplayerselect.
    masa_.g_konusmaaktif = false;
}

void MasaSohbeti::Edit1KeyUp()
{
    if (masa_.g_konusmaaktif)
        masa_.Edit1->clear();
}

void MasaSohbeti::BitBtn1Click()
{
    masa_.oturum.Resim_Listesi_Ac(masa_.Edit1);
}

// ---- The small buttons ----

void MasaSohbeti::btnbuyutClick()
{
    // The caption decides the direction, so the button toggles between the two layouts.
    const bool buyut = masa_.btnbuyut->text() == kKucukBaslik;
    const SohbetYeri &yer = buyut ? kBuyuk : kKucuk;
    masa_.btnbuyut->setText(buyut ? kBuyukBaslik : kKucukBaslik);
    HtmlView *sohbet = masa_.chatbrowser;
    // The view keeps its x and width.
    sohbet->setGeometry(sohbet->x(), yer.ust, sohbet->width(), yer.yukseklik);
    sohbet->raise();
    // The four buttons keep their x and take the layout's tops, and are raised over the view.
    const std::pair<QToolButton *, int> dugmeler[] = {
        {masa_.btnbuyut, yer.buyut}, {masa_.btnkaydet, yer.kaydet},
        {masa_.btnsikayet, yer.sikayet}, {masa_.btntemizle, yer.temizle}};
    for (const auto &[dugme, ust] : dugmeler) {
        dugme->move(dugme->x(), ust);
        dugme->raise();
    }
    sohbet->scrollToEnd();
}

void MasaSohbeti::btntemizleClick()
{
    HtmlView &sohbet = *masa_.chatbrowser;
    // After clearing, the welcome band and a rule are put back.
    sohbet.clear();
    sohbet.append(sohbet::karsilamaBandi());
    sohbet.append(QStringLiteral("<hr>"));
    sohbet.scrollToEnd();
}

void MasaSohbeti::btnsikayetClick()
{
    // The button stays disabled until tmrsikayet's first tick, 15 s later, even when the complaint
    // cannot be prepared.
    tmrsikayet->start();
    masa_.btnsikayet->setEnabled(false);
    try {
        masa_.oturum.Sikayet_Penceresi_Ac(&masa_, masa_.chatbrowser->plainText(),
                                          QStringLiteral("Şikayet (Masa ") + masa_.MasaKontrol.masano + QLatin1Char(')'));
    } catch (const std::exception &) {
        // A complaint that cannot be prepared is not sent; the chat goes on.
    }
}

void MasaSohbeti::tmrsikayetTimer()
{
    // Stops itself, so the button is enabled once per complaint.
    tmrsikayet->stop();
    masa_.btnsikayet->setEnabled(true);
}

void MasaSohbeti::btnkaydetClick()
{
    // The record is titled from the lobby and table numbers, e.g. "Salon3 - Masa12".
    masa_.oturum.Genel_Konusma_Kayit(masa_.chatbrowser->bodyHtml(),
                                     QStringLiteral("Salon") + QString::number(masa_.oturum.Oturum_Bilgileri().salon_no)
                                         + QStringLiteral(" - Masa") + masa_.MasaKontrol.masano);
}

void MasaSohbeti::btntitresimClick()
{
    const TMasaKontrol &m = masa_.MasaKontrol;
    // A nudge goes out only from a player window while no game runs, and the button is hidden
    // after sending.
    if (!m.oyuncu_masasi || m.oyun_durum == 1)
        return;
    masa_.oturum.Veri_Gonder(QStringLiteral(":128 ") + m.masano);
    masa_.btntitresim->hide();
    masa_.oturum.Genel_NudgeWindow(&masa_, 3, true);
}

// ---- Copying ----

void MasaSohbeti::TumunuKopyalaClick()
{
    QApplication::clipboard()->setText(masa_.chatbrowser->plainText());
}

void MasaSohbeti::SeciliKismiKopyalaClick()
{
    QApplication::clipboard()->setText(masa_.chatbrowser->selectedText());
}

void MasaSohbeti::Sohbet_Sag_Tik(const QPoint &globalPos)
{
    PopupMenuRV->popup(globalPos);
}
