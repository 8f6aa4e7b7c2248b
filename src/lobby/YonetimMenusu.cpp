/*
 * Builds the administration context menu as a tree of named QActions and sets which parts a
 * privilege level sees. Olustur adds the top-level items from a fixed table, then fills three
 * group sub-menus through grupDoldur, which names every group item after its menu and its caption
 * by way of Menu_Adi. Later code, Yetki_Menulerini_Ayarla included, reaches items only by these
 * names through oge, so every name in the level tables must match the caption-derived one exactly.
 * Olustur ends by applying level 0, which hides all three groups.
 */
#include "lobby/YonetimMenusu.h"

#include <QAction>
#include <QMenu>
#include <initializer_list>
#include <vector>

// Keeps ASCII letters and digits, lowering A–Z by adding 32 and folding both cases of the six
// Turkish letters straight to plain lower case; any other character only marks a pending
// separator. The '_' is written just before the next kept character, so a run of several becomes
// one and leading or trailing runs vanish: "Salon Süresini 1 Gün Uzat" gives
// "salon_suresini_1_gun_uzat", "Aç/Kapat" gives "ac_kapat", and an empty or all-punctuation
// caption gives an empty string.
QString Menu_Adi(const QString &baslik)
{
    QString ad;
    bool ayrac = false;
    for (const QChar c : baslik) {
        char16_t h = c.unicode();
        switch (h) {
        case u'ç': case u'Ç': h = u'c'; break;
        case u'ğ': case u'Ğ': h = u'g'; break;
        case u'ı': case u'İ': h = u'i'; break;
        case u'ö': case u'Ö': h = u'o'; break;
        case u'ş': case u'Ş': h = u's'; break;
        case u'ü': case u'Ü': h = u'u'; break;
        default: break;
        }
        if (h >= u'A' && h <= u'Z')
            h = char16_t(h + 32);
        if ((h >= u'a' && h <= u'z') || (h >= u'0' && h <= u'9')) {
            // A separator seen before the first kept character is dropped here, so a name never
            // starts with '_'.
            if (ayrac && !ad.isEmpty())
                ad.append(QLatin1Char('_'));
            ayrac = false;
            ad.append(QChar(h));
        } else {
            ayrac = true;
        }
    }
    return ad;
}

namespace {

// A plain item when alt is empty, otherwise a sub-menu captioned baslik with one item per alt
// caption; nesting stops at this second level.
struct Oge {
    QString baslik;
    std::vector<const char16_t *> alt = {};   // captions of a sub-menu's items
};

QAction *ogeEkle(QMenu *menu, const QString &ad, const QString &baslik)
{
    QAction *a = menu->addAction(baslik);
    a->setObjectName(ad);
    return a;
}

// The menuAction gets the menu's own name so that oge finds it, and hiding that action hides the
// whole sub-menu, as Yetki_Menulerini_Ayarla does with "pop_sadmin_diskalifiye".
QMenu *altMenu(QMenu *ust, const QString &ad, const QString &baslik)
{
    QMenu *m = ust->addMenu(baslik);
    m->setObjectName(ad);
    m->menuAction()->setObjectName(ad);
    return m;
}

// Adds a group's items: plain items, and sub-menus with their items.
void grupDoldur(QMenu *grup, std::initializer_list<Oge> ogeler)
{
    // The group prefix keeps equal captions in different groups apart, such as "Masa Adı İznini
    // Aç/Kapat" under all three; equal captions inside one menu would give equal names, and oge
    // would return just one of them.
    const QString on = grup->objectName() + QLatin1Char('_');
    for (const Oge &o : ogeler) {
        if (o.alt.empty()) {
            ogeEkle(grup, on + Menu_Adi(o.baslik), o.baslik);
            continue;
        }
        QMenu *alt = altMenu(grup, on + Menu_Adi(o.baslik), o.baslik);
        for (const char16_t *b : o.alt) {
            const QString baslik = QString::fromUtf16(b);
            // Sub-menu items chain one more level: "Radyo Ekle" under "Radyo İşlemleri" becomes
            // "pop_sadmin_radyo_islemleri_radyo_ekle".
            ogeEkle(alt, alt->objectName() + QLatin1Char('_') + Menu_Adi(baslik), baslik);
        }
    }
}

QString s(const char16_t *metin)
{
    return QString::fromUtf16(metin);
}

} // namespace

