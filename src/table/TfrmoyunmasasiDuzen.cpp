// The table window's controls at their places, and its timers.
#include "table/Tfrmoyunmasasi.h"

#include "platform/AdliZamanlayici.h"
#include "platform/HtmlView.h"
#include "platform/Simgeler.h"
#include "platform/artwork/Artwork.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Every control is made through this helper: an object name, so it can be looked up by name, and
// fixed geometry, since the window has a fixed size.
template <typename T>
T *yap(QWidget *parent, const char *name, const QRect &yer)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(yer);
    return w;
}

QLabel *etiket(QWidget *parent, const char *name, const QString &text, const QRect &yer)
{
    auto *l = yap<QLabel>(parent, name, yer);
    l->setText(text);
    return l;
}

// The default empty tooltip shows none.
QPushButton *dugme(QWidget *parent, const char *name, const QString &text, const QRect &yer,
                   const QString &ipucu = QString())
{
    auto *b = yap<QPushButton>(parent, name, yer);
    b->setText(text);
    b->setToolTip(ipucu);
    return b;
}

// The tooltip doubles as the accessible name, since these buttons show only one character.
QToolButton *kucukDugme(QWidget *parent, const char *name, const QString &text, const QRect &yer,
                        const QString &ipucu)
{
    auto *b = yap<QToolButton>(parent, name, yer);
    b->setText(text);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    return b;
}

// A place for one tile (30 x 40) with its frame.
QLabel *tasYeri(QWidget *parent, const char *name, int x, int y)
{
    auto *l = yap<QLabel>(parent, name, QRect(x, y, 30, 40));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setStyleSheet(QStringLiteral("QLabel { border: 1px solid rgba(255, 255, 255, 120); }"));
    return l;
}

// The band starts hidden; Uyari_Goster replaces its text and shows it.
QLabel *uyariBandi(QWidget *parent, const char *name, const QRect &yer)
{
    auto *l = etiket(parent, name, QStringLiteral("SIRA SİZDE DEĞİL"), yer);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("QLabel { background: #c0c0c0; color: black; font: bold 16px 'Tahoma'; }"));
    l->hide();
    return l;
}

// A 15 px bold monospace clock starting at 00:00, so changing digits do not shift the text.
QLabel *saat(QWidget *parent, const char *name, const QRect &yer)
{
    auto *l = etiket(parent, name, QStringLiteral("00:00"), yer);
    QFont font(QStringLiteral("Courier New"));
    font.setBold(true);
    font.setPixelSize(15);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(QStringLiteral("Kalan süreniz"));
    return l;
}

} // namespace

