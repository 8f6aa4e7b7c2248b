/*
 * Runs the two meld areas of a 101 table. An event filter on the series and pair images follows
 * the mouse, finds the cell under it and shows an outline there; a press lays the selected rack
 * tile into that cell. The placement goes into the member's working rows (`oyuncu`), is sent to
 * the server, and leaves an undo record in the table control state. Rows the server confirms go
 * into `genel`. `seriHucre_` and `ciftHucre_` hold what each cell shows, and `Yeniden_Ciz` paints
 * them onto the area pixmaps. A hover must set `g_alan_x`/`g_alan_y` before a press reads them,
 * and `Anlik_Goruntu_Al` keeps the rack as it was before the first tile is laid, so "Geri Topla"
 * can restore it.
 */
#include "tiles/YuzbirAlanlari.h"

#include "platform/artwork/Artwork.h"
#include "protocol/Wire.h"
#include "rules/AtmaKurallari.h"
#include "table/Tfrmoyunmasasi.h"
#include "tiles/IstakaParcasi.h"
#include "tiles/TasOyunu.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Pixel width and height of one small tile cell. Both the hit tests and the drawing step through
// the areas by these sizes.
constexpr int kHucreG = 21;
constexpr int kHucreY = 28;
// X offset added for series rows 14..26, which are drawn in the right half of the series image.
constexpr int kSagYari = 275;          // the right half of the series area (rows 14..26)
// Upper bound on how many times the tile sound plays for one received row.
constexpr int kEnFazlaSes = 13;
// Left x of each of the four pair blocks. Each block holds 10 pair rows of two cells.
const int kCiftBloklari[] = {0, 43, 86, 129};

// Top-left corner of a series cell. For satir 15, sutun 2: kaydir 275, r 2, x = 21*2-21+275 = 296,
// y = 28*2-26 = 30. Row 1 therefore starts at y 2.
QRect seriHucresi(int satir, int sutun)   // satir 1..26, sutun 1..13
{
    const int kaydir = satir > 13 ? kSagYari : 0;
    const int r = satir > 13 ? satir - 13 : satir;
    return {kHucreG * sutun - kHucreG + kaydir, kHucreY * r - 26, kHucreG, kHucreY};
}

// Top-left corner of a pair cell. For satir 23, indeks 2: block d 2, row k 3, x = 86+42-21 = 107,
// y = 84-26 = 58. Rows 10, 20, 30 and 40 stay in their own block because d uses satir-1.
QRect ciftHucresi(int satir, int indeks)   // satir 1..40, indeks 1..2
{
    const int d = (satir - 1) / 10;
    const int k = satir - 10 * d;
    return {kCiftBloklari[d] + kHucreG * indeks - kHucreG, kHucreY * k - 26, kHucreG, kHucreY};
}

// Builds each tile image the first time its value is asked for, then reuses it. The cache is
// static and shared by every instance. v must lie in 0..kTasKareSayisi, because it indexes the
// array directly.
const QImage &kucukKare(int v)
{
    static std::array<QImage, Artwork::kTasKareSayisi + 1> kareler;
    QImage &k = kareler[std::size_t(v)];
    if (k.isNull())
        k = Artwork::tasKaresi(v, false);
    return k;
}

// A hidden outline label on the table window. It ignores the mouse, so a press over it still
// reaches the area image under it, and through that reaches `eventFilter`.
QLabel *golge(QWidget *masa, const char *ad)
{
    auto *s = new QLabel(masa);
    s->setObjectName(QLatin1String(ad));
    s->resize(kHucreG, kHucreY);
    s->setStyleSheet(QStringLiteral("QLabel { border: 1px solid white; background: transparent; }"));
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    s->hide();
    return s;
}

// Row number and row text of a :420/:421/:430/:431 payload.
std::pair<int, QStringList> satirVeMetin(const QString &str, int enBuyuk)
{
    // Splits on '*'. Field 0 is the row number and field 1 the row text; later fields stay in the
    // list for callers. A row outside 1..enBuyuk, or a payload with no second field, throws
    // `ProtocolError` rather than indexing the row arrays.
    const QStringList p = str.split(QLatin1Char('*'));
    const int r = wire::toNumber(p.value(0));
    if (r < 1 || r > enBuyuk || p.size() < 2)
        throw ProtocolError("meld row out of range");
    return {r, p};
}

} // namespace