YonetimMenusu YonetimMenusu::Olustur(QWidget *parent)
{
    YonetimMenusu m;
    m.PopupSagtus = new QMenu(parent);
    m.PopupSagtus->setObjectName(QStringLiteral("PopupSagtus"));
    QMenu *p = m.PopupSagtus;

    // Top-level items take their names from this table, not from Menu_Adi, so name and caption
    // need not agree; the table order is the order on screen.
    static const struct {
        const char *ad;
        const char16_t *baslik;
    } ustOgeler[] = {
        {"pp_sistemdenat", u"Sistemden At"},
        {"pp_sistemdenatbankoy", u"Ban Koy"},
        {"pp_banlistesi", u"Ban Kaldır"},
        {"pp_sustur", u"Sustur"},
        {"pp__sesver", u"Konuştur"},
        {"pp_Ipogren", u"IP Öğren"},
        {"pp_Ipdetay", u"IP Detay"},
        {"pp_ipsayi", u"Ban Sayısı"},
        {"pp_cafegold", u"Zezi Zidu mu ?"},
        {"pp_yonetimmsj", u"Yönetim Penceresi"},
        {"pp_yonetimlst", u"Yönetici Listesi"},
        {"pp_1500yap", u"Puanı 1500 yap"},
        {"pp_Offlineban", u"Off Line-Ban Koy"},
        {"pp_genelsohbet_ac_kapat", u"Genel Sohbeti Kapat/Aç"},
        {"pp_genel_sohbet_sil", u"Genel Sohbeti Sil"},
        {"pp_yonetici_kural", u"Yönetici Kuralları"},
        {"pp_yonetici_ayril", u"Yöneticilikten Ayrıl"},
        {"KarlamaBotu1", u"Karşılama Botu"},
    };
    for (const auto &o : ustOgeler)
        ogeEkle(p, QLatin1String(o.ad), QString::fromUtf16(o.baslik));
    p->addSeparator();

    m.pop_superop = altMenu(p, QStringLiteral("pop_superop"), s(u"Süper Op"));
    grupDoldur(m.pop_superop, {{s(u"Masaları İzleyiciye Aç/Kapat")},
                               {s(u"Masa Adı İznini Aç/Kapat")},
                               {s(u"Yarışma Başlat/Durdur")}});

    m.pop_sadmin = altMenu(p, QStringLiteral("pop_sadmin"), s(u"Site Yönetim"));
    grupDoldur(m.pop_sadmin,
               {{s(u"Şikayet Alma")},
                {s(u"Nicki Askıya Al")},
                {s(u"Nicki Askıdan İndir")},
                {s(u"Sistem Banları")},
                {s(u"Asılı Kalan Nicki Aç")},
                {s(u"Yöneticiye Uyarı Mesajı")},
                {s(u"Haklı İşlem Onaylama")},
                {s(u"Ban Onaylama")},
                {s(u"Ceza İşlemleri"),
                 {u"Yönetici Ceza Bilgileri", u"Yönetici Uyarı Cezası", u"Yönetici Seviye Cezası",
                  u"Yönetici Cezası Ver"}},
                {s(u"Diskalifiye"), {u"Klasmandan Diskalifiye Et", u"Turnuvadan Diskalifiye Et"}},
                {s(u"Ödüller"),
                 {u"Üst Yönetim Ödülü Ver", u"Başarılı Yönetici Ödülü Ver", u"Anlayışlı ve Yardımsever Yönetici Ödülü",
                  u"En İyi Salon Yönetimi Ödülü ver"}},
                {s(u"Salon İşlemleri"),
                 {u"Salon As Admin Ata", u"Salon Admin Ata", u"Salon Detayı", u"Salon Süresini 1 Gün Uzat",
                  u"Salonu Oyuncuya Kapat/Aç", u"Salon Yönetimine Mesaj Bırak", u"Salonu Resetle",
                  u"Salon Yönetim Aç/Kapat"}},
                {s(u"Masa İşlemleri"), {u"Bütün Masalara Mesaj", u"Masa Adı İznini Aç/Kapat"}},
                {s(u"Üst Yönetim Mesajını Sil")},
                {s(u"Yönetim Sohbetini Aç/Kapat")},
                {s(u"Bütün Salonlara Mesaj")},
                {s(u"Üst Yönetim Paneli")},
                {s(u"Çoklu İptal")},
                {s(u"Hata Raporu")},
                {s(u"Radyo İşlemleri"), {u"Radyo Ekle", u"Radyo Sil"}}});

    m.pop_admin = altMenu(p, QStringLiteral("pop_admin"), s(u"As Admin"));
    grupDoldur(m.pop_admin,
               {{s(u"Yönetici İşlemleri"),
                 {u"Admin Ata", u"Süper Op Ata", u"Yönetici Ata", u"Yöneticilikten Al", u"Off line Yöneticilikten Al",
                  u"Yönetici Seviyesi Öğren", u"Yönetici Seviyesi Ver / Al", u"Üstün Başarı Ödülü Ver",
                  u"Üstün Hizmet Ödülü Ver", u"Yönetim Sohbetini Aç/Kapat"}},
                {s(u"Radyo İşlemleri"), {u"Radyoyu Aç", u"Radyoyu Kapat", u"Radyo Değiştir"}},
                {s(u"Salon İşlemleri"),
                 {u"Açılış Mesajını Belirle", u"Yöneticilere Açılış Mesajını Belirle", u"Üst Yönetim Mesajını Sil",
                  u"Popup Reklamı Değiştir", u"Salon Sponsor Yazısını Değiş", u"Salon Adı Değiştir",
                  u"Salon Ayarlarını Değiştir", u"Zemin Deseni", u"Salon Zemin Rengi", u"Salon Yazı Rengi",
                  u"Orjinal Renklere Dön", u"Yarışma Başlat/Durdur", u"Salon Bilgileri"}},
                {s(u"Kara Liste"),
                 {u"Karalisteyi Göster", u"Karalisteye Ekle", u"Karalisteden Çıkar", u"Karalisteyi Temizle"}},
                {s(u"Üye İşlemleri"), {u"Diğer Nickleri", u"Off Line-Diğer Nickleri"}},
                {s(u"Salon Turnuvası"), {u"Turnuva Başlat", u"Turnuva Bitir"}},
                {s(u"Şikayet Alma")},
                {s(u"Masa İşlemleri"),
                 {u"Masa Zemin Resmini Belirle", u"Masa Reklam Resmini Belirle", u"Masa Rengini Belirle",
                  u"Bütün Masalara Mesaj", u"Masaları İzleyiciye Kapat", u"Masa Adı İznini Aç/Kapat"}},
                {s(u"Auto IP Ban Listesi")},
                {s(u"Auto IP Ban Kaldır")},
                {s(u"Turnuva Durumu")},
                {s(u"Oyuncu PC Başında mı")}});

    // Check items, and the items that are never shown.
    for (const char *ad : {"pop_sadmin_sikayet_alma", "pop_admin_sikayet_alma"})
        m.oge(QLatin1String(ad))->setCheckable(true);
    // Yetki_Menulerini_Ayarla never lists these six, so they stay hidden at every level. Each name
    // must equal one grupDoldur built, since oge's result is used without a null check.
    for (const char *ad : {"pop_sadmin_ceza_islemleri_yonetici_uyari_cezasi",
                           "pop_sadmin_ceza_islemleri_yonetici_seviye_cezasi", "pop_admin_auto_ip_ban_listesi",
                           "pop_admin_auto_ip_ban_kaldir", "pop_admin_turnuva_durumu",
                           "pop_admin_oyuncu_pc_basinda_mi"})
        m.oge(QLatin1String(ad))->setVisible(false);
    // At level 0 every level-gated item and all three groups are hidden; the two awards that
    // vanish from level 8 on are visible, but inside the hidden Site Yönetim group.
    m.Yetki_Menulerini_Ayarla(0);
    return m;
}

