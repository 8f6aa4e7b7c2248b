/*
 * Builds and runs the score sheet of a tile table: a tree list with a penalty column and one
 * column per relative position, a row of total labels under it, a close button in the box and a
 * toggle button on the window. Each score line from the server adds one row, moved from seat order
 * into the member's relative columns. Every change recomputes the totals from all rows, and a
 * reset clears the rows and rewrites the totals.
 */
#include "tiles/Yazboz.h"

#include "protocol/Wire.h"
#include "rules/MasaKurallari.h"
#include "table/Tfrmoyunmasasi.h"
#include "tiles/TasOyunu.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Column widths also place the total labels, so each total lines up under its column.
constexpr int kIlkSutun = 110;
constexpr int kSutun = 100;

} // namespace

Yazboz::Yazboz(TasOyunu &oyun) : oyun_(oyun)
{
    Tfrmoyunmasasi &m = oyun.masa();
    QWidget *kutu = m.Groupboxyazboz;
    kutu->setAutoFillBackground(true);
    kutu->setStyleSheet(QStringLiteral("QFrame#Groupboxyazboz { background: #fff8dc; border: 1px solid #5a3818; } "
                                       "QFrame#Groupboxyazboz QLabel { color: black; }"));
    m.lstviewyazboz->setGeometry(4, 22, 537, 318);
    m.lstviewyazboz->headerItem()->setText(0, QStringLiteral("Cezalar"));
    m.lstviewyazboz->setColumnWidth(0, kIlkSutun);
    for (int c = 1; c <= 4; ++c) {
        m.lstviewyazboz->setColumnWidth(c, kSutun);
        m.lstviewyazboz->header()->setStretchLastSection(false);
        m.lstviewyazboz->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *baslik = new QLabel(QStringLiteral("Skor Tabelası"), kutu);
    baslik->setGeometry(6, 3, 200, 16);
    ButtonGizle = new QPushButton(QStringLiteral("x"), kutu);
    ButtonGizle->setObjectName(QStringLiteral("ButtonGizle"));
    ButtonGizle->setGeometry(523, 2, 18, 18);
    ButtonGizle->setToolTip(QStringLiteral("Skor Tabelasını kapat"));
    ButtonGizle->setAccessibleName(QStringLiteral("Skor Tabelasını kapat"));
    Label4 = new QLabel(QStringLiteral("Toplamlar:"), kutu);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(8, 344, kIlkSutun - 8, 16);
    for (int p = 1; p <= 4; ++p) {
        auto *l = new QLabel(QStringLiteral("0"), kutu);
        l->setObjectName(QStringLiteral("lblyazbozoyuncu") + QString::number(p));
        // Label p starts at 4 + 110 + 100 × (p − 1); for example p = 2 starts at x = 214.
        l->setGeometry(4 + kIlkSutun + kSutun * (p - 1), 344, kSutun - 6, 16);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblyazbozoyuncu[std::size_t(p)] = l;
    }
    btnyazboz = new QPushButton(QStringLiteral("ya&zboz"), &m);
    btnyazboz->setObjectName(QStringLiteral("btnyazboz"));
    btnyazboz->setGeometry(832, 158, 73, 22);
    btnyazboz->setToolTip(QStringLiteral("Skor Tabelasını aç/kapat"));
    // The controller is the connection context, so the clicks stop reaching this sheet when the
    // controller is destroyed.
    QObject::connect(btnyazboz, &QPushButton::clicked, &oyun, [this] { btnyazbozClick(); });
    QObject::connect(ButtonGizle, &QPushButton::clicked, &oyun, [this] { ButtonGizleClick(); });
}

void Yazboz::btnyazbozClick()
{
    QWidget *kutu = oyun_.masa().Groupboxyazboz;
    kutu->setVisible(!kutu->isVisible());
    // Raised only when shown, so the box appears above the table's pictures.
    if (kutu->isVisible())
        kutu->raise();
}

void Yazboz::ButtonGizleClick()
{
    oyun_.masa().Groupboxyazboz->hide();
}

void Yazboz::Sifirla()
{
    oyun_.masa().lstviewyazboz->clear();
    Toplamlari_Yaz();
}

void Yazboz::yazboz_bilgileri(const QString &str)
{
    // Field 0 names the row and fields 1..4 hold the seats' values; a missing field is shown as
    // "-".
    const Fields f = Veri_Parcala(str, wire::kAlanAyraci);
    Tfrmoyunmasasi &m = oyun_.masa();
    const TMasaKontrol &k = m.MasaKontrol;
    QStringList degerler;
    for (int s = 1; s <= 4; ++s)
        degerler << (s < f.size() ? f.at(s) : QStringLiteral("-"));
    // Game types 8 and 9 always show "-" for the fourth seat.
    if (k.oyun_turu == 8 || k.oyun_turu == 9)
        degerler[3] = QStringLiteral("-");
    for (int p = 1; p <= 4; ++p)
        lblyazbozoyuncu[std::size_t(p)]->setText(QStringLiteral("0"));
    auto *satir = new QTreeWidgetItem({f.at(0)});
    for (int s = 1; s <= 4; ++s) {
        // Each seat's value goes to its relative column; before the member's seat is known, seat
        // order is used.
        const int r = k.koltuk_no >= 1 ? masa::goreliKonum(s, k.koltuk_no) : s;
        satir->setText(r, degerler.at(s - 1));
        satir->setTextAlignment(r, Qt::AlignRight | Qt::AlignVCenter);
    }
    m.lstviewyazboz->addTopLevelItem(satir);
    m.lstviewyazboz->scrollToItem(satir);
    Toplamlari_Yaz();
}

void Yazboz::Toplamlari_Yaz()
{
    const QTreeWidget *liste = oyun_.masa().lstviewyazboz;
    // Sums use long long; text that does not parse, such as "-", is skipped through ok.
    std::array<long long, 5> toplam{};
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        for (int c = 1; c <= 4; ++c) {
            bool ok = false;
            const long long v = liste->topLevelItem(i)->text(c).toLongLong(&ok);
            if (ok)
                toplam[std::size_t(c)] += v;
        }
    const bool esli = oyun_.masa().MasaKontrol.oyun_esli == 1;
    for (int c = 1; c <= 4; ++c) {
        // Example: c = 1 gives 3, 2 gives 4, 3 gives 1, 4 gives 2.
        const int es = (c + 1) % 4 + 1;   // the partner sits opposite: 1-3, 2-4
        const QString kendi = QString::number(toplam[std::size_t(c)]);
        // In a partnership game each label shows its own total and the pair's total; 40 with a
        // partner's 25 shows "40/65".
        lblyazbozoyuncu[std::size_t(c)]->setText(
            esli ? kendi + QLatin1Char('/') + QString::number(toplam[std::size_t(c)] + toplam[std::size_t(es)]) : kendi);
    }
}
