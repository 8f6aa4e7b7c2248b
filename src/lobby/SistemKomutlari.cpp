// The room's commands and notices from the server (:900), the requests the lobby builds for them,
// and the approvals (:912, :913).
#include "lobby/Tfrmsalon.h"

#include "admin/Tfrmonaylama.h"
#include "admin/Tfrmyonetimmesaj.h"
#include "login/Pencereler.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/HtmlView.h"
#include "platform/PanelCubugu.h"
#include "platform/RadyoCalar.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "rules/SalonKurallari.h"
#include "rules/SohbetMetni.h"
#include "settings/Tfrmayarlar.h"
#include "settings/Tfrmbrowser.h"
#include "settings/Tfrminputbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace {

const QString kMaviNotAc = QStringLiteral("<strong><font style=\"font-size: 75%; font-family: Tahoma;\" color=blue>");
const QString kMaviNotAc2 = QStringLiteral("<strong><font color=blue style=\"font-size: 75%; font-family: Tahoma;\">");
const QString kNotKapa = QStringLiteral("</font></strong><br>");

enum class Devam { Evet, Dur };

} // namespace

// Splits a :900 payload on the field separator and takes the first field as the sub-code. Every
// table entry whose code matches runs, in table order, and an action that returns Dur ends the
// scan. A payload of one field, the code alone, is dropped. Example: "7", separator, "1" with
// yetki 0 locks the input box.
void Tfrmsalon::Sistem_Komut_Isle(const QString &payload)
{
    const Fields alan = Veri_Parcala(payload, wire::kAlanAyraci);
    if (alan.size() == 1)
        return;
    const QString kod = alan.at(0);
    using Komut = std::function<Devam()>;
    // Wraps an action that never stops the scan, so that it returns Evet and later matching
    // entries still run.
    auto her = [](std::function<void()> f) -> Komut { return [f] { f(); return Devam::Evet; }; };

    // Built once and placed in the table by value, so each entry that uses them holds its own
    // copy.
    const auto radyoCal = her([this] { btnradyocalClick(); });
    const auto radyoKapat = her([this] { btnradyokapatClick(); });
    const QList<QPair<QString, Komut>> tablo = {
        {QStringLiteral("7"), her([&] {
             const QString deger = alan.at(1);
             // "0" reopens and empties the box for everyone, while "1" locks it only for users
             // with yetki 0. Any other value, and "1" for yetki above 0, leaves the box as it is.
             if (deger == QLatin1String("0")) {
                 Edit1->setEnabled(true);
                 Edit1->clear();
             } else if (deger == QLatin1String("1") && GlobalBilgiler.yetki == 0) {
                 Edit1->setEnabled(false);
                 Edit1->setText(QStringLiteral("Sohbet kapalı"));
             }
         })},
        {QStringLiteral("8"), her([&] {
             // The nick is escaped before it goes into the notice HTML.
             const QString nick = sohbet::htmlKacis(alan.at(1));
             // Only yetki 0 loses its chat: the view is cleared and the welcome band is written
             // again. Higher ranks keep their chat and get a second note that tells them how to
             // clear it.
             if (GlobalBilgiler.yetki == 0)
                 Sohbet_Karsilama_Yaz();
             QString not1 = QStringLiteral("<img src=\"")
                            + services_.config.webUrl(QStringLiteral("yicon/0.gif")).toString()
                            + QStringLiteral("\">Sistem: ");
             QString html = kMaviNotAc + not1 + nick + QStringLiteral(" tarafından salon sohbeti temizlendi.") + kNotKapa;
             if (GlobalBilgiler.yetki > 0)
                 html += QStringLiteral("<br>") + kMaviNotAc + not1
                         + QStringLiteral("Yönetici olduğunuz için geneliniz silinmedi x butununa tıklayarak "
                                          "genelinizi silebilirsiniz.")
                         + kNotKapa;
             chatbrowser->append(html);
             chatbrowser->scrollToEnd();
         })},
        {QStringLiteral("10"), her([&] {
             // One window for every such line: a server cannot open them without end.
             if (!p_ip_penceresi)
                 p_ip_penceresi = new Tfrmbrowser(w_);
             p_ip_penceresi->Ip_Sorgula(alan.at(1));
             p_ip_penceresi->show();
             p_ip_penceresi->raise();
         })},
        {QStringLiteral("105"), [&] {
             // Compares the address without case against the radio URL slots and skips empty
             // slots. The first match selects its combo row and plays only when chkradyocal is
             // checked. It then returns Dur so no later entry runs. With no match nothing changes.
             const QString adres = alan.at(1);
             for (qsizetype i = 0; i < radyo_url_list.size(); ++i) {
                 if (radyo_url_list[i].isEmpty() || radyo_url_list[i].compare(adres, Qt::CaseInsensitive) != 0)
                     continue;
                 // The combo can hold fewer rows than there are URL slots, so the slot index is
                 // used as a row only when that row exists.
                 if (i < ComboBox1->count())
                     ComboBox1->setCurrentIndex(int(i));
                 if (w_.frmayarlar->chkradyocal->isChecked())
                     WebBrowser2->Navigate(radyo_url_list[i]);
                 return Devam::Dur;
             }
             return Devam::Evet;
         }},
        {QStringLiteral("106"), radyoCal},
        {QStringLiteral("107"), radyoKapat},
        {QStringLiteral("108"), her([&] { Salon_Radyo_Ekle(alan.at(1)); })},
        {QStringLiteral("106"), radyoCal},
        {QStringLiteral("107"), radyoKapat},
        {QStringLiteral("101"), [&] {
             // The text is trimmed, and a blank announcement shows nothing and stops the scan.
             const QString metin = alan.at(1).trimmed();
             if (metin.isEmpty())
                 return Devam::Dur;
             // Cut the text as it shows, then escape each piece: widths are measured on what is seen
             // and no cut falls inside an entity.
             QStringList parcalar = salon::duyuruParcalari(metin, [this](const QString &s) {
                 return Sistem_Text_GetWidth(s);
             });
             for (QString &parca : parcalar)
                 parca = sohbet::htmlKacis(parca);
             // Icon codes are swapped in after the pieces are escaped and joined into one block,
             // so the image markup they produce is not escaped.
             chatbrowser->append(kMaviNotAc
                                 + sohbet::resimKodlariniDegistir(salon::duyuruBlogu(parcalar), Sohbet_Ikon_Klasoru())
                                 + kNotKapa);
             return Devam::Evet;
         }},
        {QStringLiteral("104"), her([&] {
             // Appends to the scrolling text, shows its label and starts the scroll timer again.
             g_kayanyazi += salon::kayanYaziEki(alan.at(1));
             lbl_kayanyazi->show();
             tmrkayanyazi->start();
         })},
        {QStringLiteral("17"), her([&] {
             // Fields 1 to 3 are the pattern, the background colour and the text colour. They are
             // stored before drawing, and Salon_Renkleri_Uygula then sets the two colours again
             // and applies them.
             const int desen = alan.number(1);
             const int zemin = alan.number(2);
             const int yazi = alan.number(3);
             GlobalBilgiler.zemin_desen = desen;
             GlobalBilgiler.zemin_renk = zemin;
             GlobalBilgiler.buton_renk = yazi;
             Salon_Zemin_Deseni_Ciz();
             Salon_Renkleri_Uygula(zemin, yazi);
         })},
        {QStringLiteral("103"), her([&] {
             // The popup address is kept for the popup timer. The sponsor button shows only when
             // salon::reklamAdresiGecerli accepts that address.
             g_popup_adres = alan.at(1);
             tmrpopup->start();
             btnadminsponsor->setVisible(salon::reklamAdresiGecerli(g_popup_adres));
         })},
        {QStringLiteral("126"), her([&] { g_salon_oyun_ayar = alan.at(1); })},
        {QStringLiteral("000"), her([&] { lstviewoyuncular->setContextMenuPolicy(Qt::CustomContextMenu); })},
        {QStringLiteral("127"), her([&] {
             // The table colour and pattern are only stored, and nothing is repainted here.
             const int renk = alan.number(1);
             const int desen = alan.number(2);
             GlobalBilgiler.masa_zemin_renk = renk;
             GlobalBilgiler.masa_zemin_desen = desen;
         })},
        {QStringLiteral("601"), her([&] {
             // The text ends with a record separator and a trailing field, "3" here and "2" in
             // 602, which goes with the text to istek_belirt.
             const QString metin =
                 QStringLiteral("Sistem: Salon ") + alan.at(1)
                 + QStringLiteral(" tarafından oyun devam ederken masadan atıldınız.")
                 + QStringLiteral("Yönetici ile ilgili şikayetiniz varsa masa üstüne otomatik kayıt alınacak.")
                 + QStringLiteral("Şikayetinizi yardım salonunda bulunan yöneticilere bildirebilir yada ")
                 + services_.config.webText()
                 + QStringLiteral("adresine masa kaydınızı oluşturarak iletebilirsiniz.") + wire::kKayitAyraci
                 + QStringLiteral("3");
             const QString masa = alan.at(2);
             // The dialog is queued so it opens only after this dispatch returns. For that reason
             // the inner lambda copies metin and masa and does not use the alan reference.
             Sonra_Ac([this, metin, masa] {
                 auto onay = std::make_unique<Tfrmonaylama>(w_, this);
                 onay->istek_belirt(4, metin);
                 // p_sonuc starts as the table number, and the dialog can change it. Empty after
                 // the dialog means nothing is recorded. Otherwise it names the table: salon_no 3
                 // and "12" give "Salon3 - Masa12".
                 onay->p_sonuc = masa;
                 services_.dialogs->ShowModal(onay.get());
                 const QString sonuc = onay->p_sonuc;
                 if (sonuc.isEmpty())
                     return;
                 const QString yer = QStringLiteral("Salon") + QString::number(GlobalBilgiler.salon_no)
                                     + QStringLiteral(" - Masa") + sonuc;
                 // Each non-empty table chat, for player and for watcher, is saved under that
                 // label and then cleared so it is not saved twice.
                 for (QString *html : {&p_oyuncumasa_html, &p_izleyicimasa_html}) {
                     if (html->isEmpty())
                         continue;
                     Genel_Konusma_Kayit(*html, yer);
                     html->clear();
                 }
             });
         })},
        {QStringLiteral("602"), her([&] {
             const QString metin =
                 QStringLiteral("Sistem: ") + alan.at(1)
                 + QStringLiteral(" oyuncusunu masada oyun devam ederken sizin tarafınızdan atıldı.")
                 + QStringLiteral(" Masa kaydı otomatik olarak alınacak. Kaydınızı yardım salonunda bulunan "
                                  "yöneticilere")
                 + QStringLiteral(" bildirebilir yada ") + services_.config.webText()
                 + QStringLiteral(" adresine iletebilirsiniz.") + wire::kKayitAyraci + QStringLiteral("2");
             const QString masa = alan.at(2);
             Sonra_Ac([this, metin, masa] {
                 auto onay = std::make_unique<Tfrmonaylama>(w_, this);
                 onay->istek_belirt(4, metin);
                 onay->p_sonuc = masa;
                 services_.dialogs->ShowModal(onay.get());
                 bool ok = false;
                 // The callback runs only when the table field parses as a number and
                 // p_masa_kaydi_al is set. "12" passes 12 and "x" does nothing.
                 const int masano = masa.toInt(&ok);
                 if (ok && p_masa_kaydi_al)
                     p_masa_kaydi_al(masano);
             });
         })},
        {QStringLiteral("130"), her([&] { Sonra_Ac([this] { Yarisma_Sorulari_Gonder(); }); })},
        {QStringLiteral("122"), her([&] {
             // Only "off" and "on" change the state. Any other value returns before either
             // management window is told.
             const QString deger = alan.at(1);
             if (deger == QLatin1String("off"))
                 p_yonetim_sohbeti_kapali = true;
             else if (deger == QLatin1String("on"))
                 p_yonetim_sohbeti_kapali = false;
             else
                 return;
             frmyonetimmesaj->Sohbet_Durumu(p_yonetim_sohbeti_kapali);
             frmustyonetimmesaj->Sohbet_Durumu(p_yonetim_sohbeti_kapali);
         })},
    };
    // Scans the whole table and not just the first match, so codes that appear more than once run
    // each of their entries.
    for (const auto &[altkod, komut] : tablo)
        if (altkod == kod && komut() == Devam::Dur)
            return;
}

