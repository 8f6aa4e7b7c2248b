/*
 * Drives the tile side of a table window. It adds the turn label, the pile count and the
 * per-position opening labels, routes clicks on table pictures to handlers, and turns the server's
 * deal, turn and side-tile lines into updates of the shared TMasaKontrol and of the rack. The rack
 * exists only after Oyuncu_Masasi_Oldu creates it at a tile table, so most handlers return early
 * while istaka_ is null. A member's action passes guards on turn, game state and draw flags before
 * Gonder sends its line, and a discard must follow a draw from the pile or the side tile. The meld
 * areas and the score sheet are built in the constructor and get their lines through thin
 * forwarding methods.
 */
#include "tiles/TasOyunu.h"

#include "lobby/SalonOturumu.h"
#include "platform/HtmlView.h"
#include "protocol/Wire.h"
#include "rules/AtmaKurallari.h"
#include "rules/MasaKurallari.h"
#include "rules/PerAnalizi.h"
#include "table/MasaOturma.h"
#include "table/Tfrmoyunmasasi.h"
#include "tiles/IstakaParcasi.h"
#include "tiles/Yazboz.h"
#include "tiles/YuzbirAlanlari.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// Field separator used to split every incoming line in this file.
const QChar F = wire::kAlanAyraci;

QString acmaYazisi(const QString &durum)
{
    // Anything other than "1" or "2" gives "Açmadı", including the empty string a turn line
    // without a sixth field produces.
    if (durum == QLatin1String("1"))
        return QStringLiteral("Seri Açtı");
    if (durum == QLatin1String("2"))
        return QStringLiteral("Çift Açtı");
    return QStringLiteral("Açmadı");
}

// Accepts 0 as a valid value: throughout this file a 0 tile means an empty slot or no tile, as
// with sol_tas == 0 or a cleared G_istaka slot.
int tasDegeri(const QString &metin, int enBuyuk = tas::kEnBuyukDeger)
{
    const int v = wire::toNumber(metin);
    if (v < 0 || v > enBuyuk)
        throw ProtocolError("tile value out of range");
    return v;
}

// A click on a picture of the table calls its handler.
class Tiklama : public QObject {
public:
    // The filter is parented to the picture, so it and its handler are destroyed together with the
    // picture.
    Tiklama(QWidget *resim, std::function<void()> islem) : QObject(resim), islem_(std::move(islem))
    {
        resim->installEventFilter(this);
        resim->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *, QEvent *olay) override
    {
        // Only a press runs the handler; returning true swallows that press, while every other
        // event passes on to the picture.
        if (olay->type() != QEvent::MouseButtonPress)
            return false;
        islem_();
        return true;
    }

private:
    std::function<void()> islem_;
};

} // namespace

// Widgets are placed at fixed window coordinates; the opening labels start hidden, and Duzeni_Kur
// shows them only at a tile table.
TasOyunu::TasOyunu(Tfrmoyunmasasi &m) : QObject(&m), TasParcasi(m)
{
    lbl_sira_bende = new QLabel(QStringLiteral("Sıra Sizde"), &m);
    lbl_sira_bende->setObjectName(QStringLiteral("lbl_sira_bende"));
    lbl_sira_bende->setGeometry(606, 424, 110, 16);
    lbl_sira_bende->setStyleSheet(QStringLiteral("QLabel { color: yellow; font: bold 12px 'Tahoma'; }"));
    lbl_sira_bende->hide();
    tas_sayisi_label = new QLabel(&m);
    tas_sayisi_label->setObjectName(QStringLiteral("tas_sayisi_label"));
    tas_sayisi_label->setGeometry(636, 417, 30, 14);
    tas_sayisi_label->setAlignment(Qt::AlignCenter);
    tas_sayisi_label->setStyleSheet(QStringLiteral("QLabel { color: white; font: bold 11px 'Tahoma'; }"));
    // Index 0 is an empty rect so that the index equals the relative position 1..4; position 1
    // gets the second-person text "Açmadınız", so it is the member's own seat.
    const QRect yerler[] = {{}, {58, 436, 90, 14}, {778, 140, 52, 14}, {180, 36, 90, 14}, {8, 140, 52, 14}};
    for (int p = 1; p <= 4; ++p) {
        auto *l = new QLabel(p == 1 ? QStringLiteral("Açmadınız") : QStringLiteral("Açmadı"), &m);
        l->setObjectName(QStringLiteral("oyuncu_acti") + QString::number(p));
        l->setGeometry(yerler[p]);
        l->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
        l->hide();
        oyuncu_acti[std::size_t(p)] = l;
    }
    m.imgtascek->setToolTip(QStringLiteral("Taş çekme alanı"));
    m.img_yertas[4]->setToolTip(QStringLiteral("Bu taşı alırsanız yere el açmak zorundasınız"));
    new Tiklama(m.imgtascek, [this] { imgtascekClick(); });
    new Tiklama(m.img_yertas[4], [this] { img_yertas_4Click(); });
    new Tiklama(m.img_yertas[1], [this] { img_yertas_1Click(); });
    new Tiklama(m.imgokey, [this] { imgokeyClick(); });
    // Captures the window by reference; the window is the filter's grandparent, so it outlives the
    // lambda.
    new Tiklama(m.lblotopilot, [&m] { m.chkotooyna->toggle(); });
    connect(m.btngeribirak, &QPushButton::clicked, this, &TasOyunu::btngeribirakClick);
    // The timer is stopped on its first timeout, so each start clears the meld areas once. The
    // lambda dereferences alanlar_ only when the timer fires, after make_unique below has run.
    connect(m.Timer_temizle, &QTimer::timeout, this, [this] {
        masa_.Timer_temizle->stop();
        alanlar_->Temizle();
    });
    alanlar_ = std::make_unique<YuzbirAlanlari>(*this);
    yazboz_ = std::make_unique<Yazboz>(*this);
}

