// The room window's administration: what each command of the member list's menu does after its
// level check, the manager dialog, and the answers with the ban and penalty lists, the management
// chats and the room list. The service checks every request again.
#include "lobby/Tfrmsalon.h"

#include "admin/Tfrmbankaldir.h"
#include "admin/Tfrmsalonyonetim.h"
#include "admin/Tfrmyonetimmesaj.h"
#include "admin/Tfrmyoneticiislem.h"
#include "lobby/OyuncuListesi.h"
#include "login/Pencereler.h"
#include "login/Tfrmgiris.h"
#include "platform/Dialogs.h"
#include "platform/HtmlView.h"
#include "platform/Services.h"
#include "platform/SystemBrowser.h"
#include "platform/WebClient.h"
#include "protocol/Wire.h"
#include "settings/Tfrmkarsilamabotu.h"
#include "table/Tfrmoyunayarlari.h"
#include "table/Tfrmzemindeseni.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTreeView>
#include <QUuid>
#include <functional>
#include <memory>

namespace {

// F separates fields and R separates records in what is sent.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// Opening and closing HTML of the blue notes that the upload writes to chatbrowser.
const QString kMaviNot = QStringLiteral("<strong><font color=blue style=\"font-size: 75%; font-family: Tahoma;\">");
const QString kNotSonu = QStringLiteral("</font></strong><br>");

// The objectName of an item inside a group of the menu (see YonetimMenusu.h).
QString ogeAdi(const char *grup, const char16_t *altGrup, const char16_t *baslik = nullptr)
{
    // Joins the group, the sub-group and an optional title with underscores, passing the last two
    // through Menu_Adi. The result must equal the objectName the menu gave the item, or the lookup
    // in Yonetim_Komutlarini_Bagla finds nothing.
    QString ad = QLatin1String(grup) + QLatin1Char('_') + Menu_Adi(QString::fromUtf16(altGrup));
    if (baslik)
        ad += QLatin1Char('_') + Menu_Adi(QString::fromUtf16(baslik));
    return ad;
}

// A colour of the colour dialog as the protocol carries it: red in the lowest byte.
int protokolRengi(const QColor &c)
{
    // Example: red 255, green 128, blue 0 gives 255 | 128 << 8 = 33023.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

bool Tfrmsalon::Secili_Satir(QString &id, QString &nick) const
{
    // Returns true only when the current index is valid and selected. Otherwise it returns false
    // and leaves id and nick untouched.
    const QModelIndex secili = lstviewoyuncular->currentIndex();
    if (!secili.isValid() || !lstviewoyuncular->selectionModel()->isSelected(secili))
        return false;
    const OyuncuSatiri &satir = oyuncuListesi->satir(secili.row());
    id = satir.id;
    nick = satir.nick;
    return true;
}

void Tfrmsalon::Yonetici_Islem_Ac(int islem, const QString &sck, const QString &nick)
{
    // The dialog gets pointers to g_salona_girenler and g_ban_liste_istek, so it works on the
    // room's own map and request kind. It is destroyed when this returns, after ShowModal.
    auto dialog = std::make_unique<Tfrmyoneticiislem>(w_, this);
    dialog->f_salona_girenler = &g_salona_girenler;
    dialog->f_ban_liste_istek = &g_ban_liste_istek;
    dialog->Form_islem_tipi(islem, nick, sck);
    services_.dialogs->ShowModal(dialog.get());
}

void Tfrmsalon::Ban_Listesi_Iste(const QString &islem)
{
    Tfrmbankaldir *pencere = w_.frmbankaldir;
    // The kind is kept because Ban_Listesi_Al reads it when the :105 answer arrives; page 0 is
    // requested.
    g_ban_liste_istek = islem;
    if (islem == QLatin1String("banlist")) {
        // The window comes up with the answer.
        Veri_Gonder(QStringLiteral(":105 banlist") + F + QStringLiteral("0"));
        return;
    }
    pencere->show();
    // "sistembanlist" asks for the system list. "karaliste", "karalistecikar" and
    // "karalistetemizle" all ask for the black list, and the window gets the exact kind itself.
    // Example: "karalistetemizle" sends ":105 karaliste", separator, "0".
    Veri_Gonder(QStringLiteral(":105 ") + (islem == QLatin1String("sistembanlist") ? islem : QStringLiteral("karaliste"))
                + F + QStringLiteral("0"));
    pencere->Ban_Islemleri(islem, 0);
}

void Tfrmsalon::Ban_Listesi_Al(const QString &payload)
{
    // The :105 handler shows the window in the mode of the last request, then fills it.
    Tfrmbankaldir *pencere = w_.frmbankaldir;
    pencere->show();
    pencere->raise();
    pencere->Ban_Islemleri(g_ban_liste_istek, 0);
    pencere->Ban_Listesi_Goster(payload);
}

void Tfrmsalon::Ceza_Listesi_Al(const QString &payload)
{
    // The :107 handler passes the same payload to both calls.
    Tfrmbankaldir *pencere = w_.frmbankaldir;
    pencere->show();
    pencere->raise();
    pencere->Yonetici_Ceza_Bilgileri(payload);
    pencere->Ceza_Listesi_Oku(payload);
}

// The item means "take no complaints": checking it stops them, unchecking it starts them again.
// Both items of the name show the same state.
void Tfrmsalon::Sikayet_Alma_Tikla(bool isaretli)
{
    // setChecked does not emit triggered, so keeping the two items in step does not re-enter this
    // handler.
    for (const char *ad : {"pop_sadmin_sikayet_alma", "pop_admin_sikayet_alma"})
        if (QAction *a = yonetimMenusu.oge(QLatin1String(ad)))
            a->setChecked(isaretli);
    // Example: checking the item sends ":900 128", separator, "false".
    Veri_Gonder(QStringLiteral(":900 128%1%2").arg(F, isaretli ? QStringLiteral("false") : QStringLiteral("true")));
}

void Tfrmsalon::Masa_Reklam_Resmi_Yukle()
{
    const QString dosyaAdi = services_.dialogs->OpenFileName(
        this, QStringLiteral("Masa Reklam Resmi"), QStringLiteral("Resimler (*.jpg *.jpeg *.png *.gif *.bmp)"));
    // An empty name means the dialog was cancelled.
    if (dosyaAdi.isEmpty())
        return;
    QFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly)) {
        services_.dialogs->ShowMessage(this, dosya.fileName() + QStringLiteral(": ") + dosya.errorString());
        return;
    }
    // Without a web client, nothing is sent and no notice is shown.
    if (!services_.web)
        return;
    const QByteArray icerik = dosya.readAll();
    // Each upload gets a fresh random boundary so that it does not appear in the file content.
    const QByteArray sinir = "----gedikhan" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray govde;
    // Appends one text part: the boundary line, a Content-Disposition naming the part, a blank
    // line, the value and a CRLF.
    auto alan = [&](const QByteArray &ad, const QByteArray &deger) {
        govde += "--" + sinir + "\r\nContent-Disposition: form-data; name=\"" + ad + "\"\r\n\r\n" + deger + "\r\n";
    };
    // The file name goes in as ASCII without quotes or line ends.
    QByteArray ad = QFileInfo(dosyaAdi).fileName().toUtf8();
    // Every byte of a two-byte UTF-8 letter is at least 0x80, so such a letter becomes "__".
    for (char &c : ad)
        if (c == '"' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= 0x80)
            c = '_';
    // The file part goes first, with a generic binary content type.
    govde += "--" + sinir + "\r\nContent-Disposition: form-data; name=\"bfile\"; filename=\"" + ad
             + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + icerik + "\r\n";
    // The login name and password from the login form, encoded by wire::encode, and the selected
    // room number go with the file.
    alan("user", wire::encode(w_.frmgiris->Edit1->text()));
    alan("pass", wire::encode(w_.frmgiris->Edit2->text()));
    alan("salon", QByteArray::number(w_.frmgiris->secili_salon));
    // The closing boundary ends with an extra "--".
    govde += "--" + sinir + "--\r\n";

