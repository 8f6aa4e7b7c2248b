/*
 * Keeps the room's member rows in a table model over a vector, ordered by one column, and draws
 * them through SalonSatirCizici. Girenleri_Ekle, Sil, Guncelle and Temizle change the vector and
 * send the matching insert, remove, change or reset signals to the views. Every full reordering
 * goes through sirayaKoy, which sorts stably by SortedColumn and Descending with Karsilastir and
 * moves the persistent indexes along. data reads the row itself and, for the text colour only, the
 * registry entry of the row's oyuncuId. Oyuncu_Listesi_Gorunumu builds the view:
 * Salon_Listesi_Hazirla makes it a read-only tree view with the delegate, then the column widths
 * and hidden columns are set.
 */
#include "lobby/OyuncuListesi.h"

#include "lobby/OyuncuKayitlari.h"
#include "platform/ResimListeleri.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTreeView>
#include <algorithm>
#include <numeric>

namespace {

// Up to this many rows of one batch are inserted one by one at their places; a longer batch is
// added in one go and the list reordered once.
constexpr std::size_t kTekTekEklenen = 16;

// Lowers only the 26 ASCII capitals by adding 32 ('A', 65, becomes 'a', 97); every other code
// unit, Turkish letters included, is returned as it is.
char16_t kucukHarf(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

// Compares UTF-16 code units one by one after kucukHarf, so "Ali" and "aLI" are equal and other
// letters order by their code value. When one text is a prefix of the other, the shorter comes
// first: "ali" against "alim" gives -1. The result is always -1, 0 or 1.
int metinKarsilastir(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar *pa = a.constData();
    const QChar *pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = kucukHarf(pa[i].unicode());
        const char16_t cb = kucukHarf(pb[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Numbers compare as numbers ("56602" before "194477"); a text that is not a number compares as text.
int sayiKarsilastir(const QString &a, const QString &b)
{
    bool okA = false;
    bool okB = false;
    const qlonglong x = a.toLongLong(&okA);
    const qlonglong y = b.toLongLong(&okB);
    // Both texts must parse. A pair where either side is empty or not a number, e.g. "" against
    // "5", is compared as text, and there the empty text comes first.
    if (!okA || !okB)
        return metinKarsilastir(a, b);
    return x == y ? 0 : (x < y ? -1 : 1);
}

} // namespace

// Only a reference to the registry is kept, so the registry must outlive the model; data reads it
// for every ForegroundRole request.
OyuncuListesi::OyuncuListesi(const OyuncuKayitlari &kayitlar, QObject *parent)
    : QAbstractTableModel(parent), kayitlar_(kayitlar)
{
}

int OyuncuListesi::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : int(satirlar_.size());
}

int OyuncuListesi::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kSutunSayisi;
}

// The text behind each column. kBosResim has none and gives an empty string, so sorting by it
// finds every row equal and the stable sort keeps the order.
QString OyuncuListesi::sutunYazisi(const OyuncuSatiri &s, int sutun)
{
    switch (sutun) {
    case kNick: return s.nick;
    case kPuan: return s.puan;
    case kMasa: return s.masa;
    case kId: return s.id;
    case kYetki: return s.yetki;
    default: return QString();
    }
}

QVariant OyuncuListesi::data(const QModelIndex &index, int role) const
{
    // An index whose row is past the vector gets an empty value instead of a read past the end.
    if (!index.isValid() || index.row() >= int(satirlar_.size()))
        return QVariant();
    const OyuncuSatiri &s = satirlar_[std::size_t(index.row())];
    const int sutun = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // Tooltips come only from the nick column and show its text.
        if (role == Qt::ToolTipRole && sutun != kNick)
            return QVariant();
        return sutunYazisi(s, sutun);
    case Qt::DecorationRole:
        // The nick cell shows the row's own picture and column 1 the fixed member-card picture;
        // the other columns have none.
        if (sutun == kNick)
            return ResimListeleri::ana(s.resim);
        if (sutun == kBosResim)
            return ResimListeleri::ana(kUyeKartiResmi);
        return QVariant();
    case Qt::ForegroundRole:
        // The text colour comes from the registry, not from the row: n_renk of the entry for
        // oyuncuId. An oyuncuId of -1 or above 32000 makes bul return nullptr and leaves the
        // default colour.
        if (const TOyuncuBilgileri *k = kayitlar_.bul(s.oyuncuId))
            return renkDegeri(k->n_renk);
        return QVariant();
    case Qt::TextAlignmentRole:
        if (sutun == kPuan || sutun == kMasa)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    // These two roles expose the row's image and star numbers on the nick column only; the
    // delegate reads the star role to pick the state image.
    case ResimRolu:
        return sutun == kNick ? QVariant(s.resim) : QVariant();
    case YildizRolu:
        return sutun == kNick ? QVariant(s.yildiz) : QVariant();
    default:
        return QVariant();
    }
}

QVariant OyuncuListesi::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    // Titles in Sutun order; index 1 is a blank title over the picture column.
    static const char *const basliklar[kSutunSayisi] = {"Nick", " ", "Puan", "Masa", "id", "yetki"};
    if (role == Qt::DisplayRole && section >= 0 && section < kSutunSayisi)
        return QString::fromLatin1(basliklar[section]);
    if (role == Qt::TextAlignmentRole && (section == kPuan || section == kMasa))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

// Columns 2 to 5 compare as numbers, while the nick and the picture column compare as text. For
// Puan, "56602" against "194477" gives -1 here, where the text comparison would give 1 because '5'
// follows '1'.
int OyuncuListesi::Karsilastir(const OyuncuSatiri &a, const OyuncuSatiri &b, int sutun)
{
    const bool sayili = sutun == kPuan || sutun == kMasa || sutun == kId || sutun == kYetki;
    return (sayili ? sayiKarsilastir : metinKarsilastir)(sutunYazisi(a, sutun), sutunYazisi(b, sutun));
}

// Counts the managers first, then always leaves the list sorted by yetki in descending order. If
// the list was already in that order and the batch is small, each row is inserted where it
// belongs. Otherwise the rows go to the top and to the end, followed by one stable sort. Both
// paths give the same order, because a stable sort keeps the relative order of rows with equal
// levels.
void OyuncuListesi::Girenleri_Ekle(std::vector<Giren> girenler)
{
    if (girenler.empty())
        return;
    // Every row whose level number is above 1 adds one to yonetici_, the count Sil lowers again.
    for (const Giren &g : girenler)
        if (g.satir.yetkiSayi > 1)
            ++yonetici_;

    // The one-by-one path needs rows already ordered by yetki descending, since lower_bound and
    // upper_bound need a sorted range. A list sorted by another column, or one left out of order
    // by Guncelle (sirali_ false), takes the batch path.
    const bool yerlerineKonabilir = sirali_ && SortedColumn == kYetki && Descending;
    SortedColumn = kYetki;
    Descending = true;
    // "a comes before b" in the order highest level first.
    const auto once = [](const OyuncuSatiri &a, const OyuncuSatiri &b) { return Karsilastir(a, b, kYetki) > 0; };

    // Up to 16 rows: each one costs a binary search and one vector insertion, with its own insert
    // signal.
    if (yerlerineKonabilir && girenler.size() <= kTekTekEklenen) {
        // A row placed at the top and then sorted stably comes first among its equals; a row
        // placed at the end comes last among them.
        for (Giren &g : girenler) {
            // lower_bound finds the first row not placed before the new one, which is in front of
            // its equals; upper_bound finds the first row placed after it, which is behind its
            // equals. With levels 5, 3, 3, 1 and a new 3, a top row lands at index 1 and an end
            // row at index 3.
            const auto yer = g.ustte
                                 ? std::lower_bound(satirlar_.begin(), satirlar_.end(), g.satir, once)
                                 : std::upper_bound(satirlar_.begin(), satirlar_.end(), g.satir, once);
            const int satir = int(yer - satirlar_.begin());
            beginInsertRows(QModelIndex(), satir, satir);
            satirlar_.insert(yer, std::move(g.satir));
            endInsertRows();
        }
        return;
    }

    // The same order in one step: the rows placed at the top (the last one highest), the list as
    // it was, the rows placed at the end; then one stable sort.
    std::vector<OyuncuSatiri> ust;
    std::vector<OyuncuSatiri> alt;
    // Walking the batch backwards puts the last top row first, as if each row had been pushed to
    // the top in turn.
    for (auto g = girenler.rbegin(); g != girenler.rend(); ++g)
        if (g->ustte)
            ust.push_back(std::move(g->satir));
    for (Giren &g : girenler)
        if (!g.ustte)
            alt.push_back(std::move(g.satir));

    // An empty list is filled by a model reset instead of insertions and is sorted before the
    // views see it.
    if (satirlar_.empty()) {
        beginResetModel();
        satirlar_ = std::move(ust);
        satirlar_.reserve(satirlar_.size() + alt.size());
        std::move(alt.begin(), alt.end(), std::back_inserter(satirlar_));
        std::stable_sort(satirlar_.begin(), satirlar_.end(), once);
        sirali_ = true;
        endResetModel();
        return;
    }
    // Two block insertions, one at the top and one at the end, keep the views' indexes of the
    // existing rows right; sirayaKoy then moves every row to its place.
    if (!ust.empty()) {
        beginInsertRows(QModelIndex(), 0, int(ust.size()) - 1);
        satirlar_.insert(satirlar_.begin(), std::make_move_iterator(ust.begin()), std::make_move_iterator(ust.end()));
        endInsertRows();
    }
    if (!alt.empty()) {
        const int ilk = int(satirlar_.size());
        beginInsertRows(QModelIndex(), ilk, ilk + int(alt.size()) - 1);
        std::move(alt.begin(), alt.end(), std::back_inserter(satirlar_));
        endInsertRows();
    }
    // Sorts by kYetki descending, as set above.
    sirayaKoy();
}

// Walks from the end so that erasing row i does not shift the rows still to be checked. Every
// matching row goes, so duplicate rows of one id all leave; an absent id returns 0.
int OyuncuListesi::Sil(const QString &id)
{
    int adet = 0;
    for (int i = int(satirlar_.size()) - 1; i >= 0; --i) {
        if (satirlar_[std::size_t(i)].id != id)
            continue;
        beginRemoveRows(QModelIndex(), i, i);
        if (satirlar_[std::size_t(i)].yetkiSayi > 1)
            --yonetici_;
        satirlar_.erase(satirlar_.begin() + i);
        endRemoveRows();
        ++adet;
    }
    return adet;
}

// A reset drops all rows; an empty list counts as sorted and has no managers.
void OyuncuListesi::Temizle()
{
    beginResetModel();
    satirlar_.clear();
    yonetici_ = 0;
    sirali_ = true;
    endResetModel();
}

// A linear search that returns the first match.
int OyuncuListesi::idSatiri(const QString &id) const
{
    for (std::size_t i = 0; i < satirlar_.size(); ++i)
        if (satirlar_[i].id == id)
            return int(i);
    return -1;
}

// With the default column 3 ascending, a click on column 3 sorts it descending and a click on
// column 2 sorts Puan ascending.
void OyuncuListesi::Sutun_Tikla(int sutun)
{
    if (sutun == SortedColumn) {
        Descending = !Descending;
    } else {
        SortedColumn = sutun;
        Descending = false;
    }
    Sirala();
}

void OyuncuListesi::Sirala()
{
    sirayaKoy();
}

// Sorts a list of old row numbers instead of the rows, so the result also tells where each row
// goes: sira[i] is the old row that ends up at i. Ties keep their current order.
void OyuncuListesi::sirayaKoy()
{
    const int sutun = SortedColumn;
    const bool azalan = Descending;
    std::vector<int> sira(satirlar_.size());
    std::iota(sira.begin(), sira.end(), 0);
    std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) {
        const int k = Karsilastir(satirlar_[std::size_t(a)], satirlar_[std::size_t(b)], sutun);
        return azalan ? k > 0 : k < 0;
    });
    // The rows count as ordered from here on, even when nothing moves.
    sirali_ = true;
    bool degisti = false;
    for (std::size_t i = 0; i < sira.size() && !degisti; ++i)
        degisti = sira[i] != int(i);
    // When no row moves, no layout signals are sent.
    if (!degisti)
        return;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // yeniYer is the inverse of sira and maps each old row to its new row. For example, sira 2, 0,
    // 1 gives yeniYer 1, 2, 0.
    std::vector<int> yeniYer(sira.size());
    std::vector<OyuncuSatiri> yeni;
    yeni.reserve(sira.size());
    for (std::size_t i = 0; i < sira.size(); ++i) {
        yeniYer[std::size_t(sira[i])] = int(i);
        yeni.push_back(std::move(satirlar_[std::size_t(sira[i])]));
    }
    satirlar_ = std::move(yeni);
    // Persistent indexes, such as the view's selection and current row, are moved to the rows' new
    // places between the two layout signals, so a selected member stays selected after the sort.
    const QModelIndexList eski = persistentIndexList();
    QModelIndexList tasinan;
    tasinan.reserve(eski.size());
    for (const QModelIndex &i : eski)
        tasinan.append(index(yeniYer[std::size_t(i.row())], i.column()));
    changePersistentIndexList(eski, tasinan);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void SalonSatirCizici::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only two cases are drawn by hand: column 0 when a star role is set, and any cell narrower
    // than 20 pixels. Every other cell gets the default painting.
    const bool durumlu = durumRolu_ >= 0 && index.column() == 0;
    const bool dar = option.rect.width() < 20;
    if (!durumlu && !dar) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The item panel, with its selection and hover background, is drawn once across the whole
    // cell. It uses the view's style, or the application style when there is no widget.
    QStyleOptionViewItem arka = option;
    initStyleOption(&arka, index);
    const QWidget *pencere = option.widget;
    QStyle *stil = pencere ? pencere->style() : QApplication::style();
    stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &arka, painter, pencere);
    if (!durumlu) {
        // A column narrower than its picture shows the picture from its left edge, without the
        // margins a wider cell has.
        const QPixmap resim = index.data(Qt::DecorationRole).value<QPixmap>();
        painter->save();
        painter->setClipRect(option.rect);
        // The picture is centred vertically: a 16-pixel picture in a 17-pixel row lands at top +
        // 0, because (17 - 16) / 2 is 0 in integer division. The clip keeps it inside a 14-pixel
        // cell.
        painter->drawPixmap(option.rect.left(), option.rect.top() + (option.rect.height() - resim.height()) / 2, resim);
        painter->restore();
        return;
    }
    // The state image sits left of the row's image, as in a report list with state images: the
    // cell's background is drawn across the whole cell, the star in its first 16 pixels and the
    // usual image and text after them.
    const QPixmap durum = ResimListeleri::yildiz(index.data(durumRolu_).toInt());
    // When yildiz gives no picture, the first 16 pixels stay empty and the image and text still
    // start after them.
    if (!durum.isNull())
        painter->drawPixmap(QRect(option.rect.left(), option.rect.top() + (option.rect.height() - 16) / 2, 16, 16),
                            durum);
    QStyleOptionViewItem kalan = option;
    kalan.rect.setLeft(option.rect.left() + 16);
    QStyledItemDelegate::paint(painter, kalan, index);
}