TasOyunu::~TasOyunu() = default;

// All turn, draw and penalty flags live in the window's TMasaKontrol, so the window and the helper
// parts read the same state.
TMasaKontrol &TasOyunu::k() const
{
    return masa_.MasaKontrol;
}

void TasOyunu::Ses(const QString &ad)
{
    masa_.Oturma().Masa_Sesi(ad);
}

void TasOyunu::Gonder(const QString &satir)
{
    masa_.oturum.Veri_Gonder(satir);
}

void TasOyunu::Duzeni_Kur(const QString &masa_turu)
{
    // Any table type other than "tas" hides the tile labels; the turn label is only ever shown by
    // Sira_Bende_Basla.
    const bool tas = masa_turu == QLatin1String("tas");
    for (int p = 1; p <= 4; ++p)
        oyuncu_acti[std::size_t(p)]->setVisible(tas);
    tas_sayisi_label->setVisible(tas);
    if (!tas)
        lbl_sira_bende->hide();
}

void TasOyunu::Oyuncu_Masasi_Oldu()
{
    // Runs once per rack: while istaka_ points at a live rack the call returns. QPointer turns
    // null if the rack is destroyed, which lets a later call build a new one.
    if (k().masa_turu != QLatin1String("tas") || istaka_)
        return;
    TMasaKontrol &m = k();
    istaka_ = new IstakaParcasi(&masa_, {m.secili_tas, m.okey, m.oyun_turu, &sesler_, {}});
    connect(istaka_, &IstakaParcasi::kenardanAlindi, this, &TasOyunu::Kenardan_Alindi);
}

void TasOyunu::Oyun_Sifirla(int islem)
{
    if (istaka_)
        istaka_->Istaka_Temizle();
    alanlar_->Sifirla();
    // Only islem 2 also empties the score sheet; other values keep the running scores.
    if (islem == 2)
        yazboz_->Sifirla();
}

// ---- The deal ----

void TasOyunu::Masa_El_Dagitimi(const QString &str)
{
    // Deal line fields: 0..21 hand tiles, 22 indicator, 23 pile count, 24 side tile, 25 pile tile,
    // 26 and 27 draw flags, 28 seat to play, 29 game state, 30 opening state.
    const Fields f = Veri_Parcala(str, F);
    if (f.size() < 31)
        throw ProtocolError("deal: too few fields");
    QStringList el;
    // Every hand tile is range-checked here, before Masa_Oyun_Sifirla runs, so a line with a bad
    // tile throws without resetting the window.
    for (int i = 0; i <= 21; ++i)
        el << QString::number(tasDegeri(f.at(i)));
    // The indicator has its own upper bound and must be at least 1, because okeyBul derives the
    // okey from a real tile.
    const int gosterge = tasDegeri(f.at(22), 52);
    if (gosterge < 1)
        throw ProtocolError("deal: no indicator");
    const int sol = tasDegeri(f.at(24)), yerdeki = tasDegeri(f.at(25));
    const int sira = f.number(28), durum = f.number(29), acti = f.number(30);

    masa_.Masa_Oyun_Sifirla(1);
    TMasaKontrol &m = k();
    m.okey = tas::okeyBul(gosterge);
    IstakaParcasi::Tas_Resmi_Ciz(gosterge, masa_.imgokey);
    Ses(QStringLiteral("basla"));
    // Only a player window keeps the hand, stored as dash-joined values such as "5-12-0-..." until
    // Eli_Diz lays it out.
    if (m.oyuncu_masasi)
        g_oyuncu_taslar_ = el.join(QLatin1Char('-'));
    m.gosterge_tasi = gosterge;
    Tas_Sayisi_Yaz(f.at(23));
    m.sol_tas = sol;
    if (sol > 0)
        IstakaParcasi::Tas_Resmi_Ciz(sol, masa_.img_yertas[4]);
    m.yerdeki_tas = yerdeki;
    m.yerden_tas_cekti = f.at(26) == QLatin1String("1");
    m.yandan_tas_cekti = f.at(27) == QLatin1String("1");
    masa_.btngeribirak->setEnabled(m.yandan_tas_cekti);
    m.oyuncu_sira = sira;
    m.oyun_durum = durum;
    m.el_acti = acti;
    // The opening state is also copied to seri_cift_acma, which Sure_Doldu_Oyna reads to decide
    // whether laid melds are enough.
    m.seri_cift_acma = acti;
    if (sira == m.koltuk_no) {
        Sira_Bende_Basla();
    } else {
        m.sira_bende = false;
        lbl_sira_bende->hide();
    }
    Sira_Vurgula(sira);
    // The hand is laid out only when the game is running (state 1); otherwise it waits in
    // g_oyuncu_taslar_ until Yarim_Oyun_Devam calls Eli_Diz.
    if (m.oyun_durum == 1) {
        Eli_Diz();
        masa_.tmrtitresim->stop();
        masa_.btntitresim->hide();
    }
    // The side tile taken before this line came is counted in the hand just laid out.
    if (m.yandan_tas_cekti)
        Yan_Tas_Kontrol_Kaydet();
    // btnyazbozClick toggles the score sheet, so each deal flips its visibility.
    yazboz_->btnyazbozClick();
}