// Parented to the table window, so it is destroyed with it. Mouse tracking on both images makes
// MouseMove arrive with no button held, which the hover outline needs. Both undo buttons start
// disabled until a tile is placed.
YuzbirAlanlari::YuzbirAlanlari(TasOyunu &oyun) : QObject(&oyun.masa()), oyun_(oyun)
{
    Tfrmoyunmasasi &m = oyun.masa();
    Shape1 = golge(&m, "Shape1");
    Shape2 = golge(&m, "Shape2");
    for (QLabel *alan : {m.img_serialan, m.img_ciftalan}) {
        alan->setMouseTracking(true);
        alan->installEventFilter(this);
    }
    connect(m.btngerial, &QPushButton::clicked, this, &YuzbirAlanlari::btngerialClick);
    connect(m.btngeritopla, &QPushButton::clicked, this, &YuzbirAlanlari::btngeritoplaClick);
    connect(m.btnotoseriac, &QPushButton::clicked, this, &YuzbirAlanlari::btnotoseriacClick);
    connect(m.btnotociftac, &QPushButton::clicked, this, &YuzbirAlanlari::btnotociftacClick);
    m.btngerial->setToolTip(QStringLiteral("Yere açtığınız son taşı geri alır"));
    m.btngeritopla->setToolTip(QStringLiteral(
        "Yere açtığınız bütün taşları geri toplar. Cezalı oyunlarda bu işlem 101 ceza yemenize sebep olur"));
    m.btnotoseriac->setToolTip(
        QStringLiteral("Serilerinizi aralarında bir boşluk bırakarak dizerseniz bu düğme sizin yerinize el açar"));
    m.btnotociftac->setToolTip(
        QStringLiteral("Çiftlerinizi yan yana dizerseniz bu düğme çiftleri sizin yerinize açar"));
    m.btngerial->setEnabled(false);
    m.btngeritopla->setEnabled(false);
}

bool YuzbirAlanlari::Yuzbir() const
{
    return oyun_.Yuzbir_Ailesi();
}

// The opening threshold depends only on the game kind stored in the table control state.
int YuzbirAlanlari::Acma_Puani() const
{
    return ::Acma_Puani(oyun_.k().oyun_turu);
}

// Every object other than the series image is treated as the pair area, so only the two images
// this object filters should reach it.
bool YuzbirAlanlari::eventFilter(QObject *nesne, QEvent *olay)
{
    Tfrmoyunmasasi &m = oyun_.masa();
    const bool seri = nesne == m.img_serialan;
    QLabel *sekil = seri ? Shape1 : Shape2;
    switch (olay->type()) {
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent *>(olay)->position().toPoint();
        // Outside a 101-family game, when the member is not seated, or when no cell is under the
        // pointer, the outline hides. The find functions show it themselves on a hit. The move is
        // not consumed, so the image still gets it.
        if (!Yuzbir() || !m.MasaKontrol.oyuncu_masasi || !(seri ? Seri_Hucre_Bul(p.x(), p.y()) : Cift_Hucre_Bul(p.x(), p.y())))
            sekil->hide();
        return false;
    }
    case QEvent::Leave:
        sekil->hide();
        return false;
    // A press counts only while the outline is visible. That means the last move found a cell, so
    // `g_alan_x`/`g_alan_y` are current. The press is consumed so the image does not act on it.
    case QEvent::MouseButtonPress:
        if (!sekil->isVisible())
            return false;
        m.Genel_Yapilacak_Islem();
        if (seri)
            Seri_Alana_Tas_Koy(g_alan_x, g_alan_y);
        else
            Cift_Alana_Tas_Koy(g_alan_x, g_alan_y);
        return true;
    default:
        return false;
    }
}

// Rows are 0-based from y/28. x 0..273 is the left half (rows 0..12) and 274..546 is the right
// half (rows 13..25). For x 300, y 60: right half, sutun (300-274)/21 = 1, satir 2, g_alan_y 15.
// `Seri_Alana_Tas_Koy` turns that into row 16.
bool YuzbirAlanlari::Seri_Hucre_Bul(int x, int y)
{
    const int satir = y / kHucreY;
    int sutun = 0, sol = 0, r = 0;
    if (x >= 0 && x <= 273) {
        sutun = x / kHucreG;
        sol = kHucreG * sutun;
        r = satir;
    } else if (x >= 274 && x <= 546) {
        sutun = (x - 274) / kHucreG;
        sol = kHucreG * sutun + 274;
        r = satir + 13;
    } else {
        return false;
    }
    // Integer division truncates toward zero, so a y of -5 would give row 0. That is why y < 0 is
    // rejected separately. x 273 gives column 13 and is rejected here too.
    if (y < 0 || satir > 12 || sutun > 12)
        return false;
    QLabel *alan = oyun_.masa().img_serialan;
    Shape1->move(alan->pos() + QPoint(sol, kHucreY * satir + 2));
    Shape1->show();
    Shape1->raise();
    g_alan_x = sutun;
    g_alan_y = r;
    return true;
}

