/*
 * An administration window that shows bans, blacklist entries or an administrator's penalties in
 * one eleven-column tree and sends commands about the selected row through the session.
 * Ban_Islemleri or Yonetici_Ceza_Bilgileri set the headers, column widths and buttons of a view,
 * and Ban_Listesi_Goster or Ceza_Listesi_Oku then fill the rows from wire text split by the field
 * and record separators. The buttons read the selected row's id and nick through Secili; removing
 * a ban or a penalty deletes the row at once without waiting for a reply.
 */
#include "admin/Tfrmbankaldir.h"

#include "admin/Kontrol.h"
#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "settings/Tfrminputbox.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QColor kOnayli(0xC6, 0xEF, 0xCE);    // approved ban: green
const QColor kOnaysiz(0xFF, 0xC7, 0xCE);   // not yet approved: red

} // namespace

Tfrmbankaldir::Tfrmbankaldir(Pencereler &pencereler, QWidget *parent)
    : QDialog(parent, Qt::Window), w_(pencereler)
{
    setObjectName(QStringLiteral("frmbankaldir"));
    setWindowTitle(QStringLiteral("Ban Kaldır"));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setColumnCount(kSutunSayisi);
    ListView1->setHeaderLabels({QStringLiteral("Oyuncu"), QStringLiteral("Ban Türü"), QStringLiteral("Ban Tarihi"),
                                QStringLiteral("Ban Süresi"), QStringLiteral("Ban Sebebi"),
                                QStringLiteral("Banlayan Yönetici"), QStringLiteral("id"), QStringLiteral("İşlem"),
                                QStringLiteral("Yönetici"), QStringLiteral("Onaylayan"), QStringLiteral("Onay Tar.")});
    ListView1->header()->setStretchLastSection(false);
    // A minimum of 0 lets columns shrink to zero width, which hides them while their text stays
    // readable, as with the id column.
    ListView1->header()->setMinimumSectionSize(0);
    const int genislik[kSutunSayisi] = {90, 60, 80, 65, 120, 150, 0, 0, 0, 70, 70};
    for (int i = 0; i < kSutunSayisi; ++i)
        ListView1->setColumnWidth(i, genislik[i]);

    Button1 = dugme(this, "Button1", QStringLiteral("Ban Kaldır"), QRect(10, 318, 130, 28));
    Button3 = dugme(this, "Button3", QStringLiteral("Kara Listeyi Temizle"), QRect(148, 318, 150, 28));
    btn_banonayla = dugme(this, "btn_banonayla", QStringLiteral("Ban Onayla"), QRect(306, 318, 110, 28));
    btn_cezakaldir = dugme(this, "btn_cezakaldir", QStringLiteral("Cezayı Kaldır"), QRect(424, 318, 120, 28));
    Button2 = dugme(this, "Button2", QStringLiteral("Kapat"), QRect(656, 318, 85, 28));
    connect(Button1, &QPushButton::clicked, this, &Tfrmbankaldir::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &Tfrmbankaldir::Button3Click);
    connect(btn_banonayla, &QPushButton::clicked, this, &Tfrmbankaldir::btn_banonaylaClick);
    connect(btn_cezakaldir, &QPushButton::clicked, this, &Tfrmbankaldir::btn_cezakaldirClick);
    connect(Button2, &QPushButton::clicked, this, &Tfrmbankaldir::Button2Click);

    // The window opens in the ban list layout before any rows arrive.
    Genislik_Ayarla(729, 751, 656);
    Ban_Islemleri(QStringLiteral("banlist"), 0);
}

int Tfrmbankaldir::yetki() const
{
    return w_.oturum->Oturum_Bilgileri().yetki;
}

// Only widths change: the window stays 356 high with a 298-high list above the buttons, and Close
// moves to x = kapat.
void Tfrmbankaldir::Genislik_Ayarla(int liste, int pencere, int kapat)
{
    setFixedSize(pencere, 356);
    ListView1->setGeometry(10, 10, liste, 298);
    Button2->move(kapat, Button2->y());
}

void Tfrmbankaldir::showEvent(QShowEvent *event)
{
    // Every showing hides the remove-penalty button and sets the two approval columns back to 70,
    // whatever a view chosen before the showing had set.
    btn_cezakaldir->hide();
    ListView1->setColumnWidth(9, 70);
    ListView1->setColumnWidth(10, 70);
    QDialog::showEvent(event);
}