void TasOyunu::Eli_Diz()
{
    // The stored hand is consumed once: it is cleared after layout, so a second call with an empty
    // string does nothing.
    if (!istaka_ || g_oyuncu_taslar_.isEmpty())
        return;
    // The rack's answer is kept in gosterge_var; Gosterge_Goster announces the indicator only
    // while it is true.
    k().gosterge_var = istaka_->Masa_Iskarta_Eli_Diz(g_oyuncu_taslar_, k().gosterge_tasi);
    g_oyuncu_taslar_.clear();
    k().son_istaka_taslari.clear();
}

void TasOyunu::Tas_Sayisi_Yaz(const QString &sayi)
{
    tas_sayisi_label->setText(sayi);
    tas_sayisi_label->setAccessibleName(QStringLiteral("Kalan taş: ") + sayi);
    masa_.imgtascek->setAccessibleName(QStringLiteral("Taş çekme alanı"));
}

void TasOyunu::Sira_Bende_Basla()
{
    TMasaKontrol &m = k();
    m.sira_bende = true;
    // Penalty flags are per turn, so they are cleared when the member's turn starts.
    m.ceza_aldi = m.geri_toplama_ceza = m.okey_atma_ceza = m.islektas_atma_ceza = false;
    lbl_sira_bende->show();
    lbl_sira_bende->raise();
    m.oyun_suresi = MasaOturma::kTurSuresiTas;
    // The clock runs only in a running game; El_Acma_Suresi(0) re-arms the once-per-turn extension
    // for this turn.
    if (m.oyun_durum == 1) {
        masa_.Oyun_Suresi_Baslat(MasaOturma::kTurSuresiTas);
        El_Acma_Suresi(0);
    }
}

void TasOyunu::Sira_Vurgula(int koltuk)
{
    const TMasaKontrol &m = k();
    // Before the member's seat is known there is no relative layout, so nothing is redrawn.
    if (m.koltuk_no < 1)
        return;
    // A seat outside 1..4 maps to 0, which matches no position, so every name is drawn without
    // highlight.
    const int sira = koltuk >= 1 && koltuk <= 4 ? masa::goreliKonum(koltuk, m.koltuk_no) : 0;
    for (int p = 1; p <= 4; ++p) {
        const QString &id = m.masa_oyuncular[std::size_t(p)];
        // An empty id or "0" marks an empty seat and is skipped.
        if (id.isEmpty() || id == QLatin1String("0"))
            continue;
        const QString nick = masa_.oturum.Genel_Oyuncu_Sabitleri(id.toInt(), QStringLiteral("nick"));
        masa_.Masa_Oyuncu_Adi_Ciz(nick, p, masa_.imgoyuncuad[std::size_t(p)],
                                  p == sira ? QStringLiteral("boya") : QString());
        masa_.imgoyuncuad[std::size_t(p)]->setProperty("sirada", p == sira);
    }
}

// ---- Turns ----