// Four 10-row blocks side by side. The block adds 0, 10, 20 or 30 to the row, and indeks 0 or 1 is
// the cell inside the pair. For x 100, y 30: third block, taban 85, indeks 0, row 21, which
// becomes pair row 22 after the caller's +1.
bool YuzbirAlanlari::Cift_Hucre_Bul(int x, int y)
{
    const int satir = y / kHucreY;
    int taban = 0, r = 0;
    if (x >= 0 && x <= 42) {
        taban = 0, r = satir;
    } else if (x >= 43 && x <= 85) {
        taban = 42, r = satir + 10;
    } else if (x >= 86 && x <= 127) {
        taban = 85, r = satir + 20;
    } else if (x >= 128 && x <= 169) {
        taban = 128, r = satir + 30;
    } else {
        return false;
    }
    const int indeks = (x - taban) / kHucreG;
    if (y < 0 || satir > 9 || indeks > 1)
        return false;
    QLabel *alan = oyun_.masa().img_ciftalan;
    Shape2->move(alan->pos() + QPoint(kHucreG * indeks + taban, kHucreY * satir + 2));
    Shape2->show();
    Shape2->raise();
    g_alan_x = indeks;
    g_alan_y = r;
    return true;
}

// ---- Drawing ----

void YuzbirAlanlari::Yeniden_Ciz()
{
    // Each area is repainted from the cell arrays onto whatever pixmap the label holds after
    // `Acma_Alanlari_Temizle`. Cells holding 0 are skipped.
    Tfrmoyunmasasi &m = oyun_.masa();
    m.Acma_Alanlari_Temizle();
    const auto ciz = [&](QLabel *alan, bool seri) {
        QImage resim = alan->pixmap().toImage();
        QPainter p(&resim);
        if (seri) {
            for (int r = 1; r <= kSeriSatirSayisi; ++r)
                for (int c = 1; c <= 13; ++c)
                    if (const int v = seriHucre_[std::size_t(r)][std::size_t(c - 1)])
                        p.drawImage(seriHucresi(r, c).topLeft(), kucukKare(v));
        } else {
            for (int r = 1; r <= kCiftSatirSayisi; ++r)
                for (int t = 1; t <= 2; ++t)
                    if (const int v = ciftHucre_[std::size_t(r)][std::size_t(t - 1)])
                        p.drawImage(ciftHucresi(r, t).topLeft(), kucukKare(v));
        }
        // Tiles of a finished hand go on the area of their kind. A pair-area tile has cift true,
        // and it is drawn while seri is false.
        for (const BitenTas &b : bitenEl_)
            if (b.cift != seri)
                p.drawImage(b.yer, kucukKare(b.v));
        // The painter must end before the image is converted, or the pixmap could miss the last
        // strokes.
        p.end();
        alan->setPixmap(QPixmap::fromImage(resim));
    };
    ciz(m.img_serialan, true);
    ciz(m.img_ciftalan, false);
    // The accessible text lists each row that has a tile as "row:v-v-…". All 13 values are
    // included, zeros too, and rows are separated by spaces.
    QStringList seriler;
    for (int r = 1; r <= kSeriSatirSayisi; ++r) {
        const auto &h = seriHucre_[std::size_t(r)];
        if (std::any_of(h.begin(), h.end(), [](int v) { return v != 0; })) {
            QStringList s;
            for (const int v : h)
                s << QString::number(v);
            seriler << QString::number(r) + QLatin1Char(':') + s.join(QLatin1Char('-'));
        }
    }
    m.img_serialan->setAccessibleDescription(seriler.join(QLatin1Char(' ')));
}

// Fills only the display cells; `genel` and `oyuncu` stay as they are. The okey value is drawn as
// `tas::kBosYuz`. The v != 0 test keeps empty cells empty when okey is 0. Callers must call
// `Yeniden_Ciz` to show the change.
void YuzbirAlanlari::Seri_Satir_Ciz(int satir, const SeriSatiri &s)
{
    const int okey = oyun_.k().okey;
    for (int c = 0; c < 13; ++c) {
        const int v = s.hucre[std::size_t(c)];
        seriHucre_[std::size_t(satir)][std::size_t(c)] = v == okey && v != 0 ? tas::kBosYuz : v;
    }
}

void YuzbirAlanlari::Cift_Satir_Ciz(int satir, const CiftSatiri &c)
{
    // Callers pass rows up to kCiftSatirSayisi+1. That last row is kept in the row data but never
    // drawn.
    if (satir > kCiftSatirSayisi)
        return;
    const int okey = oyun_.k().okey;
    const auto yuz = [okey](int v) { return v == okey && v != 0 ? tas::kBosYuz : v; };
    ciftHucre_[std::size_t(satir)] = {yuz(c.sol), yuz(c.sag)};
}

// Clears the confirmed rows, the working rows, the display cells and the finished hand, then
// repaints the empty areas.
void YuzbirAlanlari::Sifirla()
{
    genel = {};
    oyuncu = {};
    seriHucre_ = {};
    ciftHucre_ = {};
    bitenEl_.clear();
    Shape1->hide();
    Shape2->hide();
    Yeniden_Ciz();
}

void YuzbirAlanlari::Temizle()
{
    bitenEl_.clear();
    Yeniden_Ciz();
}

