/*
 * Builds a player's rack on the table widget and keeps its pictures in step with the tile values
 * in G_istaka. The constructor places the background, the kIstakaSlotu slot pictures, the
 * selection frame, two layout buttons, a checkbox and a points label, reusing any direct child
 * already named for them, and filters the mouse presses of the slots and the frame. Those presses
 * reach Istaka_Fare_Basildi or ShapeistakaMouseDown, which select tiles, turn them face down or
 * move them through the rule functions and then redraw. The selection lives in the shared
 * ortam_.secili_tas, so the table sees each change at once.
 */
#include "tiles/IstakaParcasi.h"

#include "platform/Sounds.h"
#include "platform/artwork/Artwork.h"
#include "rules/PerAnalizi.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

namespace {

constexpr int kSira1Ust = 450;
constexpr int kSira2Ust = 488;
// The rack background spans x 107..727 and y 442..538, which takes in both rows with tops at 450
// and 488.
const QRect kZemin(107, 442, 620, 96);

// The large frames as pixmaps, made once on the GUI thread.
const QPixmap &kare(int k)
{
    // Built on the first call and kept; index 0 stays empty so frame numbers index the array
    // directly.
    static const std::array<QPixmap, Artwork::kTasKareSayisi + 1> kareler = [] {
        std::array<QPixmap, Artwork::kTasKareSayisi + 1> p;
        for (int i = 1; i <= Artwork::kTasKareSayisi; ++i)
            p[std::size_t(i)] = QPixmap::fromImage(Artwork::tasKaresi(i));
        return p;
    }();
    static const QPixmap bos;
    // A number outside 1..kTasKareSayisi gets an empty pixmap, which leaves the picture blank.
    return k >= 1 && k <= Artwork::kTasKareSayisi ? kareler[std::size_t(k)] : bos;
}

// What a screen reader says for a tile.
QString tasAdi(int v)
{
    if (v == 0)
        return QStringLiteral("Boş");
    if (v == tas::kSahteOkey)
        return QStringLiteral("Sahte okey");
    static const std::array<QString, 4> renkler = {QStringLiteral("Mavi"), QStringLiteral("Sarı"),
                                                   QStringLiteral("Kırmızı"), QStringLiteral("Siyah")};
    // An invalid value gets an empty name; a value whose tas::renk is 0 and tas::sayi is 7 reads
    // "Mavi 7".
    if (!tas::gecerli(v))
        return QString();
    return renkler[std::size_t(tas::renk(v))] + QLatin1Char(' ') + QString::number(tas::sayi(v));
}

} // namespace

// The window's own control of that name, or a new one.
template <class T, class F>
T *denetim(QWidget *masa, const QString &ad, F &&yap)
{
    // Only direct children are searched. A found control keeps its own geometry and text, because
    // the factory runs only when nothing is found.
    if (T *var = masa->findChild<T *>(ad, Qt::FindDirectChildrenOnly))
        return var;
    T *yeni = yap();
    yeni->setObjectName(ad);
    return yeni;
}

QPoint IstakaParcasi::slotYeri(int i)
{
    // For example, i=1 gives (117, 450) and i=21 gives (117, 488), straight below it; each row
    // steps 30 pixels.
    return i <= kSiraSlotu ? QPoint(30 * i + 87, kSira1Ust) : QPoint(30 * i - 513, kSira2Ust);
}

