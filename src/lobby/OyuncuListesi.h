// The room's member list: one row per member present, shown in lstviewoyuncular.
//
// The rows live in a model of our own so that a room of thousands of members stays quick: a
// batch of entries is added with at most two insertions and one reordering, a member who enters
// alone is inserted at his place in the order, and a member who leaves or changes touches only
// his own row.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStyledItemDelegate>
#include <vector>

class OyuncuKayitlari;
class QTreeView;

struct OyuncuSatiri {
    QString nick;     // caption
    QString puan;     // "Puan"
    QString masa;     // "Masa"
    QString id;       // "id" (hidden)
    QString yetki;    // "yetki" (hidden)
    int resim = -1;   // image of the main image list
    int yildiz = -1;  // state image of the star list
    int oyuncuId = -1;   // the id as a number, -1 when it is none
    int yetkiSayi = 0;   // the level as a number
};

class OyuncuListesi : public QAbstractTableModel {
    Q_OBJECT
public:
    // Columns in the order the sorting numbers them: 0 the caption, k the sub-item k - 1.
    enum Sutun { kNick = 0, kBosResim = 1, kPuan = 2, kMasa = 3, kId = 4, kYetki = 5, kSutunSayisi = 6 };
    enum Rol { ResimRolu = Qt::UserRole + 1, YildizRolu };
    static constexpr int kUyeKartiResmi = 265;   // sub-item 0 shows this picture

    explicit OyuncuListesi(const OyuncuKayitlari &kayitlar, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    struct Giren {
        OyuncuSatiri satir;
        bool ustte = false;   // inserted at the top (a member with a star) or appended at the end
    };
    // Members who entered, in the order of their records. Each row goes to the top or the end and
    // the list is sorted highest privilege first (column 5 descending), exactly as if each row had
    // been placed and the list sorted after each one.
    void Girenleri_Ekle(std::vector<Giren> girenler);
    // Deletes every row whose id column is id; returns how many went.
    int Sil(const QString &id);
    // Changes every row whose id column is id; degistir gets the row and returns whether it
    // touched a column the list may be sorted by. Returns how many rows changed.
    template <class F>
    int Guncelle(const QString &id, F &&degistir)
    {
        int adet = 0;
        for (int i = 0; i < int(satirlar_.size()); ++i) {
            if (satirlar_[std::size_t(i)].id != id)
                continue;
            if (degistir(satirlar_[std::size_t(i)]))
                sirali_ = false;
            Q_EMIT dataChanged(index(i, 0), index(i, kSutunSayisi - 1));
            ++adet;
        }
        return adet;
    }
    void Temizle();

    // A click on a column header: the sorted column flips its direction, another column becomes
    // the sorted column in ascending order; then the rows are sorted.
    void Sutun_Tikla(int sutun);
    // Sorts by SortedColumn and Descending: the column's texts, ASCII case ignored, stable.
    void Sirala();
    // The comparison of the member list: the text of a column, ASCII letters without case.
    static int Karsilastir(const OyuncuSatiri &a, const OyuncuSatiri &b, int sutun);

    int satirSayisi() const { return int(satirlar_.size()); }
    const OyuncuSatiri &satir(int i) const { return satirlar_.at(std::size_t(i)); }
    // The first row whose id column is id, -1 when there is none.
    int idSatiri(const QString &id) const;
    static QString sutunYazisi(const OyuncuSatiri &s, int sutun);
    int yoneticiSayisi() const { return yonetici_; }   // rows whose level is above 1

    int SortedColumn = 3;
    bool Descending = false;

private:
    void sirayaKoy();   // the stable sort with the view told of the moves

    const OyuncuKayitlari &kayitlar_;
    std::vector<OyuncuSatiri> satirlar_;
    bool sirali_ = true;   // the rows are in the order of SortedColumn and Descending
    int yonetici_ = 0;
};

// Draws a list row as the room window's lists show them: rows of a fixed height, and in the
// caption column the state image (the star) before the row's image.
class SalonSatirCizici : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kSatirYuksekligi = 17;
    explicit SalonSatirCizici(int durumRolu = -1, QObject *parent = nullptr)
        : QStyledItemDelegate(parent), durumRolu_(durumRolu) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int durumRolu_;
};

// A report list of the room window: read-only, whole rows selected one at a time, rows of a fixed
// height drawn by SalonSatirCizici (with the state image of durumRolu, when not -1).
void Salon_Listesi_Hazirla(QTreeView *liste, const QString &ad, int durumRolu = -1);
// Makes lstviewoyuncular: the columns, widths and hidden columns of the member list.
QTreeView *Oyuncu_Listesi_Gorunumu(OyuncuListesi *model, QWidget *parent);