void TasOyunu::oyuncu_sira_islemleri(const QString &str)
{
    // Turn line fields: 0 discarded tile, 1 discarding seat, 2 next seat, 3 pile tile, 4 pile
    // count, 5 optional opening state.
    const Fields f = Veri_Parcala(str, F);
    const int atilan = tasDegeri(f.at(0));
    const int atan = f.number(1), sira = f.number(2);
    const int yerdeki = tasDegeri(f.at(3));
    const QString kalan = f.at(4);
    const QString acma = f.size() > 5 ? f.at(5) : QString();
    // The seat is checked before any state changes, because it is used below as an index through
    // goreliKonum.
    if (atan < 1 || atan > 4)
        throw ProtocolError("turn: seat out of range");
    TMasaKontrol &m = k();
    m.sira_bende = false;
    lbl_sira_bende->hide();
    const int r = masa::goreliKonum(atan, m.koltuk_no);
    IstakaParcasi::Tas_Resmi_Ciz(atilan, masa_.img_yertas[std::size_t(r)]);
    if (r == 1 && istaka_)
        istaka_->G_istaka[42] = 0;
    // A discard by the player at relative position 4 becomes the member's side tile, both in
    // sol_tas and in the rack's side slot.
    if (r == 4) {
        m.sol_tas = atilan;
        if (istaka_)
            istaka_->G_istaka[kYanTasKonumu] = atilan;
    }
    oyuncu_acti[std::size_t(r)]->setText(acmaYazisi(acma));
    Sira_Vurgula(sira);
    m.oyuncu_sira = sira;
    m.yerdeki_tas = yerdeki;
    if (istaka_)
        istaka_->G_istaka[kYerTasiKonumu] = yerdeki;
    if (m.oyun_durum == 1)
        Ses(QStringLiteral("yanatas"));
    Tas_Sayisi_Yaz(kalan);
    // The last discard of a hand names its own seat to play: the hand is over, nobody's turn starts.
    if (sira == atan) {
        Sira_Bitti();
    } else if (sira == m.koltuk_no) {
        Sira_Bende_Basla();
        QApplication::alert(&masa_);
    }
}

QLabel *TasOyunu::Alinan_Yer(int koltuk) const
{
    // The taker takes from the discard of the seat on its left.
    static constexpr int kAlinan[] = {0, 4, 1, 2, 3};
    // Callers check koltuk is 1..4 first, since r indexes kAlinan.
    const int r = masa::goreliKonum(koltuk, k().koltuk_no);
    return masa_.img_yertas[std::size_t(kAlinan[r])];
}

void TasOyunu::Oyun_YanTas_Islemleri(int islem, const QString &str)
{
    TMasaKontrol &m = k();
    // Kinds 1 and 2 come from the server with a seat field; kinds 3 and 4 are local, raised by
    // Kenardan_Alindi and btngeribirakClick, and report the member's action to the server.
    switch (islem) {
    case 1: {
        const Fields f = Veri_Parcala(str, F);
        const int koltuk = f.number(0);
        if (koltuk < 1 || koltuk > 4)
            throw ProtocolError("side tile: seat out of range");
        // Another player took a side tile: the picture they took from is cleared.
        Alinan_Yer(koltuk)->clear();
        Ses(QStringLiteral("tas"));
        break;
    }
    case 2: {
        const Fields f = Veri_Parcala(str, F);
        const int koltuk = f.number(0);
        const int v = tasDegeri(f.at(1));
        if (koltuk < 1 || koltuk > 4)
            throw ProtocolError("side tile: seat out of range");
        // The tile value given in the line is drawn back on the picture the seat takes from.
        IstakaParcasi::Tas_Resmi_Ciz(v, Alinan_Yer(koltuk));
        Ses(QStringLiteral("yanatas"));
        break;
    }
    case 3:
        masa_.btngeribirak->setEnabled(true);
        m.yandan_tas_cekti = true;
        // The copy count is recorded right after taking, so Yan_Tas_Kullanildi can later tell
        // whether a copy left the rack.
        Yan_Tas_Kontrol_Kaydet();
        Gonder(QStringLiteral(":543 ") + QString::number(m.sol_tas));
        break;
    case 4:
        m.yandan_tas_cekti = false;
        masa_.btngeribirak->setEnabled(false);
        Gonder(QStringLiteral(":542 ") + QString::number(m.sol_tas));
        break;
    default:
        break;
    }
}

void TasOyunu::Oyun_Yerden_Tas_Cekildi(const QString &str)
{
    // The pile count is passed through toNumber before display.
    Tas_Sayisi_Yaz(QString::number(wire::toNumber(str)));
    Ses(QStringLiteral("tas"));
}

void TasOyunu::Yan_Tas_Kontrol_Kaydet()
{
    // Counts rack copies of the side tile's value after taking it. Example: taking a 7 while the
    // rack already holds one 7 records 2; laying one 7 on the table drops the count to 1, which
    // Yan_Tas_Kullanildi reads as used.
    if (istaka_)
        k().sol_tas_sayisi = Istakadaki_Sayisi(istaka_->G_istaka, k().sol_tas);
}