// Creation order is stacking order among siblings: later widgets are drawn over earlier ones. The
// card panel therefore lies over the tile meld areas, and Groupboxyazboz over both.
void Tfrmoyunmasasi::Kontrolleri_Olustur()
{
    Tas_Kontrolleri_Olustur();

    // The panel has its own clock, warning band and pot label, because the tile versions of these
    // are hidden at a card table.
    panel_kartoyunu = yap<QFrame>(this, "panel_kartoyunu", QRect(59, 68, 716, 367));
    panel_kartoyunu->setAutoFillBackground(true);
    panel_kartoyunu->setStyleSheet(QStringLiteral("QFrame#panel_kartoyunu { background: #808080; }"));
    panel_kartoyunu->hide();
    lbloyuncusure2 = saat(panel_kartoyunu, "lbloyuncusure2", QRect(654, 8, 54, 19));
    lbluyari2 = uyariBandi(panel_kartoyunu, "lbluyari2", QRect(0, 160, 716, 40));
    etiket(panel_kartoyunu, "lblcanak2", QStringLiteral("Çanak:"), QRect(8, 342, 40, 16));
    lblcanakpuan2 = etiket(panel_kartoyunu, "lblcanakpuan2", QStringLiteral("0"), QRect(50, 342, 60, 16));
    // The bury button is a child of the window, not of the panel, and sits in the right column
    // with the tile buttons.
    btn_kart_gom = dugme(this, "btn_kart_gom", QStringLiteral("Kart Göm"), QRect(832, 355, 73, 22));
    btn_kart_gom->hide();

    // Index 0 is a placeholder so seat numbers 1 to 4 index directly: seat 1 at the bottom, 2 on
    // the right, 3 at the top, 4 on the left.
    const QPoint plakalar[] = {{}, {160, 459}, {792, 96}, {160, 13}, {19, 93}};
    const QPoint ikramlar[] = {{}, {779, 447}, {779, 8}, {12, 7}, {12, 446}};
    for (int p = 1; p <= 4; ++p) {
        // Seats 1 and 3 get 489x21 plates; seats 2 and 4 get upright 21x329 ones.
        const bool yatay = p == 1 || p == 3;
        const QSize boy = yatay ? QSize(489, 21) : QSize(21, 329);
        // The temporary std::string lives until yap returns, and setObjectName has copied the name
        // by then.
        imgoyuncuad[std::size_t(p)] = yap<QLabel>(this, ("imgoyuncuad" + std::to_string(p)).c_str(),
                                                  QRect(plakalar[p], boy));
        Imagecay[std::size_t(p)] = yap<QLabel>(this, ("Imagecay" + std::to_string(p)).c_str(),
                                               QRect(ikramlar[p], QSize(40, 40)));
    }
    lbloyuncusure = saat(this, "lbloyuncusure", QRect(720, 410, 54, 19));

    Sag_Sutun_Olustur();

    btnmasaayarlari = dugme(this, "btnmasaayarlari", QStringLiteral("Masa Ayarları"), QRect(6, 544, 88, 22));
    connect(btnmasaayarlari, &QPushButton::clicked, this, &Tfrmoyunmasasi::btnmasaayarlariClick);
    // The information labels sit 16 px apart, from y 568 to 632.
    lbloyunturu = etiket(this, "lbloyunturu", QString(), QRect(6, 568, 92, 16));
    lblesli = etiket(this, "lblesli", QString(), QRect(6, 584, 92, 16));
    lblcezali = etiket(this, "lblcezali", QString(), QRect(6, 600, 92, 16));
    lblelsayi = etiket(this, "lblelsayi", QString(), QRect(6, 616, 92, 16));
    lbloyunno = etiket(this, "lbloyunno", QString(), QRect(6, 632, 92, 16));
    etiket(this, "lblceza", QStringLiteral("Ceza:"), QRect(6, 648, 30, 16));
    lblkdvceza = etiket(this, "lblkdvceza", QString(), QRect(36, 648, 36, 16));
    // A bare box with no text; its meaning is carried by the tooltip and the accessible name.
    chkseskapat = yap<QCheckBox>(this, "chkseskapat", QRect(74, 647, 16, 16));
    chkseskapat->setToolTip(QStringLiteral("Masa seslerini kapat"));
    chkseskapat->setAccessibleName(QStringLiteral("Masa seslerini kapat"));
    lblmesajkapat = etiket(this, "lblmesajkapat", QStringLiteral("Mesajı Kapat"), QRect(6, 669, 66, 16));
    lblmesajkapat->setToolTip(QStringLiteral("Masadaki mesajları göstermez"));
    chkmesajkapat = yap<QCheckBox>(this, "chkmesajkapat", QRect(73, 668, 16, 16));
    chkmesajkapat->setAccessibleName(lblmesajkapat->text());

    // Star picture 3 marks the pot; lblcanakpuan beside it holds the pot's points.
    imgcanak = yap<QLabel>(this, "imgcanak", QRect(737, 378, 30, 28));
    imgcanak->setToolTip(QStringLiteral("Çanak"));
    imgcanak->setPixmap(QPixmap::fromImage(Artwork::yildizResim(3)));
    imgcanak->setAccessibleName(QStringLiteral("Çanak"));
    lblcanakpuan = etiket(this, "lblcanakpuan", QStringLiteral("0"), QRect(768, 384, 50, 16));

    Groupboxyazboz = yap<QFrame>(this, "Groupboxyazboz", QRect(58, 69, 545, 366));
    lstviewyazboz = yap<QTreeWidget>(Groupboxyazboz, "lstviewyazboz", QRect(4, 4, 537, 358));
    lstviewyazboz->setRootIsDecorated(false);
    // One hand column and four player columns, which start out as "<Boş>".
    lstviewyazboz->setHeaderLabels({QStringLiteral("El"), QStringLiteral("<Boş>"), QStringLiteral("<Boş>"),
                                    QStringLiteral("<Boş>"), QStringLiteral("<Boş>")});
    Groupboxyazboz->hide();

    Sohbet_Olustur();

    lstviewoyuncular = yap<QTreeWidget>(this, "lstviewoyuncular", QRect(636, 540, 192, 148));
    lstviewoyuncular->setRootIsDecorated(false);
    lstviewoyuncular->setUniformRowHeights(true);
    lstviewoyuncular->setAllColumnsShowFocus(true);
    lstviewoyuncular->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstviewoyuncular->setHeaderLabels({QStringLiteral("Nick"), QStringLiteral("Puan"), QStringLiteral("o_id")});
    lstviewoyuncular->setColumnWidth(0, 125);
    lstviewoyuncular->setColumnWidth(1, 63);
    // The o_id column is hidden, and 125 + 63 = 188 px of visible columns fit the 192 px list.
    lstviewoyuncular->setColumnHidden(2, true);
    lstviewoyuncular->headerItem()->setTextAlignment(1, Qt::AlignRight);
    lstviewoyuncular->setStyleSheet(QStringLiteral("QTreeWidget { background: #fff8dc; }"));
    // The icons are 34x16, wider than tall, to fit beside the nick.
    lstviewoyuncular->setIconSize(QSize(34, 16));
    connect(lstviewoyuncular, &QTreeWidget::itemClicked, this, &Tfrmoyunmasasi::lstviewoyuncularClick);
    connect(lstviewoyuncular, &QTreeWidget::itemDoubleClicked, this, &Tfrmoyunmasasi::lstviewoyuncularDblClick);
}