void Tfrmbankaldir::Ban_Islemleri(const QString &islem, int)
{
    ListView1->clear();
    Genislik_Ayarla(729, 751, 656);
    QTreeWidgetItem *baslik = ListView1->headerItem();
    const QStringList basliklar = {QStringLiteral("Ban Türü"), QStringLiteral("Ban Tarihi"), QStringLiteral("Ban Süresi"),
                                   QStringLiteral("Ban Sebebi"), QStringLiteral("Banlayan Yönetici")};
    // Column 0 keeps its header; columns 1 to 5 are renamed for the view.
    for (int i = 0; i < basliklar.size(); ++i)
        baslik->setText(i + 1, basliklar[i]);
    // Columns 6 to 8 are hidden in every ban view, and blacklist views hide the approval columns
    // as well.
    for (int i : {6, 7, 8})
        ListView1->setColumnWidth(i, 0);
    if (islem.contains(QLatin1String("karaliste")))
        for (int i : {9, 10})
            ListView1->setColumnWidth(i, 0);

    // Every button is hidden first and only the view's own shown again, so an unknown islem leaves
    // just Close.
    btn_banonayla->hide();
    Button3->hide();
    Button1->setText(QStringLiteral("Ban Kaldır"));
    Button1->hide();
    const bool banListesi = islem == QLatin1String("banlist") || islem == QLatin1String("sistembanlist");
    if (banListesi) {
        Button1->show();
    } else if (islem == QLatin1String("karalistecikar")) {
        Button1->setText(QStringLiteral("Kara Listeden Çıkar"));
        Button1->show();
    } else if (islem == QLatin1String("karalistetemizle")) {
        Button3->show();
    }
    // Approving needs a yetki of at least 6 and a ban list view.
    if (yetki() >= 6 && banListesi)
        btn_banonayla->show();
}

void Tfrmbankaldir::Satir_Boya(QTreeWidgetItem *satir)
{
    const QColor renk = satir->text(kOnaylayanSutunu).isEmpty() ? kOnaysiz : kOnayli;
    for (int i = 0; i < kSutunSayisi; ++i) {
        satir->setBackground(i, renk);
        satir->setForeground(i, QColor(Qt::black));
    }
}

void Tfrmbankaldir::Ban_Listesi_Goster(const QString &str)
{
    ListView1->clear();
    for (const QString &kayit : Veri_Parcala(str, wire::kAlanAyraci)) {
        const Fields alan = Veri_Parcala(kayit, wire::kKayitAyraci);
        // An empty record ends the list; records after it are not read.
        if (alan.isEmpty())
            break;
        QStringList sutunlar;
        for (int i = 0; i <= 6; ++i)
            sutunlar << alan.at(i);   // a record of fewer than seven fields ends the list here
        // Fields 0 to 6 fill columns 0 to 6, columns 7 and 8 stay empty, and fields 7 and 8, when
        // present, go to the approval columns 9 and 10.
        sutunlar << QString() << QString();
        sutunlar << (alan.size() > 7 ? alan.at(7) : QString()) << (alan.size() > 8 ? alan.at(8) : QString());
        auto *satir = new QTreeWidgetItem(ListView1, sutunlar);
        Satir_Boya(satir);
    }
}

void Tfrmbankaldir::Yonetici_Ceza_Bilgileri(const QString &)
{
    Genislik_Ayarla(920, 942, 847);
    ListView1->clear();
    btn_cezakaldir->setVisible(yetki() >= 8);
    QTreeWidgetItem *baslik = ListView1->headerItem();
    const QStringList basliklar = {QStringLiteral("Ceza Türü"), QStringLiteral("Tarihi"), QStringLiteral("Süresi"),
                                   QStringLiteral("Sebebi"), QStringLiteral("Yönetici")};
    for (int i = 0; i < basliklar.size(); ++i)
        baslik->setText(i + 1, basliklar[i]);
    // Here columns 7 and 8 carry data while the approval columns 9 and 10 are hidden, the reverse
    // of the ban views.
    ListView1->setColumnWidth(7, 100);
    ListView1->setColumnWidth(8, 100);
    ListView1->setColumnWidth(9, 0);
    ListView1->setColumnWidth(10, 0);
    Button1->hide();
    Button3->hide();
    btn_banonayla->hide();
}

