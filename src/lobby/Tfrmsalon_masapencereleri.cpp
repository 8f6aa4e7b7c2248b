// The room window's table windows: the player window and the spectator window, opened on :120 and
// :121, closed on :122, and the three routers that hand every table code to the window(s) of its
// table number.
#include "admin/Tfrmsikayet.h"
#include "lobby/MasaListesi.h"
#include "lobby/Tfrmsalon.h"
#include "login/Pencereler.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "table/Tfrmoyunmasasi.h"

namespace {

const QChar F = wire::kAlanAyraci;

// The codes of each router in the order of their indexes (index 1 is the first).
const char *const kMasaKodlari[] = {":113", ":114", ":120", ":121", ":122", ":164", ":127", ":573", ":115", ":128"};
const char *const kKartKodlari[] = {":160", ":161", ":162", ":167", ":163", ":170",
                                    ":171", ":180", ":175", ":165", ":166"};
const char *const kTasKodlari[] = {":560", ":540", ":543", ":542", ":544", ":420", ":421", ":425", ":168",
                                   ":172", ":572", ":547", ":548", ":430", ":431", ":432", ":546"};

// The table number of a card or tile code and the payload after it; a payload without a separator
// names no table.
std::pair<int, QString> masaVeKalan(const QString &payload)
{
    const qsizetype cut = payload.indexOf(F);
    if (cut < 0)
        throw ProtocolError("no table number");
    return {wire::toNumber(payload.left(cut)), payload.mid(cut + 1)};
}

} // namespace

void Tfrmsalon::Masa_Kodlarini_Kur()
{
    int i = 0;
    for (const char *kod : kMasaKodlari)
        dispatcher_.add(QLatin1String(kod), [this, n = ++i](const QString &p) { Masa_Mesaji_Yonlendir(n, p); });
    i = 0;
    for (const char *kod : kKartKodlari)
        dispatcher_.add(QLatin1String(kod), [this, n = ++i](const QString &p) { Kart_Mesaji_Yonlendir(n, p); });
    i = 0;
    for (const char *kod : kTasKodlari)
        dispatcher_.add(QLatin1String(kod), [this, n = ++i](const QString &p) { Tas_Mesaji_Yonlendir(n, p); });
}

// Hands the operation to the player window and then, independently, to the spectator window of
// that table. A table number outside the room's range reaches no window.
template <typename Islem>
void Tfrmsalon::Masa_Penceresine(int masano, Islem &&islem)
{
    if (masano < 1 || masano > MasaListesi::kEnBuyukMasa)
        return;
    if (masano == GlobalBilgiler.oyuncu_masano && frmoyuncu)
        islem(*frmoyuncu);
    if (masano == GlobalBilgiler.izleyici_masano && frmizleyici)
        islem(*frmizleyici);
}

void Tfrmsalon::Masa_Mesaji_Yonlendir(int index, const QString &payload)
{
    const qsizetype cut = payload.indexOf(F);
    const int masano = wire::toNumber(cut < 0 ? payload : payload.left(cut));
    switch (index) {
    case 3:
        Masa_Penceresi_Ac(true, payload);
        return;
    case 4:
        Masa_Penceresi_Ac(false, payload);
        return;
    case 5:
        Masa_Penceresi_Kapat(masano);
        return;
    default:
        break;
    }
    Masa_Penceresine(masano, [&](Tfrmoyunmasasi &m) {
        switch (index) {
        case 1: m.Masa_Kontrol_Bilgilerim(payload); break;
        case 2: m.Masa_Yeni_Oyuncu_Geldi(1, payload); break;
        case 6: m.Masa_Mesaj_Goster(payload); break;
        case 7: m.Masa_Yeni_Oyuncu_Geldi(2, payload); break;
        case 8: m.Yuzbir_El_Acma_Yazilari(payload); break;
        case 10:
            if (&m == frmoyuncu)
                Genel_NudgeWindow(&m, 3, true);
            break;
        default: break;   // 9 (:115) does nothing
        }
    });
}

void Tfrmsalon::Kart_Mesaji_Yonlendir(int index, const QString &payload)
{
    const auto [masano, kalan] = masaVeKalan(payload);
    Masa_Penceresine(masano, [&, &rest = kalan](Tfrmoyunmasasi &m) {
        switch (index) {
        case 1: m.card_game_kartlari_diz(rest); break;
        case 2: m.card_game_teklif_ver(rest); break;
        case 3: m.card_game_koz_sec(rest); break;
        case 4: m.card_game_gomu_kartlari(rest); break;
        case 5: m.card_game_ihale_bilgileri(rest); break;
        case 6: m.card_game_oyuncu_sira_islemleri(rest, 1); break;
        case 7: m.card_game_oyuncu_sira_islemleri(rest, 2); break;
        case 8: m.card_game_atilan_karti_kaldir(rest); break;
        case 9: m.card_game_oyuncularin_kart_puanlari(rest); break;
        case 10: m.card_game_gomu_kartlari_sil(rest); break;
        case 11: m.card_game_teklif_miktari_goster(rest); break;
        default: break;
        }
    });
}