// Each item in the field is split on the record separator. The first part becomes a combo row, and
// the second part, or an empty string, goes into radyo_ek_list at the same position. radyo_ek_list
// is rebuilt on each call, while ComboBox1 only gains rows.
void Tfrmsalon::Salon_Radyo_Ekle(const QString &field)
{
    radyo_ek_list.clear();
    const Fields ogeler = Veri_Parcala(field, wire::kAlanAyraci);
    for (const QString &oge : ogeler) {
        const Fields parca = Veri_Parcala(oge, wire::kKayitAyraci);
        ComboBox1->addItem(parca.at(0));
        radyo_ek_list.append(parca.size() > 1 ? parca.at(1) : QString());
    }
}

// -1 leaves that colour as it is. The text colour paints the named children found by object name
// and skips any that are missing. The status bar always takes both stored colours, so (5, -1)
// changes the background only and keeps the old button colour there.
void Tfrmsalon::Salon_Renkleri_Uygula(int zemin, int yazi)
{
    if (yazi != -1) {
        GlobalBilgiler.buton_renk = yazi;
        const QColor renk = Tfrmayarlar::Renk(yazi);
        static const char *const adlar[] = {"btnyenimasa", "btnDesen",  "btnAyarlar", "btnSalonlar",
                                            "btn1kat",     "btn2kat",   "btn3kat",    "btn4kat",
                                            "btn5kat",     "btn6kat",   "lbloyuncusayi", "lblistek",
                                            "lblping"};
        for (const char *ad : adlar) {
            QWidget *kontrol = findChild<QWidget *>(QLatin1String(ad));
            if (!kontrol)
                continue;
            QPalette p = kontrol->palette();
            p.setColor(QPalette::ButtonText, renk);
            p.setColor(QPalette::WindowText, renk);
            kontrol->setPalette(p);
        }
        TrackBar1->update();
    }
    if (zemin != -1) {
        GlobalBilgiler.zemin_renk = zemin;
        QPalette p = palette();
        p.setColor(QPalette::Window, Tfrmayarlar::Renk(zemin));
        setPalette(p);
        setAutoFillBackground(true);
    }
    StatusBar1->setRenkler(Tfrmayarlar::Renk(GlobalBilgiler.zemin_renk), Tfrmayarlar::Renk(GlobalBilgiler.buton_renk));
}

