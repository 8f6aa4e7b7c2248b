/*
 * Runs the room window. It builds the controls, one socket for the room server and one for the
 * friend server, and the ping, reconnect and selection timers. Received bytes collect in
 * g_gelen_tampon until a batch is complete, and the dispatcher then routes each line by its
 * leading code, sending :900 to Sistem_Komut_Isle. Disconnects and socket errors set
 * g_kapatma_onay so a close goes through, and start the reconnect timer, which reopens the socket
 * each minute until ClientSocket1Connect stops it. A close without that flag only sends ":102 "
 * and leaves the window open.
 */
#include "lobby/Tfrmsalon.h"

#include "lobby/OyuncuListesi.h"
#include "login/Pencereler.h"
#include "login/Tfrmgiris.h"
#include "platform/AdliZamanlayici.h"
#include "platform/Dialogs.h"
#include "platform/artwork/Artwork.h"
#include "platform/HtmlView.h"
#include "platform/PanelCubugu.h"
#include "platform/Services.h"
#include "settings/Tfrmayarlar.h"
#include "settings/Tfrmkarsilamabotu.h"
#include "social/ArkadasSunucusu.h"
#include "social/Davetler.h"
#include "social/OzelMesajlar.h"
#include "social/OzelOturum.h"
#include "protocol/ClientSocket.h"
#include "protocol/Wire.h"
#include "rules/SohbetMetni.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QString kBaglantiKesildi = QStringLiteral(
    "<strong><font style=\"font-size: 75%; font-family: Tahoma;\" color=blue>Bağlantı kesildi 1 dk içinde sisteme "
    "yeniden bağlanılacaktır.</font></strong><br>");
const QString kSalonaBaglanamadi = QStringLiteral(
    "<strong><font style=\"font-size: 75%; font-family: Tahoma;\" color=blue>Salona bağlanamadı, oyundan çıkış "
    "yapıp tekrar deneyin.</font></strong><br>");

// Returns a flat, read-only, whole-row-selecting list with the given headers, owned by parent.
QTreeWidget *listView(QWidget *parent, const char *name, const QStringList &captions)
{
    auto *view = new QTreeWidget(parent);
    view->setObjectName(QLatin1String(name));
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHeaderLabels(captions);
    return view;
}

} // namespace

Tfrmsalon::Tfrmsalon(Pencereler &pencereler, QWidget *parent)
    : QWidget(parent, Qt::Window), w_(pencereler), services_(pencereler.services)
{
    setObjectName(QStringLiteral("frmsalon"));
    setWindowTitle(QStringLiteral("Gedikhan"));
    setFixedSize(960, 690);

    ClientSocket1 = new ClientSocket(this);
    ClientSocket1->setObjectName(QStringLiteral("ClientSocket1"));
    ClientSocketark = new ClientSocket(this);
    ClientSocketark->setObjectName(QStringLiteral("ClientSocketark"));
    connect(ClientSocket1, &ClientSocket::onConnecting, this, &Tfrmsalon::ClientSocket1Connecting);
    connect(ClientSocket1, &ClientSocket::onConnect, this, &Tfrmsalon::ClientSocket1Connect);
    connect(ClientSocket1, &ClientSocket::onRead, this, &Tfrmsalon::ClientSocket1Read);
    connect(ClientSocket1, &ClientSocket::onDisconnect, this, &Tfrmsalon::ClientSocket1Disconnect);
    connect(ClientSocket1, &ClientSocket::onError, this, &Tfrmsalon::ClientSocket1Error);

    // Ping and reconnect fire every 60000 ms, matching the "1 dk" in the disconnect note, and the
    // selection timer every 1000 ms.
    tmrping = adliZamanlayici(this, "tmrping", 60000, true);
    tmrreconnect = adliZamanlayici(this, "tmrreconnect", 60000);
    tmrlistplayerselect = adliZamanlayici(this, "tmrlistplayerselect", 1000, true);
    connect(tmrping, &QTimer::timeout, this, &Tfrmsalon::tmrpingTimer);
    connect(tmrreconnect, &QTimer::timeout, this, &Tfrmsalon::tmrreconnectTimer);
    connect(tmrlistplayerselect, &QTimer::timeout, this, &Tfrmsalon::tmrlistplayerselectTimer);

    btnSalonlar = new QPushButton(this);
    btnSalonlar->setObjectName(QStringLiteral("btnSalonlar"));
    btnSalonlar->setGeometry(735, 8, 220, 24);

    Masa_Listesi_Kur();
    Oyuncu_Listesi_Kur();

    lstviewtopon = listView(this, "lstviewtopon", {QStringLiteral("TOP 10"), QStringLiteral("Puan")});
    // Ten rows under the header, all in sight; the "A" and "T" buttons sit on the header right of "Puan".
    lstviewtopon->setGeometry(735, 428, 220, 205);
    lstviewtopon->headerItem()->setTextAlignment(1, Qt::AlignRight);

    Sohbet_Kontrolleri_Olustur();

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(735, 38, 220, 24);
    // Makes 101 empty slots, 0 to 100, in both radio lists, and Radyo_Ekle checks its index
    // against them.
    for (int i = 0; i <= 100; ++i) {
        radyo_url_list.append(QString());
        radyo_istek_list.append(QString());
    }

    Servisleri_Kur();
    Dispatch_Tablosu_Kur();
    Yonetim_Komutlarini_Bagla();
    Sosyal_Kur();
}

