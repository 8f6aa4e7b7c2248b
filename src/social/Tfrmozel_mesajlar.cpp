// The private window's lines: the member's own, a room member's, a friend's, the blue notices, and
// the profile box. Every text from the network is HTML-escaped before it enters a line.
#include "social/Tfrmozel.h"

#include "lobby/GlobalBilgiler.h"
#include "lobby/MasaListesi.h"
#include "lobby/OyuncuKayitlari.h"
#include "platform/HtmlView.h"
#include "platform/ResimListeleri.h"
#include "platform/Services.h"
#include "platform/WebPage.h"
#include "protocol/Wire.h"
#include "rules/Palet.h"
#include "rules/SohbetMetni.h"
#include "social/OzelOturum.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace {

const QString kCizgi = QStringLiteral("--------------");   // fourteen hyphens: a separator line
// A table complaint's label starts with this one too, so every table complaint also matches here.
const QString kSikayet = QStringLiteral("Şikayet (");
const QString kMasaSikayeti = QStringLiteral("Şikayet (Masa ");

// The colour goes straight after the '#', so callers pass a bare colour value such as
// Get_Html_Color's result or an escaped one; the text is inserted as it is and must already be
// escaped.
QString govdeBlogu(const QString &renk, const QString &metin)
{
    return QStringLiteral("<strong><font size=\"2px\" face=tahoma color=\"#") + renk + QStringLiteral("\">") + metin
           + QStringLiteral("</font><br></strong>");
}

} // namespace

// Builds the address of the icon picture for a line's head. The result is HTML-escaped so that it
// can sit inside a double-quoted src attribute.
QString Tfrmozel::Ikon_Adresi(const QString &ikon) const
{
    // The number may come from the network: percent-encoded, it stays one name in the address.
    const QUrl adres = services_.config.webUrl(QStringLiteral("yicon/")
                                               + QString::fromLatin1(QUrl::toPercentEncoding(ikon)) + QStringLiteral(".gif"));
    return sohbet::htmlKacis(adres.toString(QUrl::FullyEncoded));
}

// Every conversation line is two appends, the head (icon and nick) and then the body, followed by
// a scroll so that the newest line stays in view.
void Tfrmozel::Satir_Yaz(const QString &bas, const QString &govde)
{
    chatbrowser->append(bas);
    chatbrowser->append(govde);
    chatbrowser->scrollToEnd();
}

// The notices about nudges and friend requests, in bold blue; callers escape any network text they
// put in.
void Tfrmozel::Mavi_Yaz(const QString &metin)
{
    chatbrowser->append(QStringLiteral("<strong><font size=\"2px\" face=tahoma color=\"blue\">") + metin
                        + QStringLiteral("</font></strong><br>"));
    chatbrowser->scrollToEnd();
}

void Tfrmozel::Sayfa_Baslat()
{
    // The red heading is followed by twelve line breaks, so the conversation starts below the
    // space the profile box takes.
    QString bas = QStringLiteral("<font color=\"red\">Üye profili</font>");
    for (int i = 0; i < 12; ++i)
        bas += QStringLiteral("<br>");
    chatbrowser->append(bas);
    // The background picture number comes from the session's zemin_desen setting.
    chatbrowser->setBackground(services_.config.webUrl(
        QStringLiteral("backpic/back") + QString::number(oturum_.globalBilgiler().zemin_desen) + QStringLiteral(".jpg")));
    chatbrowser->scrollToEnd();
}

void Tfrmozel::Kendi_Mesajini_Yaz(const QString &text)
{
    const TGlobalBilgiler &g = oturum_.globalBilgiler();
    // The member's own record is looked up by the session's socket number; if it is missing, a
    // default-built record gives the colours and icon.
    const TOyuncuBilgileri *ben = oturum_.oyuncular().bul(g.socketno);
    const TOyuncuBilgileri bos;
    const TOyuncuBilgileri &o = ben ? *ben : bos;
    const QString govde = govdeBlogu(Get_Html_Color(QString::number(o.m_renk)),
                                     sohbet::resimKodlariniDegistir(sohbet::htmlKacis(text), oturum_.sohbetIkonKlasoru()));
    // The icon is the rank plus two for ranked members, otherwise the sex value: rank 1 gives icon
    // 3, while rank 0 and sex 2 gives icon 2.
    const int ikon = o.yetki != 0 ? o.yetki + 2 : o.sex;
    Satir_Yaz(QStringLiteral("<strong><img src=\"") + Ikon_Adresi(QString::number(ikon))
                  + QStringLiteral("\"><font size=\"2px\" face=tahoma color=\"#") + Get_Html_Color(QString::number(o.n_renk))
                  + QStringLiteral("\">") + sohbet::htmlKacis(o.nick) + QStringLiteral(" :</font></strong>"),
              govde);
}

