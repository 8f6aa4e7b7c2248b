// The room window's members: the player registry, the member list and the member's own record.
#include "lobby/OyuncuListesi.h"
#include "lobby/Tfrmsalon.h"
#include "login/Pencereler.h"
#include "protocol/Wire.h"
#include "settings/Tfrmayarlar.h"
#include "settings/Tfrmkarsilamabotu.h"
#include "settings/Tfrmkredi.h"
#include "social/OzelMesajlar.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTreeView>

// Builds the member list over g_oyuncular through OyuncuListesi, along with the management menu
// and the count label. Both pressed and clicked go to lstviewoyuncularClick, so the current row is
// recorded on press and again on release.
void Tfrmsalon::Oyuncu_Listesi_Kur()
{
    oyuncuListesi = new OyuncuListesi(g_oyuncular, this);
    lstviewoyuncular = Oyuncu_Listesi_Gorunumu(oyuncuListesi, this);
    lstviewoyuncular->setGeometry(735, 70, 220, 353);
    lstviewoyuncular->setContextMenuPolicy(Qt::NoContextMenu);
    connect(lstviewoyuncular->header(), &QHeaderView::sectionClicked, this, &Tfrmsalon::lstviewoyuncularColumnClick);
    connect(lstviewoyuncular, &QAbstractItemView::pressed, this, &Tfrmsalon::lstviewoyuncularClick);
    connect(lstviewoyuncular, &QAbstractItemView::clicked, this, &Tfrmsalon::lstviewoyuncularClick);

    // The menu is there from the start; the list shows it only while the room grants it (the
    // list's context menu policy is CustomContextMenu then).
    yonetimMenusu = YonetimMenusu::Olustur(this);
    PopupSagtus = yonetimMenusu.PopupSagtus;
    // Qt reports the request point of an item view in viewport coordinates, which is why the
    // viewport maps it to global coordinates for the popup.
    connect(lstviewoyuncular, &QWidget::customContextMenuRequested, this, [this](const QPoint &yer) {
        PopupSagtus->popup(lstviewoyuncular->viewport()->mapToGlobal(yer));
    });

    // Placeholder text until the first Oyuncu_Sayisi_Yaz.
    lbloyuncusayi = new QLabel(QStringLiteral("? Oyuncu ? Op"), this);
    lbloyuncusayi->setObjectName(QStringLiteral("lbloyuncusayi"));
    lbloyuncusayi->setGeometry(815, 641, 140, 16);
    lbloyuncusayi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Routes a member message by islem, and an unknown islem only rewrites the count. The count is
// rewritten on failure too before the error goes on, so it includes any rows added before the
// failure.
void Tfrmsalon::Salon_Oyuncu_Islemleri(const QString &payload, const QString &islem)
{
    try {
        if (islem == QLatin1String("ekle")) {
            Oyunculari_Ekle(payload);
        } else if (islem == QLatin1String("sil")) {
            // Only the first record is read. Field 3 is the member id: it goes as text to Sil, and
            // as a number to ozelMesajlar only when it parses as one.
            const Fields kayit = Veri_Parcala(Veri_Parcala(payload, wire::kKayitAyraci)[0], wire::kAlanAyraci);
            oyuncuListesi->Sil(kayit[3]);
            // An open private conversation with the member is told that he went offline.
            bool sayi = false;
            if (const int id = kayit[3].toInt(&sayi); sayi)
                ozelMesajlar->Oyuncu_Ayrildi(id);
        } else if (islem == QLatin1String("guncelle")) {
            Oyuncu_Guncelle(payload);
        } else if (islem == QLatin1String("bilgilerim")) {
            Bilgilerim(payload);
        }
    } catch (...) {
        Oyuncu_Sayisi_Yaz();
        throw;
    }
    Oyuncu_Sayisi_Yaz();
}

// Each record is split into fields: 0 nick, 1 points, 2 table, 3 id, 4 sex, 5 level, 6 and 8 the
// two colours, 9 avatar, 10 the no-complaints flag; field 7 is not read. The rows are gathered and
// handed to the list in one Girenleri_Ekle call.
void Tfrmsalon::Oyunculari_Ekle(const QString &payload)
{
    std::vector<OyuncuListesi::Giren> girenler;
    const auto listeyeKoy = [&] { oyuncuListesi->Girenleri_Ekle(std::move(girenler)); };
    try {
        for (const QString &kayit : Veri_Parcala(payload, wire::kKayitAyraci)) {
            const Fields f = Veri_Parcala(kayit, wire::kAlanAyraci);
            TOyuncuBilgileri o;
            o.nick = f[0];
            o.puan = f[1];
            o.masa = f[2];
            o.id = f.number(3);
            o.sex = f.number(4);
            o.yetki = f.number(5);
            o.n_renk = f.number(6);
            o.m_renk = f.number(8);
            o.avatar_id = f.number(9);
            o.sikayet_alma = f.flag(10);
            // A record whose id g_oyuncular cannot find is skipped whole: no row, no welcome and
            // no entry in g_salona_girenler. The found record is replaced by o, so any of its
            // members not set above take their default values.
            TOyuncuBilgileri *kayitYeri = g_oyuncular.bul(o.id);
            if (!kayitYeri)
                continue;
            *kayitYeri = o;

            // The star is read from the level text, and -1 is shown as 1.
            int yildiz = ::Oyuncu_Yetki_Yildizi(f[5]);
            if (yildiz == -1)
                yildiz = 1;
            OyuncuSatiri satir;
            satir.nick = o.nick;
            satir.puan = o.puan;
            satir.masa = o.masa;
            satir.id = f[3];
            satir.yetki = f[5];
            // Example: avatar 3 gives image 12. With no avatar, sex 2 gives image 1.
            satir.resim = o.avatar_id >= 1 ? o.avatar_id + 9 : o.sex - 1;
            satir.yildiz = yildiz;
            satir.oyuncuId = o.id;
            satir.yetkiSayi = o.yetki;
            // The flag is false only when the star is 0 or below after the -1 mapping.
            girenler.push_back({std::move(satir), yildiz > 0});

            w_.frmkarsilamabotu->Karsilama_Botu_Kullan(o.nick);
            // The key is the nick passed through Func_String_To_Ascii. The first id stored for a
            // key stays, and a later member with the same key does not replace it.
            // Yonetici_Islem_Ac hands this map to its dialog.
            const QString anahtar = Func_String_To_Ascii(o.nick);
            if (!g_salona_girenler.contains(anahtar))
                g_salona_girenler.insert(anahtar, f[3]);
        }
    } catch (...) {
        listeyeKoy();   // the members read before the bad record stay, in order
        throw;
    }
    listeyeKoy();
}

void Tfrmsalon::Oyuncu_Guncelle(const QString &payload)
{
    // Only the first record counts: field 0 is the kind and field 1 the member id. Kind "1"
    // carries points and table, and kind "2" carries the avatar, two colours and the no-complaints
    // flag. Any other kind changes nothing.
    const Fields f = Veri_Parcala(Veri_Parcala(payload, wire::kKayitAyraci)[0], wire::kAlanAyraci);
    const QString &tur = f[0];
    const QString &id = f[1];
    if (tur == QLatin1String("1")) {
        const QString puan = f[2];
        const QString masa = f[3];
        const int sutun = oyuncuListesi->SortedColumn;
        // The callback returns true only when the list is sorted by points or by table, the two
        // columns it changes.
        oyuncuListesi->Guncelle(id, [&](OyuncuSatiri &s) {
            s.puan = puan;
            s.masa = masa;
            return sutun == OyuncuListesi::kPuan || sutun == OyuncuListesi::kMasa;
        });
        // A table text that is no number names no table.
        try {
            // g_puan_kontrol is set when the member's table is the one this user plays at or
            // watches.
            const int masaNo = wire::toNumber(masa);
            if (masaNo == GlobalBilgiler.oyuncu_masano || masaNo == GlobalBilgiler.izleyici_masano)
                g_puan_kontrol = true;
        } catch (const ProtocolError &) {
        }
    } else if (tur == QLatin1String("2")) {
        const int oyuncuId = f.number(1);
        const int avatar = f.number(2);
        const int nRenk = f.number(3);
        const int mRenk = f.number(4);
        const bool sikayet = f.flag(5);
        // The registry record changes only if it is found, but the row is looked up by the id text
        // either way.
        if (TOyuncuBilgileri *k = g_oyuncular.bul(oyuncuId)) {
            k->avatar_id = avatar;
            k->n_renk = nRenk;
            k->m_renk = mRenk;
            k->sikayet_alma = sikayet;
        }
        oyuncuListesi->Guncelle(id, [&](OyuncuSatiri &s) {
            // Example: avatar 4 shows image 13, while avatar 0 keeps the current image. The
            // callback returns false because no sort column changed.
            if (avatar > 0)
                s.resim = avatar + 9;
            return false;
        });
    }
}

void Tfrmsalon::Bilgilerim(const QString &payload)
{
    // Fields: 0 avatar, 1 and 2 the colours, 3 level, 4 credit time, 6 to 9 the remaining times
    // and gold values, 10 socket number, 11 to 13 further values; field 5 is not read.
    const Fields f = Veri_Parcala(payload, wire::kAlanAyraci);
    const int avatar = f.number(0);
    const int nRenk = f.number(1);
    const int mRenk = f.number(2);
    const int yetki = f.number(3);
    const int socketno = f.number(10);
    // The index is avatar - 1, so avatar 0 gives -1, which leaves the combo box with no selection.
    w_.frmayarlar->cmbAvatarlar->setCurrentIndex(avatar - 1);   // no avatar: no selection
    TGlobalBilgiler &g = GlobalBilgiler;
    g.n_renk = nRenk;
    g.m_renk = mRenk;
    g.yetki = yetki;
    g.kredizaman = f[4];
    g.avatar_kalan_sure = f[6];
    g.gold_kalan_sure = f[7];
    g.gold = f[8];
    g.avatargold = f[9];
    g.socketno = socketno;
    g.cafegold = f[11];
    g.sistem_sure = f[12];
    g.kredi_orani = f[13];
    // This runs after g.yetki is set, because the menus follow GlobalBilgiler.yetki.
    Yetki_Menulerini_Ayarla();
    w_.frmkredi->sistem_kredi_bilgileri_goster();
}

void Tfrmsalon::Oyuncu_Sayisi_Yaz()
{
    // Example: 12 rows and 3 managers read "12 Oyuncu -3 Yönetici".
    lbloyuncusayi->setText(QString::number(oyuncuListesi->satirSayisi()) + QStringLiteral(" Oyuncu -")
                           + QString::number(oyuncuListesi->yoneticiSayisi()) + QStringLiteral(" Yönetici"));
}

QList<int> Tfrmsalon::Salondaki_Uyeler() const
{
    // Member ids are collected in the list's row order.
    QList<int> nolar;
    nolar.reserve(oyuncuListesi->satirSayisi());
    for (int i = 0; i < oyuncuListesi->satirSayisi(); ++i)
        nolar.append(oyuncuListesi->satir(i).oyuncuId);
    return nolar;
}

QString Tfrmsalon::Genel_Oyuncu_Sabitleri(int id, const QString &islem) const
{
    return g_oyuncular.Genel_Oyuncu_Sabitleri(id, islem);
}

void Tfrmsalon::Genel_Oyuncu_Sabitleri_Degis(int id, const QString &islem, const QString &deger)
{
    g_oyuncular.Genel_Oyuncu_Sabitleri_Degis(id, islem, deger);
}

int Tfrmsalon::Oyuncu_Yetki_Yildizi(const QString &oid)
{
    // The :: prefix calls the free function of the same name; without it, the member would call
    // itself.
    return ::Oyuncu_Yetki_Yildizi(oid);
}

QString Tfrmsalon::Oyuncu_Ara(const QString &nick) const
{
    return g_oyuncular.Oyuncu_Ara(nick);
}

void Tfrmsalon::Yetki_Menulerini_Ayarla()
{
    yonetimMenusu.Yetki_Menulerini_Ayarla(GlobalBilgiler.yetki);
}

void Tfrmsalon::lstviewoyuncularColumnClick(int column)
{
    oyuncuListesi->Sutun_Tikla(column);
}

int Tfrmsalon::lstviewoyuncularCompare(int row1, int row2) const
{
    // Compares two rows by the sorted column and negates the result for descending order.
    const int k = OyuncuListesi::Karsilastir(oyuncuListesi->satir(row1), oyuncuListesi->satir(row2),
                                            oyuncuListesi->SortedColumn);
    return oyuncuListesi->Descending ? -k : k;
}

void Tfrmsalon::lstviewoyuncularClick()
{
    // Stores the current row's nick and id text, which the management commands read. These values
    // stay after the selection is cleared, unlike Secili_Satir, which also requires the row to be
    // selected.
    const QModelIndex secili = lstviewoyuncular->currentIndex();
    if (!secili.isValid())
        return;
    const OyuncuSatiri &s = oyuncuListesi->satir(secili.row());
    GlobalBilgiler.secili_oyuncu_nick = s.nick;
    GlobalBilgiler.secili_oyuncu_Sck = s.id;
}