bool TasOyunu::Yan_Tas_Kullanildi() const
{
    // Without a rack this check never blocks a discard.
    if (!istaka_)
        return true;
    return !(k().yandan_tas_cekti && Istakadaki_Sayisi(istaka_->G_istaka, k().sol_tas) == k().sol_tas_sayisi);
}

// ---- The pile and the side tile ----

void TasOyunu::imgtascekClick()
{
    masa_.Genel_Yapilacak_Islem();
    TMasaKontrol &m = k();
    // No rack, an empty pile or a draw already made return silently; the next three cases warn
    // instead.
    if (!istaka_ || m.yerdeki_tas == 0 || m.yerden_tas_cekti)
        return;
    if (m.oyun_durum != 1)
        return masa_.Uyari_Goster(QStringLiteral("Oyun Başlamadı"));
    if (!m.sira_bende)
        return masa_.Uyari_Goster(QStringLiteral("Sıra Sizde Değil"));
    if (m.yandan_tas_cekti)
        return masa_.Uyari_Goster(QStringLiteral("Yandan Taş Aldınız"));
    Ses(QStringLiteral("tas"));
    // A second click while the pile tile is already selected only removes the selection.
    if (m.secili_tas == kYerTasiKonumu && istaka_->Shapeistaka->isVisible()) {
        istaka_->Secimi_Kaldir();
        return;
    }
    // The pile tile is put into the rack's pile slot and selected; the rack reports the draw
    // through kenardanAlindi, which Kenardan_Alindi handles.
    istaka_->G_istaka[kYerTasiKonumu] = m.yerdeki_tas;
    istaka_->Sec(kYerTasiKonumu, masa_.imgtascek);
}

void TasOyunu::img_yertas_4Click()
{
    masa_.Genel_Yapilacak_Islem();
    TMasaKontrol &m = k();
    if (!istaka_ || m.sol_tas == 0)
        return;
    if (!m.sira_bende)
        return masa_.Uyari_Goster(QStringLiteral("Sıra Sizde Değil"));
    // Unlike the pile, a side tile already taken returns without a warning.
    if (m.yandan_tas_cekti)
        return;
    if (m.yerden_tas_cekti)
        return masa_.Uyari_Goster(QStringLiteral("Yerden Taş Çektiniz"));
    if (m.oyun_durum != 1)
        return masa_.Uyari_Goster(QStringLiteral("Oyun Başlamadı"));
    Ses(QStringLiteral("tas"));
    if (m.secili_tas == kYanTasKonumu && istaka_->Shapeistaka->isVisible()) {
        istaka_->Secimi_Kaldir();
        return;
    }
    istaka_->G_istaka[kYanTasKonumu] = m.sol_tas;
    istaka_->Sec(kYanTasKonumu, masa_.img_yertas[4]);
}

void TasOyunu::Kenardan_Alindi(int kaynak)
{
    TMasaKontrol &m = k();
    // kaynak is the slot the tile left: the pile sets the draw flag and sends its line, and the
    // side slot clears its picture and goes through kind 3.
    if (kaynak == kYerTasiKonumu) {
        m.yerden_tas_cekti = true;
        Gonder(QStringLiteral(":544 ") + QString::number(m.yerdeki_tas));
    } else if (kaynak == kYanTasKonumu) {
        masa_.img_yertas[4]->clear();
        Oyun_YanTas_Islemleri(3, QString());
    }
}

void TasOyunu::btngeribirakClick()
{
    masa_.Genel_Yapilacak_Islem();
    TMasaKontrol &m = k();
    if (!m.sira_bende)
        return masa_.Uyari_Goster(QStringLiteral("Sıra Sizde Değil"));
    if (m.oyun_durum != 1)
        return masa_.Uyari_Goster(QStringLiteral("Oyun Başlamadı"));
    if (!istaka_ || !m.yandan_tas_cekti)
        return;
    // The first rack slot holding a tile equal to sol_tas is emptied; if none matches, nothing
    // changes and the side-tile flag stays set.
    for (int i = 1; i <= kIstakaSlotu; ++i) {
        if (istaka_->G_istaka[std::size_t(i)] != m.sol_tas)
            continue;
        istaka_->G_istaka[std::size_t(i)] = 0;
        istaka_->Istaka_Tas_Ciz(i, 0);
        IstakaParcasi::Tas_Resmi_Ciz(m.sol_tas, masa_.img_yertas[4]);
        // Keeps the recorded copy count in step with the rack, which now holds one copy fewer.
        --m.sol_tas_sayisi;
        Oyun_YanTas_Islemleri(4, QString());
        istaka_->Secimi_Kaldir();
        istaka_->Puan_Yaz();
        return;
    }
}

// ---- The discard ----