// A complaint made by the complaint window: a place label, a line of hyphens, then the lines of
// the conversation. A table complaint offers to watch that table or to answer that the manager is
// busy; the label and the separator leave the body.
void Tfrmozel::Sikayet_Tanima(QString &govde, const QString &nick)
{
    // Runs on the body after escaping and icon replacement, and before separators turn into <br>
    // and <hr>, so it still sees the raw label and the hyphen line.
    const qsizetype bas = govde.indexOf(kSikayet);
    if (bas < 0 || !govde.contains(kCizgi))
        return;
    // The end of the label is the first separator line followed by the line separator after the
    // label; when there is none, the panels are still set but the label stays in the body.
    const qsizetype son = govde.indexOf(QString(kCizgi + wire::kOzelAyrac6), bas);
    if (govde.contains(kMasaSikayeti)) {
        const qsizetype sayiBas = govde.indexOf(kMasaSikayeti) + kMasaSikayeti.size();
        const QString masa = govde.mid(sayiBas, govde.indexOf(QLatin1Char(')'), sayiBas) - sayiBas);
        // The number goes back to the server in a line of its own: only a table number will do.
        bool sayi = false;
        const int masano = masa.toInt(&sayi);
        // The text must be a number from 1 to the largest table number and must print back the
        // same, so "12" passes while "012", "+12" or "12a" return without showing any panel.
        // Example: "Şikayet (Masa 12)" sets sikayet_masa_no to "12" and the button reads "12 Nolu
        // Masaya Git".
        if (!sayi || masano < 1 || masano > MasaListesi::kEnBuyukMasa || masa != QString::number(masano))
            return;
        sikayet_masa_no = masa;
        Panel2->setText(masa + QStringLiteral(" Nolu Masaya Git"));
        Panel2->show();
        Panel1->show();
    } else {
        Panel3->setText(nick + QStringLiteral(" Şikayet"));
        Panel3->show();
    }
    if (son >= 0)
        govde.remove(bas, son + kCizgi.size() + 1 - bas);
}

void Tfrmozel::Mesaj(const QString &nick, const QString &Str)
{
    const TOyuncuBilgileri *o = oturum_.oyuncular().bul(oyuncu_sck);
    const TOyuncuBilgileri bos;
    const TOyuncuBilgileri &kayit = o ? *o : bos;
    QString mesajRengi = Get_Html_Color(QString::number(kayit.m_renk));
    QString nickRengi = Get_Html_Color(QString::number(kayit.n_renk));
    QString ikon = QString::number(kayit.yetki != 0 ? kayit.yetki + 2 : kayit.sex);
    QString metin = Str;
    // A body split by the fifth private separator into more than one part carries its own nick
    // colour, message colour, rank (icon is rank plus two) and text; otherwise the colours and
    // icon come from the other member's record, or from a default record when he is not listed.
    const Fields parca = Veri_Parcala(Str, wire::kOzelAyrac5);
    if (parca.size() > 1) {
        nickRengi = Get_Html_Color(parca[0]);
        mesajRengi = Get_Html_Color(parca[1]);
        ikon = QString::number(parca.number(2) + 2);
        metin = parca[3];
    }
    QString govde =
        govdeBlogu(mesajRengi, sohbet::resimKodlariniDegistir(sohbet::htmlKacis(metin), oturum_.sohbetIkonKlasoru()));
    Sikayet_Tanima(govde, nick);
    govde.replace(wire::kOzelAyrac6, QStringLiteral("<br>"));
    govde.replace(kCizgi, QStringLiteral("<hr>"));
    Satir_Yaz(QStringLiteral("<strong><img src=\"") + Ikon_Adresi(ikon)
                  + QStringLiteral("\"><font size=\"2px\" face=tahoma color=\"#") + nickRengi + QStringLiteral("\">")
                  + sohbet::htmlKacis(nick) + QStringLiteral(" :</font></strong>"),
              govde);
    // Flashes the window, or its taskbar entry, when it is not the active one.
    QApplication::alert(this);
}

void Tfrmozel::Arkadaslik_Mesaj(const QString &nick, const QString &mrenk, const QString &nrenk, const QString &yetki,
                                const QString &Str)
{
    QString mesajRengi = Get_Html_Color(mrenk);
    QString nickRengi = Get_Html_Color(nrenk);
    QString ikon = yetki;
    QString metin = Str;
    // A friend's line can carry its own colours, icon and text in the same way as a room line;
    // without them, the arguments give the colours and the icon.
    const Fields parca = Veri_Parcala(Str, wire::kOzelAyrac5);
    if (parca.size() > 1) {
        // These colours are already HTML colours; escaped, they cannot leave their attribute.
        nickRengi = sohbet::htmlKacis(parca[0]);
        mesajRengi = sohbet::htmlKacis(parca[1]);
        // The icon text goes into Ikon_Adresi, which percent-encodes it and so keeps it to one
        // name.
        ikon = parca[2];
        metin = parca[3];
    }
    QString govde =
        govdeBlogu(mesajRengi, sohbet::resimKodlariniDegistir(sohbet::htmlKacis(metin), oturum_.sohbetIkonKlasoru()));
    govde.replace(wire::kOzelAyrac6, QStringLiteral("<br>"));
    Satir_Yaz(QStringLiteral("<strong><img src=\"") + Ikon_Adresi(ikon)
                  + QStringLiteral("\"><font size=\"2px\" face=tahoma color=\"#") + nickRengi + QStringLiteral("\">")
                  + sohbet::htmlKacis(nick) + QStringLiteral(" :</font></strong>"),
              govde);
    QApplication::alert(this);
}