void Tfrmbankaldir::Ceza_Listesi_Oku(const QString &str)
{
    const Fields kayitlar = Veri_Parcala(str, wire::kAlanAyraci);
    // The first record is skipped, and the list is neither cleared nor coloured here;
    // Yonetici_Ceza_Bilgileri clears it.
    for (qsizetype k = 1; k < kayitlar.size(); ++k) {
        const Fields alan = Veri_Parcala(Ceza_Metni_Duzelt(kayitlar[k]), wire::kKayitAyraci);
        QStringList sutunlar;
        for (int i = 0; i <= 8; ++i)
            sutunlar << alan.at(i);   // fewer than nine fields end the list here
        new QTreeWidgetItem(ListView1, sutunlar);
    }
}

QString Tfrmbankaldir::Ceza_Metni_Duzelt(QString text)
{
    // Each listed sequence is replaced by the single letter paired with it, in table order; longer
    // sequences come before the shorter ones they begin with, so they are replaced whole before
    // the shorter pattern could take their first characters.
    static const std::pair<const char16_t *, const char16_t *> degisim[] = {
        {u"Ã–", u"Ö"}, {u"Å", u"Ş"}, {u"Ä°", u"İ"}, {u"Ä±", u"ı"}, {u"Ä", u"Ğ"},
        {u"Ã¼", u"ü"}, {u"Ã¶", u"ö"}, {u"Ã§", u"Ç"}, {u"Ã", u"Ü"},
    };
    for (const auto &[eski, yeni] : degisim)
        text.replace(QString::fromUtf16(eski), QString::fromUtf16(yeni));
    return text;
}

bool Tfrmbankaldir::Secili(QString &id, QString &nick) const
{
    const QTreeWidgetItem *satir = ListView1->currentItem();
    // The current item counts only while it is also selected; otherwise the click does nothing.
    if (!satir || !satir->isSelected())
        return false;
    id = satir->text(kIdSutunu);
    nick = satir->text(0);
    return true;
}

void Tfrmbankaldir::Button1Click()
{
    QString id, nick;
    if (!Secili(id, nick))
        return;
    QString sebep = Tfrminputbox::Sor(*w_.services.dialogs, this, QStringLiteral("Ban kaldırma sebep"),
                                      QStringLiteral("Ban kaldırma sebebini giriniz!"), QStringLiteral(" "));
    // The reason field is never sent empty here: "null" becomes a single space, and so does any
    // text that wire::userText reduces to nothing.
    if (sebep == QLatin1String("null"))
        sebep = QStringLiteral(" ");
    sebep = wire::userText(sebep);
    if (sebep.isEmpty())
        sebep = QStringLiteral(" ");
    const QChar F = wire::kAlanAyraci;
    w_.oturum->Veri_Gonder(QStringLiteral(":105 bankaldir") + F + id + F + nick + F + sebep);
    // The row is removed locally at once, whatever the server answers.
    delete ListView1->currentItem();
}

void Tfrmbankaldir::btn_banonaylaClick()
{
    QString id, nick;
    if (!Secili(id, nick))
        return;
    const QChar F = wire::kAlanAyraci;
    // Approving leaves the row in the list.
    w_.oturum->Veri_Gonder(QStringLiteral(":105 banonay") + F + id + F + nick);
}

void Tfrmbankaldir::btn_cezakaldirClick()
{
    QString id, nick;
    if (!Secili(id, nick))
        return;
    QString sebep = Tfrminputbox::Sor(*w_.services.dialogs, this, QStringLiteral("Cezanın iptal edilme sebebini girin"),
                                      QStringLiteral("Uyari"), QString());
    // Unlike ban removal, the reason here may go out empty.
    if (sebep == QLatin1String("null"))
        sebep.clear();
    const QChar F = wire::kAlanAyraci;
    w_.oturum->Veri_Gonder(QStringLiteral(":106 cezakaldir") + F + id + F + nick + F + wire::userText(sebep));
    delete ListView1->currentItem();
}

void Tfrmbankaldir::Button3Click()
{
    const int cevap = w_.services.dialogs->MessageDlg(
        this, QStringLiteral("Listedeki tüm banları kaldırmak istediğinize emin misniz?"), Dialogs::Tur::Uyari,
        {Dialogs::Tamam, Dialogs::Iptal});
    if (cevap != Dialogs::Tamam)
        return;
    // The whole list is cleared locally right after the request is sent.
    w_.oturum->Veri_Gonder(QStringLiteral(":105 bantemizle") + wire::kAlanAyraci + QStringLiteral("0"));
    ListView1->clear();
}

void Tfrmbankaldir::Button2Click()
{
    close();
}