    // The notice is written before the request is made, and the outcome arrives in the callback.
    chatbrowser->append(kMaviNot + QStringLiteral("Masa reklam resmi sisteme yükleniyor...") + kNotSonu);
    chatbrowser->scrollToEnd();
    services_.web->post(
        services_.config.webUrl(QStringLiteral("upload_islem/masa_banner_upload.php")), govde,
        QByteArray("multipart/form-data; boundary=") + sinir, this, [this](bool ok, const QByteArray &) {
            // Only success is checked, and the reply body is ignored.
            if (!ok) {
                services_.dialogs->ShowMessage(this, QStringLiteral("Masa reklam resmi yüklenemedi."));
                return;
            }
            chatbrowser->append(kMaviNot
                                + QStringLiteral("Masa reklam resmi sisteme yüklendi, yöneticiler kontrol ettikten "
                                                 "sonra masada görünecektir.")
                                + kNotSonu);
            chatbrowser->scrollToEnd();
        });
}

// This must run after Oyuncu_Listesi_Kur has made yonetimMenusu, since every command is connected
// by looking up its item's objectName. The chats are created first because pencereAc captures
// their pointers when the command table is built.
void Tfrmsalon::Yonetim_Komutlarini_Bagla()
{
    // The two management chats live as long as the program; closing them only hides them.
    frmyonetimmesaj = new Tfrmyonetimmesaj(w_);
    frmyonetimmesaj->Form_Adi_Tanimla(QStringLiteral("Yonetim"));
    frmustyonetimmesaj = new Tfrmyonetimmesaj(w_);
    frmustyonetimmesaj->Form_Adi_Tanimla(QStringLiteral("Ustyonetim"));
    // From here on, w_.yardimcilar owns both chats.
    w_.yardimcilar.push_back(std::unique_ptr<QWidget>(frmyonetimmesaj));
    w_.yardimcilar.push_back(std::unique_ptr<QWidget>(frmustyonetimmesaj));

    // :105 and :107 carry the lists, :901 and :902 the two management chats, and :904 the data for
    // the room management window.
    dispatcher_.add(QStringLiteral(":105"), [this](const QString &p) { Ban_Listesi_Al(p); });
    dispatcher_.add(QStringLiteral(":107"), [this](const QString &p) { Ceza_Listesi_Al(p); });
    dispatcher_.add(QStringLiteral(":901"), [this](const QString &p) { frmyonetimmesaj->Mesaj(p); });
    dispatcher_.add(QStringLiteral(":902"), [this](const QString &p) { frmustyonetimmesaj->Mesaj(p); });
    dispatcher_.add(QStringLiteral(":904"), [this](const QString &p) { w_.frmsalonyonetim->veri_islemler(p); });

    // Reads the last clicked member's id when the command runs, not when it is bound.
    const auto s = [this] { return GlobalBilgiler.secili_oyuncu_Sck; };
    // A command run only when the member's level exceeds the given one.
    const auto seviye = [this](int k, std::function<void()> f) {
        return [this, k, f = std::move(f)] {
            if (GlobalBilgiler.yetki > k)
                f();
        };
    };
    // Opens the manager dialog of kind tur for the last clicked member. It uses the stored nick
    // and id, not Secili_Satir, so it opens whether or not a row is still selected.
    const auto islem = [this, seviye](int k, int tur) {
        return seviye(k, [this, tur] {
            Yonetici_Islem_Ac(tur, GlobalBilgiler.secili_oyuncu_Sck, GlobalBilgiler.secili_oyuncu_nick);
        });
    };
    // Example: gonder(1, ":900 4", s) with level 2 and clicked id "57" sends ":900 4", separator,
    // "57".
    const auto gonder = [this, seviye](int k, QString kod, std::function<QString()> alan) {
        return seviye(k, [this, kod = std::move(kod), alan = std::move(alan)] { Veri_Gonder(kod + F + alan()); });
    };
    // A field function that returns the same text every time.
    const auto sabit = [](const char *deger) { return [deger] { return QLatin1String(deger); }; };
    const auto hepsi = -1;   // no level check: every level exceeds -1
    // A command on the selected row's member: nothing without a selected row.
    const auto satirla = [this](QString kod, bool nickIle) {
        return [this, kod = std::move(kod), nickIle] {
            QString id, nick;
            if (Secili_Satir(id, nick))
                Veri_Gonder(kod + F + id + (nickIle ? F + nick : QString()));
        };
    };
    // The dialog starts at white. A cancelled dialog returns an invalid colour, and then nothing
    // is applied or sent.
    const auto renkSec = [this](const std::function<void(int)> &uygula) {
        return [this, uygula] {
            const QColor renk = services_.dialogs->ColorDialog(this, Qt::white);
            if (renk.isValid())
                uygula(protokolRengi(renk));
        };
    };
    // The window pointer is captured when the command is built, so the window must exist by then.
    const auto pencereAc = [](QWidget *pencere) {
        return [pencere] {
            pencere->show();
            pencere->raise();
        };
    };

    // These commands are built once and shared by several menu items, with the same level check
    // each time.
    const auto adminAta = islem(1, 4);
    const auto yarisma = gonder(2, QStringLiteral(":900 129"), sabit(" "));
    const auto butunMasalar = islem(1, 18);
    const auto masaAdiIzni = gonder(hepsi, QStringLiteral(":900 18"), sabit("-"));
    const auto ustYonetimMesajiSil = gonder(0, QStringLiteral(":900 123"), sabit(" "));
    const auto yonetimSohbeti = gonder(hepsi, QStringLiteral(":900 122"), sabit(" "));
    const auto izleyici = gonder(hepsi, QStringLiteral(":900 19"), sabit("-"));
    const auto salonDetayi = gonder(hepsi, QStringLiteral(":900 400"), sabit("-"));
    // Opens a page of the configured web address, and does nothing when no browser service is
    // present.
    const auto webSayfasi = [this](QString yol) {
        return [this, yol = std::move(yol)] {
            if (services_.browser)
                services_.browser->open(services_.config.webUrl(yol));
        };
    };

    const std::vector<std::pair<QString, std::function<void()>>> komutlar = {
        {QStringLiteral("pp_sistemdenat"), islem(1, 1)},
        {QStringLiteral("pp_sistemdenatbankoy"), islem(1, 2)},
        {QStringLiteral("pp_banlistesi"), [this] { Ban_Listesi_Iste(QStringLiteral("banlist")); }},
        {QStringLiteral("pp_sustur"), gonder(1, QStringLiteral(":900 4"), s)},
        {QStringLiteral("pp__sesver"), gonder(1, QStringLiteral(":900 20"), s)},
        {QStringLiteral("pp_Ipogren"), satirla(QStringLiteral(":900 9"), false)},
        {QStringLiteral("pp_Ipdetay"), satirla(QStringLiteral(":900 10"), false)},
        {QStringLiteral("pp_ipsayi"), satirla(QStringLiteral(":900 11"), false)},
        {QStringLiteral("pp_cafegold"), gonder(1, QStringLiteral(":900 5"), s)},
        {QStringLiteral("pp_yonetimmsj"), pencereAc(frmyonetimmesaj)},
        {QStringLiteral("pp_yonetimlst"),
         [this] {
             // Opens the manager list page for the current room number.
             if (services_.browser)
                 services_.browser->open(services_.config.webUrl(QStringLiteral("yonetici.php?salon=")
                                                                 + QString::number(GlobalBilgiler.salon_no)));
         }},
        {QStringLiteral("pp_1500yap"), satirla(QStringLiteral(":900 6"), false)},
        {QStringLiteral("pp_Offlineban"), islem(0, 26)},
        {QStringLiteral("pp_genelsohbet_ac_kapat"), gonder(hepsi, QStringLiteral(":900 7"), sabit("-"))},
        {QStringLiteral("pp_genel_sohbet_sil"), gonder(hepsi, QStringLiteral(":900 8"), sabit("-"))},
        {QStringLiteral("pp_yonetici_kural"), webSayfasi(QStringLiteral("yoneticikurallari.php"))},
        {QStringLiteral("pp_yonetici_ayril"),
         [this] {
             // :900 119 is sent only when the answer is Tamam.
             const int cevap = services_.dialogs->MessageDlg(
                 this, QStringLiteral("Yöneticilikten ayrılmak istediğinize emin misniz?"), Dialogs::Tur::Uyari,
                 {Dialogs::Tamam, Dialogs::Iptal});
             if (cevap == Dialogs::Tamam)
                 Veri_Gonder(QStringLiteral(":900 119") + F + QStringLiteral(" "));
         }},
        {QStringLiteral("KarlamaBotu1"), [this] { services_.dialogs->ShowModal(w_.frmkarsilamabotu); }},

        {ogeAdi("pop_superop", u"Masaları İzleyiciye Aç/Kapat"), izleyici},
        {ogeAdi("pop_superop", u"Masa Adı İznini Aç/Kapat"), masaAdiIzni},
        {ogeAdi("pop_superop", u"Yarışma Başlat/Durdur"), yarisma},

        {ogeAdi("pop_sadmin", u"Nicki Askıya Al"), islem(5, 31)},
        {ogeAdi("pop_sadmin", u"Nicki Askıdan İndir"), islem(1, 39)},
        {ogeAdi("pop_sadmin", u"Sistem Banları"), [this] { Ban_Listesi_Iste(QStringLiteral("sistembanlist")); }},
        {ogeAdi("pop_sadmin", u"Asılı Kalan Nicki Aç"), islem(1, 19)},
        {ogeAdi("pop_sadmin", u"Yöneticiye Uyarı Mesajı"), islem(5, 35)},
        {ogeAdi("pop_sadmin", u"Haklı İşlem Onaylama"), islem(1, 38)},
        {ogeAdi("pop_sadmin", u"Ban Onaylama"), islem(5, 41)},
        {ogeAdi("pop_sadmin", u"Ceza İşlemleri", u"Yönetici Ceza Bilgileri"), islem(1, 40)},
        {ogeAdi("pop_sadmin", u"Ceza İşlemleri", u"Yönetici Uyarı Cezası"), islem(1, 37)},
        {ogeAdi("pop_sadmin", u"Ceza İşlemleri", u"Yönetici Seviye Cezası"), islem(1, 36)},
        {ogeAdi("pop_sadmin", u"Ceza İşlemleri", u"Yönetici Cezası Ver"), islem(1, 32)},
        {ogeAdi("pop_sadmin", u"Diskalifiye", u"Klasmandan Diskalifiye Et"), islem(1, 21)},
        {ogeAdi("pop_sadmin", u"Diskalifiye", u"Turnuvadan Diskalifiye Et"), islem(1, 20)},
        {ogeAdi("pop_sadmin", u"Ödüller", u"Üst Yönetim Ödülü Ver"), islem(1, 42)},
        {ogeAdi("pop_sadmin", u"Ödüller", u"Başarılı Yönetici Ödülü Ver"), islem(1, 23)},
        {ogeAdi("pop_sadmin", u"Ödüller", u"Anlayışlı ve Yardımsever Yönetici Ödülü"), islem(1, 24)},
        {ogeAdi("pop_sadmin", u"Ödüller", u"En İyi Salon Yönetimi Ödülü ver"), islem(1, 25)},
        {ogeAdi("pop_sadmin", u"Salon İşlemleri", u"Salon As Admin Ata"), islem(1, 34)},
        {ogeAdi("pop_sadmin", u"Salon İşlemleri", u"Salon Admin Ata"), adminAta},
        {ogeAdi("pop_sadmin", u"Salon İşlemleri", u"Salon Detayı"), salonDetayi},
        {ogeAdi("pop_sadmin", u"Salon İşlemleri", u"Salon Süresini 1 Gün Uzat"),
         gonder(5, QStringLiteral(":900 401"), sabit("1"))},
        {ogeAdi("pop_sadmin", u"Salon İşlemleri", u"Salonu Oyuncuya Kapat/Aç"),
         gonder(1, QStringLiteral(":900 311"), sabit("-"))},
        {ogeAdi("pop_sadmin", u"Salon İşlemleri", u"Salon Yönetimine Mesaj Bırak"), islem(1, 22)},
        {ogeAdi("pop_sadmin", u"Salon İşlemleri", u"Salonu Resetle"), gonder(5, QStringLiteral(":900 402"), sabit("1"))},
        {ogeAdi("pop_sadmin", u"Salon İşlemleri", u"Salon Yönetim Aç/Kapat"), [this] {
             w_.frmsalonyonetim->show();
             w_.frmsalonyonetim->raise();
         }},
        {ogeAdi("pop_sadmin", u"Masa İşlemleri", u"Bütün Masalara Mesaj"), butunMasalar},
        {ogeAdi("pop_sadmin", u"Masa İşlemleri", u"Masa Adı İznini Aç/Kapat"), masaAdiIzni},
        {ogeAdi("pop_sadmin", u"Üst Yönetim Mesajını Sil"), ustYonetimMesajiSil},
        {ogeAdi("pop_sadmin", u"Yönetim Sohbetini Aç/Kapat"), yonetimSohbeti},
        {ogeAdi("pop_sadmin", u"Bütün Salonlara Mesaj"), islem(1, 33)},
        {ogeAdi("pop_sadmin", u"Üst Yönetim Paneli"), pencereAc(frmustyonetimmesaj)},

        {ogeAdi("pop_admin", u"Yönetici İşlemleri", u"Admin Ata"), adminAta},
        {ogeAdi("pop_admin", u"Yönetici İşlemleri", u"Süper Op Ata"), islem(1, 5)},
        {ogeAdi("pop_admin", u"Yönetici İşlemleri", u"Yönetici Ata"), islem(1, 6)},
        {ogeAdi("pop_admin", u"Yönetici İşlemleri", u"Yöneticilikten Al"), islem(1, 7)},
        {ogeAdi("pop_admin", u"Yönetici İşlemleri", u"Off line Yöneticilikten Al"), islem(1, 8)},
        {ogeAdi("pop_admin", u"Yönetici İşlemleri", u"Yönetici Seviyesi Öğren"), gonder(1, QStringLiteral(":900 115"), s)},
        {ogeAdi("pop_admin", u"Yönetici İşlemleri", u"Yönetici Seviyesi Ver / Al"), islem(1, 27)},
        {ogeAdi("pop_admin", u"Yönetici İşlemleri", u"Üstün Başarı Ödülü Ver"), islem(1, 9)},
        {ogeAdi("pop_admin", u"Yönetici İşlemleri", u"Üstün Hizmet Ödülü Ver"), islem(1, 10)},
        {ogeAdi("pop_admin", u"Yönetici İşlemleri", u"Yönetim Sohbetini Aç/Kapat"), yonetimSohbeti},
        {ogeAdi("pop_admin", u"Radyo İşlemleri", u"Radyoyu Aç"), gonder(hepsi, QStringLiteral(":900 106"), sabit("-"))},
        {ogeAdi("pop_admin", u"Radyo İşlemleri", u"Radyoyu Kapat"), gonder(hepsi, QStringLiteral(":900 107"), sabit("-"))},
        {ogeAdi("pop_admin", u"Radyo İşlemleri", u"Radyo Değiştir"),
         [this] {
             // The current radio's URL is offered as the starting value. No selection, or an index
             // past radyo_url_list, gives an empty one.
             const int i = ComboBox1->currentIndex();
             Salon_Ayar_Gir(QStringLiteral("Radyo Değiştir"), QStringLiteral("Yeni radyoya ait URL girin"), 2,
                            i >= 0 && i < radyo_url_list.size() ? radyo_url_list[i] : QString());
         }},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Açılış Mesajını Belirle"), islem(1, 13)},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Yöneticilere Açılış Mesajını Belirle"), islem(1, 14)},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Üst Yönetim Mesajını Sil"), ustYonetimMesajiSil},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Popup Reklamı Değiştir"), islem(1, 15)},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Salon Sponsor Yazısını Değiş"), islem(1, 16)},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Salon Adı Değiştir"), islem(1, 17)},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Salon Ayarlarını Değiştir"),
         [this] {
             // The QPointer lets the delete below do nothing if the dialog was already deleted
             // while shown.
             QPointer<Tfrmoyunayarlari> ayar = new Tfrmoyunayarlari(*this, this);
             ayar->Ayarlari_Yukle(g_salon_oyun_ayar);
             services_.dialogs->ShowModal(ayar);
             delete ayar.data();
         }},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Zemin Deseni"),
         [this] {
             // Mode 1, with "0" as the starting value.
             Salon_Ayar_Gir(QStringLiteral("Zemin Deseni Belirle"),
                            QStringLiteral("Zemin deseni için 0-16 arasında bir değer girin."), 1, QStringLiteral("0"));
         }},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Salon Zemin Rengi"), renkSec([this](int renk) {
             // -1 leaves the text colour as it is. The value sent is GlobalBilgiler.zemin_renk as
             // Salon_Renkleri_Uygula left it.
             Salon_Renkleri_Uygula(renk, -1);
             Veri_Gonder(QStringLiteral(":900 15") + F + QString::number(GlobalBilgiler.zemin_renk));
         })},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Salon Yazı Rengi"), renkSec([this](int renk) {
             // Works the same way for the text colour, sending GlobalBilgiler.buton_renk.
             Salon_Renkleri_Uygula(-1, renk);
             Veri_Gonder(QStringLiteral(":900 16") + F + QString::number(GlobalBilgiler.buton_renk));
         })},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Orjinal Renklere Dön"), gonder(0, QStringLiteral(":900 17"), sabit(" "))},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Yarışma Başlat/Durdur"), yarisma},
        {ogeAdi("pop_admin", u"Salon İşlemleri", u"Salon Bilgileri"), salonDetayi},
        {ogeAdi("pop_admin", u"Kara Liste", u"Karalisteyi Göster"), [this] { Ban_Listesi_Iste(QStringLiteral("karaliste")); }},
        {ogeAdi("pop_admin", u"Kara Liste", u"Karalisteye Ekle"), islem(1, 30)},
        {ogeAdi("pop_admin", u"Kara Liste", u"Karalisteden Çıkar"),
         [this] { Ban_Listesi_Iste(QStringLiteral("karalistecikar")); }},
        {ogeAdi("pop_admin", u"Kara Liste", u"Karalisteyi Temizle"),
         [this] { Ban_Listesi_Iste(QStringLiteral("karalistetemizle")); }},
        {ogeAdi("pop_admin", u"Üye İşlemleri", u"Diğer Nickleri"),
         seviye(1, satirla(QStringLiteral(":900 117"), true))},
        {ogeAdi("pop_admin", u"Üye İşlemleri", u"Off Line-Diğer Nickleri"), islem(1, 29)},
        {ogeAdi("pop_admin", u"Salon Turnuvası", u"Turnuva Başlat"), gonder(3, QStringLiteral(":900 131"), sabit(" "))},
        {ogeAdi("pop_admin", u"Salon Turnuvası", u"Turnuva Bitir"), gonder(3, QStringLiteral(":900 132"), sabit(" "))},
        {ogeAdi("pop_admin", u"Masa İşlemleri", u"Masa Zemin Resmini Belirle"),
         [this] { services_.dialogs->ShowModal(w_.frmzemindeseni); }},
        {ogeAdi("pop_admin", u"Masa İşlemleri", u"Masa Reklam Resmini Belirle"), [this] { Masa_Reklam_Resmi_Yukle(); }},
        {ogeAdi("pop_admin", u"Masa İşlemleri", u"Masa Rengini Belirle"), renkSec([this](int renk) {
             // The colour is stored first, then sent with the current table pattern after the
             // record separator.
             GlobalBilgiler.masa_zemin_renk = renk;
             Veri_Gonder(QStringLiteral(":900 127") + F + QString::number(renk) + R
                         + QString::number(GlobalBilgiler.masa_zemin_desen));
         })},
        {ogeAdi("pop_admin", u"Masa İşlemleri", u"Bütün Masalara Mesaj"), butunMasalar},
        {ogeAdi("pop_admin", u"Masa İşlemleri", u"Masaları İzleyiciye Kapat"), izleyici},
        {ogeAdi("pop_admin", u"Masa İşlemleri", u"Masa Adı İznini Aç/Kapat"), masaAdiIzni},
    };
    // In a debug build, the assertion stops on a name that no menu item has. Otherwise that
    // command is simply not connected.
    for (const auto &[ad, komut] : komutlar) {
        QAction *oge = yonetimMenusu.oge(ad);
        Q_ASSERT_X(oge, "Yonetim_Komutlarini_Bagla", qPrintable(ad));
        if (oge)
            connect(oge, &QAction::triggered, this, komut);
    }
    // triggered passes the item's new checked state, which Sikayet_Alma_Tikla takes as its
    // argument.
    for (const char *ad : {"pop_sadmin_sikayet_alma", "pop_admin_sikayet_alma"})
        connect(yonetimMenusu.oge(QLatin1String(ad)), &QAction::triggered, this, &Tfrmsalon::Sikayet_Alma_Tikla);
}
