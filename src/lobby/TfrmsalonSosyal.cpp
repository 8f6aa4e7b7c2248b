// The room window's side of friends and private messages: the session the social windows are
// given, the friends connection, and the room codes of private messages, invitations, friend
// requests and the friend finder.
#include "lobby/Tfrmsalon.h"

#include "lobby/OyuncuListesi.h"
#include "login/Pencereler.h"
#include "login/Tfrmgiris.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "protocol/ClientSocket.h"
#include "protocol/Wire.h"
#include "settings/Tfrmayarlar.h"
#include "social/ArkadasSunucusu.h"
#include "social/Davetler.h"
#include "social/OzelMesajlar.h"
#include "social/OzelOturum.h"
#include "social/Tfrmarknerede.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeView>

namespace {

// Hands the social windows the room window's sending, its registry, the settings and its UI entry
// points. It holds references into the Tfrmsalon that owns it through ozelOturum, so it lives only
// as long as that window.
class SalonOzelOturumu : public OzelOturum {
public:
    SalonOzelOturumu(Tfrmsalon &salon, Pencereler &w, Services &services) : salon_(salon), w_(w), services_(services) {}

    void Veri_Gonder(const QString &str) override { salon_.Veri_Gonder(str); }
    void Arkadas_Veri_Gonder(const QString &str) override { salon_.Arkadas_Veri_Gonder(str); }
    OyuncuKayitlari &oyuncular() override { return salon_.g_oyuncular; }
    const TGlobalBilgiler &globalBilgiler() const override { return salon_.GlobalBilgiler; }
    void Oyun_Sesleri(const QString &ses) override { salon_.Oyun_Sesleri(ses); }
    void Genel_NudgeWindow(QWidget *pencere, int tur, bool sesli) override { salon_.Genel_NudgeWindow(pencere, tur, sesli); }
    // When there is no settings window, private messages count as open and extra sounds as not
    // switched off.
    bool ozelMesajlarAcik() const override { return !w_.frmayarlar || w_.frmayarlar->chkozelmesaj->isChecked(); }
    bool ekstraSeslerKapali() const override { return w_.frmayarlar && w_.frmayarlar->chkekstrases->isChecked(); }
    void davetleriKapat() override
    {
        if (!w_.frmayarlar)
            return;
        // Unticks the invitation box and then calls the settings window's
        // Sistem_Genel_Ayarlari_Gonder.
        w_.frmayarlar->chkdavet->setChecked(false);
        w_.frmayarlar->Sistem_Genel_Ayarlari_Gonder();
    }
    QString sohbetIkonKlasoru() const override { return salon_.Sohbet_Ikon_Klasoru(); }
    void Genel_Konusma_Kayit(const QString &html, const QString &yer) override { salon_.Genel_Konusma_Kayit(html, yer); }
    void ikonSec(QLineEdit *hedef) override
    {
        salon_.Resim_Listesi_Ac(hedef);
    }
    void arkadasSunucusunaBaglan() override { salon_.arkadaslar->Baglan(); }
    void Arkadas_Listesi_Yenile() override { salon_.arkadaslar->Arkadas_Listesi_Yenile(); }
    QString pingYazisi() const override
    {
        const auto *ping = salon_.findChild<QLabel *>(QStringLiteral("lblping"));
        // lblping is looked up by object name; if that label is missing, the plain text "Ping" is
        // returned.
        return ping ? ping->text() : QStringLiteral("Ping");
    }
    bool yonetimMenusuVar() const override
    {
        // The menu counts as present only while the member list uses a custom context menu.
        return salon_.lstviewoyuncular->contextMenuPolicy() == Qt::CustomContextMenu;
    }
    // The member becomes the selected member, as a click on his row makes him, and the menu opens.
    void yonetimMenusuAc(int n, const QPoint &yer) override
    {
        // idSatiri gives a negative row when the member has no row; the list selection then stays
        // as it was, but the selected nick and number are still set.
        const int satir = salon_.oyuncuListesi->idSatiri(QString::number(n));
        if (satir >= 0)
            salon_.lstviewoyuncular->setCurrentIndex(salon_.oyuncuListesi->index(satir, 0));
        salon_.GlobalBilgiler.secili_oyuncu_nick = salon_.g_oyuncular.Genel_Oyuncu_Sabitleri(n, QStringLiteral("nick"));
        salon_.GlobalBilgiler.secili_oyuncu_Sck = QString::number(n);
        salon_.PopupSagtus->popup(yer);
    }
    // The complaint window, modal over the conversation, with the managers present who take
    // complaints.
    void sikayetAc(QWidget *sahip, const QString &metin, const QString &yer) override
    {
        salon_.Sikayet_Penceresi_Ac(sahip, metin, yer);
    }
    QWidget *anaPencere() override { return &salon_; }

private:
    Tfrmsalon &salon_;
    Pencereler &w_;
    Services &services_;
};

} // namespace