// findChild searches recursively, so one lookup reaches top-level items, group items, sub-menu
// items and the menuActions named by altMenu.
QAction *YonetimMenusu::oge(const QString &ad) const
{
    return PopupSagtus ? PopupSagtus->findChild<QAction *>(ad) : nullptr;
}

// Each call sets every listed item and group from yetki alone, so repeated calls need no order;
// only the group captions persist, changing just in the branches that set them. The menus must
// come from Olustur, as oge's result and the group pointers are used unchecked.
void YonetimMenusu::Yetki_Menulerini_Ayarla(int yetki) const
{
    // The items kept from members below a level, with the level that shows them.
    constexpr int kHicbirSeviye = 1000;
    static const struct {
        const char *ad;
        int seviye;
    } seviyeli[] = {
        {"pop_sadmin_coklu_iptal", kHicbirSeviye},
        {"pop_sadmin_radyo_islemleri", kHicbirSeviye},
        {"pop_sadmin_salon_islemleri_salon_suresini_1_gun_uzat", 6},
        {"pop_sadmin_salon_islemleri_salon_detayi", 6},
        {"pop_sadmin_yoneticiye_uyari_mesaji", 6},
        {"pop_sadmin_butun_salonlara_mesaj", 6},
        {"pop_sadmin_oduller_en_iyi_salon_yonetimi_odulu_ver", 7},
        {"pop_sadmin_ceza_islemleri_yonetici_cezasi_ver", 7},
        {"pop_sadmin_salon_islemleri_salonu_oyuncuya_kapat_ac", 7},
        {"pop_sadmin_diskalifiye", 7},
        {"pop_sadmin_sikayet_alma", 7},
        {"pp_Ipdetay", 7},
        {"pop_sadmin_salon_islemleri_salon_as_admin_ata", 7},
        {"pop_sadmin_salon_islemleri_salon_admin_ata", 7},
        {"pop_sadmin_salon_islemleri_salonu_resetle", 8},
        {"pop_sadmin_oduller_ust_yonetim_odulu_ver", 8},
        {"pop_sadmin_hata_raporu", 9},
        {"pop_sadmin_salon_islemleri_salon_yonetim_ac_kapat", 9},
    };
    // An item shows once yetki reaches its level: at 7, "pp_Ipdetay" (7) shows and
    // "pop_sadmin_hata_raporu" (9) stays hidden; kHicbirSeviye entries stay hidden below 1000.
    for (const auto &o : seviyeli)
        oge(QLatin1String(o.ad))->setVisible(yetki >= o.seviye);
    // The two awards of the site inspectors and coordinators go away again from level 8 on.
    for (const char *ad : {"pop_sadmin_oduller_basarili_yonetici_odulu_ver",
                           "pop_sadmin_oduller_anlayisli_ve_yardimsever_yonetici_odulu"})
        oge(QLatin1String(ad))->setVisible(yetki < 8);
    // Admin Ata shows only at level 5, where the admin group is captioned "As Admin".
    oge(QStringLiteral("pop_admin_yonetici_islemleri_admin_ata"))->setVisible(yetki == 5);

    pop_superop->menuAction()->setVisible(yetki == 3);

    pop_admin->menuAction()->setVisible(yetki == 4 || yetki == 5 || yetki >= 7);
    // The caption branches cover exactly the levels at which the group is visible, so a level that
    // keeps an older caption, such as 6, has the group hidden; the same holds for pop_sadmin
    // below.
    if (yetki == 4)
        pop_admin->setTitle(QStringLiteral("Admin"));
    else if (yetki == 5)
        pop_admin->setTitle(QStringLiteral("As Admin"));
    else if (yetki >= 7)
        pop_admin->setTitle(s(u"Admin İşlemleri"));

    pop_sadmin->menuAction()->setVisible(yetki >= 6);
    if (yetki == 6)
        pop_sadmin->setTitle(QStringLiteral("Site Denetmeni"));
    else if (yetki == 7)
        pop_sadmin->setTitle(s(u"Site Koordinatörü"));
    else if (yetki == 8)
        pop_sadmin->setTitle(QStringLiteral("Site Yetkilisi"));
    else if (yetki >= 9)
        pop_sadmin->setTitle(QStringLiteral("Web Master"));
}
