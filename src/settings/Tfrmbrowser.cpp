/*
 * Shows web pages in a window that frees itself on close: a table record posted with the login
 * details, an advertisement address, or an IP lookup page. Only Kayit_Goster shows the "Kayıt"
 * button, and it stores the table number that btnKayitClick puts in the saved record's name.
 */
#include "settings/Tfrmbrowser.h"

#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "login/Tfrmgiris.h"
#include "platform/Services.h"
#include "platform/WebPage.h"
#include "protocol/Wire.h"

#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace {
// Runs the text through wire::encode, then percent-encodes the bytes, so an "&" or "=" in a nick
// or password cannot split the form fields.
QByteArray kodlu(const QString &value)
{
    return wire::encode(value).toPercentEncoding();
}
} // namespace

Tfrmbrowser::Tfrmbrowser(Pencereler &pencereler, QWidget *parent) : QWidget(parent, Qt::Window), w_(pencereler)
{
    setObjectName(QStringLiteral("frmbrowser"));
    setWindowTitle(QStringLiteral("Tarayıcı"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 640);

    WebBrowser1 = new WebPage(w_.services.web, this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));

    btnKayit = new QPushButton(QStringLiteral("Kayıt"), this);
    btnKayit->setObjectName(QStringLiteral("btnKayit"));
    btnKayit->setToolTip(QStringLiteral("Masa kaydını masaüstüne kaydet"));
    // The button stays hidden until Kayit_Goster shows a record, because the other pages have
    // nothing to save.
    btnKayit->hide();
    connect(btnKayit, &QPushButton::clicked, this, &Tfrmbrowser::btnKayitClick);
    setWindowState(Qt::WindowMaximized);
}

void Tfrmbrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = event->size().width();
    // The button is kept 88 px from the right edge, and the page gets everything below a 34 px
    // strip. At width 900 the button sits at x 812.
    btnKayit->setGeometry(w - 88, 4, 80, 26);
    WebBrowser1->setGeometry(0, 34, w, event->size().height() - 34);
}

QByteArray Tfrmbrowser::Kayit_Formu(const QString &nick, const QString &sifre, const QString &islem)
{
    return "uname=" + kodlu(nick) + "&passwd=" + kodlu(sifre) + "&islem=" + kodlu(islem);
}

void Tfrmbrowser::Kayit_Goster(const QString &str)
{
    // Takes the text after the first '-', so "3-17" gives "17". With no '-', indexOf returns -1
    // and the whole string is kept.
    f_masano = str.mid(str.indexOf(QLatin1Char('-')) + 1);
    btnKayit->show();
    // Posts the login window's Edit1 and Edit2 texts, with str as islem.
    WebBrowser1->NavigatePost(w_.services.config.webUrl(QStringLiteral("oyun/yonetim/00masalog.asp")),
                              Kayit_Formu(w_.frmgiris->Edit1->text(), w_.frmgiris->Edit2->text(), str),
                              "application/x-www-form-urlencoded");
}

void Tfrmbrowser::Popup_Goster(const QString &Str)
{
    setWindowTitle(QStringLiteral("Popup Reklam"));
    // Only web pages: an address from the server must not open the member's own files.
    const QUrl adres(Str.trimmed());
    if (adres.scheme() == QLatin1String("http") || adres.scheme() == QLatin1String("https"))
        WebBrowser1->Navigate(adres);
}

void Tfrmbrowser::Ip_Sorgula(const QString &str)
{
    setWindowTitle(QStringLiteral("Ip Detay"));
    QString site = w_.services.config.ipLookupSite;
    // Trailing slashes are dropped so that the site and "/?ip=" join with a single slash.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    WebBrowser1->Navigate(QUrl(site + QStringLiteral("/?ip=")
                               + QString::fromLatin1(QUrl::toPercentEncoding(str.trimmed()))
                               + QStringLiteral("#sorgu")));
}

void Tfrmbrowser::btnKayitClick()
{
    // Saves the page's current HTML under a name such as "Salon4 - Masa17" for room 4, table 17.
    w_.oturum->Genel_Konusma_Kayit(WebBrowser1->DocumentHtml(),
                                   QStringLiteral("Salon") + QString::number(w_.oturum->Oturum_Bilgileri().salon_no)
                                       + QStringLiteral(" - Masa") + f_masano);
}