void Tfrmsalon::Salon_Ayar_Gir(const QString &caption, const QString &label, int kind, const QString &deger)
{
    // The input box's string "null" ends the call with nothing sent.
    const QString sonuc = Tfrminputbox::Sor(*services_.dialogs, this, caption, label, deger);
    if (sonuc == QLatin1String("null"))
        return;
    const QString temiz = wire::userText(sonuc);
    if (kind == 1) {
        // For kind 1 the text must give a pattern number. If it does not, the user is asked for 0
        // to 16 and nothing is sent. A valid number n goes out as ":900 14", separator, n.
        const auto desen = salon::desenNumarasi(temiz);
        if (!desen) {
            services_.dialogs->ShowMessage(this, QStringLiteral("0 ile 16 arasında bir değer girin"));
            return;
        }
        Veri_Gonder(QStringLiteral(":900 14") + wire::kAlanAyraci + QString::number(*desen));
    } else if (kind == 2) {
        // For kind 2 the cleaned text is sent as it is, and any other kind sends nothing.
        Veri_Gonder(QStringLiteral(":900 105") + wire::kAlanAyraci + temiz);
    }
}

void Tfrmsalon::Yarisma_Sorulari_Gonder()
{
    const QString dosyaAdi = services_.dialogs->OpenFileName(this, QStringLiteral("Yarışma Soruları"),
                                                             QStringLiteral("Metin dosyaları (*.txt);;Tüm dosyalar (*)"));
    // A cancelled file dialog or a file that cannot be opened ends the call silently.
    if (dosyaAdi.isEmpty())
        return;
    QFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly))
        return;
    const QStringList satirlar = salon::dosyaSatirlari(wire::decode(dosya.readAll()));
    chatbrowser->append(kMaviNotAc2 + QStringLiteral("Yarışma soruları sisteme yükleniyor...") + kNotKapa);
    const salon::YarismaSorulari sorular = salon::yarismaSorulari(satirlar);
    const QChar k = wire::kKayitAyraci;
    // Each pair goes out as ":900 130", numbered from 1, with its two parts cleaned and joined by
    // the record separator.
    for (qsizetype i = 0; i < sorular.ciftler.size(); ++i)
        Veri_Gonder(QStringLiteral(":900 130") + wire::kAlanAyraci + QString::number(i + 1) + k
                    + wire::userText(sorular.ciftler[i].first) + k + wire::userText(sorular.ciftler[i].second));
    // The pairs are sent before the overflow check. When salon::yarismaSorulari reports too many,
    // those already sent stay sent, and the closing "ok" and the loaded note are left out.
    if (sorular.fazla) {
        services_.dialogs->ShowMessage(this, QStringLiteral("50 den fazla soru gönderemezsiniz"));
        return;
    }
    chatbrowser->append(kMaviNotAc2 + QStringLiteral("Yarışma soruları sisteme yüklendi.") + kNotKapa);
    Veri_Gonder(QStringLiteral(":900 130") + wire::kAlanAyraci + QStringLiteral("ok"));
}