void Tfrmozel::Titresim_Gonderme(const QString &onick)
{
    Mavi_Yaz(sohbet::htmlKacis(onick) + QStringLiteral(" size titreşim gönderdi."));
}

void Tfrmozel::Mesaj_Izni_Verildi(const QString &str)
{
    QString metin;
    if (str == QLatin1String("0"))
        metin = QStringLiteral("Engelledi, oyuncu sizden gelecek mesajları görmeyecek");
    else if (str == QLatin1String("1"))
        metin = QStringLiteral("İzin verildi, oyuncuya mesaj yazabilirsiniz.");
    else if (str == QLatin1String("3"))
        metin = QStringLiteral("izin verildi, bu oyuncunun özel mesajları kapalı ancak siz mesaj yazabilirsiniz");
    // Written through Kendi_Mesajini_Yaz, so the notice appears as the member's own line with his
    // own colours and icon.
    Kendi_Mesajini_Yaz(metin);
}

void Tfrmozel::ArkadaslikIstek(const QString &nick, const QString &islem)
{
    const QString n = sohbet::htmlKacis(nick);
    // Only a one-character kind is read as a digit: "12" or "" gives 0 and shows nothing. The
    // window is flashed for every kind, shown or not.
    const int tur = islem.size() == 1 ? islem[0].unicode() - '0' : 0;
    switch (tur) {
    case 1:
        Label2->setText(nick + QStringLiteral(" size arkadaşlık isteği gönderdi"));
        GroupBox1->show();
        // Kind 1 opens the box for accepting, refusing or ignoring the request; raise keeps it
        // above the other controls.
        GroupBox1->raise();
        break;
    case 2:
        Mavi_Yaz(n + QStringLiteral(" arkadaşlık isteğinizi kabul etti."));
        // When a request is accepted, the friends list is refreshed.
        oturum_.Arkadas_Listesi_Yenile();
        break;
    case 3:
        Mavi_Yaz(QStringLiteral("Çok sayıda arkadaşlık isteği gönderdiniz. Lütfen daha sonra tekrar deneyiniz."));
        break;
    case 4:
        Mavi_Yaz(n + QStringLiteral(" ile zaten arkadaşsınız."));
        break;
    case 5:
        Mavi_Yaz(QStringLiteral("Kendinize arkadaşlık isteği gönderemezsiniz."));
        break;
    case 6:
        Mavi_Yaz(n + QStringLiteral(" arkadaşlık isteğinizi reddetti."));
        break;
    case 7:
        Mavi_Yaz(n + QStringLiteral(" arkadaşlık isteğinizi görmezden geldi."));
        break;
    default:
        break;
    }
    QApplication::alert(this);
}

void Tfrmozel::PuanBilgileri(const QString &str)
{
    const Fields f = Veri_Parcala(str, wire::kAlanAyraci);
    // Field 1 is either the score or "offline". When it is "offline", only the input box changes
    // and the profile stays as it was.
    if (f.at(1) == QLatin1String("offline")) {
        Edit1->setEnabled(false);
        Edit1->setText(QStringLiteral("Oyuncu çevrim dışı"));
        return;
    }
    // Every field is read before anything changes, so a short profile changes nothing.
    const QString ekSatir = f.at(7);
    const int cinsiyet = f.number(8);
    const bool gold = f.at(10) == QLatin1String("1");
    const int yonetici = f.number(11);
    lblpuan_capt->setText(QStringLiteral("Puanı:\nOynadığı:\nKazandığı:\nKaybettiği:\nYarim Bıraktığı:\n\n") + ekSatir);
    // Fields 1 to 5 are shown in the same order as the captions, one per line. Field 7 is an extra
    // line under the captions.
    lblpuan_num->setText(QStringList{f[1], f[2], f[3], f[4], f[5]}.join(QLatin1Char('\n')));
    Image2->setPixmap(ResimListeleri::ana(cinsiyet - 1));
    int yetki = 0;
    // Field 0 is the member number. His rank star comes from the room registry, with rank 0 when
    // he is not listed there.
    if (const TOyuncuBilgileri *o = oturum_.oyuncular().bul(f.number(0)))
        yetki = o->yetki;
    Image3->setPixmap(ResimListeleri::yildiz(Oyuncu_Yetki_Yildizi(QString::number(yetki))));
    if (gold)
        Image1->setPixmap(ResimListeleri::yildiz(8));
    Image4->setVisible(yonetici >= 1);
    // A manager value of 1 or more shows picture 10 or higher; a lower value hides the mark.
    if (yonetici >= 1)
        Image4->setPixmap(ResimListeleri::ana(yonetici + 9));
    // Field 6 is percent-encoded so that it stays a single query value in the picture page
    // address.
    WebBrowser2->Navigate(services_.config.webUrl(QStringLiteral("uyeresim.php?user=")
                                                  + QString::fromLatin1(QUrl::toPercentEncoding(f[6]))));
    Engel_Izin_Butonlari();
}
