// The private window: its controls, sending and the typing notices, and its buttons.
#include "social/Tfrmozel.h"

#include "lobby/GlobalBilgiler.h"
#include "lobby/OyuncuKayitlari.h"
#include "platform/AdliZamanlayici.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/EnterKey.h"
#include "platform/HtmlView.h"
#include "platform/Services.h"
#include "platform/Simgeler.h"
#include "platform/SystemBrowser.h"
#include "platform/WebPage.h"
#include "platform/artwork/Artwork.h"
#include "protocol/Wire.h"
#include "rules/SohbetMetni.h"
#include "social/OzelOturum.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// The field separator used in every outgoing line built in this file.
const QChar F = wire::kAlanAyraci;
// Put in the input box when the other member goes offline; the box is also disabled then.
const QString kCevrimDisi = QStringLiteral("Oyuncu çevrim dışı");

// Makes a 20 by 20 tool button whose hint is both its tooltip and its accessible name. With no
// focus, clicking it leaves the keyboard in the message box.
QToolButton *kucukDugme(QWidget *parent, const char *name, const QString &caption, const QString &hint, int x, int y)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, y, 20, 20);
    return b;
}

// Like the tool buttons, these never take focus, so typing is not interrupted by a click.
QPushButton *dugme(QWidget *parent, const char *name, const QString &caption, const QRect &yer)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(yer);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// An 18 by 18 picture slot for the profile column; its hint also names it for accessibility.
QLabel *resim(QWidget *parent, const char *name, const QString &hint, int x, int y)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setToolTip(hint);
    l->setAccessibleName(hint);
    l->setGeometry(x, y, 18, 18);
    return l;
}

} // namespace