IstakaParcasi::IstakaParcasi(QWidget *masa, IstakaOrtami ortam) : QObject(masa), masa_(masa), ortam_(std::move(ortam))
{
    zemin_ = new QLabel(masa);
    zemin_->setObjectName(QStringLiteral("istakazemini"));
    zemin_->setGeometry(kZemin);
    // The two heights passed are 48 and 86, each row's top plus 40, measured from the background's
    // own top.
    zemin_->setPixmap(QPixmap::fromImage(Artwork::istakaZemini(kZemin.size(), kSira1Ust + 40 - kZemin.y(),
                                                                   kSira2Ust + 40 - kZemin.y())));
    for (int i = 1; i <= kIstakaSlotu; ++i) {
        QLabel *resim = denetim<QLabel>(masa, QStringLiteral("imgistaka_") + QString::number(i), [masa] {
            return new QLabel(masa);
        });
        resim->setGeometry(QRect(slotYeri(i), Artwork::kBuyukTas));
        resim->setAccessibleName(tasAdi(0));
        // eventFilter reads this property to tell which slot was pressed.
        resim->setProperty("istakaSlotu", i);
        resim->installEventFilter(this);
        resim->raise();
        img_istaka[std::size_t(i)] = resim;
    }
    // Each slot was raised above its siblings, so putting the background under slot 1 keeps every
    // slot picture above it.
    zemin_->stackUnder(img_istaka[1]);
    Shapeistaka = denetim<QLabel>(masa, QStringLiteral("Shapeistaka"), [masa] { return new QLabel(masa); });
    Shapeistaka->resize(32, 42);
    Shapeistaka->setStyleSheet(QStringLiteral("QLabel { border: 2px solid #800000; background: transparent; }"));
    Shapeistaka->hide();
    Shapeistaka->installEventFilter(this);

    // Returns a factory rather than a button, so denetim builds one only when the window has none
    // of that name.
    const auto dugme = [masa](const QString &yazi, QRect yer) {
        return [masa, yazi, yer] {
            auto *d = new QPushButton(yazi, masa);
            d->setGeometry(yer);
            d->setFocusPolicy(Qt::NoFocus);
            return d;
        };
    };
    btnseridiz = denetim<QPushButton>(masa, QStringLiteral("btnseridiz"),
                                      dugme(QStringLiteral("Seri Diz"), QRect(735, 450, 84, 24)));
    connect(btnseridiz, &QPushButton::clicked, this, &IstakaParcasi::btnseridizClick);
    btnciftdiz = denetim<QPushButton>(masa, QStringLiteral("btnciftdiz"),
                                      dugme(QStringLiteral("Çift Diz"), QRect(735, 478, 84, 24)));
    connect(btnciftdiz, &QPushButton::clicked, this, &IstakaParcasi::btnciftdizClick);
    CheckBox1 = denetim<QCheckBox>(masa, QStringLiteral("CheckBox1"), [masa] {
        auto *k = new QCheckBox(QStringLiteral("Puan hesapla"), masa);
        k->setGeometry(735, 506, 110, 18);
        return k;
    });
    connect(CheckBox1, &QCheckBox::toggled, this, &IstakaParcasi::CheckBox1Click);
    Label2 = denetim<QLabel>(masa, QStringLiteral("Label2"), [masa] {
        auto *l = new QLabel(QStringLiteral("0 Puan"), masa);
        l->setGeometry(737, 526, 110, 16);
        return l;
    });
    // Synced by hand because toggled fires only on a later change, not for the state the checkbox
    // already has.
    Label2->setVisible(CheckBox1->isChecked());
}

