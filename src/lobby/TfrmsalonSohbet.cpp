// The room window's chat: the chat view and its small buttons, received lines, sending, saving.
#include "lobby/Tfrmsalon.h"

#include "login/Pencereler.h"
#include "platform/Dialogs.h"
#include "platform/EnterKey.h"
#include "platform/HtmlView.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Simgeler.h"
#include "platform/artwork/Artwork.h"
#include "protocol/Wire.h"
#include "rules/Palet.h"
#include "rules/SohbetMetni.h"
#include "settings/Tfrmiconlist.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QUrl>

namespace {

// The chat view, small and enlarged.
constexpr int kSohbetSol = 5;
constexpr int kSohbetGenislik = 725;
// The small view runs from 458 to 633 and the enlarged one from 70 to 634, so either way it ends
// just above Edit1, which starts at 637.
constexpr int kKucukUst = 458;
constexpr int kKucukYukseklik = 175;
constexpr int kBuyukUst = 70;
constexpr int kBuyukYukseklik = 564;
// btnbuyut's caption records the view's state: kKucukBaslik is shown while the view is small, and
// btnbuyutClick compares against it to decide whether the next click enlarges.
const QString kKucukBaslik = QStringLiteral("¯");
const QString kBuyukBaslik = QStringLiteral("-");

// The three small buttons sit at the view's top edge, between the scrolling text and the scroll bar.
constexpr int kDugmeBoyu = 16;
// The three 16-pixel buttons start at 669, 685 and 701 and end at 717, inside the view's right
// edge at 730 (5 + 725).
constexpr int kDugmeSol = 669;

// Appended after the saved body so that the page declares the ISO-8859-9 character set.
const QString kMeta = QStringLiteral("<meta charset=\"ISO-8859-9\" />");

// Returns an unplaced button; btnbuyutClick gives it its geometry. With Qt::TabFocus a mouse click
// does not take the keyboard focus away from Edit1.
QToolButton *kucukDugme(QWidget *parent, const char *name, const QString &caption, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::TabFocus);
    QFont font = button->font();
    font.setPixelSize(11);
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace

void Tfrmsalon::Sohbet_Kontrolleri_Olustur()
{
    // temp_path must be set before the pictures are written, because Sohbet_Ikon_Klasoru builds
    // the folder from it.
    GlobalBilgiler.temp_path = Paths::temp();
    Sohbet_Ikonlarini_Yaz();

    chatbrowser = new HtmlView(this);
    chatbrowser->setObjectName(QStringLiteral("chatbrowser"));
    chatbrowser->setAccessibleName(QStringLiteral("Salon sohbeti"));
    chatbrowser->setGeometry(kSohbetSol, kKucukUst, kSohbetGenislik, kKucukYukseklik);
    // The scrolling text and the small buttons take the top edge; the text starts under them.
    chatbrowser->setTextMargins(QMargins(0, kDugmeBoyu + 2, 0, 0));
    chatbrowser->setWebClient(services_.web);
    // The left release carries no position, because chatbrowserMouseUp uses only the selection for
    // that button.
    connect(chatbrowser, &HtmlView::leftReleased, this, [this] { chatbrowserMouseUp(Qt::LeftButton, {}); });
    connect(chatbrowser, &HtmlView::rightReleased, this,
            [this](const QPoint &at) { chatbrowserMouseUp(Qt::RightButton, at); });

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(255);
    Edit1->setAccessibleName(QStringLiteral("Mesaj"));
    Edit1->setGeometry(5, 637, 690, 22);
    // Enter's press sends the line and its release runs Edit1KeyUp.
    watchEnterKey(Edit1, [this] { Edit1KeyPress(); }, [this] { Edit1KeyUp(); });

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Mesajınıza eklemek için resim seçebilirsiniz"));
    BitBtn1->setAccessibleName(QStringLiteral("Resim seç"));
    BitBtn1->setIcon(Simgeler::simge(Artwork::dugmeResmi(Artwork::Dugme::ResimSec)));
    BitBtn1->setGeometry(700, 637, 30, 22);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrmsalon::BitBtn1Click);

    btnmsjtemizle = kucukDugme(this, "btnmsjtemizle", QStringLiteral("x"), QStringLiteral("Mesajları Sil"));
    btnbuyut = kucukDugme(this, "btnbuyut", kKucukBaslik, QStringLiteral("Sohbeti büyüt/küçült"));
    btnkaydet = kucukDugme(this, "btnkaydet", QStringLiteral("k"), QStringLiteral("Yazışmaları Kaydet"));
    btnmsjtemizle->setAccessibleName(QStringLiteral("Mesajları Sil"));
    btnbuyut->setAccessibleName(QStringLiteral("Sohbeti büyüt/küçült"));
    btnkaydet->setAccessibleName(QStringLiteral("Yazışmaları Kaydet"));
    connect(btnmsjtemizle, &QToolButton::clicked, this, &Tfrmsalon::btnmsjtemizleClick);
    connect(btnbuyut, &QToolButton::clicked, this, &Tfrmsalon::btnbuyutClick);
    connect(btnkaydet, &QToolButton::clicked, this, &Tfrmsalon::btnkaydetClick);