Tfrmsalon::~Tfrmsalon()
{
    // All of the room socket's signals to this window are cut first, so no socket slot runs while
    // members are torn down.
    ClientSocket1->disconnect(this);
    // The table windows use the session: they go first.
    Masa_Pencerelerini_Sil();
    // The shared session pointer is cleared only when it points at this window's own session.
    if (w_.ozelOturum == ozelOturum.get())
        w_.ozelOturum = nullptr;
    // The private windows and request boxes go before the session they use.
    davetler.reset();
    ozelMesajlar.reset();
    arkadaslar.reset();
    // The member list reads the registry while it draws; it goes before the registry does.
    delete lstviewoyuncular;
}

// The codes the room server sends, in the order in which they are tested.
void Tfrmsalon::Dispatch_Tablosu_Kur()
{
    Dispatcher &d = dispatcher_;
    // Lines for the login window go straight to it. :012 also tells the friend server the room
    // number after the room opens.
    d.add(QStringLiteral(":010"), [this](const QString &p) { w_.frmgiris->Giris_Bilgileri_Gonder(p); });
    d.add(QStringLiteral(":011"), [this](const QString &p) { w_.frmgiris->Label3->setText(p); });
    d.add(QStringLiteral(":012"), [this](const QString &) {
        w_.frmgiris->salonu_ac();
        Arkadas_Veri_Gonder(QStringLiteral(":021") + wire::kAlanAyraci + QString::number(GlobalBilgiler.salon_no));
    });
    d.add(QStringLiteral(":013"), [this](const QString &) { p_yetersiz_yetki = true; });
    // The flag is set before close(), so closeEvent accepts the close and does not send ":102 ".
    d.add(QStringLiteral(":108"), [this](const QString &) {
        g_kapatma_onay = true;
        close();
    });
    d.add(QStringLiteral(":100"), [this](const QString &p) { Salon_Oyuncu_Islemleri(p, QStringLiteral("ekle")); });
    d.add(QStringLiteral(":102"), [this](const QString &p) { Salon_Oyuncu_Islemleri(p, QStringLiteral("sil")); });
    d.add(QStringLiteral(":103"), [this](const QString &p) { Salon_Oyuncu_Islemleri(p, QStringLiteral("guncelle")); });
    d.add(QStringLiteral(":104"), [this](const QString &p) { Salon_Oyuncu_Islemleri(p, QStringLiteral("bilgilerim")); });
    d.add(QStringLiteral(":110"), [this](const QString &p) { Salon_Masa_Islemleri(p, QStringLiteral("ekle")); });
    d.add(QStringLiteral(":111"), [this](const QString &p) { Salon_Masa_Islemleri(p, QStringLiteral("duzelt")); });
    d.add(QStringLiteral(":112"), [this](const QString &p) { Salon_Masa_Islemleri(p, QStringLiteral("sil")); });
    d.add(QStringLiteral(":140"), [this](const QString &p) { Mesajlar_Salon_Geneli(p, 1); });
    d.add(QStringLiteral(":141"), [this](const QString &p) {
        // Join notices are skipped while chkbaglanangizle is checked.
        if (!w_.frmayarlar->chkbaglanangizle->isChecked())
            Mesajlar_Salon_Geneli(p, 2);
    });
    d.add(QStringLiteral(":900"), [this](const QString &p) { Sistem_Komut_Isle(p); });
    d.add(QStringLiteral(":912"), [this](const QString &p) { Yonetim_Uyarisi_Al(p); });
    d.add(QStringLiteral(":913"), [this](const QString &p) { Yoneticilik_Teklifi_Al(p); });
    Masa_Kodlarini_Kur();
}

