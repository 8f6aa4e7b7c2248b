/*
 * The login dialog: it builds its fixed layout in code, restores the remembered nick, password and
 * flags from one INI settings group, lets the user pick a room from per-floor popups, and opens
 * the room socket when Bağlan is pressed. On first show it reads the saved values and runs the
 * loader modally; the loader fills salon_listesi, and only then is the remembered room selected.
 * salon_listesi keeps one raw room line per room number, split on "{}". Field 0 is the number, 1
 * the name, 2 and 3 the address and port, and 4 and 5 the counts shown in the popup.
 * Set_Selected_Room copies the address into secili_salon_ip and secili_salon_port, and
 * Button1Click connects with them. Three timers drive the rest: a 60-second list refresh, a
 * 5-second input lockout after each connect attempt, and a 3-second reconnect after a room change.
 */
#include "login/Tfrmgiris.h"

#include "lobby/SalonOturumu.h"
#include "protocol/ClientSocket.h"
#include "login/Pencereler.h"
#include "login/Tfrmloader.h"
#include "login/Tfrmsalonlist.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/PasswordStore.h"
#include "platform/Services.h"
#include "platform/SystemBrowser.h"
#include "platform/WebClient.h"
#include "platform/WebPage.h"
#include "protocol/ClientSocket.h"
#include "protocol/Handshake.h"
#include "protocol/Wire.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>

namespace {

// The settings group that holds every remembered login value; kDegerler lists the value names that
// REgister_Islemleri(3) erases from it.
const QString kGrup = QStringLiteral("Login");
const QStringList kDegerler = {QStringLiteral("Salon"), QStringLiteral("Nick"), QStringLiteral("Pass"),
                               QStringLiteral("Hatirla"), QStringLiteral("Kural"), QStringLiteral("Proxy"),
                               QStringLiteral("Donma"), QStringLiteral("Robot")};

// Writes "-1" for checked and "0" for unchecked. The reader treats anything but "0" as checked, so
// a value that was never saved reads back as checked.
QString bayrak(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("-1") : QStringLiteral("0");
}

// Value names are matched without regard to case, as the remembered values always were.
QVariant oku(const QSettings &settings, const QString &name)
{
    // Returns the first key that matches case-insensitively, or an invalid QVariant when none
    // does; Kayitli_Salonu_Sec relies on that to tell "never saved" from "saved but not a number".
    for (const QString &key : settings.childKeys())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return settings.value(key);
    return {};
}

// Places the box at x,y and sizes it to its text; the parent widget owns it.
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->move(x, y);
    box->adjustSize();
    return box;
}

} // namespace

