/*
 * Runs the friends-server connection of the room window. The constructor builds the hidden friend
 * list, the three buttons and the socket wiring on the room window, and registers one dispatcher
 * handler per server code. Received bytes are decoded and collected in g_ark_tampon until whole
 * lines exist, then dispatched. The handlers rebuild or edit the friend list, open or feed private
 * windows kept in g_ark_ozel_pencereler by friends slot, or write notices into the room chat. On
 * connect the buffer is reset and the login line sent; on disconnect the friends' windows are told
 * they went offline and the list is emptied.
 */
#include "social/ArkadasSunucusu.h"

#include "lobby/GlobalBilgiler.h"
#include "lobby/OyuncuListesi.h"
#include "platform/HtmlView.h"
#include "platform/ResimListeleri.h"
#include "platform/Services.h"
#include "protocol/ClientSocket.h"
#include "protocol/Wire.h"
#include "rules/SohbetMetni.h"
#include "social/OzelOturum.h"
#include "social/Tfrmozel.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Field separator inside a record; R below separates records.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;
const QString kBaglan = QStringLiteral("Bağlan");
const QString kBaglantiyiKes = QStringLiteral("Bağlantıyı Kes");

// One friend record: nick, icon (1-based), online flag, room, slot, permanent id.
struct ArkadasKaydi {
    // Holds exactly the first six fields of the record, in the order given by the comment above.
    QStringList alan;
    // The parsed value of field 4, kept so that callers need not convert it again.
    int slot = 0;
};

// Every record of a payload, read before anything changes: a missing field or a number that is
// not one throws; a record whose slot is outside the window table is left out.
std::vector<ArkadasKaydi> kayitlariOku(const QString &payload)
{
    std::vector<ArkadasKaydi> kayitlar;
    for (const QString &kayit : Veri_Parcala(payload, R)) {
        const Fields f = Veri_Parcala(kayit, wire::kOzelAyrac6);
        // The result is discarded; the call only makes a record with fewer than six fields throw,
        // so the whole payload is rejected before any list item is touched. Field 1 must also be
        // numeric, because Kayit_Uygula converts it into the icon index.
        f.at(5);
        f.number(1);
        const int slot = f.number(4);
        // A record whose slot is, say, 40000 is dropped silently, while the other records of the
        // same payload still count.
        if (!OzelPencereTablosu::gecerli(slot))
            continue;
        // Any fields beyond the sixth are cut off here.
        kayitlar.push_back({f.items().mid(0, 6), slot});
    }
    return kayitlar;
}

QPushButton *dugme(QWidget *parent, const char *name, const QString &caption, const QRect &yer)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(yer);
    // The focus policy is set once for all three buttons of this class.
    b->setFocusPolicy(Qt::TabFocus);   // reachable with Tab; a click leaves the chat input its focus
    return b;
}

} // namespace