void Tfrmsalon::Veri_Gonder(const QString &str)
{
    // Room lines end in a tab and a newline, while friend-server lines end in a newline only.
    ClientSocket1->SendBuf(wire::encode(str + QStringLiteral("\t\n")));
}

void Tfrmsalon::Arkadas_Veri_Gonder(const QString &str)
{
    ClientSocketark->SendBuf(wire::encode(str + QStringLiteral("\n")));
}

bool Tfrmsalon::Salon_Bagli() const
{
    return ClientSocket1->Active();
}

void Tfrmsalon::Salon_Adi_Yaz(const QString &caption)
{
    btnSalonlar->setText(caption);
}

void Tfrmsalon::Salon_Penceresini_Ac(const QString &baslik)
{
    setWindowTitle(baslik);
    show();
    Salona_Girildi();
}

void Tfrmsalon::Top10_Satiri_Ekle(int sira, const QString &nick, const QString &puan)
{
    auto *item = new QTreeWidgetItem({nick, puan});
    // The rank is stored zero-based and selects the icon, so rank 1 uses picture 0.
    item->setData(0, Qt::UserRole, sira - 1);
    item->setIcon(0, QIcon(QPixmap::fromImage(Artwork::toponResim(sira - 1))));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    lstviewtopon->addTopLevelItem(item);
}

bool Tfrmsalon::Radyo_Ekle(int i, const QString &ad, const QString &adres, const QString &istek)
{
    // An index outside the slots adds no combo row and returns false. A valid index adds a row and
    // fills slot i, and the row's number need not equal i.
    if (i < 0 || i >= radyo_url_list.size())
        return false;
    ComboBox1->addItem(ad);
    radyo_url_list[i] = adres;
    radyo_istek_list[i] = istek;
    return true;
}

void Tfrmsalon::Gelen_Veri_Isle(const QString &batch)
{
    dispatcher_.dispatch(batch);
}

void Tfrmsalon::Sohbete_Yaz(const QString &html)
{
    chatbrowser->append(html);
}

void Tfrmsalon::Sohbet_Karsilama_Yaz()
{
    chatbrowser->clear();
    chatbrowser->append(sohbet::karsilamaBandi());
    chatbrowser->append(QStringLiteral("<hr>"));
    chatbrowser->scrollToEnd();
}

void Tfrmsalon::ClientSocket1Connecting()
{
    try {
        // Any exception from updating the login widgets is swallowed so the connection attempt
        // goes on.
        w_.frmkarsilamabotu->chkaktif->setChecked(false);
        w_.frmgiris->Label3->setText(QStringLiteral("Sisteme bağlanılıyor lütfen bekleyin."));
    } catch (...) {
    }
}

void Tfrmsalon::ClientSocket1Connect()
{
    p_yetersiz_yetki = false;
    g_kapatma_onay = false;
    Sohbet_Karsilama_Yaz();
    // The player list has no context menu until the server's :900 000 turns it back on.
    lstviewoyuncular->setContextMenuPolicy(Qt::NoContextMenu);
    Veri_Gonder(QStringLiteral(":000 -"));
    // A successful connect ends the retry loop started by a disconnect or an error.
    tmrreconnect->stop();
}

void Tfrmsalon::ClientSocket1Read()
{
    Gelen_Baytlari_Isle(ClientSocket1->ReceiveBuf());
}