bool IstakaParcasi::eventFilter(QObject *nesne, QEvent *olay)
{
    // Only presses are handled; releases, moves and every other event go to the default handling.
    if (olay->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(nesne, olay);
    const Qt::MouseButton dugme = static_cast<QMouseEvent *>(olay)->button();
    if (nesne == Shapeistaka) {
        ShapeistakaMouseDown(dugme);
        return true;
    }
    // Widgets without the istakaSlotu property are not rack slots and pass through; a handled
    // press returns true so the widget itself never sees it.
    const QVariant slot = nesne->property("istakaSlotu");
    if (!slot.isValid())
        return QObject::eventFilter(nesne, olay);
    Istaka_Fare_Basildi(slot.toInt(), dugme);
    return true;
}

void IstakaParcasi::Tas_Resmi_Ciz(int v, QLabel *resim)
{
    if (resim == nullptr)
        return;
    // 0 clears the picture; kBosTasYuzu draws the face-down frame and is named "Kapalı taş"
    // instead of by its value.
    if (v == 0)
        resim->clear();
    else
        resim->setPixmap(kare(v));
    resim->setAccessibleName(v == Artwork::kBosTasYuzu ? QStringLiteral("Kapalı taş") : tasAdi(v));
}

void IstakaParcasi::Istaka_Tas_Ciz(int i, int v)
{
    if (i < 1 || i > kIstakaSlotu)
        return;
    // Any draw into a slot marks it face up, so a caller that draws the face-down frame must set
    // the flag again afterwards.
    yuzuKapali_[std::size_t(i)] = false;
    Tas_Resmi_Ciz(v, img_istaka[std::size_t(i)]);
}

void IstakaParcasi::Istaka_Yenile()
{
    // Every slot is drawn again, which also turns every face-down tile face up.
    for (int i = 1; i <= kIstakaSlotu; ++i)
        Istaka_Tas_Ciz(i, G_istaka[std::size_t(i)]);
}

void IstakaParcasi::Istaka_Temizle()
{
    G_istaka.fill(0);
    Istaka_Yenile();
    Secimi_Kaldir();
}

bool IstakaParcasi::Istaka_Tas_Tasi(int kaynak, int hedef)
{
    // The copy taken before the move lets the loop below find exactly the slots the rule changed.
    const Istaka once = G_istaka;
    if (!::Istaka_Tas_Tasi(G_istaka, kaynak, hedef))
        return false;
    // Only the slots whose tile changed are drawn again; a face-down tile elsewhere stays down.
    for (int i = 1; i <= kIstakaSlotu; ++i)
        if (G_istaka[std::size_t(i)] != once[std::size_t(i)])
            Istaka_Tas_Ciz(i, G_istaka[std::size_t(i)]);
    // A tile taken from the side position no longer sits there, so that selection is dropped here.
    if (kaynak == kYanTasKonumu)
        Secimi_Kaldir();
    return true;
}

int IstakaParcasi::Istaka_Bos_Yere_Koy(int v)
{
    const int slot = ::Istaka_Bos_Yere_Koy(G_istaka, v);
    // A 0 from the rule means no slot was used, and nothing is drawn.
    if (slot != 0)
        Istaka_Tas_Ciz(slot, v);
    return slot;
}

int IstakaParcasi::Istaka_Tas_Sayisi() const
{
    return ::Istaka_Tas_Sayisi(G_istaka);
}

QString IstakaParcasi::Yuzbir_Istaka_Taslari_Son_Hali() const
{
    return ::Yuzbir_Istaka_Taslari_Son_Hali(G_istaka);
}

bool IstakaParcasi::Masa_Iskarta_Eli_Diz(const QString &el, int gosterge)
{
    if (el.isEmpty())
        return false;
    const std::vector<int> alanlar = El_Alanlari(el);
    const ElDizimi dizim = ::Masa_Iskarta_Eli_Diz(alanlar, gosterge, kural());
    // The whole rack, side and pile positions included, is replaced by the rule's layout before
    // the redraw.
    G_istaka = dizim.istaka;
    Istaka_Yenile();
    Secimi_Kaldir();
    Puan_Yaz();
    return dizim.gosterge_var;
}

void IstakaParcasi::Sec(int konum, QWidget *resim)
{
    // Slots 1..kIstakaSlotu use their own picture; other positions such as 41 and 43 need the
    // picture passed in, and a null one leaves the selection unchanged.
    QWidget *hedef = konum >= 1 && konum <= kIstakaSlotu ? img_istaka[std::size_t(konum)] : resim;
    if (hedef == nullptr)
        return;
    ortam_.secili_tas = konum;
    // A picture that is not a direct child of the table has its position mapped into the table's
    // coordinates.
    const QPoint yer = hedef->parentWidget() == masa_ ? hedef->pos() : hedef->mapTo(masa_, QPoint(0, 0));
    // Shifted one pixel up and left so the frame's border surrounds the picture.
    Shapeistaka->move(yer - QPoint(1, 1));
    Shapeistaka->show();
    Shapeistaka->raise();
}

void IstakaParcasi::Secimi_Kaldir()
{
    ortam_.secili_tas = 0;
    Shapeistaka->hide();
}

void IstakaParcasi::sesCal()
{
    // With no switch given the sound plays; with a switch, it plays only when the switch returns
    // true.
    if (ortam_.sesler != nullptr && (!ortam_.sesAcik || ortam_.sesAcik()))
        ortam_.sesler->play(QStringLiteral("tas"));
}

void IstakaParcasi::Istaka_Fare_Basildi(int b, Qt::MouseButton dugme)
{
    if (b < 1 || b > kIstakaSlotu)
        return;
    // This is a reference into the shared selection, so Secimi_Kaldir and Istaka_Tas_Tasi change
    // it too.
    int &secili = ortam_.secili_tas;
    const int v = G_istaka[std::size_t(b)];
    // A sound needs a selection or a tile under the mouse, and also a selection within
    // 0..kIstakaSlotu, so a selected side or pile tile such as 41 or 43 plays no sound here.
    if ((secili != 0 || v > 0) && secili >= 0 && secili <= kIstakaSlotu)
        sesCal();
    if (dugme == Qt::RightButton) {
        if (v > 0) {
            const bool kapat = !yuzuKapali_[std::size_t(b)];
            // The right button toggles the face; the flag is set after drawing because
            // Istaka_Tas_Ciz clears it.
            Istaka_Tas_Ciz(b, kapat ? Artwork::kBosTasYuzu : v);
            yuzuKapali_[std::size_t(b)] = kapat;
        }
        return;
    }
    // With nothing selected, a left click selects the slot only when it holds a tile.
    if (secili == 0) {
        if (v > 0)
            Sec(b);
        return;
    }
    // Clicking the selected slot again drops the selection.
    if (secili == b) {
        Secimi_Kaldir();
        return;
    }
    // Copied first because secili is a reference that the move resets to 0 when it takes from 41.
    const int kaynak = secili;
    const bool tasindi = Istaka_Tas_Tasi(kaynak, b);
    // Only a move from the side or the pile is reported; the points are rewritten and the
    // selection is dropped even when the move is refused.
    if (tasindi && (kaynak == kYanTasKonumu || kaynak == kYerTasiKonumu))
        emit kenardanAlindi(kaynak);
    Puan_Yaz();
    Secimi_Kaldir();
}

void IstakaParcasi::ShapeistakaMouseDown(Qt::MouseButton dugme)
{
    const int secili = ortam_.secili_tas;
    if (dugme == Qt::RightButton) {
        // The frame covers the selected tile: a right click turns that tile face down.
        if (secili >= 1 && secili <= kIstakaSlotu && G_istaka[std::size_t(secili)] > 0) {
            // Only a slot holding a tile is turned down, and this never turns it face up again,
            // unlike a right click on the slot itself.
            Tas_Resmi_Ciz(Artwork::kBosTasYuzu, img_istaka[std::size_t(secili)]);
            yuzuKapali_[std::size_t(secili)] = true;
        }
        return;
    }
    // A left click on the frame drops the selection.
    Secimi_Kaldir();
}

void IstakaParcasi::btnseridizClick()
{
    Seri_Diz(G_istaka);
    // A slot selection is dropped because the sort may move its tile; a side or pile selection
    // stays.
    if (ortam_.secili_tas >= 1 && ortam_.secili_tas <= kIstakaSlotu)
        Secimi_Kaldir();
    // Redrawing every slot also turns face-down tiles face up.
    Istaka_Yenile();
    Puan_Yaz();
}

void IstakaParcasi::btnciftdizClick()
{
    // Same order of steps as btnseridizClick, with Cift_Diz arranging the rack.
    Cift_Diz(G_istaka);
    if (ortam_.secili_tas >= 1 && ortam_.secili_tas <= kIstakaSlotu)
        Secimi_Kaldir();
    Istaka_Yenile();
    Puan_Yaz();
}

void IstakaParcasi::CheckBox1Click()
{
    // Only the visibility changes; Puan_Yaz keeps the text current even while the label is hidden.
    Label2->setVisible(CheckBox1->isChecked());
}

void IstakaParcasi::Puan_Yaz()
{
    // The points come from the rule with the current okey and game kind.
    Label2->setText(QString::number(Istaka_Puan_Hesapla(G_istaka, kural())) + QStringLiteral(" Puan"));
}
