// The room window's services around the lists and the chat: the status bar, the floor and settings
// buttons, the chat patterns, the top-10 list, the scrolling text, the sponsor button, the banner
// and the radio.
#include "lobby/Tfrmsalon.h"

#include "admin/Tfrmonaylama.h"
#include "login/Pencereler.h"
#include "login/Tfrmgiris.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/HtmlView.h"
#include "platform/PanelCubugu.h"
#include "platform/Paths.h"
#include "platform/RadyoCalar.h"
#include "platform/Services.h"
#include "platform/SystemBrowser.h"
#include "platform/WebPage.h"
#include "rules/SalonKurallari.h"
#include "platform/artwork/Artwork.h"
#include "settings/Tfrmayarlar.h"
#include "settings/Tfrmbrowser.h"
#include "settings/Tfrmkredi.h"
#include "settings/Tfrmnickdegistir.h"
#include "social/Tfrmarknerede.h"

#include <QHeaderView>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Caption and number pairs for the status bar panels. StatusBar1Click's cases follow their
// positions, from 0, the help page, to 10, the exit.
const QList<QPair<QString, int>> kDurumPanelleri = {
    {QStringLiteral("Yardım"), 45},
    {QStringLiteral("    Arkadaşım Nerede"), 130},
    {QStringLiteral("  Avatar"), 60},
    {QStringLiteral("  Gold Üyelik"), 80},
    {QStringLiteral("   Zezi Zidu"), 80},
    {QStringLiteral("   Kredi"), 60},
    {QStringLiteral("Şikayet Prosedürü"), 100},
    {QStringLiteral("    Üye Bilgilerimi Değiştir"), 150},
    {QStringLiteral("  Nick Değiştir"), 85},
    {QStringLiteral("  Özel Nick Değiş"), 105},
    {QStringLiteral("  Çıkış"), 40},
};

// Every button of this window is made here: parented to the window, named so findChild can reach
// it, and placed at a fixed position in window pixels.
QPushButton *dugme(QWidget *parent, const QString &name, const QString &text, const QRect &yer)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(yer);
    b->setFocusPolicy(Qt::TabFocus);   // reachable with Tab; a click leaves the chat input its focus
    return b;
}

} // namespace