// Pair mode skips zeros and places two tiles per line: the fifth tile (adet 4) lands at (0, 114).
// Series mode starts at x 100 and turns each run of zeros into one gap. For [1,2,0,0,3] the x
// positions are 100, 121 and 163. The count returned covers only non-zero tiles.
int YuzbirAlanlari::Biten_Eli_Ciz(const std::vector<int> &el, bool ciftler)
{
    bitenEl_.clear();
    int adet = 0;
    if (ciftler) {
        for (const int v : el) {
            if (v == 0)
                continue;
            bitenEl_.push_back({true, QPoint(kHucreG * (adet % 2), 2 + kHucreY * (adet / 2)), v});
            ++adet;
        }
    } else {
        int x = 100;
        bool bosluk = false;
        for (const int v : el) {
            if (v == 0) {
                if (!bosluk)
                    x += kHucreG;
                bosluk = true;
                continue;
            }
            bosluk = false;
            bitenEl_.push_back({false, QPoint(x, 2), v});
            x += kHucreG;
            ++adet;
        }
    }
    Yeniden_Ciz();
    return adet;
}

// ---- Received rows ----

void YuzbirAlanlari::Yere_Acilan_Taslar(const QString &str, int islem)
{
    // A confirmed row replaces `genel` and the display cells. The member's working row takes the
    // new text only if it already held tiles and differs from it; an empty working row stays
    // empty.
    if (islem == 1) {
        const auto [r, p] = satirVeMetin(str, kSeriSatirSayisi);
        const SeriSatiri yeni = SeriSatiri::oku(p.at(1));
        genel.seri[std::size_t(r)] = yeni;
        Seri_Satir_Ciz(r, yeni);
        SeriSatiri &benim = oyuncu.seri[std::size_t(r)];
        if (!(benim == yeni) && !benim.bos())
            benim = yeni;
    } else {
        // The pair bound is kCiftSatirSayisi+1, one past the drawn rows.
        const auto [r, p] = satirVeMetin(str, kCiftSatirSayisi + 1);
        const CiftSatiri yeni = CiftSatiri::oku(p.at(1));
        genel.cift[std::size_t(r)] = yeni;
        Cift_Satir_Ciz(r, yeni);
        CiftSatiri &benim = oyuncu.cift[std::size_t(r)];
        if (!(benim == yeni) && !benim.bos())
            benim = yeni;
    }
    Yeniden_Ciz();
}

void YuzbirAlanlari::Yere_Acilan_Taslar_Sadece_Ciz(const QString &str, int islem)
{
    // Only the display changes; `genel` and `oyuncu` are untouched.
    const auto [r, p] = satirVeMetin(str, islem == 1 ? kSeriSatirSayisi : kCiftSatirSayisi + 1);
    if (islem == 1)
        Seri_Satir_Ciz(r, SeriSatiri::oku(p.at(1)));
    else
        Cift_Satir_Ciz(r, CiftSatiri::oku(p.at(1)));
    Yeniden_Ciz();
    // The optional third field sets how often the tile sound plays, clamped to 0..13. A non-number
    // reads as 0.
    const int ses = p.size() > 2 ? std::clamp(p.at(2).toInt(), 0, kEnFazlaSes) : 0;
    for (int i = 0; i < ses; ++i)
        oyun_.Ses(QStringLiteral("tas"));
}

// Returns the display to the confirmed rows and drops every working row, counting their tiles
// first.
void YuzbirAlanlari::Genel_Alan_Sadece_Ciz()
{
    TMasaKontrol &k = oyun_.k();
    int benimTaslarim = 0;
    for (int r = 1; r <= kSeriSatirSayisi; ++r) {
        benimTaslarim += oyuncu.seri[std::size_t(r)].tasSayisi();
        Seri_Satir_Ciz(r, genel.seri[std::size_t(r)]);
        oyuncu.seri[std::size_t(r)] = {};
    }
    for (int r = 1; r <= kCiftSatirSayisi + 1; ++r) {
        const CiftSatiri &c = oyuncu.cift[std::size_t(r)];
        benimTaslarim += (c.sol != 0) + (c.sag != 0);
        Cift_Satir_Ciz(r, genel.cift[std::size_t(r)]);
        oyuncu.cift[std::size_t(r)] = {};
    }
    Yeniden_Ciz();
    // The take-back flag is set on every call. The penalty flag is set only when more than one
    // working tile was dropped.
    k.geri_toplama_ceza = true;
    if (benimTaslarim > 1)
        k.ceza_aldi = true;
}

// ---- Laying ----

bool YuzbirAlanlari::Koyma_Sirasi_Var(const QString &cekmediniz)
{
    const TMasaKontrol &k = oyun_.k();
    Tfrmoyunmasasi &m = oyun_.masa();
    if (!k.sira_bende) {
        m.Uyari_Goster(QStringLiteral("Sıra sizde değil"));
        return false;
    }
    if (k.oyun_durum != 1) {
        m.Uyari_Goster(QStringLiteral("Oyun başlamadı"));
        return false;
    }
    if (!cekmediniz.isEmpty() && !k.yerden_tas_cekti && !k.yandan_tas_cekti) {
        m.Uyari_Goster(cekmediniz);
        return false;
    }
    return true;
}