void TasOyunu::img_yertas_1Click()
{
    masa_.Genel_Yapilacak_Islem();
    TMasaKontrol &m = k();
    if (!istaka_ || m.secili_tas < 1 || m.secili_tas > kIstakaSlotu)
        return;
    if (!m.sira_bende)
        return masa_.Uyari_Goster(QStringLiteral("Sıra Sizde Değil"));
    if (m.oyun_durum != 1)
        return masa_.Uyari_Goster(QStringLiteral("Oyun Başlamadı"));
    const int secili = m.secili_tas;
    QString kod = Tas_Atma_Kontrolleri();
    // A refusal normally ends the click. With autoplay on, laid tiles are taken back and the side
    // tile returned, and if the selected slot still holds a tile it is sent with the code as it
    // stands.
    if (kod == QLatin1String("0")) {
        if (!masa_.chkotooyna->isChecked())
            return;
        alanlar_->btngeritoplaClick();
        btngeribirakClick();
        if (istaka_->G_istaka[std::size_t(secili)] == 0)
            return;
    }
    Tas_At(secili, kod);
}

void TasOyunu::Tas_At(int secili, const QString &kod)
{
    TMasaKontrol &m = k();
    const int v = istaka_->G_istaka[std::size_t(secili)];
    // Line format: rack remainder, '*', tile, '-', el_acti, '-', code; for example tile 13,
    // el_acti 0 and code "1" end in "*13-0-1".
    Gonder(QStringLiteral(":422 ") + Istaka_Kalan_Bilgisi(istaka_->G_istaka, secili, {m.okey, m.oyun_turu}, m.el_acti)
           + QLatin1Char('*') + QString::number(v) + QLatin1Char('-') + QString::number(m.el_acti) + QLatin1Char('-')
           + kod);
    // Clearing the pile and side tiles and both draw flags ends the member's part of the turn
    // locally; the server's next turn line brings the new values.
    m.sol_tas = 0;
    m.yerdeki_tas = 0;
    m.yerden_tas_cekti = false;
    m.yandan_tas_cekti = false;
    masa_.btngeribirak->setEnabled(false);
    IstakaParcasi::Tas_Resmi_Ciz(v, masa_.img_yertas[1]);
    istaka_->G_istaka[std::size_t(secili)] = 0;
    istaka_->Istaka_Tas_Ciz(secili, 0);
    istaka_->Secimi_Kaldir();
    istaka_->Puan_Yaz();
    masa_.tmroyunsure->stop();
}

QString TasOyunu::Tas_Atma_Kontrolleri()
{
    TMasaKontrol &m = k();
    const QString ret = QStringLiteral("0");
    // The order matters: turn, then a draw, then (in the 101 family) the side tile being used and
    // the opening.
    if (!istaka_ || m.secili_tas < 1 || m.secili_tas > kIstakaSlotu)
        return ret;
    if (!m.sira_bende) {
        masa_.Uyari_Goster(QStringLiteral("Sıra sizde değil"));
        return ret;
    }
    if (!m.yerden_tas_cekti && !m.yandan_tas_cekti) {
        masa_.Uyari_Goster(QStringLiteral("Yerden taş çekmediniz"));
        masa_.Shape4->show();
        masa_.Shape4->raise();
        return ret;
    }
    if (Yuzbir_Ailesi() && !Yan_Tas_Kullanildi()) {
        masa_.Uyari_Goster(QStringLiteral("Yandan aldığınız taşı kullanmadınız."));
        return ret;
    }
    if (Yuzbir_Ailesi() && !alanlar_->Acilis_Kontrolu())
        return ret;
    // The penalty is computed while geri_toplama_ceza is still set; the flags are cleared only
    // after this call, so clearing first would lose that penalty.
    const AtmaCezasi ceza = Atilan_Tas_Ceza_Kontrol(istaka_->G_istaka[std::size_t(m.secili_tas)], m.okey,
                                                    alanlar_->genel, alanlar_->oyuncu, m.geri_toplama_ceza);
    // Flags and buttons are reset only when the discard passes; a refused discard leaves them as
    // they were.
    m.ceza_aldi = m.geri_toplama_ceza = m.okey_atma_ceza = m.islektas_atma_ceza = false;
    masa_.btngerial->setEnabled(false);
    masa_.btngeritopla->setEnabled(false);
    masa_.btngeribirak->setEnabled(false);
    m.son_istaka_taslari.clear();
    return ceza.kod;
}

bool TasOyunu::Yuzbir_Ailesi() const
{
    return k().oyun_turu == 1 || k().oyun_turu == 4;
}

// ---- The Okey finish and the indicator ----