// The QObject has no parent, but every widget it makes is a child of the room window, so the room
// window owns and destroys them.
ArkadasSunucusu::ArkadasSunucusu(OzelOturum &oturum, Services &services, QWidget *salon, ClientSocket *socket,
                                 const ClientSocket *salonSoketi, HtmlView *sohbet)
    : QObject(nullptr), ClientSocketark(socket), oturum_(oturum), services_(services), salon_(salon),
      salonSoketi_(salonSoketi), sohbet_(sohbet)
{
    lstviewfriends = new QTreeWidget(salon);
    Salon_Listesi_Hazirla(lstviewfriends, QStringLiteral("lstviewfriends"), DurumRolu);
    lstviewfriends->setGeometry(Liste_Yeri());
    lstviewfriends->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstviewfriends->setHeaderLabels({QStringLiteral("Arkadaşlarım"), QStringLiteral("Salon"), QStringLiteral("s"),
                                     QStringLiteral("id")});
    // The header of the room column is right-aligned to match the cells, which Kayit_Uygula aligns
    // the same way.
    lstviewfriends->headerItem()->setTextAlignment(kSalon, Qt::AlignRight | Qt::AlignVCenter);
    lstviewfriends->header()->setStretchLastSection(false);
    // Narrow enough that the room numbers stay clear of the list buttons over the header.
    lstviewfriends->setColumnWidth(kNick, 122);
    lstviewfriends->setColumnWidth(kSalon, 55);
    // The slot and id columns stay hidden but still hold the values that Bul, the double-click
    // handler and Arkadas_Pencereleri_Offline read back.
    lstviewfriends->setColumnHidden(kSlot, true);
    lstviewfriends->setColumnHidden(kId, true);
    // The list stays hidden until btnarkadasClick swaps it in for the top-ten list.
    lstviewfriends->hide();
    connect(lstviewfriends, &QTreeWidget::itemDoubleClicked, this, [this] { lstviewfriendsDblClick(); });

    btnarkadas = dugme(salon, "btnarkadas", QStringLiteral("A"), QRect(915, 429, 19, 18));
    btnarkadas->setToolTip(QStringLiteral("Arkadaş sunucusuna bağlan / Arkadaşlarımı listele"));
    btnarkadas->setCheckable(true);
    btnarkbaglan = dugme(salon, "btnarkbaglan", kBaglan, QRect(735, 637, 95, 22));
    btnarkbaglan->hide();
    // This button shares its rectangle with btnarkbaglan and is created hidden.
    btnarktoplan = dugme(salon, "btnarktoplan", QStringLiteral("Arkadaş Toplantısı"), QRect(735, 637, 95, 22));
    btnarktoplan->hide();
    connect(btnarkadas, &QPushButton::clicked, this, &ArkadasSunucusu::btnarkadasClick);
    connect(btnarkbaglan, &QPushButton::clicked, this, &ArkadasSunucusu::btnarkbaglanClick);
    connect(btnarktoplan, &QPushButton::clicked, this, &ArkadasSunucusu::btnarktoplanClick);

    connect(ClientSocketark, &ClientSocket::onConnecting, this, &ArkadasSunucusu::ClientSocketarkConnecting);
    connect(ClientSocketark, &ClientSocket::onConnect, this, &ArkadasSunucusu::ClientSocketarkConnect);
    connect(ClientSocketark, &ClientSocket::onRead, this, &ArkadasSunucusu::ClientSocketarkRead);
    connect(ClientSocketark, &ClientSocket::onDisconnect, this, &ArkadasSunucusu::ClientSocketarkDisconnect);
    connect(ClientSocketark, &ClientSocket::onError, this, &ArkadasSunucusu::ClientSocketarkError);

    // The codes of the friends server, in the order in which they are tested.
    Dispatcher &d = dispatcher_;
    // ":000" drops the connection from this side and resets the button caption, so the next click
    // connects again.
    d.add(QStringLiteral(":000"), [this](const QString &) {
        ClientSocketark->Close();
        btnarkbaglan->setText(kBaglan);
    });
    // ":010" replaces the whole list; ":011" and ":021" edit existing rows; ":012" deletes rows.
    d.add(QStringLiteral(":010"), [this](const QString &p) { Arkadas_Listesi_Isle(p, QStringLiteral("ekle")); });
    d.add(QStringLiteral(":011"), [this](const QString &p) { Arkadas_Listesi_Isle(p, QStringLiteral("duzenle")); });
    d.add(QStringLiteral(":012"), [this](const QString &p) { Arkadas_Listesi_Isle(p, QStringLiteral("sil")); });
    d.add(QStringLiteral(":021"), [this](const QString &p) { Arkadas_Listesi_Isle(p, QStringLiteral("duzenle")); });
    // Each private code maps to the kind digit that Arkadas_Ozel_Veri_Isle expects: 240→"1",
    // 241→"2", 243→"3", 244→"4", 246→"5".
    d.add(QStringLiteral(":240"), [this](const QString &p) { Arkadas_Ozel_Veri_Isle(p, QStringLiteral("1")); });
    d.add(QStringLiteral(":241"), [this](const QString &p) { Arkadas_Ozel_Veri_Isle(p, QStringLiteral("2")); });
    d.add(QStringLiteral(":243"), [this](const QString &p) { Arkadas_Ozel_Veri_Isle(p, QStringLiteral("3")); });
    d.add(QStringLiteral(":244"), [this](const QString &p) { Arkadas_Ozel_Veri_Isle(p, QStringLiteral("4")); });
    d.add(QStringLiteral(":246"), [this](const QString &p) { Arkadas_Ozel_Veri_Isle(p, QStringLiteral("5")); });
    // The ":300" payload goes into the chat as it arrives, without the escaping used for system
    // messages.
    d.add(QStringLiteral(":300"), [this](const QString &p) { Arkadas_Duyuru_Yaz(p); });
}