QSize SalonSatirCizici::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The height is fixed at 17 for every cell, whatever the font; the star column is widened by
    // the star's 16 pixels.
    QSize boyut = QStyledItemDelegate::sizeHint(option, index);
    if (durumRolu_ >= 0 && index.column() == 0)
        boyut.rwidth() += 16;
    boyut.setHeight(kSatirYuksekligi);
    return boyut;
}

void Salon_Listesi_Hazirla(QTreeView *liste, const QString &ad, int durumRolu)
{
    // The delegate is parented to the view, so the view deletes it. Uniform row heights fit the
    // delegate's fixed height.
    liste->setObjectName(ad);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setAllColumnsShowFocus(true);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setIconSize(QSize(16, 16));
    liste->setItemDelegate(new SalonSatirCizici(durumRolu, liste));
}

QTreeView *Oyuncu_Listesi_Gorunumu(OyuncuListesi *model, QWidget *parent)
{
    // The sort indicator stays hidden; the order lives in the model's SortedColumn and Descending.
    auto *liste = new QTreeView(parent);
    Salon_Listesi_Hazirla(liste, QStringLiteral("lstviewoyuncular"), OyuncuListesi::YildizRolu);
    liste->setModel(model);
    QHeaderView *baslik = liste->header();
    baslik->setSectionsClickable(true);
    baslik->setSortIndicatorShown(false);
    baslik->setStretchLastSection(false);
    baslik->setSectionsMovable(false);
    baslik->setMinimumSectionSize(0);   // the picture column is 14 wide
    liste->setColumnWidth(OyuncuListesi::kNick, 90);
    liste->setColumnWidth(OyuncuListesi::kBosResim, 14);
    // Wide enough for six-digit points in the window's font, with the scroll bar shown.
    liste->setColumnWidth(OyuncuListesi::kPuan, 58);
    liste->setColumnWidth(OyuncuListesi::kMasa, 37);
    // The id and yetki columns stay hidden but still drive sorting through Karsilastir.
    liste->setColumnHidden(OyuncuListesi::kId, true);
    liste->setColumnHidden(OyuncuListesi::kYetki, true);
    return liste;
}