void TasOyunu::imgokeyClick()
{
    masa_.Genel_Yapilacak_Islem();
    TMasaKontrol &m = k();
    // The 101 family finishes by melds, not on the okey picture, so the click is ignored there.
    if (!istaka_ || Yuzbir_Ailesi())
        return;
    if (m.oyun_durum != 1)
        return masa_.Uyari_Goster(QStringLiteral("Oyun Başlamadı"));
    if (!m.sira_bende)
        return masa_.Uyari_Goster(QStringLiteral("Sıra sizde değil"));
    const int secili = m.secili_tas;
    if (secili < 1 || secili > kIstakaSlotu || istaka_->G_istaka[std::size_t(secili)] == 0)
        return;
    // The indicator is announced before the draw check, so selecting the indicator tile counts
    // even when nothing has been drawn yet.
    Gosterge_Goster();
    if (!m.yerden_tas_cekti && !m.yandan_tas_cekti)
        return masa_.Uyari_Goster(QStringLiteral("Yerden taş çekmediniz"));
    const Bitis bitis = Okey_Bitis_Kontrol(istaka_->G_istaka, secili, {m.okey, m.oyun_turu});
    if (bitis == Bitis::Yok)
        return masa_.Uyari_Goster(QStringLiteral("Elinizi düzgün dizdiğinize emin olun"));
    QString liste;
    // Every rack slot is listed with the finishing slot written as 0, each followed by '-'; for
    // slots holding 5, 0, 9 with slot 3 selected the list is "5-0-0-".
    for (int i = 1; i <= kIstakaSlotu; ++i)
        liste += QString::number(i == secili ? 0 : istaka_->G_istaka[std::size_t(i)]) + QLatin1Char('-');
    Gonder(QStringLiteral(":546 ") + liste + QLatin1Char('*') + QString::number(istaka_->G_istaka[std::size_t(secili)])
           + QLatin1Char('*') + QString::number(int(bitis)));
}

void TasOyunu::Gosterge_Goster()
{
    TMasaKontrol &m = k();
    // Announced at most once: after gosterge_gosterdi is set, later calls return here.
    if (!istaka_ || m.gosterge_gosterdi || !m.gosterge_var)
        return;
    const int secili = m.secili_tas;
    if (secili < 1 || secili > kIstakaSlotu || istaka_->G_istaka[std::size_t(secili)] != m.gosterge_tasi)
        return;
    m.gosterge_gosterdi = true;
    Gonder(QStringLiteral(":545 "));
}

void TasOyunu::Acma_Alanlarini_Ciz()
{
    alanlar_->Yeniden_Ciz();
}

void TasOyunu::Okey_Biten_Eli_Goster(const QString &str)
{
    const Fields f = Veri_Parcala(str, F);
    // Entries are dash-separated; an empty entry, such as after a trailing '-', becomes tile 0.
    const QStringList el = f.at(0).split(QLatin1Char('-'));
    std::vector<int> taslar;
    for (const QString &v : el)
        taslar.push_back(v.isEmpty() ? 0 : tasDegeri(v));
    // The second field "2" switches Biten_Eli_Ciz into its other mode; one sound plays per tile
    // count it returns.
    const int adet = alanlar_->Biten_Eli_Ciz(taslar, f.size() > 1 && f.at(1) == QLatin1String("2"));
    for (int i = 0; i < adet; ++i)
        Ses(QStringLiteral("tas"));
    // The finished hand stays on view until Timer_temizle fires and the constructor's lambda
    // clears the areas.
    masa_.Timer_temizle->start();
    Sira_Bitti();
}

void TasOyunu::Oyun_Bitti()
{
    Sira_Bitti();
}

void TasOyunu::Sira_Bitti()
{
    k().sira_bende = false;
    lbl_sira_bende->hide();
    masa_.tmroyunsure->stop();
}

// ---- The clock ----

void TasOyunu::El_Acma_Suresi(int islem)
{
    TMasaKontrol &m = k();
    // Kind 0 re-arms the extension; any other kind grants it at most once, and only on the
    // member's turn in a running game.
    if (islem == 0) {
        m.el_aciyor_suresi = false;
        return;
    }
    if (m.sira_bende && m.oyun_durum == 1 && !m.el_aciyor_suresi) {
        m.el_aciyor_suresi = true;
        m.oyun_suresi = 160;
    }
}

void TasOyunu::Sure_Doldu()
{
    Sure_Doldu_Oyna();
}