void Tfrmsalon::Genel_Ozel_Mesaj_Ac(const QString &nick, const QString &id)
{
    try {
        // The literal "1" and the empty string are passed as they stand to OzelMesajlar.
        ozelMesajlar->Genel_Ozel_Mesaj_Ac(nick, id, QStringLiteral("1"), QString());
    } catch (const ProtocolError &) {
        // A row without a member number opens nothing.
    }
}

// The table's invite button prepares the list; the room's ":280" answer fills and shows it.
void Tfrmsalon::Genel_Davet_Listesi_Ac(const QString &masano)
{
    bool sayi = false;
    const int mno = masano.toInt(&sayi);
    // A masano that is not a number opens no list.
    if (sayi)
        davetler->Genel_Davet_Listesi_Ac(mno);
}

void Tfrmsalon::Sosyal_Kur()
{
    // ozelOturum is made first because the other three take a reference to it, and w_ receives a
    // raw pointer that stays valid while this window owns the session.
    ozelOturum = std::make_unique<SalonOzelOturumu>(*this, w_, services_);
    w_.ozelOturum = ozelOturum.get();
    // Both sockets and chatbrowser are passed as they are at this call.
    arkadaslar = std::make_unique<ArkadasSunucusu>(*ozelOturum, services_, this, ClientSocketark, ClientSocket1,
                                                   chatbrowser);
    // The login name and password are read from the login window each time this is called, not
    // copied here.
    arkadaslar->Giris_Bilgileri = [this] {
        return std::pair<QString, QString>(w_.frmgiris->Edit1->text(), w_.frmgiris->Edit2->text());
    };
    ozelMesajlar = std::make_unique<OzelMesajlar>(*ozelOturum, services_);
    davetler = std::make_unique<Davetler>(*ozelOturum, services_);

    // A double click on a member opens the conversation with him.
    connect(lstviewoyuncular, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        const OyuncuSatiri &s = oyuncuListesi->satir(index.row());
        Genel_Ozel_Mesaj_Ac(s.nick, s.id);
    });

    Dispatcher &d = dispatcher_;
    // The list opens modally, once the batch is done.
    d.add(QStringLiteral(":280"), [this](const QString &p) { Sonra_Ac([this, p] { davetler->Davet_Listesi_Al(p); }); });
    // Codes 240, 241, 243, 244 and 246 reach the same handler with the kinds "1" to "5".
    d.add(QStringLiteral(":240"), [this](const QString &p) { ozelMesajlar->Ozel_Mesaj_Veri_Isle(p, QStringLiteral("1")); });
    d.add(QStringLiteral(":241"), [this](const QString &p) { ozelMesajlar->Ozel_Mesaj_Veri_Isle(p, QStringLiteral("2")); });
    d.add(QStringLiteral(":243"), [this](const QString &p) { ozelMesajlar->Ozel_Mesaj_Veri_Isle(p, QStringLiteral("3")); });
    d.add(QStringLiteral(":244"), [this](const QString &p) { ozelMesajlar->Ozel_Mesaj_Veri_Isle(p, QStringLiteral("4")); });
    d.add(QStringLiteral(":246"), [this](const QString &p) { ozelMesajlar->Ozel_Mesaj_Veri_Isle(p, QStringLiteral("5")); });
    d.add(QStringLiteral(":250"), [this](const QString &p) { davetler->Arkadaslik_Istek_Al(p); });
    d.add(QStringLiteral(":380"), [this](const QString &p) { davetler->Masa_Daveti_Al(p); });
    d.add(QStringLiteral(":911"), [this](const QString &p) {
        // The friend finder's answer is dropped when its window does not exist.
        if (w_.frmarknerede)
            w_.frmarknerede->Arkdasim_Nerede_Bilgi(p);
    });
}