void Tfrmoyunmasasi::Tas_Kontrolleri_Olustur()
{
    // Built before everything else, so these controls lie under the card panel and the score
    // table.
    lblserialan = etiket(this, "lblserialan", QStringLiteral("Seri Açma Alanı"), QRect(55, 52, 120, 16));
    img_serialan = yap<QLabel>(this, "img_serialan", QRect(55, 69, 548, 364));
    img_serialan->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblciftalan = etiket(this, "lblciftalan", QStringLiteral("Çift Açma Alanı"), QRect(606, 52, 120, 16));
    img_ciftalan = yap<QLabel>(this, "img_ciftalan", QRect(606, 69, 168, 280));
    img_ciftalan->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Shapeistaka_alani = yap<QFrame>(this, "Shapeistaka_alani", QRect(106, 447, 625, 90));
    Shapeistaka_alani->setStyleSheet(QStringLiteral(
        "QFrame#Shapeistaka_alani { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b07a45, "
        "stop:1 #7a4f28); border: 2px solid #5a3818; border-radius: 6px; }"));
    // Discard places at the four corners; index 0 is unused.
    const QPoint yerler[] = {{}, {736, 446}, {735, 7}, {68, 6}, {69, 446}};
    for (int i = 1; i <= 4; ++i)
        img_yertas[std::size_t(i)] =
            tasYeri(this, ("img_yertas_" + std::to_string(i)).c_str(), yerler[i].x(), yerler[i].y());
    // The draw pile and the indicator tile sit side by side, under the pair area.
    imgtascek = tasYeri(this, "imgtascek", 636, 376);
    imgtascek->setToolTip(QStringLiteral("Yerden taş çek"));
    imgokey = tasYeri(this, "imgokey", 689, 376);
    imgokey->setToolTip(QStringLiteral("Gösterge"));
    lblistakaelsayi = etiket(this, "lblistakaelsayi", QString(), QRect(606, 380, 28, 16));
    lbltassayisi = etiket(this, "lbltassayisi", QString(), QRect(606, 398, 28, 16));

    btnacmadiniz = dugme(this, "btnacmadiniz", QStringLiteral("Açmadınız"), QRect(832, 62, 73, 22));
    btngeribirak = dugme(this, "btngeribirak", QStringLiteral("Geri Bırak"), QRect(832, 86, 73, 22));
    btngeribirak->setEnabled(false);
    btngerial = dugme(this, "btngerial", QStringLiteral("Geri Al"), QRect(832, 110, 73, 22));
    btngeritopla = dugme(this, "btngeritopla", QStringLiteral("Geri Topla"), QRect(832, 134, 73, 22));
    btnotoseriac = dugme(this, "btnotoseriac", QStringLiteral("&Otomatik Seri Aç"), QRect(606, 352, 84, 20));
    btnotociftac = dugme(this, "btnotociftac", QStringLiteral("Oto. Çi&ft Aç"), QRect(690, 352, 84, 20));
    // The two automatic buttons are narrow for their captions: a point smaller, the whole caption shows.
    for (QPushButton *b : {btnotoseriac, btnotociftac}) {
        QFont kucuk = b->font();
        kucuk.setPointSizeF(kucuk.pointSizeF() - 1);
        b->setFont(kucuk);
    }
    btnseridiz = dugme(this, "btnseridiz", QStringLiteral("Seri Diz"), QRect(832, 307, 73, 22));
    btnciftdiz = dugme(this, "btnciftdiz", QStringLiteral("Çift Diz"), QRect(832, 331, 73, 22));
    CheckBox1 = yap<QCheckBox>(this, "CheckBox1", QRect(737, 515, 90, 17));
    CheckBox1->setText(QStringLiteral("Puan hesapla"));
    Label2 = etiket(this, "Label2", QStringLiteral("0 Puan"), QRect(740, 498, 80, 16));
    Label2->hide();
    // The rack points label is visible only while Puan hesapla is checked.
    connect(CheckBox1, &QCheckBox::toggled, Label2, &QWidget::setVisible);

    lbluyari = uyariBandi(this, "lbluyari", QRect(55, 230, 548, 40));
    // Shape4 frames the draw pile: 630 to 672 around 636 to 666, 6 px on each side. It starts
    // hidden, and TimeruyariTimer hides it again.
    Shape4 = yap<QLabel>(this, "Shape4", QRect(630, 370, 42, 52));
    Shape4->setStyleSheet(QStringLiteral("QLabel { border: 3px solid yellow; }"));
    Shape4->hide();
}