void Tfrmsalon::Gelen_Baytlari_Isle(const QByteArray &bytes)
{
    // append yields a batch only once a complete one has arrived. An empty result means wait for
    // more bytes.
    const std::optional<QString> batch = g_gelen_tampon.append(wire::decode(bytes));
    if (!batch)
        return;
    try {
        Gelen_Veri_Isle(*batch);
    } catch (...) {
        // A bad line loses the rest of its batch; the connection stays up.
    }
}

void Tfrmsalon::Listeleri_Temizle()
{
    oyuncuListesi->Temizle();
    lstviewmasalar->clear();
    for (const auto &satir : btnoyna)
        for (QPushButton *buton : satir)
            if (buton)
                buton->hide();
}

void Tfrmsalon::Salon_Degisiyor()
{
    // A hidden window keeps its lists and chat.
    if (!isVisible())
        return;
    // The old room's lists and chat go at once; the new room fills them after its login.
    Listeleri_Temizle();
    Sohbet_Karsilama_Yaz();
    StatusBar1->mesajGoster(QStringLiteral("Bağlanıyor…"));
}

void Tfrmsalon::Salona_Girildi()
{
    StatusBar1->mesajGoster(QString());
    activateWindow();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void Tfrmsalon::ClientSocket1Disconnect()
{
    try {
        g_kapatma_onay = true;
        Listeleri_Temizle();
        // Synthetic ":122" lines for the player table and the watcher table go through the same
        // dispatcher as server lines.
        Gelen_Veri_Isle(QStringLiteral(":122 ") + QString::number(GlobalBilgiler.oyuncu_masano));
        Gelen_Veri_Isle(QStringLiteral(":122 ") + QString::number(GlobalBilgiler.izleyici_masano));
        // After :013 set p_yetersiz_yetki, the login window reconnects to the old room instead of
        // retrying here. A hidden window does neither.
        if (isVisible() && p_yetersiz_yetki)
            w_.frmgiris->Connect_Old_Room();
        else if (isVisible())
            tmrreconnect->start();
    } catch (...) {
    }
}

void Tfrmsalon::ClientSocket1Error(int code)
{
    try {
        StatusBar1->mesajGoster(QString());
        if (code == ClientSocket::kBaglantiKesildi) {
            g_kapatma_onay = true;
            ClientSocket1->Close();
            // While the login window is showing, the error is reported there and no retry is
            // started.
            if (w_.frmgiris->isVisible()) {
                services_.dialogs->ShowMessage(
                    w_.frmgiris, QStringLiteral("Soket hatası %1: kurulu bağlantı kesildi.").arg(code));
                return;
            }
            Sohbete_Yaz(kBaglantiKesildi);
            tmrreconnect->start();
        } else if (code == ClientSocket::kBaglantiReddedildi) {
            w_.frmgiris->Label3->setText(QStringLiteral("Bağlantı sağlanamadı, tekrar deneyiniz"));
            Sohbete_Yaz(kSalonaBaglanamadi);
        }
    } catch (...) {
    }
}

void Tfrmsalon::tmrpingTimer()
{
    try {
        Veri_Gonder(QStringLiteral(":PING"));
    } catch (...) {
    }
}

void Tfrmsalon::tmrreconnectTimer()
{
    // Set first so that a close during the reopen goes through.
    g_kapatma_onay = true;
    if (ClientSocket1->Active())
        tmrreconnect->stop();
    try {
        ClientSocket1->Close();
        ClientSocket1->Open();
    } catch (...) {
        // The next tick tries again.
    }
}

void Tfrmsalon::tmrlistplayerselectTimer()
{
    g_konusmaaktif = true;
}

void Tfrmsalon::closeEvent(QCloseEvent *event)
{
    // Without confirmation the close is refused and the server is sent ":102 ". The close is
    // accepted once :108 or a disconnect sets the flag, and then Programi_Bitir runs if it is set.
    if (!g_kapatma_onay) {
        Veri_Gonder(QStringLiteral(":102 "));
        event->ignore();
        return;
    }
    event->accept();
    if (w_.Programi_Bitir)
        w_.Programi_Bitir();
}