// Keeps only the first snapshot taken since `btngeritoplaClick` last cleared it, so it holds the
// rack before anything was laid.
void YuzbirAlanlari::Anlik_Goruntu_Al()
{
    TMasaKontrol &k = oyun_.k();
    if (k.son_istaka_taslari.isEmpty())
        k.son_istaka_taslari = oyun_.Istaka()->Yuzbir_Istaka_Taslari_Son_Hali();
}

// Empties the slot in the rack data and redraws that slot blank.
void YuzbirAlanlari::Rack_Tasi_Bosalt(int slot)
{
    IstakaParcasi *istaka = oyun_.Istaka();
    istaka->G_istaka[std::size_t(slot)] = 0;
    istaka->Istaka_Tas_Ciz(slot, 0);
}

// The opening points of the working rows of kind tur are shown only while the hand is not yet
// opened.
void YuzbirAlanlari::Puan_Goster(int tur)
{
    const TMasaKontrol &k = oyun_.k();
    if (k.el_acti == 0)
        oyun_.masa().lblistakaelsayi->setText(QString::number(Acilan_Per_Puani(tur, oyuncu, k.okey)));
}

void YuzbirAlanlari::Seri_Alana_Tas_Koy(int sutun, int y)
{
    IstakaParcasi *istaka = oyun_.Istaka();
    TMasaKontrol &k = oyun_.k();
    Tfrmoyunmasasi &m = oyun_.masa();
    if (!istaka || !Yuzbir())
        return;
    istaka->Shapeistaka->hide();
    // A press needs a selected slot in 1..kIstakaSlotu that still holds a tile; otherwise nothing
    // happens.
    const int secili = k.secili_tas;
    if (secili < 1 || secili > kIstakaSlotu || istaka->G_istaka[std::size_t(secili)] == 0)
        return;
    if (!Koyma_Sirasi_Var(QStringLiteral("Yerden taş çekin")))
        return;
    // The hover row is 0-based and the rows are 1-based.
    const int r = y + 1;
    if (r < 1 || r > kSeriSatirSayisi || sutun < 0 || sutun > 12)
        return;
    const SeriSatiri &C = genel.seri[std::size_t(r)];
    const QString islek = QStringLiteral("El açmadan işlek yapamazsınız.");
    // Once the member has laid pairs (`seri_cift_acma` 2), they cannot start a series on an empty
    // confirmed row.
    if (k.seri_cift_acma == 2 && C.bos())
        return m.Uyari_Goster(QStringLiteral("Çift açtığınız için seri açamazsınız"));
    // Adding to a confirmed series row before opening is refused while the working rows fall short
    // of the opening. Pair openers need a pair count of 5; series openers need `Acma_Puani`.
    if (k.el_acti == 0 && Acilan_Per_Sayimi(2, oyuncu, k.okey) < 5 && k.seri_cift_acma == 2 && !C.bos())
        return m.Uyari_Goster(islek);
    if (k.el_acti == 0 && Acilan_Per_Sayimi(1, oyuncu, k.okey) < Acma_Puani() && k.seri_cift_acma == 1 && !C.bos())
        return m.Uyari_Goster(islek);
    // The snapshot is taken before the tile leaves the rack, so "Geri Topla" can restore the rack
    // as it was.
    Anlik_Goruntu_Al();
    const int v = istaka->G_istaka[std::size_t(secili)];
    // The last argument tells the rules whether the rack holds fewer tiles than it has slots. A
    // refused placement changes nothing.
    const SeriYerlesim y2 = Seri_Alan_Yeni_Hali(sutun, oyuncu.seri[std::size_t(r)], C, k.okey, v,
                                                istaka->Istaka_Tas_Sayisi() < kIstakaSlotu);
    if (!y2.kabul)
        return;
    Yerlesimi_Isle(y2, oyuncu.seri[std::size_t(r)], r, secili, 1);
}