// Builds the service widgets at fixed places, wires their signals, then does the window's one-time
// setup. btnSalonlar, ComboBox1, lstviewtopon and chatbrowser are used without being made here, so
// they must exist before this runs. The status bar is placed from the window's height and width at
// this moment.
void Tfrmsalon::Servisleri_Kur()
{
    // The banner along the top.
    WebBrowser1 = new WebPage(services_.web, this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(5, 4, 471, 62);
    WebBrowser1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WebBrowser1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The floors' room lists.
    for (int kat = 1; kat <= 6; ++kat) {
        // Floor k sits at x = 482 + 38 (k - 1): floor 1 at 482 and floor 6 at 672, ending at 708,
        // just left of the sponsor button at 712. The floor number is captured by value for the
        // click.
        QPushButton *b = dugme(this, QStringLiteral("btn%1kat").arg(kat), QStringLiteral("%1.Kat").arg(kat),
                               QRect(482 + 38 * (kat - 1), 6, 36, 24));
        b->setToolTip(QStringLiteral("%1. Kat Salonları").arg(kat));
        connect(b, &QPushButton::clicked, this, [this, kat] { Kat_Butonu_Tikla(kat); });
        // katButonlari keeps the buttons in floor order; Kat_Butonu_Tikla takes its height from
        // the first one.
        katButonlari.append(b);
    }
    connect(btnSalonlar, &QPushButton::clicked, this, &Tfrmsalon::btnSalonlarClick);

    btnadminsponsor = dugme(this, QStringLiteral("btnadminsponsor"), QString(), QRect(712, 6, 20, 24));
    btnadminsponsor->setToolTip(QStringLiteral("Sponsor"));
    btnadminsponsor->setAccessibleName(QStringLiteral("Sponsor"));
    btnadminsponsor->setIcon(QIcon(QPixmap::fromImage(Artwork::dugmeResmi(Artwork::Dugme::Sponsor))));
    // The sponsor button starts hidden.
    btnadminsponsor->hide();
    connect(btnadminsponsor, &QPushButton::clicked, this, &Tfrmsalon::btnadminsponsorClick);

    btnAyarlar = dugme(this, QStringLiteral("btnAyarlar"), QStringLiteral("Ayarlar"), QRect(482, 38, 56, 24));
    connect(btnAyarlar, &QPushButton::clicked, this, &Tfrmsalon::btnAyarlarClick);
    btnDesen = dugme(this, QStringLiteral("btnDesen"), QStringLiteral("Desen"), QRect(540, 38, 46, 24));
    btnDesen->setToolTip(QStringLiteral("Sohbet zemin deseni"));
    connect(btnDesen, &QPushButton::clicked, this, &Tfrmsalon::btnDesenClick);
    PopupDesen = new QMenu(this);
    PopupDesen->setObjectName(QStringLiteral("PopupDesen"));
    // Seventeen patterns, 0 to 16; each entry stores its number and redraws the chat background.
    for (int desen = 0; desen <= 16; ++desen)
        PopupDesen->addAction(QStringLiteral("Desen %1").arg(desen), this, [this, desen] { Desen_Sec(desen); });

    // The radio.
    WebBrowser2 = new RadyoCalar(services_.yayin, this);
    WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
    // When the radio page cannot play, a small blue note goes into the chat and the chat scrolls
    // to show it.
    connect(WebBrowser2, &RadyoCalar::Calinamiyor, this, [this] {
        Sohbete_Yaz(QStringLiteral("<strong><font style=\"font-size: 75%; font-family: Tahoma;\" color=blue>"
                                   "Radyo çalınamıyor</font></strong><br>"));
        chatbrowser->scrollToEnd();
    });
    btnradyocal = dugme(this, QStringLiteral("btnradyocal"), QString(), QRect(590, 38, 24, 24));
    btnradyocal->setToolTip(QStringLiteral("Radyoyu çal"));
    btnradyocal->setAccessibleName(QStringLiteral("Radyoyu çal"));
    btnradyocal->setIcon(QIcon(QPixmap::fromImage(Artwork::dugmeResmi(Artwork::Dugme::RadyoCal))));
    connect(btnradyocal, &QPushButton::clicked, this, &Tfrmsalon::btnradyocalClick);
    btnradyokapat = dugme(this, QStringLiteral("btnradyokapat"), QString(), QRect(616, 38, 24, 24));
    btnradyokapat->setToolTip(QStringLiteral("Radyoyu Kapat"));
    btnradyokapat->setAccessibleName(QStringLiteral("Radyoyu Kapat"));
    btnradyokapat->setIcon(QIcon(QPixmap::fromImage(Artwork::dugmeResmi(Artwork::Dugme::RadyoKapat))));
    connect(btnradyokapat, &QPushButton::clicked, this, &Tfrmsalon::btnradyokapatClick);
    TrackBar1 = new QSlider(Qt::Vertical, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, 100);
    // Inverted, so the minimum is at the top. TrackBar1Change turns the position into a volume of
    // 100 - position, so the top gives 100 and the bottom 0.
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setToolTip(QStringLiteral("Ses"));
    TrackBar1->setAccessibleName(QStringLiteral("Ses"));
    TrackBar1->setGeometry(643, 32, 18, 36);
    // A short fader: a groove filled up to the handle, so the level reads at a glance.
    TrackBar1->setStyleSheet(QStringLiteral(
        "QSlider::groove:vertical { width: 6px; border: 1px solid #4a5a78; border-radius: 3px; background: #dfe6f2; }"
        "QSlider::add-page:vertical { border: 1px solid #4a5a78; border-radius: 3px; background: #3c78c8; }"
        "QSlider::handle:vertical { height: 8px; margin: 0 -5px; border: 1px solid #4a5a78; border-radius: 4px;"
        " background: #ffffff; }"));
    connect(TrackBar1, &QSlider::valueChanged, this, &Tfrmsalon::TrackBar1Change);
    lblistek = new ClickLabel(QStringLiteral("İstek Hattı"), this);
    lblistek->setObjectName(QStringLiteral("lblistek"));
    lblistek->setGeometry(664, 42, 68, 16);
    lblistek->setCursor(Qt::PointingHandCursor);
    connect(lblistek, &ClickLabel::clicked, this, &Tfrmsalon::lblistekClick);
    // activated fires on a choice made by the member, not when the index is changed from code.
    connect(ComboBox1, &QComboBox::activated, this, &Tfrmsalon::ComboBox1Change);
    ComboBox1->setStyleSheet(QStringLiteral("QComboBox { background: black; color: white; }"));

    // The top-10 list.
    btntop10 = dugme(this, QStringLiteral("btntop10"), QStringLiteral("T"), QRect(935, 429, 19, 18));
    btntop10->setToolTip(QStringLiteral("Top 10'u Göster"));
    btntop10->setCheckable(true);
    // Starts checked; btntop10Click keeps it checked and unchecks btnarkadas.
    btntop10->setChecked(true);
    connect(btntop10, &QPushButton::clicked, this, &Tfrmsalon::btntop10Click);
    lstviewtopon->header()->setStretchLastSection(false);
    lstviewtopon->setColumnWidth(0, 110);
    lstviewtopon->setColumnWidth(1, 67);
    lstviewtopon->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstviewtopon->setIconSize(QSize(Artwork::kListeBoyu, Artwork::kListeBoyu));
    // A click opens the member page named by the first column of the clicked row.
    connect(lstviewtopon, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { lstviewtoponClick(item); });

    // The scrolling text over the chat's top edge.
    lbl_kayanyazi = new ClickLabel(QString(), this);
    lbl_kayanyazi->setObjectName(QStringLiteral("lbl_kayanyazi"));
    lbl_kayanyazi->setGeometry(5, 458, 663, 16);
    lbl_kayanyazi->setAutoFillBackground(true);
    lbl_kayanyazi->setStyleSheet(QStringLiteral(
        "QLabel { background: #FFF6CC; color: #8B0000; font-family: Tahoma; font-size: 8pt; font-weight: bold; }"));
    lbl_kayanyazi->setToolTip(QStringLiteral("Gizlemek için tıklayın"));
    lbl_kayanyazi->hide();
    connect(lbl_kayanyazi, &ClickLabel::clicked, this, &Tfrmsalon::lbl_kayanyaziClick);
    tmrkayanyazi = new QTimer(this);
    tmrkayanyazi->setObjectName(QStringLiteral("tmrkayanyazi"));
    // Every 50 ms a tick shows the next piece of g_kayanyazi.
    tmrkayanyazi->setInterval(50);
    connect(tmrkayanyazi, &QTimer::timeout, this, &Tfrmsalon::tmrkayanyaziTimer);
    tmrpopup = new QTimer(this);
    tmrpopup->setObjectName(QStringLiteral("tmrpopup"));
    // One minute. tmrpopupTimer stops the timer, so each start fires only once.
    tmrpopup->setInterval(60000);
    connect(tmrpopup, &QTimer::timeout, this, &Tfrmsalon::tmrpopupTimer);

    // The status bar along the bottom.
    StatusBar1 = new PanelCubugu(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, height() - 22, width(), 22);
    StatusBar1->setPanels(kDurumPanelleri);
    connect(StatusBar1, &PanelCubugu::panelTiklandi, this, &Tfrmsalon::StatusBar1Click);

    // What the window does once, when it is made.
    GlobalBilgiler.temp_path = Paths::temp();
    g_kapatma_onay = false;
    // The manager confirmation window is made once here and kept; p_formadi names it "yonetici".
    frmyonetici = new Tfrmonaylama(w_, this);
    frmyonetici->p_formadi = QStringLiteral("yonetici");
    GlobalBilgiler.zemin_desen = 1;
    g_kayanyazi_konum = 1;
    Salon_Renkleri_Uygula(GlobalBilgiler.zemin_renk, GlobalBilgiler.buton_renk);
    WebBrowser1->Navigate(services_.config.webUrl(QStringLiteral("ustbanner.php")));
}

// Passes straight through to the dialog service with this window as owner; DlgType is cast to
// Dialogs::Tur.
int Tfrmsalon::MyMessageDlg(const QString &Msg, int DlgType, const QList<int> &Buttons, const QStringList &Captions,
                            int DefButton)
{
    return services_.dialogs->MessageDlg(this, Msg, Dialogs::Tur(DlgType), Buttons, Captions, DefButton);
}

// Pattern 3 loads "backpic/back3.jpg" under the configured web root.
void Tfrmsalon::Salon_Zemin_Deseni_Ciz()
{
    chatbrowser->setBackground(services_.config.webUrl(
        QStringLiteral("backpic/back") + QString::number(GlobalBilgiler.zemin_desen) + QStringLiteral(".jpg")));
}

void Tfrmsalon::Desen_Sec(int desen)
{
    GlobalBilgiler.zemin_desen = desen;
    Salon_Zemin_Deseni_Ciz();
}

void Tfrmsalon::StatusBar1Click(int panel)
{
    // Paths are relative to the configured web root and open in the system browser.
    const auto sayfa = [this](const char *yol) { services_.browser->open(services_.config.webUrl(QLatin1String(yol))); };
    switch (panel) {
    case 0: sayfa("oyun/help.php"); break;
    case 1: services_.dialogs->ShowModal(w_.frmarknerede); break;
    case 2: sayfa("oyun/gold_avatar.php"); break;
    case 3: sayfa("oyun/gold_member.php"); break;
    case 4: sayfa("oyun/gold_cafe.php"); break;
    case 5: services_.dialogs->ShowModal(w_.frmkredi); break;
    case 6: sayfa("oyun/sikayet.php"); break;
    case 7: sayfa("oyun/change_profil.php"); break;
    case 8:
        // A nick change needs gold or cafe gold; only when both are "0" does the member get the
        // notice. The window lives on the stack, so it exists only for this call.
        if (GlobalBilgiler.gold == QLatin1String("0") && GlobalBilgiler.cafegold == QLatin1String("0")) {
            services_.dialogs->ShowMessage(this, QStringLiteral("Sadece gold üyeler nick değişikliği yapabilirler"));
        } else {
            Tfrmnickdegistir pencere(w_, this);
            services_.dialogs->ShowModal(&pencere);
        }
        break;
    case 9:
        services_.dialogs->ShowMessage(this, QStringLiteral("Özel karakterli nick alım sayfası yapım aşamasında"));
        break;
    case 10:
        // Exit: once g_kapatma_onay is set, the window closes; until then only ":102 " goes to the
        // server.
        if (g_kapatma_onay)
            close();
        else
            Veri_Gonder(QStringLiteral(":102 "));
        break;
    default:
        break;
    }
}

void Tfrmsalon::Kat_Butonu_Tikla(int kat)
{
    // The floor list is placed at the window's left edge and at the height of the floor buttons,
    // in screen coordinates.
    const QPoint yer = mapToGlobal(QPoint(0, katButonlari.first()->y()));
    w_.frmgiris->Salon_Kat_Listesi(kat, yer.x(), yer.y());
}

void Tfrmsalon::btnSalonlarClick()
{
    // A chosen floor below 1, such as 0 when none is chosen yet, opens floor 1. setDown(false)
    // clears the pressed look.
    Kat_Butonu_Tikla(w_.frmgiris->secilen_kat < 1 ? 1 : w_.frmgiris->secilen_kat);
    btnSalonlar->setDown(false);
}

void Tfrmsalon::btnAyarlarClick()
{
    services_.dialogs->ShowModal(w_.frmayarlar);
    btnAyarlar->setDown(false);
}

void Tfrmsalon::btnDesenClick()
{
    btnDesen->setDown(false);
    // The menu opens 22 pixels right of and below the button's top-left corner.
    PopupDesen->popup(btnDesen->mapToGlobal(QPoint(22, 22)));
}

void Tfrmsalon::btntop10Click()
{
    lstviewtopon->show();
    btntop10->setChecked(true);
    // The friends list and its connect button are found by name and hidden when present; a missing
    // one is skipped.
    for (const char *ad : {"lstviewfriends", "btnarkbaglan"})
        if (QWidget *kontrol = findChild<QWidget *>(QLatin1String(ad)))
            kontrol->hide();
    if (auto *arkadas = findChild<QPushButton *>(QStringLiteral("btnarkadas")))
        arkadas->setChecked(false);
}

void Tfrmsalon::lstviewtoponClick(QTreeWidgetItem *item)
{
    if (!item)
        return;
    QUrl adres = services_.config.webUrl(QStringLiteral("oyuncu_sayfa.php"));
    // The nick is percent-encoded, so "ali veli" gives p=ali%20veli.
    adres.setQuery(QStringLiteral("p=") + QString::fromLatin1(QUrl::toPercentEncoding(item->text(0))));
    services_.browser->open(adres);
}

void Tfrmsalon::lbl_kayanyaziClick()
{
    lbl_kayanyazi->hide();
}

void Tfrmsalon::tmrkayanyaziTimer()
{
    // The label shows the piece of g_kayanyazi at the current position, then the position moves on
    // for the next tick.
    lbl_kayanyazi->setText(salon::kayanYaziPenceresi(g_kayanyazi, g_kayanyazi_konum));
    g_kayanyazi_konum = salon::kayanYaziSonrakiKonum(g_kayanyazi, g_kayanyazi_konum);
}

void Tfrmsalon::tmrpopupTimer()
{
    tmrpopup->stop();
}

void Tfrmsalon::btnadminsponsorClick()
{
    // Each click makes a new browser window with no parent, showing g_popup_adres.
    auto *pencere = new Tfrmbrowser(w_);
    pencere->Popup_Goster(g_popup_adres);
    pencere->show();
}

void Tfrmsalon::ComboBox1Change(int index)
{
    // An index outside radyo_url_list, such as -1, changes nothing.
    if (index >= 0 && index < radyo_url_list.size())
        WebBrowser2->Navigate(radyo_url_list[index]);
}

void Tfrmsalon::btnradyocalClick()
{
    // Play, stop and volume all work by pressing named elements of the radio page.
    WebBrowser2->ElementClick(QStringLiteral("BtnPlay"));
}

void Tfrmsalon::btnradyokapatClick()
{
    WebBrowser2->ElementClick(QStringLiteral("BtnStop"));
}

void Tfrmsalon::TrackBar1Change(int position)
{
    // Position 30 sends ses = 70: the page's "ses" field is filled first, then BtnVol is pressed.
    WebBrowser2->SetElementValue(QStringLiteral("ses"), QString::number(100 - position));
    WebBrowser2->ElementClick(QStringLiteral("BtnVol"));
}

void Tfrmsalon::lblistekClick()
{
    const int i = ComboBox1->currentIndex();
    // Nothing happens without a chosen radio or when its request address is blank.
    if (i < 0 || i >= radyo_istek_list.size() || radyo_istek_list[i].trimmed().isEmpty())
        return;
    // Only web pages leave through the system browser.
    const QUrl adres(radyo_istek_list[i].trimmed());
    // Other schemes, and text that does not parse as a web address, are dropped.
    if (adres.scheme() == QLatin1String("http") || adres.scheme() == QLatin1String("https"))
        services_.browser->open(adres);
}