Tfrmgiris::Tfrmgiris(Pencereler &pencereler, QWidget *parent)
    : QDialog(parent, Qt::Window), w_(pencereler), services_(pencereler.services)
{
    setObjectName(QStringLiteral("frmgiris"));
    setWindowTitle(QStringLiteral("Gedikhan"));
    setFixedSize(500, 620);
    // One empty entry for every room number from 0 to 1000, so a room number indexes the list
    // directly; an empty entry means the room is not active.
    for (int i = 0; i < kSalonSayisi; ++i)
        salon_listesi.append(QString());

    auto *baslik = new QLabel(QStringLiteral("Gedikhan <span style=\"font-size: 11pt; font-weight: normal;\">Oyun Sistemi</span>"), this);
    baslik->setObjectName(QStringLiteral("lblbaslik"));
    baslik->setGeometry(0, 0, 500, 56);
    baslik->setIndent(24);
    baslik->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 20pt; font-weight: bold; background: "
                                         "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f3b5c, stop:1 #3f7cb5); }"));

    auto *nickLabel = new QLabel(QStringLiteral("Nick:"), this);
    nickLabel->setGeometry(30, 88, 60, 22);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Nick"));
    Edit1->setGeometry(95, 88, 250, 24);
    nickLabel->setBuddy(Edit1);

    auto *passLabel = new QLabel(QStringLiteral("Şifre:"), this);
    passLabel->setGeometry(30, 120, 60, 22);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setAccessibleName(QStringLiteral("Şifre"));
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setGeometry(95, 120, 250, 24);
    passLabel->setBuddy(Edit2);

    auto *klavye = new QPushButton(QStringLiteral("Klavye"), this);
    klavye->setObjectName(QStringLiteral("btnklavye"));
    klavye->setGeometry(355, 120, 70, 24);
    klavye->setEnabled(false);

    chkbenihatirla = checkBox(this, "chkbenihatirla", QStringLiteral("Beni Hatırla"), 95, 154);
    CheckBox2 = checkBox(this, "CheckBox2", QStringLiteral("Kuralları Kabul Ediyorum"), 95, 176);
    chkdonma = checkBox(this, "chkdonma", QStringLiteral("Donma"), 300, 154);
    chkdonma->setToolTip(QStringLiteral("Programa girişte donma oluyorsa bu seçeneği işaretleyiniz."));
    chkproxyyavas = checkBox(this, "chkproxyyavas", QStringLiteral("Proxy-Yavaş"), 300, 176);

    // Six floor buttons, 74 px apart, named SpeedButton2 to SpeedButton7 (kat + 1). A click opens
    // that floor's popup at the dialog's left edge and at the button's screen y.
    for (int kat = 1; kat <= 6; ++kat) {
        auto *button = new QPushButton(QStringLiteral("%1. Kat").arg(kat), this);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(kat + 1));
        button->setToolTip(QStringLiteral("%1. Kat Salonları").arg(kat));
        button->setGeometry(30 + (kat - 1) * 74, 212, 70, 26);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, kat, button] {
            Salon_Kat_Listesi(kat, frameGeometry().left(), mapToGlobal(button->pos()).y());
        });
        katButonlari.append(button);
    }

    Label12 = new ClickLabel(QStringLiteral("Salon"), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setToolTip(QStringLiteral("Seçili salon"));
    Label12->setGeometry(30, 246, 440, 24);
    Label12->setFrameShape(QFrame::StyledPanel);
    // Reopens the popup for the floor shown last, or floor 1 if none has been shown yet, aligned
    // with the first floor button.
    connect(Label12, &ClickLabel::clicked, this, [this] {
        Salon_Kat_Listesi(secilen_kat == 0 ? 1 : secilen_kat, frameGeometry().left(),
                          mapToGlobal(katButonlari.first()->pos()).y());
    });

    Button1 = new QPushButton(QStringLiteral("Bağlan"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(30, 284, 120, 30);
    // As the default button it takes Enter, so Enter in the nick or password box starts a connect.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &Tfrmgiris::Button1Click);

    Button2 = new QPushButton(QStringLiteral("Çıkış"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(160, 284, 100, 30);
    Button2->setAutoDefault(false);
    connect(Button2, &QPushButton::clicked, this, &Tfrmgiris::Button2Click);

    auto *misafir = new QPushButton(QStringLiteral("Misafir Girişi"), this);
    misafir->setObjectName(QStringLiteral("btnmisafir"));
    misafir->setGeometry(270, 284, 100, 30);
    misafir->setEnabled(false);
    auto *facebook = new QPushButton(QStringLiteral("Facebook"), this);
    facebook->setObjectName(QStringLiteral("btnfacebook"));
    facebook->setGeometry(380, 284, 90, 30);
    facebook->setEnabled(false);

    Label3 = new QLabel(QStringLiteral("Nick ve şifrenizi girerek 'Bağlan' tuşuna basın."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(30, 322, 440, 40);
    Label3->setWordWrap(true);

    // Each link opens its path under the configured web address in the system browser.
    link("Label4", QStringLiteral("[Üye Ol]"), QStringLiteral("oyun/signup.php"), 30, 368);
    link("Label5", QStringLiteral("[Bağlanamıyorum]"), QStringLiteral("oyun/sss.php"), 120, 368);
    link("Label6", QStringLiteral("[Arkadaşım Nerede]"), QStringLiteral("oyun/search_friend.php"), 270, 368);
    link("Label8", QStringLiteral("[Şifremi Unuttum/Nickimi Kaybettim]"), QStringLiteral("oyun/remind_pass.php"), 30,
         392);
    link("Label9", QStringLiteral("[Gold Üyelik]"), QStringLiteral("oyun/gold_member.php"), 300, 392);

    WebBrowser1 = new WebPage(services_.web, this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(10, 424, 480, 190);
    WebBrowser1->Navigate(services_.config.webUrl(QStringLiteral("girisbanner.php")));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 ends the 5-second input lockout and Timer_reconnect runs one connect retry after 3
    // seconds. The room list timer starts at once, but its first tick comes only after 60 seconds;
    // the loader supplies the first list.
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &Tfrmgiris::Timer1Timer);
    Timer_reconnect = new QTimer(this);
    Timer_reconnect->setObjectName(QStringLiteral("Timer_reconnect"));
    Timer_reconnect->setInterval(3000);
    connect(Timer_reconnect, &QTimer::timeout, this, &Tfrmgiris::Timer_reconnectTimer);
    timer_salonlist = new QTimer(this);
    timer_salonlist->setObjectName(QStringLiteral("timer_salonlist"));
    timer_salonlist->setInterval(60000);
    connect(timer_salonlist, &QTimer::timeout, this, &Tfrmgiris::timer_salonlistTimer);
    timer_salonlist->start();
}

// Builds a blue clickable label at x,y; the path is captured by value, so each label opens its own
// page.
ClickLabel *Tfrmgiris::link(const char *name, const QString &text, const QString &path, int x, int y)
{
    auto *label = new ClickLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    label->setStyleSheet(QStringLiteral("color: #0645ad;"));
    connect(label, &ClickLabel::clicked, this,
            [this, path] { services_.browser->open(services_.config.webUrl(path)); });
    return label;
}

void Tfrmgiris::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is hidden by salonu_ac and can be shown again; this guard keeps later shows from
    // re-reading the values and rerunning the loader.
    if (gosterildi_)
        return;
    gosterildi_ = true;
    // The window comes up once, at its place and with the remembered values; the room is chosen
    // after the loader has brought the room list.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Centred horizontally at the top edge of the usable screen area: with an area 1920 wide
        // and a frame 510 wide, x = (1920 - 510) / 2 = 705.
        move(area.left() + (area.width() - frameGeometry().width()) / 2, area.top());
    }
    Kayitli_Degerleri_Oku();
    // A zero-delay single shot runs FormShow from the event loop after showEvent has returned, not
    // inside it.
    QTimer::singleShot(0, this, &Tfrmgiris::FormShow);
}

void Tfrmgiris::FormShow()
{
    // exec blocks until the loader accepts in Bitir, by which time the room list is in
    // salon_listesi. The remembered room can be checked only after this, because Set_Selected_Room
    // refuses empty entries.
    w_.frmloader->exec();
    w_.salon_girisi->Masa_Butonlarini_Olustur();
    Kayitli_Salonu_Sec();
    w_.frmsalonlist->Create_Objects();
}

void Tfrmgiris::Kayitli_Degerleri_Oku()
{
    QSettings settings(services_.settingsFile, QSettings::IniFormat);
    settings.beginGroup(kGrup);
    Edit1->setText(oku(settings, QStringLiteral("Nick")).toString());
    // The password is stored protected and keyed by the nick, so the nick box must be filled
    // before reveal is called.
    Edit2->setText(services_.passwords->reveal(Edit1->text(), oku(settings, QStringLiteral("Pass")).toString()));
    // A missing value is not "0", so every flag that was never saved starts checked.
    chkbenihatirla->setChecked(oku(settings, QStringLiteral("Hatirla")).toString() != QLatin1String("0"));
    CheckBox2->setChecked(oku(settings, QStringLiteral("Kural")).toString() != QLatin1String("0"));
    chkproxyyavas->setChecked(oku(settings, QStringLiteral("Proxy")).toString() != QLatin1String("0"));
    chkdonma->setChecked(oku(settings, QStringLiteral("Donma")).toString() != QLatin1String("0"));
}

void Tfrmgiris::Kayitli_Salonu_Sec()
{
    QSettings settings(services_.settingsFile, QSettings::IniFormat);
    settings.beginGroup(kGrup);
    const QVariant salon = oku(settings, QStringLiteral("Salon"));
    bool ok = false;
    // A missing value selects room 1, and " 12 " selects 12. A saved value that is not a number
    // becomes -1, which Set_Selected_Room refuses with its "not active" message.
    const int room = salon.isValid() ? salon.toString().trimmed().toInt(&ok) : 1;
    Set_Selected_Room(salon.isValid() && !ok ? -1 : room);
}

// Case 1 writes the room number, the nick, the protected password and the four flags. Case 2
// re-reads everything. Any other number does nothing.
void Tfrmgiris::REgister_Islemleri(int islem)
{
    QSettings settings(services_.settingsFile, QSettings::IniFormat);
    settings.beginGroup(kGrup);
    switch (islem) {
    case 1:
        settings.setValue(QStringLiteral("Salon"), QString::number(secili_salon));
        settings.setValue(QStringLiteral("Nick"), Edit1->text());
        settings.setValue(QStringLiteral("Pass"), services_.passwords->protect(Edit1->text(), Edit2->text()));
        settings.setValue(QStringLiteral("Hatirla"), bayrak(chkbenihatirla));
        settings.setValue(QStringLiteral("Kural"), bayrak(CheckBox2));
        settings.setValue(QStringLiteral("Proxy"), bayrak(chkproxyyavas));
        settings.setValue(QStringLiteral("Donma"), bayrak(chkdonma));
        break;
    case 2:
        Kayitli_Degerleri_Oku();
        Kayitli_Salonu_Sec();
        break;
    case 3:
        // Forgetting the stored password uses the nick read from settings before the keys are
        // removed below.
        services_.passwords->forget(oku(settings, QStringLiteral("Nick")).toString());
        // childKeys returns a list by value, so removing keys inside the loop does not disturb it.
        // Every spelling of a listed name is removed, and keys of the group with other names stay.
        for (const QString &key : settings.childKeys())
            for (const QString &name : kDegerler)
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    settings.remove(key);
        break;
    default:
        break;
    }
}

void Tfrmgiris::Salon_Kat_Listesi(int katno, int f_left, int f_top)
{
    // A floor number outside 1 to 6 falls back to floor 1.
    if (katno < 1 || katno > 6)
        katno = 1;
    int top = f_top;
    // The popup's top follows the screen height. On a screen 600 high or less it goes to 0. From
    // 601 to 649 it goes to height - 600, so 640 gives 40. Otherwise it keeps the y passed in.
    if (const QScreen *screen = this->screen()) {
        const int height = screen->geometry().height();
        if (height <= 600)
            top = 0;
        else if (height < 650)
            top = height - 600;
    }
    // The highest room number passed is kSalonSayisi - 1, which is 1000.
    w_.frmsalonlist->Create_Salon_List_Names(katno, salon_listesi, kSalonSayisi - 1);
    w_.frmsalonlist->Goster(katno, QPoint(f_left, top));
    // Remembered so that a click on the room label reopens this floor.
    secilen_kat = katno;
}

void Tfrmgiris::Set_Selected_Room(int roomno)
{
    // Refuses the request if the number is out of range or the room has no line; secili_salon and
    // the address stay as they were.
    if (roomno < 0 || roomno >= kSalonSayisi || salon_listesi[roomno].isEmpty()) {
        services_.dialogs->ShowMessage(this, QStringLiteral("Salon aktif değil, salonu kiralamak için web sayfamızdan "
                                                            "\"Salon kiralama\" sayfasını ziyaret edin"));
        return;
    }
    // The number is recorded before the check below, so even an early return leaves it selected.
    secili_salon = roomno;
    const Fields alan = Veri_Parcala(salon_listesi[roomno], QStringLiteral("{}"));
    ClientSocket &soket = w_.salon_girisi->Salon_Soketi();
    // When the new room's port equals the current one and the socket is active, the room counts as
    // already joined: the caption and the address stay as they are.
    if (alan.size() > 3 && alan[3] == secili_salon_port && soket.Active())
        return;
    // The fields are read in order, and a ProtocolError stops at the first field that cannot be
    // read; the steps before it have already taken effect.
    try {
        const QString caption = alan.at(0) + QStringLiteral("- ") + alan.at(1);
        Label12->setText(caption);
        w_.salon_girisi->Salon_Adi_Yaz(caption);
        secili_salon_ip = alan.at(2);
        secili_salon_port = alan.at(3);
        w_.oturum->Oturum_Bilgileri().salon_no = alan.number(0);
    } catch (const ProtocolError &) {
        return;   // a room line without its address cannot be joined
    }
    // If the socket is connecting or connected, it is closed and Timer_reconnect calls
    // Button1Click 3 seconds later with the new address; Salon_Degisiyor informs the room window.
    if (soket.Busy()) {
        soket.Close();
        Timer_reconnect->start();
        w_.salon_girisi->Salon_Degisiyor();
    }
}

void Tfrmgiris::salonu_ac()
{
    // Hides the login window and opens the room window with the nick and the room caption in its
    // title. It then records the socket's host and port and the room number as the old room, which
    // Connect_Old_Room and a failed connect fall back to.
    hide();
    TGlobalBilgiler &g = w_.oturum->Oturum_Bilgileri();
    w_.salon_girisi->Salon_Penceresini_Ac(QStringLiteral("[") + g.oyuncu_nick
                                          + QStringLiteral("]                       Gedikhan v1.12   [")
                                          + Label12->text() + QStringLiteral("]  "));
    const ClientSocket &soket = w_.salon_girisi->Salon_Soketi();
    g.eski_salon_ip = soket.Host;
    g.eski_salon_port = soket.Port;
    g.eski_salon_no = secili_salon;
}

void Tfrmgiris::Connect_Old_Room()
{
    const TGlobalBilgiler &g = w_.oturum->Oturum_Bilgileri();
    // Does nothing until a room has been opened once. Otherwise it closes the socket, reselects
    // the old room and reconnects 3 seconds later.
    if (g.eski_salon_ip.isEmpty())
        return;
    w_.salon_girisi->Salon_Soketi().Close();
    Set_Selected_Room(g.eski_salon_no);
    Timer_reconnect->start();
}

void Tfrmgiris::Button1Click()
{
    // An empty nick or password would only be refused by the server after a connect and lock the
    // boxes for five seconds: say so here and keep the boxes open.
    for (QLineEdit *kutu : {Edit1, Edit2}) {
        // The boxes are checked in order, nick first; only the first empty one is reported and
        // given focus.
        if (!kutu->text().trimmed().isEmpty())
            continue;
        services_.dialogs->ShowMessage(this, kutu == Edit1 ? QStringLiteral("Lütfen nickinizi girin.")
                                                           : QStringLiteral("Lütfen şifrenizi girin."));
        kutu->setFocus();
        return;
    }
    // If the rules box is unchecked, a yes/no question is asked; Evet ticks the box and continues,
    // and any other answer stops before anything is locked.
    if (!CheckBox2->isChecked()) {
        const QString text = QStringLiteral("Bağlantı sağlayabilmeniz için Kuralları Kabul Ediyorum seçeneğini "
                                            "işaretlemeniz gerekir.\r\nBu seçeneği işaretlediğinizde veya EVET cevabı "
                                            "verdiğinizde ")
                             + services_.config.webUrl(QStringLiteral("oyunkural.html")).toString()
                             + QStringLiteral(" sayfasında bulunan kuralları kabul etmiş sayılırsınız");
        if (services_.dialogs->MessageDlg(this, text, Dialogs::Tur::Yok, {Dialogs::Evet, Dialogs::Hayir}, {},
                                          Dialogs::Evet)
            != Dialogs::Evet)
            return;
        CheckBox2->setChecked(true);
    }
    // The inputs stay locked until Timer1 fires 5 seconds later, whatever the result of the
    // connect.
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
    Button1->setEnabled(false);
    Timer1->start();
    TGlobalBilgiler &g = w_.oturum->Oturum_Bilgileri();
    ClientSocket &soket = w_.salon_girisi->Salon_Soketi();
    g.oyuncu_nick = Edit1->text();
    // The remembered values are written when remembering is on and erased otherwise, before the
    // connect is tried.
    REgister_Islemleri(chkbenihatirla->isChecked() ? 1 : 3);
    try {
        if (soket.Busy())
            throw ProtocolError("the room socket is in use");
        // A port outside 1 to 65535, such as "0" or "70000", is refused before the socket is
        // touched.
        const int port = wire::toNumber(secili_salon_port);
        if (port < 1 || port > 65535)
            throw ProtocolError("no such port");
        soket.Port = quint16(port);
        soket.Host = secili_salon_ip;
        soket.Open();
    } catch (const std::exception &) {
        if (!g.eski_salon_ip.isEmpty()) {
            soket.Close();
            Set_Selected_Room(g.eski_salon_no);
            Timer_reconnect->start();
        }
        Label3->setText(QStringLiteral("Bağlantı sağlanamadı tekrar deneyin"));
    }
}

void Tfrmgiris::Button2Click()
{
    // close() leads to closeEvent, which ends the program.
    close();
}

void Tfrmgiris::reject()
{
    // Escape and other rejects go through close instead of QDialog's plain hide, so they also end
    // the program.
    Button2Click();
}

void Tfrmgiris::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The window always accepts the close; Programi_Bitir is called only when it is set.
    if (w_.Programi_Bitir)
        w_.Programi_Bitir();
}

void Tfrmgiris::Giris_Bilgileri_Gonder(const QString &payload)
{
    // The login line is the challenge answer followed by the nick, password, MAC address, computer
    // name and a fixed trailing field, separated by wire::kAlanAyraci. User-typed text goes
    // through wire::userText first.
    const QString cevap = Handshake_Cevabi(payload, services_.config.handshake);
    const QChar s = wire::kAlanAyraci;
    w_.oturum->Veri_Gonder(QStringLiteral(":010 ") + cevap + s + wire::userText(Edit1->text()) + s
                           + wire::userText(Edit2->text()) + s + Mac_Adresi_Al() + s
                           + wire::userText(Bilgisayar_Adi()) + s + QStringLiteral("1.23"));
}

QString Tfrmgiris::Mac_Adresi_Al()
{
    // Uses the first non-loopback interface whose hardware address has at least six
    // colon-separated hex parts. Each part is rewritten as two lowercase digits, so "A:1B:…"
    // becomes "0a:1b:…". An interface with a part that does not parse is skipped, and if none
    // qualifies the all-zero address is returned.
    for (const QNetworkInterface &nic : QNetworkInterface::allInterfaces()) {
        if (nic.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QStringList parts = nic.hardwareAddress().split(QLatin1Char(':'));
        if (parts.size() < 6)
            continue;
        QStringList bytes;
        bool ok = true;
        for (int i = 0; i < 6 && ok; ++i)
            bytes.append(QStringLiteral("%1").arg(parts[i].toUInt(&ok, 16), 2, 16, QLatin1Char('0')));
        if (ok)
            return bytes.join(QLatin1Char(':'));
    }
    return QStringLiteral("00:00:00:00:00:00");
}

QString Tfrmgiris::Bilgisayar_Adi()
{
    // The COMPUTERNAME environment variable wins; when it is empty, the host name is used.
    const QString name = qEnvironmentVariable("COMPUTERNAME");
    return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

void Tfrmgiris::Salon_Satiri_Kaydet(const QString &line)
{
    // A number outside 0 to 1000 is ignored without error, and a later line with the same number
    // replaces the earlier one.
    const Fields alan = Veri_Parcala(line, QStringLiteral("{}"));
    const int numara = alan.number(0);
    if (numara < 0 || numara >= kSalonSayisi)
        return;
    salon_listesi[numara] = line;
}

void Tfrmgiris::Salon_Listesi_Isle(const QString &body)
{
    const Fields satirlar = Veri_Parcala(body, QChar(u'\n'));
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QString satir = satirlar[i].trimmed();
        if (!satir.isEmpty())
            Salon_Satiri_Kaydet(satir);
    }
}

void Tfrmgiris::Timer1Timer()
{
    // Ends the lockout started by Button1Click.
    Timer1->stop();
    Edit1->setEnabled(true);
    Edit2->setEnabled(true);
    Button1->setEnabled(true);
}

void Tfrmgiris::Timer_reconnectTimer()
{
    // Stopped first, so each reconnect request makes exactly one connect attempt.
    Timer_reconnect->stop();
    Button1Click();
}

void Tfrmgiris::timer_salonlistTimer()
{
    // Fetches the room list again over HTTP/1.0 with the configured timeout. A failed request or a
    // bad body leaves salon_listesi as it is. Unlike the loader, the version line is not checked
    // here. New counts appear only when Salon_Kat_Listesi next fills the popup.
    WebClient::Istek istek;
    istek.http10 = true;
    istek.timeoutMs = services_.config.webTimeoutMs;
    services_.web->get(Tfrmloader::Salon_Listesi_Adresi(services_.config), this,
                       [this](bool ok, const QByteArray &body) {
                           if (!ok)
                               return;
                           try {
                               Salon_Listesi_Isle(wire::decode(body));
                           } catch (const std::exception &) {
                           }
                       },
                       istek);
}