void TasOyunu::Sure_Doldu_Oyna()
{
    TMasaKontrol &m = k();
    if (!istaka_ || !m.sira_bende || m.oyun_durum != 1)
        return;
    const int secili = m.secili_tas;
    // The same checks as a manual discard, so the warnings also show when the clock runs out.
    const QString kod = Tas_Atma_Kontrolleri();
    if (kod != QLatin1String("0")) {
        // The selected tile passed every check: it is the tile played.
        Tas_At(secili, kod);
    } else {
        const int acma = m.seri_cift_acma;
        // An unopened hand takes back laid melds that fall short: below Acma_Puani for a series
        // opening, or below 5 for a pair opening. For instance, if Acma_Puani returned 101, series
        // melds worth 90 would be taken back.
        if (m.el_acti == 0 && ((acma == 1 && Acilan_Per_Puani(1, alanlar_->oyuncu, m.okey) < alanlar_->Acma_Puani())
                               || (acma == 2 && Acilan_Per_Puani(2, alanlar_->oyuncu, m.okey) < 5)))
            alanlar_->btngeritoplaClick();
        // In the 101 family an unused side tile is returned before discarding.
        if (Yuzbir_Ailesi() && m.yandan_tas_cekti)
            btngeribirakClick();
        // Nothing drawn yet: the pile tile is moved to slot 1, or to 21 if that fails, and the
        // draw counts only when a move succeeds.
        if (!m.yerden_tas_cekti && !m.yandan_tas_cekti && m.yerdeki_tas > 0) {
            istaka_->G_istaka[kYerTasiKonumu] = m.yerdeki_tas;
            if (istaka_->Istaka_Tas_Tasi(kYerTasiKonumu, 1) || istaka_->Istaka_Tas_Tasi(kYerTasiKonumu, 21)) {
                m.yerden_tas_cekti = true;
                Gonder(QStringLiteral(":544 ") + QString::number(m.yerdeki_tas));
            }
        }
        // Chooses the first slot holding a tile other than the okey, and falls back to the last
        // non-empty slot. Example: slot 1 empty, slot 2 the okey and slot 3 a 7 picks slot 3.
        int sec = 0;
        for (int i = 1; i <= kIstakaSlotu && sec == 0; ++i) {
            const int v = istaka_->G_istaka[std::size_t(i)];
            if (v > 0 && v != m.okey)
                sec = i;
        }
        for (int i = kIstakaSlotu; i >= 1 && sec == 0; --i)
            if (istaka_->G_istaka[std::size_t(i)] > 0)
                sec = i;
        if (sec > 0) {
            istaka_->Sec(sec);
            // Goes through the normal click path, so the discard checks and the autoplay branch
            // apply again.
            img_yertas_1Click();
        }
    }
    // The clock stops in both branches; the chat notice appears only when autoplay is off, since
    // then the member did not ask for it.
    masa_.tmroyunsure->stop();
    if (!masa_.chkotooyna->isChecked()) {
        masa_.chatbrowser->append(QStringLiteral(
            "<strong><font color=blue style=\"font-size: 75%; font-family: Tahoma;\">Sistem: Süre dolduğu için "
            "bilgisayar yerinize oynadı.</font></strong><br>"));
        masa_.chatbrowser->scrollToEnd();
    }
}

// ---- A game continued ----

void TasOyunu::Yarim_Oyun_Devam(const QString &rest)
{
    const Fields f = Veri_Parcala(rest, F);
    // Field 1 is the seat to play; the other fields are not read here.
    const int sira = f.number(1);
    TMasaKontrol &m = k();
    Ses(QStringLiteral("basla"));
    masa_.tmrtitresim->stop();
    masa_.btntitresim->hide();
    Sira_Vurgula(sira);
    m.oyuncu_sira = sira;
    // Lays out a hand that the deal stored while the game was not yet running.
    Eli_Diz();
    if (Yuzbir_Ailesi())
        alanlar_->Genel_Alan_Sadece_Ciz();
    if (sira == m.koltuk_no)
        Sira_Bende_Basla();
}

// ---- Handed to the meld areas and the score sheet ----

void TasOyunu::Yuzbir_Yere_Acilan_Taslar(const QString &str, int islem)
{
    alanlar_->Yere_Acilan_Taslar(str, islem);
}

void TasOyunu::Yuzbir_Yere_Acilan_Taslar_Sadece_Ciz(const QString &str, int islem)
{
    alanlar_->Yere_Acilan_Taslar_Sadece_Ciz(str, islem);
}

void TasOyunu::Yuzbir_Genel_Alan_Taslar_Sadece_Ciz(const QString &, int)
{
    // The line and kind are ignored; the whole general area is redrawn.
    alanlar_->Genel_Alan_Sadece_Ciz();
}

void TasOyunu::Yuzbir_El_Acma_Yazilari(const QString &str)
{
    const Fields f = Veri_Parcala(str, F);
    // Field 1 holds one state per seat in seat order, dash-separated; with fewer than four entries
    // only those seats are updated.
    const QStringList durumlar = f.at(1).split(QLatin1Char('-'));
    for (int s = 1; s <= 4 && s <= durumlar.size(); ++s) {
        // Without a known seat there is no relative position to write to, so nothing is changed.
        if (k().koltuk_no < 1)
            return;
        const int r = masa::goreliKonum(s, k().koltuk_no);
        oyuncu_acti[std::size_t(r)]->setText(acmaYazisi(durumlar.at(s - 1)));
    }
}

void TasOyunu::yazboz_bilgileri(const QString &str)
{
    yazboz_->yazboz_bilgileri(str);
}