// An accepted placement of the rack's tile at row r of the member's series (tur 1) or pair (tur 2)
// area: the undo record, the okey taken back when the rule asks for it, the row sent, the tile off
// the rack.
template <class Satir>
void YuzbirAlanlari::Yerlesimi_Isle(const Yerlesim<Satir> &y2, Satir &satir, int r, int secili, int tur)
{
    TMasaKontrol &k = oyun_.k();
    Tfrmoyunmasasi &m = oyun_.masa();
    // The undo record keeps the row text before the placement, the area kind and the row, for one
    // step of "Geri Al".
    k.son_islenen_tas_oncesi = y2.oncesi.metin();
    k.son_islenen_tas_yeri = tur == 1 ? QStringLiteral("seri") : QStringLiteral("cift");
    k.son_islenen_tas_y = r;
    m.btngerial->setEnabled(true);
    m.btngeritopla->setEnabled(true);
    // When the rule asks for the okey back, a failed take stops here. The working row is left
    // unchanged and nothing is sent.
    if (y2.okeyGeriAlinir && !Yuzbir_Yerdeki_Okeyi_Al())
        return;
    oyun_.El_Acma_Suresi(1);
    satir = y2.yeni;
    // Sends the code for the area kind, then row, '*', the new row text, and a trailing "*1".
    oyun_.Gonder((tur == 1 ? QStringLiteral(":430 ") : QStringLiteral(":431 ")) + QString::number(r)
                 + QLatin1Char('*') + y2.yeni.metin() + QStringLiteral("*1"));
    Rack_Tasi_Bosalt(secili);
    oyun_.Istaka()->Secimi_Kaldir();
    // The first tile laid fixes whether the member opens with series (1) or pairs (2).
    if (k.seri_cift_acma == 0)
        k.seri_cift_acma = tur;
    Puan_Goster(tur);
}

void YuzbirAlanlari::Cift_Alana_Tas_Koy(int indeks, int y)
{
    IstakaParcasi *istaka = oyun_.Istaka();
    TMasaKontrol &k = oyun_.k();
    Tfrmoyunmasasi &m = oyun_.masa();
    if (!istaka || !Yuzbir())
        return;
    istaka->Shapeistaka->hide();
    const int secili = k.secili_tas;
    if (secili < 1 || secili > kIstakaSlotu || istaka->G_istaka[std::size_t(secili)] == 0)
        return;
    if (!Koyma_Sirasi_Var(QStringLiteral("Yerden taş çekin")))
        return;
    const int r = y + 1;
    if (r < 1 || r > kCiftSatirSayisi || indeks < 0 || indeks > 1)
        return;
    const CiftSatiri &C = genel.cift[std::size_t(r)];
    // P is the series points and Q the pair points of the working rows.
    const int P = Acilan_Per_Puani(1, oyuncu, k.okey);
    const int Q = Acilan_Per_Puani(2, oyuncu, k.okey);
    // Before opening, adding to a confirmed pair row needs both the series threshold and more than
    // 4 in pair points.
    if (k.el_acti == 0 && !C.bos() && (P < Acma_Puani() || Q <= 4))
        return m.Uyari_Goster(QStringLiteral("El açmadan işlek yapamazsınız."));
    // A series opener who has reached or passed the threshold, or has opened, cannot add to pair
    // rows unless someone on the table opened pairs.
    if (k.seri_cift_acma == 1 && !(P <= Acma_Puani() && k.el_acti != 1) && !Cift_Acan_Var_Mi(genel))
        return m.Uyari_Goster(QStringLiteral("Çift açan olmadığı için işlek yapamazsınız"));
    Anlik_Goruntu_Al();
    const int v = istaka->G_istaka[std::size_t(secili)];
    const CiftYerlesim y2 = Cift_Alan_Yeni_Hali(indeks, oyuncu.cift[std::size_t(r)], C, k.okey, v,
                                                istaka->Istaka_Tas_Sayisi() < kIstakaSlotu);
    if (!y2.kabul)
        return;
    Yerlesimi_Isle(y2, oyuncu.cift[std::size_t(r)], r, secili, 2);
}

bool YuzbirAlanlari::Yuzbir_Yerdeki_Okeyi_Al()
{
    IstakaParcasi *istaka = oyun_.Istaka();
    TMasaKontrol &k = oyun_.k();
    // A zero result from `Istaka_Bos_Yere_Koy` counts as failure. Then nothing is sent and the
    // caller aborts the placement.
    if (!istaka || istaka->Istaka_Bos_Yere_Koy(k.okey) == 0)
        return false;
    oyun_.Ses(QStringLiteral("yanatas"));
    oyun_.masa().Uyari_Goster(QStringLiteral("Yerden okey aldiniz"));
    oyun_.Gonder(QStringLiteral(":129 ") + k.masano);
    return true;
}

// Removes only the first rack slot holding the okey value.
void YuzbirAlanlari::Yuzbir_Okeyi_Geri_Birak()
{
    IstakaParcasi *istaka = oyun_.Istaka();
    for (int i = 1; istaka && i <= kIstakaSlotu; ++i)
        if (istaka->G_istaka[std::size_t(i)] == oyun_.k().okey) {
            Rack_Tasi_Bosalt(i);
            return;
        }
}

// ---- Undo and take-back ----