// img_serialan, lbluyari and Shape4 are not in the list, so the card layout leaves their
// visibility unchanged; the card panel, created later, lies over the meld area.
QList<QWidget *> Tfrmoyunmasasi::Tas_Kontrolleri() const
{
    return {img_yertas[1], img_yertas[2], img_yertas[3], img_yertas[4], Shapeistaka_alani, btngeribirak,
            btnacmadiniz,  CheckBox1,     btngerial,     btngeritopla,  imgtascek,         imgokey,
            btnotoseriac,  btnotociftac,  lblserialan,   lblciftalan,   img_ciftalan,      lblistakaelsayi,
            lbltassayisi,  btnseridiz,    btnciftdiz,    lbloyuncusure, imgcanak,          lblcanakpuan};
}

void Tfrmoyunmasasi::Sag_Sutun_Olustur()
{
    btnbaslat = dugme(this, "btnbaslat", QStringLiteral("Başlat"), QRect(832, 182, 73, 22),
                      QStringLiteral("4 kişi olduğunda oyunu başlatır. (Oyunu masa yöneticisi başlatabilir)"));
    // Start and continue begin disabled; the seating part decides when they may be used.
    btnbaslat->setEnabled(false);
    btndevam = dugme(this, "btndevam", QStringLiteral("Devam"), QRect(832, 206, 73, 22),
                     QStringLiteral("4 kişi olduğunda yarım kalmış oyuna devam eder. (Yönetici oyunu devam "
                                    "ettirebilir)"));
    btndevam->setEnabled(false);
    btndavet = dugme(this, "btndavet", QStringLiteral("Davet"), QRect(832, 231, 73, 22));
    btnmola = dugme(this, "btnmola", QStringLiteral("Mola"), QRect(832, 255, 73, 22),
                    QStringLiteral("Her oyunda 3 dakikalık mola hakkınız bulunur"));
    btnrenk = dugme(this, "btnrenk", QStringLiteral("Renk"), QRect(832, 279, 73, 25),
                    QStringLiteral("Masa rengini değiştirebilirsiniz"));
    // btnyardim, btntitresim and chkotooyna get no handler in this method.
    btnyardim = dugme(this, "btnyardim", QStringLiteral("Yardım"), QRect(834, 377, 73, 25));
    btntitresim = dugme(this, "btntitresim", QStringLiteral("Titret"), QRect(834, 405, 73, 25),
                        QStringLiteral("Oyunu başlatması için masa yöneticisine titreşim gönderin"));
    // The vibrate button starts hidden.
    btntitresim->hide();
    chkotooyna = yap<QCheckBox>(this, "chkotooyna", QRect(839, 579, 16, 16));
    chkotooyna->setAccessibleName(QStringLiteral("Otomatik At"));
    lblotopilot = etiket(this, "lblotopilot", QStringLiteral("Otomatik At"), QRect(857, 579, 64, 16));
    btnmasadanat = dugme(this, "btnmasadanat", QStringLiteral("Masadan At"), QRect(832, 643, 85, 22),
                         QStringLiteral("Oyun içerisinde haksız oyuncu atmak ceza almanıza sebep olabilir"));
    btnmasadancik = dugme(this, "btnmasadancik", QStringLiteral("Masadan Çık"), QRect(832, 665, 85, 22));

    // Each button goes through a one-line handler that forwards to the seating part, except Renk,
    // which the background code handles.
    connect(btnbaslat, &QPushButton::clicked, this, &Tfrmoyunmasasi::btnbaslatClick);
    connect(btndevam, &QPushButton::clicked, this, &Tfrmoyunmasasi::btndevamClick);
    connect(btndavet, &QPushButton::clicked, this, &Tfrmoyunmasasi::btndavetClick);
    connect(btnmola, &QPushButton::clicked, this, &Tfrmoyunmasasi::btnmolaClick);
    connect(btnrenk, &QPushButton::clicked, this, &Tfrmoyunmasasi::btnrenkClick);
    connect(btnmasadanat, &QPushButton::clicked, this, &Tfrmoyunmasasi::btnmasadanatClick);
    connect(btnmasadancik, &QPushButton::clicked, this, &Tfrmoyunmasasi::btnmasadancikClick);
}