    PopupMenuRV = new QMenu(this);
    PopupMenuRV->setObjectName(QStringLiteral("PopupMenuRV"));
    QAction *tumu = PopupMenuRV->addAction(QStringLiteral("Tümünü Kopyala"), this, &Tfrmsalon::TumunuKopyalaClick);
    tumu->setObjectName(QStringLiteral("TumunuKopyala"));
    QAction *secili =
        PopupMenuRV->addAction(QStringLiteral("Seçili Kısmı Kopyala"), this, &Tfrmsalon::SeciliKismiKopyalaClick);
    secili->setObjectName(QStringLiteral("SeciliKismiKopyala"));

    // The buttons go where the view's top edge is.
    btnbuyut->setText(kBuyukBaslik);
    // The caption was just set to kBuyukBaslik, so this toggle takes the small branch: the view,
    // the buttons and the scrolling text are laid out at 458, and the caption becomes
    // kKucukBaslik.
    btnbuyutClick();
}

// Every chat picture as n + ".ico" in the picture folder, where the chat HTML points; once a run (the
// pictures do not change while the program runs). A folder that cannot be written leaves the
// pictures blank and nothing else.
void Tfrmsalon::Sohbet_Ikonlarini_Yaz()
{
    // The set is static and so shared by every room window. A folder is recorded only when
    // ikonlariYaz succeeds, so a failed write is tried again on the next call.
    static QSet<QString> yazilanlar;
    const QString klasor = Sohbet_Ikon_Klasoru();
    if (!yazilanlar.contains(klasor) && Artwork::ikonlariYaz(klasor))
        yazilanlar.insert(klasor);
}

QString Tfrmsalon::Sohbet_Ikon_Klasoru() const
{
    return GlobalBilgiler.temp_path + QStringLiteral("~gm92kd");
}

// Field 0 is the nick, 1 its colour, 3 the sender's icon, 4 the message colour and 5 the text.
// Field 2 and islem are ignored, so :140 and :141 render the same.
void Tfrmsalon::Mesajlar_Salon_Geneli(const QString &str, int)
{
    const Fields alan = Veri_Parcala(str, wire::kAlanAyraci);
    const QString nick = sohbet::satiriKisalt(alan[0].trimmed());
    const QString nickRengi = Get_Html_Color(alan[1]);
    const QString mesajRengi = Get_Html_Color(alan[4]);
    const QString metin = sohbet::satiriKisalt(alan[5].trimmed());

    // An empty nick writes no "nick: " prefix, only the icon.
    const QString gonderen = nick.isEmpty() ? QString() : sohbet::htmlKacis(nick) + QStringLiteral(": ");
    const QString ikonAdresi = services_.config.webUrl(sohbet::ikonYolu(alan[3])).toString(QUrl::FullyEncoded);
    Sohbete_Yaz(sohbet::gonderenBlogu(sohbet::htmlKacis(ikonAdresi), nickRengi, gonderen));
    // The text is escaped before the picture codes are replaced, so the picture tags inserted here
    // are not escaped.
    Sohbete_Yaz(sohbet::metinBlogu(
        mesajRengi, sohbet::resimKodlariniDegistir(sohbet::htmlKacis(metin), Sohbet_Ikon_Klasoru())));
    chatbrowser->scrollToEnd();
}

void Tfrmsalon::Edit1KeyPress()
{
    // g_konusmaaktif is cleared after each send, and nothing in this file sets it again, so a
    // second Enter sends nothing until it is set elsewhere.
    if (!g_konusmaaktif || Edit1->text().trimmed().isEmpty())
        return;
    const QString metin = Sistem_Simge_Duzeltme(Genel_Mesaj_Harfleri_Kisalt(wire::userText(Edit1->text())));
    Edit1->setText(metin);
    // Veri_Gonder adds the "\t\n" ending and drops the line if the room socket is not connected.
    Veri_Gonder(QStringLiteral(":140 ") + metin);
    Edit1->clear();
    g_konusmaaktif = false;
}

void Tfrmsalon::Edit1KeyUp()
{
    // After a send the flag is already false, so the release of that same Enter leaves Edit1
    // alone.
    if (g_konusmaaktif)
        Edit1->clear();
}

void Tfrmsalon::BitBtn1Click()
{
    Resim_Listesi_Ac(Edit1);
}

void Tfrmsalon::Resim_Listesi_Ac(QLineEdit *hedef)
{
    // Without the icon list window nothing opens; otherwise the chosen picture goes into hedef.
    if (w_.frmiconlist)
        w_.frmiconlist->Goster(hedef);
}

void Tfrmsalon::btnmsjtemizleClick()
{
    // Clearing means rewriting the welcome text, which replaces the whole chat.
    Sohbet_Karsilama_Yaz();
}