void YuzbirAlanlari::btngerialClick()
{
    oyun_.masa().Genel_Yapilacak_Islem();
    TMasaKontrol &k = oyun_.k();
    IstakaParcasi *istaka = oyun_.Istaka();
    // Works only with an undo record, which each placement writes and this click clears. Only the
    // last placement can be taken back.
    if (!istaka || !Yuzbir() || k.son_islenen_tas_oncesi.isEmpty())
        return;
    if (!Koyma_Sirasi_Var(QString()))
        return;
    const int r = k.son_islenen_tas_y;
    // B is a cell before the placement and W is the same cell now. B 0 with W 17 puts 17 back on
    // the rack. B as the okey with W 17 also removes the okey taken into the rack.
    const auto geriKoy = [&](int B, int W) {
        if (B == k.okey && W != B)
            Yuzbir_Okeyi_Geri_Birak();
        if (B != W && W != 0)
            istaka->Istaka_Bos_Yere_Koy(W);
    };
    bool kaldi = false;
    if (k.son_islenen_tas_yeri == QLatin1String("seri") && r >= 1 && r <= kSeriSatirSayisi) {
        const SeriSatiri B = SeriSatiri::oku(k.son_islenen_tas_oncesi);
        const SeriSatiri W = oyuncu.seri[std::size_t(r)];
        for (int p = 0; p < 13; ++p)
            geriKoy(B.hucre[std::size_t(p)], W.hucre[std::size_t(p)]);
        oyuncu.seri[std::size_t(r)] = B;
        // A series row is sent as the version `secilenSurum` picks from the restored row and the
        // confirmed row. A pair row is sent as restored. Neither gets the "*1" suffix.
        oyun_.Gonder(QStringLiteral(":430 ") + QString::number(r) + QLatin1Char('*')
                     + secilenSurum(B, genel.seri[std::size_t(r)]).metin());
        // kaldi is true when any working row still holds tiles. When none does and the hand is not
        // opened, the series/pair choice is released.
        for (int i = 1; i <= kSeriSatirSayisi; ++i)
            kaldi = kaldi || !oyuncu.seri[std::size_t(i)].bos();
    } else if (k.son_islenen_tas_yeri == QLatin1String("cift") && r >= 1 && r <= kCiftSatirSayisi + 1) {
        const CiftSatiri B = CiftSatiri::oku(k.son_islenen_tas_oncesi);
        const CiftSatiri W = oyuncu.cift[std::size_t(r)];
        geriKoy(B.sol, W.sol);
        geriKoy(B.sag, W.sag);
        oyuncu.cift[std::size_t(r)] = B;
        oyun_.Gonder(QStringLiteral(":431 ") + QString::number(r) + QLatin1Char('*') + B.metin());
        for (int i = 0; i <= kCiftSatirSayisi; ++i)
            kaldi = kaldi || !oyuncu.cift[std::size_t(i)].bos();
    } else {
        return;
    }
    if (!kaldi && k.el_acti == 0)
        k.seri_cift_acma = 0;
    k.son_islenen_tas_oncesi.clear();
    oyun_.masa().btngerial->setEnabled(false);
    istaka->Puan_Yaz();
    Yeniden_Ciz();
    oyun_.Ses(QStringLiteral("yanatas"));
}

void YuzbirAlanlari::btngeritoplaClick()
{
    oyun_.masa().Genel_Yapilacak_Islem();
    TMasaKontrol &k = oyun_.k();
    IstakaParcasi *istaka = oyun_.Istaka();
    if (!istaka || !Yuzbir())
        return;
    if (!Koyma_Sirasi_Var(QString()))
        return;
    // Without a snapshot nothing was laid this turn: the rack stays as it is.
    if (!k.son_istaka_taslari.isEmpty()) {
        // The snapshot is '-' separated. Slot i takes field i-1, and a missing field gives 0.
        const QStringList s = k.son_istaka_taslari.split(QLatin1Char('-'));
        for (int i = 1; i <= kIstakaSlotu; ++i)
            istaka->G_istaka[std::size_t(i)] = s.value(i - 1).toInt();
        istaka->Istaka_Yenile();
        istaka->Secimi_Kaldir();
        istaka->Puan_Yaz();
    }
    // Drops every working row and may set the penalty flags before the take-back line is sent.
    Genel_Alan_Sadece_Ciz();
    oyun_.Gonder(QStringLiteral(":432 -"));
    k.son_islenen_tas_oncesi.clear();
    if (k.el_acti == 0)
        k.seri_cift_acma = 0;
    oyun_.masa().btngeritopla->setEnabled(false);
    oyun_.masa().btngerial->setEnabled(false);
    oyun_.Ses(QStringLiteral("yanatas"));
    // Clearing the snapshot lets the next placement take a new one.
    k.son_istaka_taslari.clear();
}

// ---- The opening check and the automatic buttons ----