void Tfrmsalon::Tas_Mesaji_Yonlendir(int index, const QString &payload)
{
    const auto [masano, kalan] = masaVeKalan(payload);
    Masa_Penceresine(masano, [&, &rest = kalan](Tfrmoyunmasasi &m) {
        switch (index) {
        case 1: m.Masa_El_Dagitimi(rest); break;
        case 2: m.oyuncu_sira_islemleri(rest); break;
        case 3: m.Oyun_YanTas_Islemleri(1, rest); break;
        case 4: m.Oyun_YanTas_Islemleri(2, rest); break;
        case 5: m.Oyun_Yerden_Tas_Cekildi(rest); break;
        case 6: m.Yuzbir_Yere_Acilan_Taslar(rest, 1); break;
        case 7: m.Yuzbir_Yere_Acilan_Taslar(rest, 2); break;
        case 8: m.yazboz_bilgileri(rest); break;
        case 9: m.Masa_Oyun_Sifirla(2); break;
        case 10: m.Masa_Oyun_Baslatma_Kontrolleri(0); break;
        case 11: m.oyun_yarim_oyun_devam(rest); break;
        case 14: m.Yuzbir_Yere_Acilan_Taslar_Sadece_Ciz(rest, 1); break;
        case 15: m.Yuzbir_Yere_Acilan_Taslar_Sadece_Ciz(rest, 2); break;
        case 16: m.Yuzbir_Genel_Alan_Taslar_Sadece_Ciz(QString(), 1); break;
        case 17: m.Okey_Biten_Eli_Goster(rest); break;
        default: break;   // 12 and 13 (:547, :548) do nothing
        }
    });
}

void Tfrmsalon::Masa_Penceresi_Ac(bool oyuncu, const QString &payload)
{
    const Fields f = Veri_Parcala(payload, F);
    const int masano = f.number(0);
    if (masano < 1 || masano > MasaListesi::kEnBuyukMasa)
        throw ProtocolError("table number out of range");
    QPointer<Tfrmoyunmasasi> &pencere = oyuncu ? frmoyuncu : frmizleyici;
    int &benim = oyuncu ? GlobalBilgiler.oyuncu_masano : GlobalBilgiler.izleyici_masano;
    int &diger = oyuncu ? GlobalBilgiler.izleyici_masano : GlobalBilgiler.oyuncu_masano;
    // A second window of the same kind would be one that nothing reaches or closes any more: the
    // old one closes as if its table had been closed.
    if (pencere)
        Masa_Penceresi_Kapat(benim);
    if (pencere)
        Masa_Penceresini_Kaldir(pencere, oyuncu ? p_oyuncumasa_html : p_izleyicimasa_html);

    auto *m = new Tfrmoyunmasasi(*this, services_);
    m->setObjectName(oyuncu ? QStringLiteral("FRMoyuncu") : QStringLiteral("FRMizleyci"));
    pencere = m;
    benim = masano;
    if (diger == masano)
        diger = 0;
    m->Masa_Oyun_Turu_Kagit_Tas(payload);
    if (oyuncu)
        m->Masa_Oyuncu_Izleyici(QStringLiteral("oyuncu"));
    // The table's settings as the lobby holds them, until the next :111 brings them again.
    if (const QString &ayar = glb_masa_ayarlari[std::size_t(masano)]; !ayar.isEmpty()) {
        try {
            m->Masa_Oyunculari_Yerlestir(QString::number(masano) + F + ayar);
        } catch (const std::exception &) {
        }
    }
    m->show();
}

void Tfrmsalon::Masa_Penceresi_Kapat(int masano)
{
    if (masano < 1)
        return;
    if (masano == GlobalBilgiler.oyuncu_masano && frmoyuncu) {
        Masa_Penceresini_Kaldir(frmoyuncu, p_oyuncumasa_html);
        GlobalBilgiler.oyuncu_masano = 0;
    }
    if (masano == GlobalBilgiler.izleyici_masano && frmizleyici) {
        Masa_Penceresini_Kaldir(frmizleyici, p_izleyicimasa_html);
        GlobalBilgiler.izleyici_masano = 0;
    }
}

void Tfrmsalon::Masa_Penceresini_Kaldir(QPointer<Tfrmoyunmasasi> &pencere, QString &html)
{
    Tfrmoyunmasasi *m = pencere;
    pencere = nullptr;
    m->Masa_Kapatma_Istegi(1, QStringLiteral("true"));
    html = m->Sohbet_Html();
    m->close();
    // A table operation of this window may still be running below us (a modal question).
    m->deleteLater();
}

void Tfrmsalon::Masa_Pencerelerine_Ayar_Ver(int masano, const QString &satir)
{
    Masa_Penceresine(masano, [&](Tfrmoyunmasasi &m) { m.Masa_Oyunculari_Yerlestir(satir); });
}

void Tfrmsalon::Masa_Pencerelerini_Sil()
{
    delete frmoyuncu.data();
    delete frmizleyici.data();
}

void Tfrmsalon::Sikayet_Penceresi_Ac(QWidget *sahip, const QString &metin, const QString &yer)
{
    Tfrmsikayet pencere(w_, sahip);
    pencere.Yonetici_Listesi_Olustur();
    pencere.Sikayet_Metni(metin, yer);
    services_.dialogs->ShowModal(&pencere);
}

QString Tfrmsalon::Masa_Ayar_Satiri(int masano) const
{
    if (masano < 1 || masano > MasaListesi::kEnBuyukMasa)
        return {};
    return glb_masa_ayarlari[std::size_t(masano)];
}
