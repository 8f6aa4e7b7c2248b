// The table window's shell: set-up, the family's layout, :113, closing, and the forwarding of the
// named operations to the seating part and the game parts.
#include "table/Tfrmoyunmasasi.h"

#include "lobby/OyuncuKayitlari.h"
#include "lobby/SalonOturumu.h"
#include "platform/HtmlView.h"
#include "platform/Services.h"
#include "platform/WebPage.h"
#include "protocol/Wire.h"
#include "rules/MasaKurallari.h"
#include "table/MasaOturma.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTimer>

// Controls and timers are built first: Acma_Alanlari_Temizle and the chatbrowser calls below
// dereference widgets that only Kontrolleri_Olustur creates.
Tfrmoyunmasasi::Tfrmoyunmasasi(SalonOturumu &oturum_, Services &services_, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      oturum(oturum_), services(services_)
{
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(kGenislik, kYukseklik);
    Kontrolleri_Olustur();
    Zamanlayicilari_Olustur();
    // The seating part is fixed for the window's life. The three game parts come from factories
    // and can be replaced later through the *_Tak methods.
    oturma_ = std::make_unique<MasaOturma>(*this);
    tas_ = Tas_Parcasi_Olustur(*this);
    kart_ = Kart_Parcasi_Olustur(*this);
    sohbet_ = Sohbet_Parcasi_Olustur(*this);

    const TGlobalBilgiler &g = oturum.Oturum_Bilgileri();
    // The window starts out refusing to close: closeEvent turns a close into a leave request until
    // Masa_Kapatma_Istegi sets this flag.
    MasaKontrol.masayi_kapat = false;
    // The room's table colour (a colour value: red in the lowest byte).
    QPalette renk = palette();
    renk.setColor(QPalette::Window, renkDegeri(g.masa_zemin_renk));
    setPalette(renk);
    setAutoFillBackground(true);
    Masa_Zemin_Deseni_Degistir();
    // Without a web service no advertisement is made and webbrws_reklam stays null; raise puts the
    // page above the controls built before it.
    if (services.web) {
        auto *reklam = new WebPage(services.web, this);
        reklam->setObjectName(QStringLiteral("webbrws_reklam"));
        reklam->setGeometry(176, 104, 346, 288);
        reklam->Navigate(
            services.config.webUrl(QStringLiteral("table_reklam.php?salon=") + QString::number(g.salon_no)));
        reklam->raise();
        webbrws_reklam = reklam;
    }
    for (int p = 1; p <= 4; ++p)
        MasaKontrol.masa_oyuncular[std::size_t(p)] = QStringLiteral("0");
    Acma_Alanlari_Temizle();
    chatbrowser->setWebClient(services.web);
    chatbrowser->append(QStringLiteral("<hr>"));
    chatbrowser->scrollToEnd();
    chatbrowser->setBackground(services.config.webUrl(QStringLiteral("backpic/back") + QString::number(g.zemin_desen)
                                                      + QStringLiteral(".jpg")));
}

Tfrmoyunmasasi::~Tfrmoyunmasasi() = default;

void Tfrmoyunmasasi::Tas_Parcasi_Tak(std::unique_ptr<TasParcasi> parca)
{
    // A null part is ignored, so the window always keeps a usable part.
    if (parca)
        tas_ = std::move(parca);
}

void Tfrmoyunmasasi::Kart_Parcasi_Tak(std::unique_ptr<KartParcasi> parca)
{
    if (parca)
        kart_ = std::move(parca);
}

void Tfrmoyunmasasi::Sohbet_Parcasi_Tak(std::unique_ptr<SohbetParcasi> parca)
{
    if (parca)
        sohbet_ = std::move(parca);
}

// ---- Opening ----

void Tfrmoyunmasasi::Masa_Oyun_Turu_Kagit_Tas(const QString &str)
{
    const Fields f = Veri_Parcala(str, wire::kAlanAyraci);
    // A line with a single field gives an empty kind. It is stored, but it changes no layout.
    const QString tur = f.size() > 1 ? f.at(1) : QString();
    MasaKontrol.masa_turu = tur;
    const bool kart = tur == QLatin1String("card");
    if (!kart && tur != QLatin1String("tas"))
        return;
    // At a card table every tile control is hidden and the card panel shown; at a tile table it is
    // the reverse. The bury button is hidden in both cases.
    for (QWidget *w : Tas_Kontrolleri())
        w->setVisible(!kart);
    btn_kart_gom->setVisible(false);
    panel_kartoyunu->setVisible(kart);
    // All three parts are told the kind, whichever one is in use.
    tas_->Duzeni_Kur(tur);
    kart_->Duzeni_Kur(tur);
    sohbet_->Duzeni_Kur(tur);
}

void Tfrmoyunmasasi::Masa_Oyuncu_Izleyici(const QString &str)
{
    if (str == QLatin1String("oyuncu")) {
        const bool kart = MasaKontrol.masa_turu == QLatin1String("card");
        // Tile layout: slot 1 is at x = 117 and slot 20 at 687 on y 450; slot 21 is at x = 30 * 21
        // - 513 = 117 on y 488, so the second row starts under the first. Cards overlap by 25 px
        // on one row, and only slots 1 to 30 are shown.
        for (int i = 1; i <= 40; ++i) {
            auto *yuva = new QLabel(this);
            yuva->setObjectName(QStringLiteral("imgistaka_") + QString::number(i));
            yuva->setCursor(Qt::PointingHandCursor);
            if (kart)
                yuva->setGeometry(25 * i + 34, 450, 66, 88);
            else if (i <= 20)
                yuva->setGeometry(30 * i + 87, 450, 30, 40);
            else
                yuva->setGeometry(30 * i - 513, 488, 30, 40);
            yuva->setVisible(!kart || i <= 30);
            img_istaka[std::size_t(i)] = yuva;
        }
        // The player window is marked before the parts are told.
        MasaKontrol.oyuncu_masasi = true;
        tas_->Oyuncu_Masasi_Oldu();
        kart_->Oyuncu_Masasi_Oldu();
    }
    // Runs for a spectator too, redrawing the meld areas for the current game kind.
    Acma_Alanlari_Temizle();
}

void Tfrmoyunmasasi::Acma_Alanlari_Temizle()
{
    // Both images are 20 px larger than their labels; the labels align left-top, so the extra is
    // cut off.
    QImage seri(img_serialan->size() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    seri.fill(Qt::transparent);
    QImage cift(img_ciftalan->size() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    cift.fill(acma_alanlari_saydam_ ? QColor(Qt::transparent) : palette().color(QPalette::Window));
    QPainter p(&seri);
    p.setPen(Qt::white);
    // The series area's divider is drawn only when oyun_turu is 1.
    if (MasaKontrol.oyun_turu == 1)
        p.drawLine(273, 2, 273, 366);
    p.end();
    p.begin(&cift);
    p.setPen(Qt::white);
    // Three lines split the 168 px pair area into four columns about 43 px wide.
    for (int x : {42, 85, 128})
        p.drawLine(x, 0, x, 282);
    p.end();
    img_serialan->setPixmap(QPixmap::fromImage(seri));
    img_ciftalan->setPixmap(QPixmap::fromImage(cift));
}

// ---- :113 ----

void Tfrmoyunmasasi::Masa_Kontrol_Bilgilerim(const QString &str)
{
    // Everything is read and checked before anything changes: a bad line leaves the window as it was.
    const Fields f = Veri_Parcala(str, wire::kAlanAyraci);
    // Field 0 is the table number, 1 the manager id, 2 whether the member is the manager, 3 the
    // game state (0 to 2) and 4 the member's seat; member ids follow from field 5 on.
    const int masano = wire::toNumber(f.at(0));
    int yonetici = f.number(1);
    const int yoneticiyim = f.number(2);
    const int durum = f.number(3);
    const int koltuk = f.number(4);
    if (masano < 1 || durum < 0 || durum > 2 || koltuk < 1 || koltuk > masa::kIzleyiciKoltugu || f.size() < 9)
        throw ProtocolError("table state out of range");
    QList<int> idler;
    for (qsizetype i = 5; i < f.size(); ++i) {
        const int p = int(i) - 4;
        // For screen positions 1 to 4, the id is read from the field of the seat that
        // masa::konumdakiKoltuk gives for that position and the member's seat. Positions from 5 on
        // are read in order. A single bad id throws before any state changes.
        const int id = wire::toNumber(p <= 4 ? f.at(masa::konumdakiKoltuk(p, koltuk) + 4) : f.at(i));
        if (!OyuncuKayitlari::gecerliId(id))
            throw ProtocolError("member id out of range");
        idler.append(id);
    }
    // A manager id of 0 becomes 4; that value is both stored and passed with every seat.
    if (yonetici == 0)
        yonetici = 4;

    MasaKontrol.masano = f.at(0);
    MasaKontrol.yonetici_id = yonetici;
    // Any other value leaves the earlier flag as it was.
    if (yoneticiyim == 1 || yoneticiyim == 0)
        MasaKontrol.yoneticiyim = yoneticiyim == 1;
    MasaKontrol.oyun_durum = durum;
    MasaKontrol.koltuk_no = koltuk;
    // Each id is seated at its screen position with islem 1.
    for (int p = 1; p <= int(idler.size()); ++p)
        Masa_Oyuncu_Ekle_Sil(idler[p - 1], p, 1, yonetici);
    // -1 refreshes the start controls without the tile part's end-of-game handling, which only 0
    // triggers. The server is then sent :426 with the table number exactly as received.
    Masa_Oyun_Baslatma_Kontrolleri(-1);
    oturum.Veri_Gonder(QStringLiteral(":426 ") + MasaKontrol.masano);
}

// ---- Closing ----

void Tfrmoyunmasasi::Masa_Kapatma_Istegi(int islem, const QString &str)
{
    // Only islem 1 with the text true arms closing; nothing here disarms it again.
    if (islem == 1 && str == QLatin1String("true"))
        MasaKontrol.masayi_kapat = true;
}

QString Tfrmoyunmasasi::Sohbet_Html() const
{
    return chatbrowser->bodyHtml();
}

void Tfrmoyunmasasi::closeEvent(QCloseEvent *event)
{
    if (!MasaKontrol.masayi_kapat) {
        // Only the server closes a table: the title-bar close asks to leave.
        event->ignore();
        btnmasadancikClick();
        return;
    }
    // Closing plays the same sound as opening.
    oturma_->Masa_Sesi(QStringLiteral("masagir"));
    event->accept();
}

void Tfrmoyunmasasi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show, such as a restore from the taskbar, plays no sound; only the program's
    // own show does.
    if (!event->spontaneous())
        oturma_->Masa_Sesi(QStringLiteral("masagir"));
}

// ---- The seating part ----

void Tfrmoyunmasasi::Masa_Oyunculari_Yerlestir(const QString &str)
{
    oturma_->Masa_Oyunculari_Yerlestir(str);
}

void Tfrmoyunmasasi::Masa_Yeni_Oyuncu_Geldi(int islem, const QString &str)
{
    oturma_->Masa_Yeni_Oyuncu_Geldi(islem, str);
}

void Tfrmoyunmasasi::Masa_Oyuncu_Ekle_Sil(int id, int konum, int islem, int yonetici)
{
    oturma_->Masa_Oyuncu_Ekle_Sil(id, konum, islem, yonetici);
}

void Tfrmoyunmasasi::Masa_Oyuncu_Adi_Ciz(const QString &nick, int konum, QLabel *plaka, const QString &mod)
{
    oturma_->Masa_Oyuncu_Adi_Ciz(nick, konum, plaka, mod);
}

void Tfrmoyunmasasi::Masa_Oyun_Baslatma_Kontrolleri(int oyundurum)
{
    oturma_->Masa_Oyun_Baslatma_Kontrolleri(oyundurum);
    // Only state 0 tells the tile part that the game ended; the card part is not told here.
    if (oyundurum == 0)
        tas_->Oyun_Bitti();
}

void Tfrmoyunmasasi::Masa_Oyun_Sifirla(int islem)
{
    oturma_->Masa_Oyun_Sifirla(islem);
    tas_->Oyun_Sifirla(islem);
    kart_->Oyun_Sifirla(islem);
}

void Tfrmoyunmasasi::oyun_yarim_oyun_devam(const QString &str)
{
    // The state is set to 1 before the part for masa_turu continues the unfinished game.
    MasaKontrol.oyun_durum = 1;
    if (MasaKontrol.masa_turu == QLatin1String("card"))
        kart_->Yarim_Oyun_Devam(str);
    else
        tas_->Yarim_Oyun_Devam(str);
}

void Tfrmoyunmasasi::Oyun_Suresi_Baslat(int saniye)
{
    MasaKontrol.oyun_suresi = saniye;
    tmroyunsure->start();
}

void Tfrmoyunmasasi::Uyari_Goster(const QString &text)
{
    // The band is chosen by table kind, because the card panel covers the tile band.
    QLabel *uyari = MasaKontrol.masa_turu == QLatin1String("card") ? lbluyari2 : lbluyari;
    uyari->setText(text);
    uyari->show();
    uyari->raise();
    // Restarting resets the 3-second timer, so the band stays up 3 s after the latest warning.
    Timeruyari->start();
}

void Tfrmoyunmasasi::TimeruyariTimer()
{
    lbluyari->hide();
    lbluyari2->hide();
    Shape4->hide();
    // Stopping makes the timer fire once per warning; it also hides the band of the other kind and
    // Shape4.
    Timeruyari->stop();
}

void Tfrmoyunmasasi::Genel_Yapilacak_Islem(const QString &)
{
    // The text is not used. The first call removes the advertisement; later calls delete a null
    // pointer, which does nothing.
    delete webbrws_reklam;
    webbrws_reklam = nullptr;
}

void Tfrmoyunmasasi::btnbaslatClick() { oturma_->Baslat(); }
void Tfrmoyunmasasi::btndevamClick() { oturma_->Devam(); }
void Tfrmoyunmasasi::btnmolaClick() { oturma_->Mola(); }
void Tfrmoyunmasasi::btndavetClick() { oturma_->Davet(); }
void Tfrmoyunmasasi::btnmasadancikClick() { oturma_->Masadan_Cik(); }
void Tfrmoyunmasasi::btnmasadanatClick() { oturma_->Masadan_At(); }
void Tfrmoyunmasasi::lstviewoyuncularClick() { oturma_->Liste_Tikla(); }
void Tfrmoyunmasasi::lstviewoyuncularDblClick() { oturma_->Liste_Cift_Tikla(); }
void Tfrmoyunmasasi::tmrbaslatmaTimer() { oturma_->tmrbaslatmaTimer(); }
void Tfrmoyunmasasi::tmrgerisayimTimer() { oturma_->tmrgerisayimTimer(); }
void Tfrmoyunmasasi::tmroyunsureTimer() { oturma_->tmroyunsureTimer(); }
void Tfrmoyunmasasi::tmrtitresimTimer() { oturma_->tmrtitresimTimer(); }
void Tfrmoyunmasasi::timerpuandegisimiTimer() { oturma_->timerpuandegisimiTimer(); }