void ArkadasSunucusu::Arkadas_Gelen_Veri_Isle(const QString &batch)
{
    // Exceptions thrown by a handler are not caught here; they reach the catch in
    // ClientSocketarkRead.
    dispatcher_.dispatch(batch);
}

QTreeWidgetItem *ArkadasSunucusu::Bul(const QString &id) const
{
    // Linear scan over the top-level rows, comparing the hidden id column. It returns the first
    // match, or null when no row carries the id.
    for (int i = 0; i < lstviewfriends->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *item = lstviewfriends->topLevelItem(i); item->text(kId) == id)
            return item;
    return nullptr;
}

void ArkadasSunucusu::Kayit_Uygula(QTreeWidgetItem *item, const QStringList &alan) const
{
    // The server's icon number is 1-based and the picture lists are 0-based, so "3" becomes
    // picture 2.
    const int resim = wire::toNumber(alan[1]) - 1;
    // Only the exact text "1" counts as online; any other value, including "2", shows the offline
    // picture.
    const int durum = alan[2] == QLatin1String("1") ? kCevrimici : kCevrimdisi;
    item->setText(kNick, alan[0]);
    item->setText(kSalon, alan[3]);
    item->setText(kSlot, alan[4]);
    item->setText(kId, alan[5]);
    item->setTextAlignment(kSalon, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(kNick, ResimRolu, resim);
    item->setData(kNick, DurumRolu, durum);
    item->setData(kNick, Qt::DecorationRole, ResimListeleri::ana(resim));
    // The tooltip follows the same online/offline decision as the status picture.
    item->setToolTip(kNick, durum == kCevrimici ? QStringLiteral("Bağlı") : QStringLiteral("Bağlı değil"));
}

void ArkadasSunucusu::Arkadas_Listesi_Isle(const QString &payload, const QString &islem)
{
    const std::vector<ArkadasKaydi> kayitlar = kayitlariOku(payload);
    // The full list is rebuilt in payload order. No check is made for duplicate ids, so a repeated
    // id gives two rows.
    if (islem == QLatin1String("ekle")) {
        lstviewfriends->clear();
        for (const ArkadasKaydi &k : kayitlar)
            Kayit_Uygula(new QTreeWidgetItem(lstviewfriends), k.alan);
        return;
    }
    // For edits and deletions, records whose id is not in the list are skipped. The first record
    // that matches a row is applied, and the method returns without looking at the records after
    // it.
    for (const ArkadasKaydi &k : kayitlar) {
        QTreeWidgetItem *item = Bul(k.alan[5]);
        if (!item)
            continue;
        // The window was opened with the slot the list had; a leaving friend's record may carry
        // none any more, so both are told.
        Tfrmozel *eski = g_ark_ozel_pencereler.bul(wire::toNumber(item->text(kSlot)));
        Tfrmozel *yeni = g_ark_ozel_pencereler.bul(k.slot);
        // Both the window under the old slot and the one under the new slot hear of the departure.
        const auto cevrimdisi = [&] {
            for (Tfrmozel *pencere : {eski, yeni})
                if (pencere)
                    pencere->Oyuncu_Offline();
        };
        // A deleted friend's window is told about the departure only when the record says "0".
        // Deleting the item also removes it from the tree.
        if (islem == QLatin1String("sil")) {
            if (k.alan[2] == QLatin1String("0"))
                cevrimdisi();
            delete item;
            return;
        }
        // The row is updated first, then a notice follows the state. For example, nick "ali" with
        // room "5" and state "1" prints "Arkadaşınız ali 5 nolu salona bağlandı."
        Kayit_Uygula(item, k.alan);
        if (k.alan[2] == QLatin1String("0")) {
            cevrimdisi();
            Arkadaslik_Sistem_Mesaji(QStringLiteral("cikti"), k.alan[0]);
        } else if (k.alan[2] == QLatin1String("1")) {
            Arkadaslik_Sistem_Mesaji(QStringLiteral("baglandi"), k.alan[0] + QLatin1Char(' ') + k.alan[3]);
        }
        return;
    }
}

void ArkadasSunucusu::Arkadaslik_Sistem_Mesaji(const QString &islem, const QString &str)
{
    // The nick and room are HTML-escaped before they go into the markup built below.
    const QString metin = sohbet::htmlKacis(str);
    QString satir;
    if (islem == QLatin1String("baglandi"))
        satir = QStringLiteral("Sistem: Arkadaşınız ") + metin + QStringLiteral(" nolu salona bağlandı.");
    else if (islem == QLatin1String("cikti"))
        satir = QStringLiteral("Sistem: ") + metin + QStringLiteral(" arkadaşınız sistemden ayrıldı.");
    else
        return;
    Arkadas_Duyuru_Yaz(satir);
}

void ArkadasSunucusu::Arkadas_Duyuru_Yaz(const QString &text)
{
    // The text is wrapped in bold blue markup as given; callers that need escaping do it first, as
    // Arkadaslik_Sistem_Mesaji does.
    sohbet_->append(QStringLiteral("<strong><font size=\"2px\" face=tahoma color=\"blue\">") + text
                    + QStringLiteral("</font></strong><br>"));
    sohbet_->scrollToEnd();
}

void ArkadasSunucusu::Arkadas_Ozel_Veri_Isle(const QString &payload, const QString &islem)
{
    // Fields are split by the same separator the room protocol uses.
    const Fields f = Veri_Parcala(payload, F);
    if (islem == QLatin1String("1")) {
        // A message record needs at least seven fields: nick 0, permission 1, slot 2, id 3,
        // message colour 4, text 5, nick colour 6.
        Arkadas_Ozel_Mesaj_Ac(f.at(0), f.at(4), f.at(5), f.at(1), f.at(2), QStringLiteral("2"), f.at(6), f.at(3));
        return;
    }
    if (islem == QLatin1String("5")) {
        // For a nudge, field 1 is the nick and field 0 the slot. The window is opened or brought
        // forward with kind "1" before it is shaken.
        Arkadas_Ozel_Mesaj_Ac(f.at(1), QString(), QString(), QString(), f.at(0), QStringLiteral("1"), QString(), QString());
        if (Tfrmozel *pencere = g_ark_ozel_pencereler.bul(f.number(0))) {
            pencere->Titresim_Gonderme(f[1]);
            oturum_.Genel_NudgeWindow(pencere, 3, true);
        }
        return;
    }
    // Profile, typing and permission codes reach only an already open window under slot field 0;
    // with no such window they are dropped.
    if (Tfrmozel *pencere = g_ark_ozel_pencereler.bul(f.number(0)))
        pencere->Durum_Bildirimi(islem, payload, f.at(1));
}

void ArkadasSunucusu::Arkadas_Ozel_Mesaj_Ac(const QString &nick, const QString &mrenk, const QString &mesaj,
                                            const QString &yetki, const QString &slot, const QString &islem,
                                            const QString &nrenk, const QString &id)
{
    // A slot that falls outside 0..32000 after conversion opens nothing.
    const int n = wire::toNumber(slot);
    if (!OzelPencereTablosu::gecerli(n))
        return;
    Tfrmozel *pencere = g_ark_ozel_pencereler.bul(n);
    // A new window is stored first. Its close hook empties the slot only while the slot still
    // holds that window, then the window is shown and titled.
    if (!pencere) {
        pencere = new Tfrmozel(oturum_, services_);
        g_ark_ozel_pencereler.koy(n, pencere);
        pencere->Pencere_Kapandi = [this, n](Tfrmozel *kapanan) { g_ark_ozel_pencereler.bosalt(n, kapanan); };
        pencere->show();
        pencere->setWindowTitle(QStringLiteral("[") + nick + QStringLiteral("]"));
        pencere->Bilgileri_Tanimla(n, nick, QStringLiteral("arkadas"), id);
        // Sends ":241" with the slot to the friends server as soon as a new window opens.
        oturum_.Arkadas_Veri_Gonder(QStringLiteral(":241") + F + QString::number(n));
        // The sound plays only for a new window opened by an incoming message, and only while
        // extra sounds are on.
        if (!oturum_.ekstraSeslerKapali() && islem == QLatin1String("2"))
            oturum_.Oyun_Sesleri(QStringLiteral("masagir"));
    } else if (islem == QLatin1String("1")) {
        pencere->show();
        pencere->raise();
        pencere->activateWindow();
    }
    if (islem == QLatin1String("2"))
        pencere->Arkadaslik_Mesaj(nick, mrenk, nrenk, yetki, mesaj);
}

void ArkadasSunucusu::Arkadas_Ozel_Mesaj_Kapat(int slot)
{
    // No window is given, so the slot is emptied whatever window it holds.
    g_ark_ozel_pencereler.bosalt(slot);
}

void ArkadasSunucusu::Arkadas_Pencereleri_Offline()
{
    // Rows whose hidden slot text is not a number are skipped. For the others, an open window is
    // told it went offline and forgotten from its slot. The window itself stays open and is
    // destroyed later with the table.
    for (int i = 0; i < lstviewfriends->topLevelItemCount(); ++i) {
        bool sayi = false;
        const int slot = lstviewfriends->topLevelItem(i)->text(kSlot).toInt(&sayi);
        if (!sayi)
            continue;
        if (Tfrmozel *pencere = g_ark_ozel_pencereler.bul(slot)) {
            pencere->Oyuncu_Offline();
            g_ark_ozel_pencereler.bosalt(slot);
        }
    }
}

void ArkadasSunucusu::Arkadas_Listesi_Yenile()
{
    // The request ":014" with the separator and a space is sent only while the friends socket is
    // active.
    if (ClientSocketark->Active())
        oturum_.Arkadas_Veri_Gonder(QStringLiteral(":014") + F + QLatin1Char(' '));
}

void ArkadasSunucusu::Giris_Gonder()
{
    // When no login callback is set, the line goes out with an empty nick and password.
    const auto [nick, parola] = Giris_Bilgileri ? Giris_Bilgileri() : std::pair<QString, QString>();
    // The login line is ":010", F, nick, R, password, R, then the current room number.
    oturum_.Arkadas_Veri_Gonder(QStringLiteral(":010") + F + nick + R + parola + R
                                + QString::number(oturum_.globalBilgiler().salon_no));
}

// The friend list stands where the top-ten list stands.
QRect ArkadasSunucusu::Liste_Yeri() const
{
    // Looks the top-ten list up by object name; without it a fixed rectangle is used.
    const auto *top10 = salon_->findChild<QWidget *>(QStringLiteral("lstviewtopon"));
    return top10 ? top10->geometry() : QRect(735, 428, 220, 205);
}

// Hides the top-ten list and shows the friend list in its place. The raise calls afterwards keep
// the buttons above the list, and the top-ten button is unchecked.
void ArkadasSunucusu::btnarkadasClick()
{
    if (auto *top10 = salon_->findChild<QWidget *>(QStringLiteral("lstviewtopon")))
        top10->hide();
    lstviewfriends->setGeometry(Liste_Yeri());
    lstviewfriends->show();
    lstviewfriends->raise();
    btnarkadas->setChecked(true);
    btnarkbaglan->show();
    btnarkbaglan->raise();
    btnarkadas->raise();
    if (auto *top10 = salon_->findChild<QPushButton *>(QStringLiteral("btntop10"))) {
        top10->setChecked(false);
        top10->raise();
    }
}

void ArkadasSunucusu::btnarkbaglanClick()
{
    // While connecting or connected, the same button disconnects and resets its caption.
    if (ClientSocketark->Busy()) {
        ClientSocketark->Close();
        btnarkbaglan->setText(kBaglan);
        return;
    }
    // The friends server lives on the room connection's host, on the port from the configuration.
    ClientSocketark->Host = salonSoketi_->Host;
    ClientSocketark->Port = services_.config.friendsPort;
    try {
        ClientSocketark->Open();
    } catch (const std::exception &) {
        // No room host yet: nothing to connect to.
    }
}

void ArkadasSunucusu::Baglan()
{
    // Only starts a connection, so an existing or pending one is never closed.
    if (!ClientSocketark->Busy())
        btnarkbaglanClick();
}

void ArkadasSunucusu::btnarktoplanClick()
{
    Giris_Gonder();
}

void ArkadasSunucusu::lstviewfriendsDblClick()
{
    // With no current row, a double-click does nothing.
    const QTreeWidgetItem *item = lstviewfriends->currentItem();
    if (!item)
        return;
    // Opens or raises the friend's window using the slot and id read from the hidden columns.
    Arkadas_Ozel_Mesaj_Ac(item->text(kNick), QString(), QString(), QString(), item->text(kSlot), QStringLiteral("1"),
                          QString(), item->text(kId));
}

void ArkadasSunucusu::ClientSocketarkConnecting()
{
    // The caption changes as soon as connecting starts, so a second click cancels the attempt.
    btnarkbaglan->setText(kBaglantiyiKes);
}

void ArkadasSunucusu::ClientSocketarkConnect()
{
    // Any partial line left from an earlier connection is discarded before the login line goes
    // out.
    g_ark_tampon = LineBuffer();
    Giris_Gonder();
}

// Lines are handled once they are whole: a line cut in two by the network waits for its end.
void ArkadasSunucusu::ClientSocketarkRead()
{
    // append returns a value only once at least one whole line has arrived.
    const std::optional<QString> batch = g_ark_tampon.append(wire::decode(ClientSocketark->ReceiveBuf()));
    if (!batch)
        return;
    try {
        Arkadas_Gelen_Veri_Isle(*batch);
    } catch (...) {
        // A bad line loses the rest of its batch; the connection stays up.
    }
}

void ArkadasSunucusu::ClientSocketarkDisconnect()
{
    // The windows must be told before the list is cleared, because Arkadas_Pencereleri_Offline
    // reads their slots from the list rows. Any exception during cleanup is swallowed.
    try {
        Arkadas_Pencereleri_Offline();
        ClientSocketark->Close();
        btnarkbaglan->setText(kBaglan);
        lstviewfriends->clear();
    } catch (...) {
    }
}

void ArkadasSunucusu::ClientSocketarkError(int code)
{
    // Other error codes leave the connection state as it is.
    if (code == ClientSocket::kBaglantiKesildi)
        ClientSocketarkDisconnect();
}