// The controls are built first, because everything after this touches child widgets. The palette
// is copied from the main window only when the session has one.
Tfrmozel::Tfrmozel(OzelOturum &oturum, Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window), oturum_(oturum), services_(services)
{
    setObjectName(QStringLiteral("frmozel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(600, 420);
    Kontrolleri_Olustur();
    if (QWidget *salon = oturum_.anaPencere())
        setPalette(salon->palette());
    ark_istegi.clear();
    Sayfa_Baslat();
}

// Pencere_Kapandi fires once at most. kapandi_ is shared with closeEvent, so a window that was
// closed first does not notify again here.
Tfrmozel::~Tfrmozel()
{
    if (!kapandi_ && Pencere_Kapandi) {
        kapandi_ = true;
        Pencere_Kapandi(this);
    }
}

// Fixed layout of a 600 by 420 window: the conversation and input on the left, the profile column
// from x 432 onward.
void Tfrmozel::Kontrolleri_Olustur()
{
    chatbrowser = new HtmlView(this);
    chatbrowser->setObjectName(QStringLiteral("chatbrowser"));
    chatbrowser->setAccessibleName(QStringLiteral("Özel mesajlar"));
    chatbrowser->setGeometry(5, 5, 420, 330);
    chatbrowser->setWebClient(services_.web);
    // A right-button release in the conversation opens the copy menu at that spot.
    connect(chatbrowser, &HtmlView::rightReleased, this, &Tfrmozel::Sag_Tus_Mesaji);

    GroupBox1 = new QGroupBox(QStringLiteral("Arkadaşlık İsteği"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // The request box lies over the lower part of the conversation, and auto-fill makes it cover
    // the text behind it while shown.
    GroupBox1->setGeometry(10, 250, 410, 80);
    GroupBox1->setAutoFillBackground(true);
    Label2 = new QLabel(GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(10, 20, 390, 20);
    btnistekkabul = dugme(GroupBox1, "btnistekkabul", QStringLiteral("Kabul Et"), QRect(10, 46, 120, 24));
    btnistekreddet = dugme(GroupBox1, "btnistekreddet", QStringLiteral("Reddet"), QRect(140, 46, 120, 24));
    btnistekgormezden = dugme(GroupBox1, "btnistekgormezden", QStringLiteral("Görmezden Gel"), QRect(270, 46, 130, 24));
    connect(btnistekkabul, &QPushButton::clicked, this, &Tfrmozel::btnistekkabulClick);
    connect(btnistekreddet, &QPushButton::clicked, this, &Tfrmozel::btnistekreddetClick);
    connect(btnistekgormezden, &QPushButton::clicked, this, &Tfrmozel::btnistekgormezdenClick);
    // Stays hidden until a friend request has to be answered.
    GroupBox1->hide();

    // The tools under the conversation.
    btnsikayet = kucukDugme(this, "btnsikayet", QStringLiteral("ş"), QStringLiteral("Şikayet Et"), 5, 338);
    btnkaydet = kucukDugme(this, "btnkaydet", QStringLiteral("k"), QStringLiteral("Yazışmaları Kaydet"), 27, 338);
    btntemizle = kucukDugme(this, "btntemizle", QStringLiteral("x"), QStringLiteral("Mesajları Sil"), 49, 338);
    btnyetkiliislem = kucukDugme(this, "btnyetkiliislem", QStringLiteral("y"), QStringLiteral("İşlem"), 71, 338);
    btntitresim = kucukDugme(this, "btntitresim", QStringLiteral("t"), QStringLiteral("Titreşim"), 93, 338);
    connect(btnsikayet, &QToolButton::clicked, this, &Tfrmozel::btnsikayetClick);
    connect(btnkaydet, &QToolButton::clicked, this, &Tfrmozel::btnkaydetClick);
    connect(btntemizle, &QToolButton::clicked, this, &Tfrmozel::btntemizleClick);
    connect(btnyetkiliislem, &QToolButton::clicked, this, &Tfrmozel::btnyetkiliislemClick);
    connect(btntitresim, &QToolButton::clicked, this, &Tfrmozel::btntitresimClick);

    // The typing notice, shown or hidden only by Mesaj_Yaziyor.
    Panel4 = new QLabel(QStringLiteral("Yazıyor..."), this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(325, 338, 100, 20);
    Panel4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Panel4->hide();

    // The complaint panels.
    Panel3 = new QLabel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(5, 362, 140, 22);
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setAlignment(Qt::AlignCenter);
    Panel2 = dugme(this, "Panel2", QString(), QRect(150, 362, 135, 22));
    Panel1 = dugme(this, "Panel1", QStringLiteral("Şu an meşgulüm"), QRect(290, 362, 135, 22));
    connect(Panel2, &QPushButton::clicked, this, &Tfrmozel::Panel2Click);
    connect(Panel1, &QPushButton::clicked, this, &Tfrmozel::Panel1Click);
    // The complaint panels start hidden.
    Sikayet_Panellerini_Gizle();

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Typed messages are cut at 255 characters.
    Edit1->setMaxLength(255);
    Edit1->setGeometry(5, 390, 385, 24);
    // Edit1KeyPress sends the message and Edit1KeyUp empties the box afterwards.
    watchEnterKey(Edit1, [this] { Edit1KeyPress(); }, [this] { Edit1KeyUp(); });
    // textEdited, unlike textChanged, is not raised by setText or clear.
    connect(Edit1, &QLineEdit::textEdited, this, &Tfrmozel::Edit1Change);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Mesajınıza eklemek için resim seçebilirsiniz"));
    BitBtn1->setAccessibleName(QStringLiteral("Resim seç"));
    BitBtn1->setIcon(Simgeler::simge(Artwork::dugmeResmi(Artwork::Dugme::ResimSec)));
    BitBtn1->setGeometry(395, 390, 30, 24);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrmozel::BitBtn1Click);

    // The profile column.
    WebBrowser2 = new WebPage(services_.web, this);
    WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
    WebBrowser2->setGeometry(432, 5, 163, 120);
    WebBrowser2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WebBrowser2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Image1 = resim(this, "Image1", QStringLiteral("Gold Üye"), 432, 130);
    Image2 = resim(this, "Image2", QStringLiteral("Cinsiyet"), 454, 130);
    Image3 = resim(this, "Image3", QStringLiteral("Avatar üye"), 476, 130);
    Image4 = resim(this, "Image4", QStringLiteral("Yönetici"), 498, 130);
    lblpuan_capt = new QLabel(this);
    lblpuan_capt->setObjectName(QStringLiteral("lblpuan_capt"));
    lblpuan_capt->setGeometry(432, 152, 95, 100);
    lblpuan_capt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblpuan_num = new QLabel(this);
    lblpuan_num->setObjectName(QStringLiteral("lblpuan_num"));
    lblpuan_num->setGeometry(527, 152, 68, 100);
    lblpuan_num->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel *l : {lblpuan_capt, lblpuan_num}) {
        QFont f = l->font();
        // 11-pixel text so the points columns fit in their 100-pixel-high labels.
        f.setPixelSize(11);
        l->setFont(f);
    }
    // A clickable label styled as a link; it opens the member page.
    Label1 = new ClickLabel(QStringLiteral("Üye Sayfasını Göster"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(432, 256, 163, 18);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    connect(Label1, &ClickLabel::clicked, this, &Tfrmozel::Label1Click);

    btngozardiet = dugme(this, "btngozardiet", QStringLiteral("Engelle"), QRect(432, 280, 80, 24));
    btnizinver = dugme(this, "btnizinver", QStringLiteral("İzin Ver"), QRect(515, 280, 80, 24));
    SpeedButton2 = dugme(this, "SpeedButton2", QStringLiteral("Arkadaşlarıma Ekle"), QRect(432, 308, 163, 24));
    btnping = dugme(this, "btnping", QStringLiteral("Ping"), QRect(432, 336, 163, 24));
    connect(btngozardiet, &QPushButton::clicked, this, &Tfrmozel::btngozardietClick);
    connect(btnizinver, &QPushButton::clicked, this, &Tfrmozel::btnizinverClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tfrmozel::SpeedButton2Click);
    connect(btnping, &QPushButton::clicked, this, &Tfrmozel::btnpingClick);

    // Texts from the network show as they are, never as markup.
    for (QLabel *l : {Label2, Panel3, Panel4, lblpuan_capt, lblpuan_num})
        l->setTextFormat(Qt::PlainText);

    // The right-click menu of the conversation: copy all, or copy only the selection.
    PopupKopyala = new QMenu(this);
    PopupKopyala->setObjectName(QStringLiteral("PopupKopyala"));
    PopupKopyala->addAction(QStringLiteral("Tümünü Kopyala"), this, &Tfrmozel::TumunuKopyalaClick)
        ->setObjectName(QStringLiteral("TumunuKopyala"));
    PopupKopyala->addAction(QStringLiteral("Seçili Kısmı Kopyala"), this, &Tfrmozel::SeciliKismiKopyalaClick)
        ->setObjectName(QStringLiteral("SeciliKismiKopyala"));

    // Timer1Timer is what sets g_konusmaaktif; until it fires, Edit1KeyPress and Edit1KeyUp do
    // nothing. The two 15000 ms timers keep the nudge and complaint buttons disabled for 15
    // seconds after each use.
    Timer1 = adliZamanlayici(this, "Timer1", 1000, true);
    tmryaziyor = adliZamanlayici(this, "tmryaziyor", 1000, true);
    tmrtitresim = adliZamanlayici(this, "tmrtitresim", 15000);
    timersikayet = adliZamanlayici(this, "timersikayet", 15000);
    connect(Timer1, &QTimer::timeout, this, &Tfrmozel::Timer1Timer);
    connect(tmryaziyor, &QTimer::timeout, this, &Tfrmozel::tmryaziyorTimer);
    connect(tmrtitresim, &QTimer::timeout, this, &Tfrmozel::tmrtitresimTimer);
    connect(timersikayet, &QTimer::timeout, this, &Tfrmozel::timersikayetTimer);
}

// Must run before the window is used, because Gonder, the typing notices and every button read
// these fields. A form_yeri of "arkadas" makes a friend window: complaint, add-friend, block and
// allow are hidden, nudge is shown, and Ping becomes "remove friend". The admin button needs a
// rank above 1, a non-friend window and an available menu.
void Tfrmozel::Bilgileri_Tanimla(int o_id, const QString &onick, const QString &frm_yeri, const QString &o_r_id)
{
    oyuncu_sck = o_id;
    oyuncu_nick = onick;
    form_yeri = frm_yeri;
    oyuncu_r_id = o_r_id;
    const bool arkadas = form_yeri == QLatin1String("arkadas");
    for (QWidget *w : {static_cast<QWidget *>(btnsikayet), static_cast<QWidget *>(SpeedButton2),
                       static_cast<QWidget *>(btngozardiet), static_cast<QWidget *>(btnizinver)})
        w->setVisible(!arkadas);
    btntitresim->setVisible(arkadas);
    if (arkadas)
        btnping->setText(QStringLiteral("Arkadaşlıktan Çıkar"));
    btnyetkiliislem->setVisible(oturum_.globalBilgiler().yetki > 1 && !arkadas && oturum_.yonetimMenusuVar());
    // Comes last because it looks up the member by the oyuncu_sck just set.
    Engel_Izin_Butonlari();
}

// Friend windows send through the friend connection and all others through the main one. Some
// buttons below call Veri_Gonder directly and skip this choice.
void Tfrmozel::Gonder(const QString &str)
{
    if (form_yeri == QLatin1String("arkadas"))
        oturum_.Arkadas_Veri_Gonder(str);
    else
        oturum_.Veri_Gonder(str);
}

void Tfrmozel::Edit1KeyPress()
{
    // Blank or space-only input is ignored, and so is any input before Timer1 has fired.
    if (!g_konusmaaktif || Edit1->text().trimmed().isEmpty())
        return;
    // The text goes through wire::userText, then letter shortening, then symbol fixing. The result
    // is what is both shown locally and sent.
    const QString metin = Sistem_Simge_Duzeltme(Genel_Mesaj_Harfleri_Kisalt(wire::userText(Edit1->text())));
    Edit1->setText(metin);
    Kendi_Mesajini_Yaz(metin);
    const QString n = QString::number(oyuncu_sck);
    Gonder(QStringLiteral(":240 ") + n + F + metin);
    // Right after the message, the other side is told that typing has stopped; tmryaziyor is
    // stopped too, so no late "typing" notice follows.
    Gonder(QStringLiteral(":243 ") + n + F + QStringLiteral("0"));
    tmryaziyor->stop();
    Edit1->clear();
}

void Tfrmozel::Edit1KeyUp()
{
    // Empties the box again after the key is let go, so the Enter press leaves nothing behind.
    if (g_konusmaaktif)
        Edit1->clear();
}

// What the member types starts the typing timer; the box emptied after sending does not.
void Tfrmozel::Edit1Change()
{
    tmryaziyor->start();
}

void Tfrmozel::Timer1Timer()
{
    g_konusmaaktif = true;
}

// Only the length is compared: while it changes from tick to tick the member is typing.
void Tfrmozel::tmryaziyorTimer()
{
    const QString metin = Edit1->text();
    const bool durdu = metin.size() == msj_gonderilecek.size();
    msj_gonderilecek = metin;
    Gonder(QStringLiteral(":243 ") + QString::number(oyuncu_sck) + F + (durdu ? QStringLiteral("0") : QStringLiteral("1")));
    if (durdu)
        tmryaziyor->stop();
}

void Tfrmozel::tmrtitresimTimer()
{
    // Stops itself so the nudge button is locked only once per press.
    tmrtitresim->stop();
    btntitresim->setEnabled(true);
}

void Tfrmozel::timersikayetTimer()
{
    // Same single 15-second lock for the complaint button.
    timersikayet->stop();
    btnsikayet->setEnabled(true);
}

// Handles the status kinds "2" (points, from payload), "3" (typing, from deger) and "4"
// (permission given, from deger). For any other kind it does nothing and returns false.
bool Tfrmozel::Durum_Bildirimi(const QString &islem, const QString &payload, const QString &deger)
{
    if (islem == QLatin1String("2"))
        PuanBilgileri(payload);
    else if (islem == QLatin1String("3"))
        Mesaj_Yaziyor(deger);
    else if (islem == QLatin1String("4"))
        Mesaj_Izni_Verildi(deger);
    else
        return false;
    return true;
}

void Tfrmozel::Mesaj_Yaziyor(const QString &islem)
{
    // Values other than "1" and "0" keep the notice as it is, but the title is still reset to the
    // bracketed nick.
    if (islem == QLatin1String("1"))
        Panel4->show();
    else if (islem == QLatin1String("0"))
        Panel4->hide();
    setWindowTitle(QStringLiteral("[") + oyuncu_nick + QStringLiteral("]"));
}

// A disabled Edit1 is also how SpeedButton2Click knows the member is offline.
void Tfrmozel::Oyuncu_Offline()
{
    Edit1->setText(kCevrimDisi);
    Edit1->setEnabled(false);
    SpeedButton2->setEnabled(false);
    btnizinver->setEnabled(false);
    btngozardiet->setEnabled(false);
}

// With no record for the member, the buttons keep their state. Otherwise exactly one of block and
// allow is enabled. When private messages are open, block is enabled unless the member is already
// ignored. When they are closed, block is enabled only if permission was given; for example, a
// member without permission gets allow enabled and block disabled.
void Tfrmozel::Engel_Izin_Butonlari()
{
    const TOyuncuBilgileri *o = oturum_.oyuncular().bul(oyuncu_sck);
    if (!o)
        return;
    bool engelle = !o->gozardi_edildi;
    if (!oturum_.ozelMesajlarAcik())
        engelle = o->ozel_konusma_izin;
    btngozardiet->setEnabled(engelle);
    btnizinver->setEnabled(!engelle);
}

// Mirrors Engel_Izin_Butonlari. With private messages open the member is marked ignored; with them
// closed, the permission is taken away. With no record, nothing changes and nothing is sent.
void Tfrmozel::btngozardietClick()
{
    TOyuncuBilgileri *o = oturum_.oyuncular().bul(oyuncu_sck);
    if (!o)
        return;
    if (oturum_.ozelMesajlarAcik())
        o->gozardi_edildi = true;
    else
        o->ozel_konusma_izin = false;
    btngozardiet->setEnabled(false);
    btnizinver->setEnabled(true);
    const QString n = QString::number(oyuncu_sck);
    // A ":244" with "0" carries the block; the ":240" notice tells the other member in words.
    Gonder(QStringLiteral(":244 ") + n + F + QStringLiteral("0"));
    Gonder(QStringLiteral(":240 ") + n + F + QStringLiteral("Engellendiniz. Oyuncu sizden gelen mesajları görmeyecek"));
}

void Tfrmozel::btnizinverClick()
{
    TOyuncuBilgileri *o = oturum_.oyuncular().bul(oyuncu_sck);
    if (!o)
        return;
    const QString n = QString::number(oyuncu_sck);
    // Allowing sends "1" when private messages are open and "3" when they are closed.
    if (oturum_.ozelMesajlarAcik()) {
        o->gozardi_edildi = false;
        Gonder(QStringLiteral(":244 ") + n + F + QStringLiteral("1"));
    } else {
        o->ozel_konusma_izin = true;
        Gonder(QStringLiteral(":244 ") + n + F + QStringLiteral("3"));
    }
    btngozardiet->setEnabled(true);
    btnizinver->setEnabled(false);
    Gonder(QStringLiteral(":240 ") + n + F + QStringLiteral("İzin verildi. Oyuncu sizden gelen mesajları görebilecek."));
}

void Tfrmozel::btntitresimClick()
{
    // The nudge goes out first; only a friend window also shakes itself.
    Gonder(QStringLiteral(":246 ") + QString::number(oyuncu_sck) + F + QStringLiteral("t"));
    if (form_yeri == QLatin1String("arkadas"))
        oturum_.Genel_NudgeWindow(this, 3, true);
    btntitresim->setEnabled(false);
    tmrtitresim->start();
}

void Tfrmozel::btnpingClick()
{
    // Outside a friend window the button only shows the session's ping text as its caption.
    if (form_yeri != QLatin1String("arkadas")) {
        btnping->setText(oturum_.pingYazisi());
        return;
    }
    // The confirmation starts on Hayır, so Enter alone does not remove a friend.
    const int cevap = services_.dialogs->MessageDlg(
        this, oyuncu_nick + QStringLiteral(" arkadaşlık listenizden çıkarılacak! Emin misiniz?"), Dialogs::Tur::Onay,
        {Dialogs::Evet, Dialogs::Hayir}, {QStringLiteral("Evet"), QStringLiteral("Hayır")}, Dialogs::Hayir);
    if (cevap == Dialogs::Evet)
        oturum_.Arkadas_Veri_Gonder(QStringLiteral(":015 ") + oyuncu_r_id + F + oyuncu_nick);
}

void Tfrmozel::SpeedButton2Click()
{
    // A disabled input means the member is offline, and nothing is sent then.
    if (!Edit1->isEnabled())
        return;
    // Asking oneself is not sent; it goes straight to ArkadaslikIstek with kind "5".
    if (oyuncu_sck == oturum_.globalBilgiler().socketno) {
        ArkadaslikIstek(QString(), QStringLiteral("5"));
        return;
    }
    // The friend server connection is opened before the request. The request itself goes on the
    // main connection, and the button stays disabled so it is sent once.
    oturum_.arkadasSunucusunaBaglan();
    oturum_.Veri_Gonder(QStringLiteral(":250 ") + QString::number(oyuncu_sck) + F + QStringLiteral("istek"));
    SpeedButton2->setEnabled(false);
    // The nick is escaped because Mavi_Yaz writes HTML into the conversation.
    Mavi_Yaz(sohbet::htmlKacis(oyuncu_nick) + QStringLiteral("  oyuncusuna arkadaşlık isteği gönderdiniz."));
}

void Tfrmozel::Istek_Kutusunu_Kapat()
{
    GroupBox1->hide();
    chatbrowser->setBackground(chatbrowser->background());
}

void Tfrmozel::btnistekkabulClick()
{
    // The three answers differ only in their last field: "ok", "no" or "ignore". Each goes on the
    // main connection, adds a notice and hides the box.
    oturum_.Veri_Gonder(QStringLiteral(":250 ") + QString::number(oyuncu_sck) + F + QStringLiteral("ok"));
    Mavi_Yaz(sohbet::htmlKacis(oyuncu_nick) + QStringLiteral(" oyuncusunun arkadaşlık isteğini kabul ettiniz."));
    Istek_Kutusunu_Kapat();
}

void Tfrmozel::btnistekreddetClick()
{
    oturum_.Veri_Gonder(QStringLiteral(":250 ") + QString::number(oyuncu_sck) + F + QStringLiteral("no"));
    Mavi_Yaz(sohbet::htmlKacis(oyuncu_nick) + QStringLiteral(" oyuncusunun arkadaşlık isteğini reddettiniz."));
    Istek_Kutusunu_Kapat();
}

void Tfrmozel::btnistekgormezdenClick()
{
    oturum_.Veri_Gonder(QStringLiteral(":250 ") + QString::number(oyuncu_sck) + F + QStringLiteral("ignore"));
    Mavi_Yaz(sohbet::htmlKacis(oyuncu_nick) + QStringLiteral(" oyuncusunun arkadaşlık isteği görmezden gelindi."));
    Istek_Kutusunu_Kapat();
}

void Tfrmozel::btnsikayetClick()
{
    // The button is locked and the timer started before the complaint opens, so the 15-second lock
    // holds even if sikayetAc throws. Any exception is caught and dropped, and the window stays
    // open.
    btnsikayet->setEnabled(false);
    timersikayet->start();
    try {
        oturum_.sikayetAc(this, chatbrowser->plainText(), QStringLiteral("Şikayet (Özel Mesajlaşma)"));
    } catch (...) {
    }
}

void Tfrmozel::btnkaydetClick()
{
    // The title holds the room number; for example, room 3 gives "Salon3 Özel Mesaj".
    oturum_.Genel_Konusma_Kayit(chatbrowser->bodyHtml(), QStringLiteral("Salon")
                                                              + QString::number(oturum_.globalBilgiler().salon_no)
                                                              + QStringLiteral(" Özel Mesaj"));
}

void Tfrmozel::btntemizleClick()
{
    // Sayfa_Baslat runs again after clearing, just as in the constructor.
    chatbrowser->clear();
    Sayfa_Baslat();
}

void Tfrmozel::btnyetkiliislemClick()
{
    // The admin menu opens at the top-left corner of its button, in screen coordinates.
    oturum_.yonetimMenusuAc(oyuncu_sck, btnyetkiliislem->mapToGlobal(QPoint(0, 0)));
}

void Tfrmozel::BitBtn1Click()
{
    oturum_.ikonSec(Edit1);
}

void Tfrmozel::Label1Click()
{
    // Same address as in the friend finder; the nick is percent-encoded so any character survives
    // in the query.
    services_.browser->open(services_.config.webUrl(
        QStringLiteral("oyuncu_sayfa.php?p=") + QString::fromLatin1(QUrl::toPercentEncoding(oyuncu_nick))));
}

void Tfrmozel::Sikayet_Panellerini_Gizle()
{
    Panel1->hide();
    Panel2->hide();
    Panel3->hide();
}

void Tfrmozel::Panel1Click()
{
    const QChar R = wire::kKayitAyraci;
    // ":247" is followed directly by the field separator, with no space. The four values after it
    // are split by the record separator. An empty sikayet_masa_no goes out as an empty field.
    oturum_.Veri_Gonder(QStringLiteral(":247") + F + QStringLiteral("0") + R + sikayet_masa_no + R + oyuncu_nick + R
                        + QString::number(oyuncu_sck));
    Sikayet_Panellerini_Gizle();
}

void Tfrmozel::Panel2Click()
{
    // Sends ":121" with the complaint table number, then hides the panels as Panel1Click does.
    oturum_.Veri_Gonder(QStringLiteral(":121") + F + sikayet_masa_no);
    Sikayet_Panellerini_Gizle();
}

void Tfrmozel::TumunuKopyalaClick()
{
    QApplication::clipboard()->setText(chatbrowser->plainText());
}

void Tfrmozel::SeciliKismiKopyalaClick()
{
    // With nothing selected, the clipboard gets the empty selection.
    QApplication::clipboard()->setText(chatbrowser->selectedText());
}

void Tfrmozel::Sag_Tus_Mesaji(const QPoint &globalPos)
{
    PopupKopyala->popup(globalPos);
}

void Tfrmozel::closeEvent(QCloseEvent *event)
{
    // Notifies at most once; the destructor sees kapandi_ and stays silent.
    if (!kapandi_ && Pencere_Kapandi) {
        kapandi_ = true;
        Pencere_Kapandi(this);
    }
    QWidget::closeEvent(event);
}

void Tfrmozel::changeEvent(QEvent *event)
{
    // Each time the window becomes active, the block and allow buttons are set again from the
    // member's current record.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Engel_Izin_Butonlari();
    QWidget::changeEvent(event);
}
