/*
 * Management chat window: a constructor builds an HTML view, a one-line input, three tool buttons
 * and a copy menu, then sets the form name "Yonetim", which Form_Adi_Tanimla can switch to
 * "Ustyonetim". That name picks both the caption and the code Edit1KeyPress sends with. Incoming
 * lines go through Mesaj, which splits the fields, escapes the text, appends HTML and brings the
 * window up. Edit1KeyPress sends and records in gonderildi_ whether it did, and Edit1KeyUp reads
 * that flag to clear the input again. Sohbet_Durumu locks the input only for members below level
 * 4.
 */
#include "admin/Tfrmyonetimmesaj.h"

#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "platform/EnterKey.h"
#include "platform/HtmlView.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "rules/Palet.h"
#include "rules/SohbetMetni.h"
#include "settings/Tfrmiconlist.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

namespace {

// Gives the button the same text as tooltip and accessible name, so a screen reader reads what the
// mouse hover shows; the Qt parent owns the button.
QToolButton *kucukDugme(QWidget *parent, const char *ad, const QString &metin, const QString &ipucu)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(ad));
    b->setText(metin);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    return b;
}

} // namespace

Tfrmyonetimmesaj::Tfrmyonetimmesaj(Pencereler &pencereler, QWidget *parent)
    : QWidget(parent, Qt::Window), w_(pencereler)
{
    setObjectName(QStringLiteral("frmyonetimmesaj"));
    // Starting size only; resizeEvent lays out every child from the current width and height.
    resize(520, 360);

    chatbrowser = new HtmlView(this);
    chatbrowser->setObjectName(QStringLiteral("chatbrowser"));
    chatbrowser->setWebClient(w_.services.web);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(255);
    BitBtn1 = kucukDugme(this, "BitBtn1", QStringLiteral(":)"), QStringLiteral("İkonlar"));
    Button6 = kucukDugme(this, "Button6", QStringLiteral("x"), QStringLiteral("Mesajları Sil"));
    ButtonKaydet = kucukDugme(this, "ButtonKaydet", QStringLiteral("k"), QStringLiteral("Yazışmaları Kaydet"));
    connect(BitBtn1, &QToolButton::clicked, this, &Tfrmyonetimmesaj::BitBtn1Click);
    connect(Button6, &QToolButton::clicked, this, &Tfrmyonetimmesaj::Button6Click);
    connect(ButtonKaydet, &QToolButton::clicked, this, &Tfrmyonetimmesaj::ButtonKaydetClick);
    // Edit1KeyPress sends and sets gonderildi_; Edit1KeyUp then clears the input again only when
    // that send really happened.
    watchEnterKey(Edit1, [this] { Edit1KeyPress(); }, [this] { Edit1KeyUp(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("Tümünü Kopyala"), this,
                          [this] { QApplication::clipboard()->setText(chatbrowser->plainText()); });
    PopupMenu1->addAction(QStringLiteral("Seçili Kısmı Kopyala"), this,
                          [this] { QApplication::clipboard()->setText(chatbrowser->selectedText()); });
    // The menu pops up at the point the view reports with the right-button release.
    connect(chatbrowser, &HtmlView::rightReleased, this, [this](const QPoint &yer) { PopupMenu1->popup(yer); });

    chatbrowser->append(QStringLiteral("<br>"));
    // Without a session the pattern falls back to 1; pattern 3, for example, loads
    // "backpic/back3.jpg" through config.webUrl.
    const int desen = w_.oturum ? w_.oturum->Oturum_Bilgileri().zemin_desen : 1;
    chatbrowser->setBackground(
        w_.services.config.webUrl(QStringLiteral("backpic/back") + QString::number(desen) + QStringLiteral(".jpg")));
    Form_Adi_Tanimla(QStringLiteral("Yonetim"));
}

void Tfrmyonetimmesaj::Form_Adi_Tanimla(const QString &fname)
{
    formname = fname;
    // Any name other than "Ustyonetim" is treated as the plain management chat.
    const bool ust = fname == QLatin1String("Ustyonetim");
    setObjectName(ust ? QStringLiteral("frmustyonetimmesaj") : QStringLiteral("frmyonetimmesaj"));
    setWindowTitle(ust ? QStringLiteral("Üst Yönetim Mesaj Penceresi") : QStringLiteral("Yönetim Mesaj Penceresi"));
}

void Tfrmyonetimmesaj::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // With the starting 520x360 the view is 499x292 at (10,30), ending at y 322, and the input
    // sits at y 328 down to 352.
    chatbrowser->setGeometry(10, 30, w - 21, h - 68);
    // Buttons run right to left from w-11: for w 520, clear at 487, icons at 465, save at 443,
    // each 22 wide.
    ButtonKaydet->setGeometry(w - 11 - 66, 6, 22, 22);
    Button6->setGeometry(w - 11 - 22, 6, 22, 22);
    BitBtn1->setGeometry(w - 11 - 44, 6, 22, 22);
    Edit1->setGeometry(10, h - 32, w - 47, 24);
}

void Tfrmyonetimmesaj::Mesaj(const QString &Str)
{
    // Fields 0, 1, 3, 4 and 5 are used; field 2 is skipped.
    const Fields alan = Veri_Parcala(Str, wire::kAlanAyraci);
    const QString nickRengi = Get_Html_Color(alan[1]);
    const QString ikon = alan[3];
    const QString mesajRengi = Get_Html_Color(alan[4]);
    const QString metin = alan[5];
    const QString klasor = w_.oturum->Sohbet_Ikon_Klasoru();
    // The text is HTML-escaped before resimKodlariniDegistir, so typed markup stays text while the
    // image codes it inserts stay markup.
    const QString govde = QStringLiteral("<strong><font size=\"2px\" face=tahoma color=\"#") + mesajRengi
                          + QStringLiteral("\">") + sohbet::resimKodlariniDegistir(sohbet::htmlKacis(metin), klasor)
                          + QStringLiteral("</font><br></strong>");
    // A blank or whitespace nick drops the "nick: " prefix, leaving only the icon and the message.
    const QString ad = alan[0].trimmed().isEmpty() ? QString() : sohbet::htmlKacis(alan[0]) + QStringLiteral(": ");
    // The icon name is percent-encoded into the path (an icon "a b" becomes "yicon/a%20b.gif"),
    // and the whole URL is HTML-escaped again for the src attribute.
    const QString ikonAdresi =
        w_.services.config
            .webUrl(QStringLiteral("yicon/") + QString::fromLatin1(QUrl::toPercentEncoding(ikon)) + QStringLiteral(".gif"))
            .toString(QUrl::FullyEncoded);
    chatbrowser->append(QStringLiteral("<strong><img src=\"") + sohbet::htmlKacis(ikonAdresi)
                        + QStringLiteral("\"><font size=\"2px\" face=tahoma color=\"#") + nickRengi + QStringLiteral("\">")
                        + ad + QStringLiteral("</font></strong>") + govde);
    chatbrowser->scrollToEnd();
    // A hidden window is shown again on each incoming line, and alert flags it on the taskbar.
    if (isHidden())
        show();
    QApplication::alert(this);
}

void Tfrmyonetimmesaj::Sohbet_Durumu(bool kapali)
{
    // Members at level 4 or above keep the input as it is, whatever the server says.
    if (w_.oturum->Oturum_Bilgileri().yetki >= 4)
        return;
    Edit1->setEnabled(!kapali);
    // While closed, the disabled input holds the notice text; reopening clears it.
    if (kapali)
        Edit1->setText(QStringLiteral("Yönetim Sohbeti Kapalı"));
    else
        Edit1->clear();
}

void Tfrmyonetimmesaj::Edit1KeyPress()
{
    // Reset first, so a press that sends nothing can't make the following key release clear the
    // input.
    gonderildi_ = false;
    // A disabled input or a blank line sends nothing, so the closed-chat notice is never sent.
    if (!Edit1->isEnabled() || Edit1->text().trimmed().isEmpty())
        return;
    const QString metin = Sistem_Simge_Duzeltme(Genel_Mesaj_Harfleri_Kisalt(wire::userText(Edit1->text())));
    // "Ustyonetim" sends with ":903 ", every other name with ":901 ".
    const QString kod = formname == QLatin1String("Ustyonetim") ? QStringLiteral(":903 ") : QStringLiteral(":901 ");
    w_.oturum->Veri_Gonder(kod + metin);
    Edit1->clear();
    gonderildi_ = true;
}

void Tfrmyonetimmesaj::Edit1KeyUp()
{
    if (gonderildi_)
        Edit1->clear();
}

void Tfrmyonetimmesaj::Button6Click()
{
    // Clears only the local view; nothing is sent.
    chatbrowser->clear();
}

void Tfrmyonetimmesaj::ButtonKaydetClick()
{
    const TGlobalBilgiler &g = w_.oturum->Oturum_Bilgileri();
    // Salon 7 in the "Yonetim" window, for example, saves under "Salon7 Yonetim Mesaj".
    w_.oturum->Genel_Konusma_Kayit(chatbrowser->bodyHtml(), QStringLiteral("Salon") + QString::number(g.salon_no)
                                                                 + QLatin1Char(' ') + formname
                                                                 + QStringLiteral(" Mesaj"));
}

void Tfrmyonetimmesaj::BitBtn1Click()
{
    // Nothing happens without an icon list window; the picker is given Edit1 as its target.
    if (w_.frmiconlist)
        w_.frmiconlist->Goster(Edit1);
}