bool YuzbirAlanlari::Acilis_Kontrolu()
{
    TMasaKontrol &k = oyun_.k();
    // The rules return a message when the opening fails. In that case nothing is sent and the
    // working rows stay as they are.
    const AcilisKontrolu a = ::Acilis_Kontrolu(genel, oyuncu, k.el_acti, k.seri_cift_acma, k.okey, Acma_Puani());
    if (!a.ret.isEmpty()) {
        oyun_.masa().Uyari_Goster(a.ret);
        return false;
    }
    // Each row the check lists is sent with its working text, series rows first, then pair rows.
    for (const int r : a.seriSatirlari)
        oyun_.Gonder(QStringLiteral(":420 ") + QString::number(r) + QLatin1Char('*')
                     + oyuncu.seri[std::size_t(r)].metin());
    for (const int r : a.ciftSatirlari)
        oyun_.Gonder(QStringLiteral(":421 ") + QString::number(r) + QLatin1Char('*')
                     + oyuncu.cift[std::size_t(r)].metin());
    // Clearing the undo record keeps "Geri Al" from reaching rows that were just committed.
    k.son_islenen_tas_oncesi.clear();
    k.son_islenen_tas_yeri.clear();
    k.el_acti = a.el_acti;
    return true;
}

void YuzbirAlanlari::btnotoseriacClick()
{
    Tfrmoyunmasasi &m = oyun_.masa();
    m.Genel_Yapilacak_Islem();
    TMasaKontrol &k = oyun_.k();
    IstakaParcasi *istaka = oyun_.Istaka();
    if (!istaka || !Yuzbir())
        return;
    if (k.oyun_durum != 1)
        return m.Uyari_Goster(QStringLiteral("Oyun başlamamış"));
    if (!k.sira_bende)
        return m.Uyari_Goster(QStringLiteral("Sıra sizde değil"));
    if (k.seri_cift_acma == 2)
        return m.Uyari_Goster(QStringLiteral("Çift açtığınız için seri açamazsınız"));
    if (!k.yerden_tas_cekti && !k.yandan_tas_cekti)
        return m.Uyari_Goster(QStringLiteral("Yerden taş çekin"));
    Anlik_Goruntu_Al();
    // Each series the scan returns is removed from the rack, stored in the working row and sent
    // with "*3".
    for (const OtoSeri &s : Oto_Seri_Ac(istaka->G_istaka, genel, oyuncu, {k.okey, k.oyun_turu})) {
        oyun_.El_Acma_Suresi(1);
        // The okey is read as a gap by the scan and stays in the rack.
        for (const int slot : s.slotlar)
            if (istaka->G_istaka[std::size_t(slot)] != k.okey)
                Rack_Tasi_Bosalt(slot);
        oyuncu.seri[std::size_t(s.satir)] = s.yeni;
        oyun_.Gonder(QStringLiteral(":430 ") + QString::number(s.satir) + QLatin1Char('*') + s.yeni.metin()
                     + QStringLiteral("*3"));
        if (k.seri_cift_acma == 0)
            k.seri_cift_acma = 1;
        m.btngeritopla->setEnabled(true);
    }
    istaka->Secimi_Kaldir();
    istaka->Puan_Yaz();
    Puan_Goster(1);
}

// Each pair found occupies two adjacent slots, slot and slot+1. Both are emptied, and the row is
// sent with "*2".
void YuzbirAlanlari::btnotociftacClick()
{
    Tfrmoyunmasasi &m = oyun_.masa();
    m.Genel_Yapilacak_Islem();
    TMasaKontrol &k = oyun_.k();
    IstakaParcasi *istaka = oyun_.Istaka();
    if (!istaka || !Yuzbir())
        return;
    if (k.oyun_durum != 1)
        return m.Uyari_Goster(QStringLiteral("Oyun başlamamış"));
    if (!k.sira_bende)
        return m.Uyari_Goster(QStringLiteral("Sıra sizde değil"));
    // A series opener can add to pairs only when someone opened pairs, and before opening only
    // with enough series points.
    if (k.seri_cift_acma == 1 && !Cift_Acan_Var_Mi(genel))
        return m.Uyari_Goster(QStringLiteral("Çift açan olmadığı için işlek yapamazsınız"));
    if (k.el_acti == 0 && k.seri_cift_acma == 1 && Acilan_Per_Sayimi(1, oyuncu, k.okey) < Acma_Puani())
        return m.Uyari_Goster(QStringLiteral("El açmadan işlek yapamazsınız"));
    if (!k.yerden_tas_cekti && !k.yandan_tas_cekti)
        return m.Uyari_Goster(QStringLiteral("Yerden taş çekin"));
    Anlik_Goruntu_Al();
    for (const OtoCift &c : Oto_Cift_Ac(istaka->G_istaka, genel, oyuncu, k.okey)) {
        oyun_.El_Acma_Suresi(1);
        Rack_Tasi_Bosalt(c.slot);
        Rack_Tasi_Bosalt(c.slot + 1);
        oyuncu.cift[std::size_t(c.satir)] = c.yeni;
        oyun_.Gonder(QStringLiteral(":431 ") + QString::number(c.satir) + QLatin1Char('*') + c.yeni.metin()
                     + QStringLiteral("*2"));
        if (k.seri_cift_acma == 0)
            k.seri_cift_acma = 2;
        m.btngeritopla->setEnabled(true);
    }
    istaka->Secimi_Kaldir();
    istaka->Puan_Yaz();
    Puan_Goster(2);
}