// Switches the view between its place under the tables and the height of the whole window; the
// small buttons and the scrolling text follow its top edge.
void Tfrmsalon::btnbuyutClick()
{
    // If the caption is "¯" (small), buyut is true: the view moves to 70 with a height of 564, and
    // the caption becomes "-".
    const bool buyut = btnbuyut->text() == kKucukBaslik;
    btnbuyut->setText(buyut ? kBuyukBaslik : kKucukBaslik);
    const int ust = buyut ? kBuyukUst : kKucukUst;
    chatbrowser->setGeometry(kSohbetSol, ust, kSohbetGenislik, buyut ? kBuyukYukseklik : kKucukYukseklik);
    // The view is raised first and the scrolling text and buttons after it, so those stay drawn on
    // top of the view's top edge.
    chatbrowser->raise();
    btnkaydet->setGeometry(kDugmeSol, ust + 1, kDugmeBoyu, kDugmeBoyu);
    btnbuyut->setGeometry(kDugmeSol + kDugmeBoyu, ust + 1, kDugmeBoyu, kDugmeBoyu);
    btnmsjtemizle->setGeometry(kDugmeSol + 2 * kDugmeBoyu, ust + 1, kDugmeBoyu, kDugmeBoyu);
    // The scrolling text is looked up by object name; if it does not exist yet, only the view and
    // buttons move.
    if (auto *kayanYazi = findChild<QWidget *>(QStringLiteral("lbl_kayanyazi"))) {
        kayanYazi->move(kayanYazi->x(), ust);
        kayanYazi->raise();
    }
    btnkaydet->raise();
    btnbuyut->raise();
    btnmsjtemizle->raise();
    chatbrowser->scrollToEnd();
}

void Tfrmsalon::btnkaydetClick()
{
    // For salon_no 3 the place name is "Salon3 Genel Mesaj", to which Genel_Konusma_Kayit adds the
    // date and ".html".
    Genel_Konusma_Kayit(chatbrowser->bodyHtml(),
                        QStringLiteral("Salon") + QString::number(GlobalBilgiler.salon_no) + QStringLiteral(" Genel Mesaj"));
}

void Tfrmsalon::TumunuKopyalaClick()
{
    QApplication::clipboard()->setText(chatbrowser->plainText());
}

void Tfrmsalon::SeciliKismiKopyalaClick()
{
    QApplication::clipboard()->setText(chatbrowser->selectedText());
}

void Tfrmsalon::chatbrowserMouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::RightButton) {
        // The right button only opens the copy menu at the screen position; the selection is left
        // as it is.
        PopupMenuRV->popup(globalPos);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // A click without a selection adds nothing (not even the space).
    QString secili = chatbrowser->selectedText();
    // Newlines become spaces because Edit1 holds a single line.
    secili.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!secili.isEmpty())
        Edit1->setText(Edit1->text() + wire::userText(secili) + QLatin1Char(' '));
}

int Tfrmsalon::Sistem_Text_GetWidth(const QString &msj) const
{
    // The width is measured in 11-pixel Tahoma, so a different font changes every break point.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    const QFontMetrics olcu(font);
    const int n = int(msj.size());
    const auto genislik = [&](int i) { return olcu.horizontalAdvance(msj.left(i)); };
    // Widths grow with the prefix: skip, by halving, the prefixes that stay within 480 pixels.
    int alt = 0;
    int ust = n;
    // Widths grow with the prefix, so this finds alt, the longest prefix that stays within 480
    // pixels. For an empty msj, alt and n are both 0, and 0 is returned.
    while (alt < ust) {
        const int orta = (alt + ust + 1) / 2;
        if (genislik(orta) <= 480)
            alt = orta;
        else
            ust = orta - 1;
    }
    // From alt onward, the first prefix past 480 pixels that is followed by a space and still
    // within 520 ends the line there. If no such space appears, the cut falls at the first prefix
    // wider than 520. If neither happens, the whole string fits and n is returned.
    for (int i = alt; i <= n; ++i) {
        const int w = genislik(i);
        if (w > 480 && i < n && msj[i] == QLatin1Char(' ') && w <= 520)
            return i;
        if (w > 520)
            return i;
    }
    return n;
}

QString Tfrmsalon::Genel_MasaUstu_Path()
{
    return Paths::desktop();
}

// The name is reduced to a safe one, so that no text from the server can make the file leave the
// desktop folder.
void Tfrmsalon::Genel_Konusma_Kayit(const QString &str, const QString &yer, const QDate &tarih)
{
    const QString ad = Paths::safeFileName(sohbet::kayitDosyaAdi(yer, tarih));
    QFile dosya(QDir(Genel_MasaUstu_Path()).filePath(ad));
    // The meta tag and a newline follow the body, and the whole text is encoded through
    // wire::encode before it is written.
    const QByteArray icerik = wire::encode(str + kMeta + QLatin1Char('\n'));
    // A failed open, a short write or a failed flush shows the path and Qt's error text, and the
    // success message is skipped.
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate) || dosya.write(icerik) != icerik.size()
        || !dosya.flush()) {
        services_.dialogs->ShowMessage(this, dosya.fileName() + QStringLiteral(": ") + dosya.errorString());
        return;
    }
    dosya.close();
    services_.dialogs->ShowMessage(this, ad + QStringLiteral(" olarak masaüstüne kayıt alındı"));
}