void Tfrmsalon::Yoneticilik_Teklifi_Al(const QString &payload)
{
    if (frmyonetici->isVisible()) {
        // An offer is open: the new one is answered "busy" at once, its last field as it came.
        const QStringList alan = payload.split(wire::kAlanAyraci);
        // Fewer than four fields throws ProtocolError. When the call comes through
        // Gelen_Baytlari_Isle, that drops the rest of the batch.
        if (alan.size() < 4)
            throw ProtocolError("short offer");
        const QChar k = wire::kKayitAyraci;
        // Example: "a|b|c|d|e" with "|" as the field separator answers "2", "b", "c" joined by
        // record separators, then "d|e" as one last field with its separator kept.
        Veri_Gonder(QStringLiteral(":913") + wire::kAlanAyraci + QStringLiteral("2") + k + alan[1] + k + alan[2] + k
                    + alan.mid(3).join(wire::kAlanAyraci));
        return;
    }
    // With no offer open, the whole payload goes to the window as a kind-2 request.
    frmyonetici->istek_belirt(2, payload);
    frmyonetici->show();
}

void Tfrmsalon::Yonetim_Uyarisi_Al(const QString &payload)
{
    // One window shows the latest request; a server cannot open them without end.
    // While a modal window is open (the credit window that asked), the warning belongs to it and is
    // modal over it: it takes the keyboard, its "Tamam" answers, and Enter cannot ask again.
    QWidget *modal = QApplication::activeModalWidget();
    // When the warning itself is the active modal, its own parent is used, so it is never made its
    // own parent.
    if (modal && modal == p_uyari_penceresi)
        modal = p_uyari_penceresi->parentWidget();
    if (!p_uyari_penceresi) {
        p_uyari_penceresi = new Tfrmonaylama(w_, modal);
        p_uyari_penceresi->setAttribute(Qt::WA_DeleteOnClose);
    } else if (p_uyari_penceresi->parentWidget() != modal) {
        p_uyari_penceresi->hide();
        // setParent hides the widget anyway, and the flags are passed again so it stays a separate
        // window.
        p_uyari_penceresi->setParent(modal, p_uyari_penceresi->windowFlags());
    }
    // Qt applies a changed modality only when the window is shown again, so it is hidden first and
    // the show below picks the new mode up.
    if (p_uyari_penceresi->windowModality() != (modal ? Qt::WindowModal : Qt::NonModal)) {
        p_uyari_penceresi->hide();
        p_uyari_penceresi->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
    }
    p_uyari_penceresi->istek_belirt(3, payload);
    p_uyari_penceresi->show();
    p_uyari_penceresi->raise();
    p_uyari_penceresi->activateWindow();
    // Focus goes to Button2 after activation, so the keyboard answer lands on that button.
    p_uyari_penceresi->Button2->setFocus(Qt::OtherFocusReason);
}

void Tfrmsalon::Sonra_Ac(std::function<void()> ac)
{
    // The functor runs from the event loop after the current call chain returns. Because it is
    // tied to this object, it does not run if the window is destroyed first.
    QMetaObject::invokeMethod(this, std::move(ac), Qt::QueuedConnection);
}