void Tfrmoyunmasasi::Sohbet_Olustur()
{
    // The chat takes the space between the information column and the player list; the four small
    // buttons sit at its top-right corner.
    chatbrowser = yap<HtmlView>(this, "chatbrowser", QRect(102, 542, 528, 123));
    chatbrowser->setAccessibleName(QStringLiteral("Masa sohbeti"));
    btnbuyut = kucukDugme(this, "btnbuyut", QStringLiteral("¯"), QRect(584, 541, 15, 16),
                          QStringLiteral("Sohbeti büyüt/küçült"));
    btntemizle = kucukDugme(this, "btntemizle", QStringLiteral("x"), QRect(599, 541, 15, 16),
                            QStringLiteral("Mesajları Sil"));
    btnsikayet = kucukDugme(this, "btnsikayet", QStringLiteral("ş"), QRect(599, 557, 15, 16),
                            QStringLiteral("Şikayet Düğmesi: Son 10 mesajı yöneticiye bildirir."));
    btnkaydet = kucukDugme(this, "btnkaydet", QStringLiteral("k"), QRect(599, 573, 15, 16),
                           QStringLiteral("Yazışmaları Kaydet"));
    Edit1 = yap<QLineEdit>(this, "Edit1", QRect(101, 668, 511, 21));
    // The message line holds at most 255 characters.
    Edit1->setMaxLength(255);
    Edit1->setAccessibleName(QStringLiteral("Mesaj"));
    BitBtn1 = yap<QPushButton>(this, "BitBtn1", QRect(613, 668, 21, 21));
    BitBtn1->setIcon(Simgeler::simge(Artwork::dugmeResmi(Artwork::Dugme::ResimSec)));
    BitBtn1->setToolTip(QStringLiteral("Mesajınıza eklemek için resim seçebilirsiniz"));
    BitBtn1->setAccessibleName(QStringLiteral("Resim"));
}

void Tfrmoyunmasasi::Zamanlayicilari_Olustur()
{
    // Each timer is named, given its interval in milliseconds and tied to one handler of this
    // window.
    auto zamanlayici = [this](const char *name, int aralik, void (Tfrmoyunmasasi::*tik)()) {
        QTimer *t = adliZamanlayici(this, name, aralik);
        connect(t, &QTimer::timeout, this, tik);
        return t;
    };
    tmrbaslatma = zamanlayici("tmrbaslatma", 10000, &Tfrmoyunmasasi::tmrbaslatmaTimer);
    tmrgerisayim = zamanlayici("tmrgerisayim", 1000, &Tfrmoyunmasasi::tmrgerisayimTimer);
    tmroyunsure = zamanlayici("tmroyunsure", 1000, &Tfrmoyunmasasi::tmroyunsureTimer);
    tmrtitresim = zamanlayici("tmrtitresim", 10000, &Tfrmoyunmasasi::tmrtitresimTimer);
    Timeruyari = zamanlayici("Timeruyari", 3000, &Tfrmoyunmasasi::TimeruyariTimer);
    // No timeout handler is connected to Timer_temizle in this method.
    Timer_temizle = adliZamanlayici(this, "Timer_temizle", 30000);
    timerpuandegisimi = zamanlayici("timerpuandegisimi", 1000, &Tfrmoyunmasasi::timerpuandegisimiTimer);
    // Of the timers, only the point-change timer is started here; tmroyunsure is started by
    // Oyun_Suresi_Baslat and Timeruyari by Uyari_Goster.
    timerpuandegisimi->start();
}
