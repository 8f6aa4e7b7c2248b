/*
 * Keeps a table window's seating side in step with the server: the settings line and the arrival
 * and departure lines are read into the shared TMasaKontrol (through k()), the player list, the
 * score-table header and the name plates. Each arrival or departure ends by re-running the start
 * checks. These decide whether the manager gets the guard timer (tmrbaslatma) with its countdown
 * (tmrgerisayim), or whether the others get the nudge button. The turn clock counts the member's
 * seconds and hands over to the card or tile part when they run out. Leaving, removing, inviting
 * and break requests go out through the session's Veri_Gonder.
 */
#include "table/MasaOturma.h"

#include "lobby/OyuncuKayitlari.h"
#include "lobby/SalonOturumu.h"
#include "platform/Dialogs.h"
#include "platform/HtmlView.h"
#include "platform/ResimListeleri.h"
#include "platform/Services.h"
#include "platform/artwork/Artwork.h"
#include "protocol/Wire.h"
#include "rules/MasaKurallari.h"
#include "table/Tfrmoyunmasasi.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The field separator of the protocol, used for splitting lines and for building outgoing ones.
const QChar F = wire::kAlanAyraci;
const QString kSohbetKapali = QStringLiteral("Masa sohbeti kapalı");
// The width of the band that horizontal plates are centred in; Masa_Oyuncu_Adi_Ciz adds a fixed
// offset of 150 to the result.
constexpr int kPlakaBandi = 489;
// A plate's short side: its height when horizontal, its width when vertical.
constexpr int kPlakaKalinligi = 21;
// The state icon that spectators get in the player list in place of a points class.
constexpr int kIzleyiciDurumIkonu = 4;

// The player list's columns; the id column holds the member id as text, which is how rows are
// found, removed and updated.
enum Sutun { kNick = 0, kPuan = 1, kId = 2 };

QFont plakaYazisi()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setPixelSize(18);
    return font;
}

// The state icon (points class, or a spectator's) and the sex icon side by side, as one picture.
QIcon Liste_Ikonu(int durum, const QString &sex)
{
    // The state icon takes x 0 to 16 and the sex icon starts at x 18; a sex value that is not a
    // number leaves only the state icon.
    QPixmap resim(34, 16);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.drawPixmap(0, 0, ResimListeleri::yildiz(durum));
    bool ok = false;
    const int cins = sex.toInt(&ok);
    if (ok)
        p.drawPixmap(18, 0, ResimListeleri::ana(cins - 1));
    p.end();
    return QIcon(resim);
}

// A member id from the wire: inside the registry, or the line is dropped.
int uyeId(const QString &text)
{
    // The thrown ProtocolError makes the whole line fail before any state changes.
    const int id = wire::toNumber(text);
    if (!OyuncuKayitlari::gecerliId(id))
        throw ProtocolError("member id out of range");
    return id;
}

} // namespace

MasaOturma::MasaOturma(Tfrmoyunmasasi &masa) : masa_(masa), oturum_(masa.oturum) {}

TMasaKontrol &MasaOturma::k() const
{
    return masa_.MasaKontrol;
}

void MasaOturma::Gonder(const QString &line) const
{
    oturum_.Veri_Gonder(line);
}

void MasaOturma::Masa_Sesi(const QString &ses)
{
    // Game sounds play only while the mute box is unchecked.
    if (!masa_.chkseskapat->isChecked())
        oturum_.Oyun_Sesleri(ses);
}

// ---- The table settings line (:110 / :111) ----

void MasaOturma::Masa_Oyunculari_Yerlestir(const QString &str)
{
    const Fields f = Veri_Parcala(str, F);
    // The kind is checked first, and every number is read into locals before the title or
    // TMasaKontrol change.
    const int tur = f.number(2);
    if (masa::oyunTuruAdi(tur).isEmpty())
        throw ProtocolError("game kind out of range");
    const int cezali = f.number(3), elsayisi = f.number(4), el_no = f.number(5), esli = f.number(6);
    const int para = f.number(7), turnuva = f.number(8), sohbet = f.number(9), izleyici = f.number(10);
    const int sessiz = f.number(11), davet = f.number(12), izleyici_sayisi = f.number(13), canak = f.number(14);

    // The title reads [field 1][field 0][own nick].
    masa_.setWindowTitle(QLatin1Char('[') + f.at(1) + QStringLiteral("][") + f.at(0) + QStringLiteral("][")
                         + oturum_.Oturum_Bilgileri().oyuncu_nick + QLatin1Char(']'));
    TMasaKontrol &m = k();
    m.oyun_turu = tur;
    m.oyun_cezali = cezali;
    m.oyun_elsayisi = elsayisi;
    m.oyun_el_no = el_no;
    m.oyun_esli = esli;
    m.oyun_para = para;
    m.turnuva = turnuva;
    m.sohbet_acik = sohbet;
    m.izleyici_acik = izleyici;
    m.sessiz_izleyici = sessiz;
    m.oyun_davet = davet;
    m.izleyici_sayisi = izleyici_sayisi;
    m.oyun_canak_puan = canak;

    // The 101 controls, and "Kart Göm" for the games with buried cards.
    const bool yuzbir = tur != 2 && tur < 6 && m.masa_turu != QLatin1String("card");
    for (QWidget *w : {static_cast<QWidget *>(masa_.btnotoseriac), static_cast<QWidget *>(masa_.btnotociftac),
                       static_cast<QWidget *>(masa_.btngerial), static_cast<QWidget *>(masa_.btngeritopla),
                       static_cast<QWidget *>(masa_.btngeribirak), static_cast<QWidget *>(masa_.lblserialan),
                       static_cast<QWidget *>(masa_.lblciftalan)})
        w->setVisible(yuzbir);
    masa_.btn_kart_gom->setVisible(tur == 8 || tur == 9);
    masa_.lbloyunturu->setText(masa::oyunTuruAdi(tur));

    // When chat is on, the box is cleared only if it still holds the closed-chat text, so a
    // half-typed line survives. When chat is off, only rank-0 members lose the box, but the text
    // is replaced for everyone.
    if (sohbet == 1) {
        masa_.Edit1->setEnabled(true);
        if (masa_.Edit1->text() == kSohbetKapali)
            masa_.Edit1->clear();
    } else {
        if (oturum_.Oturum_Bilgileri().yetki == 0)
            masa_.Edit1->setEnabled(false);
        masa_.Edit1->setText(kSohbetKapali);
    }

    // The pile: a face-down tile with the kind's icon.
    QPixmap yigin(30, 40);
    yigin.fill(Qt::transparent);
    {
        QPainter p(&yigin);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(120, 100, 60));
        p.setBrush(QColor(236, 222, 180));
        p.drawRoundedRect(QRectF(0.5, 0.5, 29, 39), 4, 4);
        p.drawPixmap(QRect(6, 12, 16, 16), ResimListeleri::ana(Artwork::oyunTuruIndeksi(tur)));
    }
    masa_.imgtascek->setPixmap(yigin);

    // Kind 2 names the penalty setting Renkli/Renksiz; the other kinds name it Cezalı/Cezasız.
    masa_.lblcezali->setText(tur == 2 ? (cezali == 1 ? QStringLiteral("Renkli") : QStringLiteral("Renksiz"))
                                      : (cezali == 1 ? QStringLiteral("Cezalı") : QStringLiteral("Cezasız")));
    masa_.lblesli->setText(esli == 1 ? QStringLiteral("Esli") : QStringLiteral("Herkes Kendine"));
    const QString eski_elsayi = masa_.lblelsayi->text();
    masa_.lblelsayi->setText(QString::number(elsayisi) + QStringLiteral(" El"));
    masa_.lbloyunno->setText(QString::number(el_no) + QStringLiteral(". El"));
    masa_.lblkdvceza->clear();
    masa_.lblcanakpuan->setText(QString::number(canak));
    masa_.lblcanakpuan2->setText(QString::number(canak));
    // The summary line goes into the chat only when the hand-count label's text has changed, so
    // repeated settings lines with the same count add nothing.
    if (eski_elsayi != masa_.lblelsayi->text()) {
        masa_.chatbrowser->append(
            QStringLiteral("<strong><font style=\"font-size: 75%; font-family: Arial;\" color=\"blue\">")
            + masa_.lbloyunturu->text() + QLatin1Char(',') + masa_.lblcezali->text() + QLatin1Char(',')
            + masa_.lblesli->text() + QLatin1Char(',') + masa_.lblelsayi->text() + QLatin1Char(',')
            + masa_.lbloyunno->text() + QStringLiteral("</font></strong><hr>"));
        masa_.chatbrowser->scrollToEnd();
    }
}

// ---- Arrivals and departures (:114, :127) ----

void MasaOturma::Masa_Yeni_Oyuncu_Geldi(int islem, const QString &str)
{
    const Fields f = Veri_Parcala(str, F);
    // Field 1 is the seat, field 2 the member id and field 3 the manager seat. The line is
    // rejected if the seat is below 1, if the member's own seat is outside 1 to the spectator
    // seat, or if the member's nick is unknown.
    const int koltuk = f.number(1);
    const int id = uyeId(f.at(2));
    const int yonetici = f.number(3);
    TMasaKontrol &m = k();
    if (koltuk < 1 || m.koltuk_no < 1 || m.koltuk_no > masa::kIzleyiciKoltugu)
        throw ProtocolError("seat out of range");
    if (oturum_.Genel_Oyuncu_Sabitleri(id, QStringLiteral("nick")).isEmpty())
        throw ProtocolError("unknown member");

    if (koltuk <= masa::kKoltukSayisi) {
        // A departure (islem 2) while a game is being played marks the game as interrupted, which
        // later enables "Devam" in place of "Başlat".
        if (islem == 2 && m.oyun_durum == 1)
            m.oyun_durum = 2;
        // Seats turn into positions relative to the member's own seat; spectator seats are passed
        // on as they are, with no manager.
        Masa_Oyuncu_Ekle_Sil(id, masa::goreliKonum(koltuk, m.koltuk_no), islem, yonetici);
    } else {
        Masa_Oyuncu_Ekle_Sil(id, koltuk, islem, 0);
    }
    if (islem == 2) {
        masa_.tmroyunsure->stop();
        // After a departure, the manager role is re-read by comparing the manager seat with the
        // member's own seat.
        m.yoneticiyim = yonetici == m.koltuk_no;
    }
    Masa_Sesi(QStringLiteral("masagir"));
    // -1 re-runs the start checks without changing the game state.
    Masa_Oyun_Baslatma_Kontrolleri(-1);
}

void MasaOturma::Masa_Oyuncu_Ekle_Sil(int id, int konum, int islem, int yonetici)
{
    if (id == 0)
        return;
    TMasaKontrol &m = k();
    QTreeWidget *liste = masa_.lstviewoyuncular;
    const bool koltukta = konum >= 1 && konum <= masa::kKoltukSayisi;
    const QString idMetni = QString::number(id);
    QTreeWidgetItem *baslik = masa_.lstviewyazboz->headerItem();

    // islem 1 adds the member; any other value removes him.
    if (islem == 1) {
        const QString nick = oturum_.Genel_Oyuncu_Sabitleri(id, QStringLiteral("nick"));
        const QString puan = oturum_.Genel_Oyuncu_Sabitleri(id, QStringLiteral("puan"));
        const QString sex = oturum_.Genel_Oyuncu_Sabitleri(id, QStringLiteral("sex"));
        if (koltukta) {
            m.masa_oyuncular[std::size_t(konum)] = idMetni;
            QLabel *plaka = masa_.imgoyuncuad[std::size_t(konum)];
            // Position 1 is the member's own place when he is seated, so his plate stays hidden; a
            // spectator's position 1 shows a plate.
            if (konum == 1 && m.koltuk_no <= masa::kKoltukSayisi) {
                plaka->hide();
            } else {
                Masa_Oyuncu_Adi_Ciz(nick, konum, plaka, QString());
                plaka->show();
            }
            baslik->setText(konum, nick);
        }
        const QString caption = yonetici == id ? QLatin1Char('@') + nick : nick;
        // A member who is already listed keeps his row; the seat, plate and header updates above
        // have already been made.
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->text(kId) == idMetni)
                return;
        auto *item = new QTreeWidgetItem({caption, puan, idMetni});
        int durum = kIzleyiciDurumIkonu;
        // Seated members show their points class icon; all others show the spectator icon.
        if (koltukta)
            durum = oturum_.Genel_Oyuncu_Sabitleri(id, QStringLiteral("puanicon")).toInt();
        item->setData(kNick, Qt::UserRole, durum);
        item->setIcon(kNick, Liste_Ikonu(durum, sex));
        item->setTextAlignment(kPuan, Qt::AlignRight | Qt::AlignVCenter);
        const QString renk = oturum_.Genel_Oyuncu_Sabitleri(id, QStringLiteral("nrenk"));
        if (!renk.isEmpty())
            for (int c = 0; c < 3; ++c)
                item->setForeground(c, renkDegeri(renk.toInt()));
        liste->addTopLevelItem(item);
        return;
    }

    if (koltukta) {
        QLabel *plaka = masa_.imgoyuncuad[std::size_t(konum)];
        plaka->clear();
        plaka->setAccessibleName(QString());
        baslik->setText(konum, QStringLiteral("<Boş>"));
    }
    bool silindi = false;
    // The loop runs backwards so that removing a row does not shift the rows still to be checked.
    // Every row with this id goes.
    for (int i = liste->topLevelItemCount() - 1; i >= 0; --i)
        if (liste->topLevelItem(i)->text(kId) == idMetni) {
            delete liste->takeTopLevelItem(i);
            silindi = true;
        }
    // The seat is emptied only when a row was actually removed.
    if (silindi && koltukta)
        m.masa_oyuncular[std::size_t(konum)] = QStringLiteral("0");
    if (m.koltuk_no < 1)
        return;
    // The manager seat is turned into a relative position, and that position's member row gets a
    // single '@'; the startsWith check keeps it from doubling.
    const int r = masa::goreliKonum(yonetici, m.koltuk_no);
    if (r < 1 || r > masa::kKoltukSayisi)
        return;
    const QString &yoneticiId = m.masa_oyuncular[std::size_t(r)];
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = liste->topLevelItem(i);
        if (item->text(kId) == yoneticiId && !item->text(kNick).startsWith(QLatin1Char('@')))
            item->setText(kNick, QLatin1Char('@') + item->text(kNick));
    }
}

void MasaOturma::Masa_Oyuncu_Adi_Ciz(const QString &nick, int konum, QLabel *plaka, const QString &mod)
{
    if (!plaka)
        return;
    // Two spaces on each side give the nick room inside the frame.
    const QString text = QStringLiteral("  ") + nick.trimmed() + QStringLiteral("  ");
    const QFont font = plakaYazisi();
    const QFontMetrics fm(font);
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    const bool yatay = konum == 1 || konum == 3;
    QRect g = plaka->geometry();
    // Positions 1 and 3 are horizontal: centred in the band plus 150, with their own top kept.
    // Example: text width 100 gives x = 244 − 50 + 150 = 344 and width 105. Positions 2 and 4 keep
    // their left edge and stand tw + 5 high.
    if (yatay)
        g = QRect(kPlakaBandi / 2 - tw / 2 + 150, g.top(), tw + 5, kPlakaKalinligi);
    else
        g = QRect(g.left(), th + 150, kPlakaKalinligi, tw + 5);
    plaka->setGeometry(g);

    QPixmap resim(g.size());
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setPen(Qt::yellow);
    // "boya" fills the plate blue; any other mode fills it brown.
    p.setBrush(mod == QLatin1String("boya") ? QColor(91, 114, 171) : QColor(144, 97, 79));
    p.drawRect(QRect(QPoint(1, 1), QPoint(g.width() - 2, g.height() - 2)));
    p.setFont(font);
    if (yatay) {
        p.drawText(QPoint(3, 2 + fm.ascent() - 3), text);
    } else {
        // For vertical plates the text is turned −90 degrees around the bottom edge, so it reads
        // from bottom to top.
        p.translate(2 + fm.ascent() - 3, g.height() - 2);
        p.rotate(-90);
        p.drawText(QPoint(0, 0), text);
    }
    p.end();
    plaka->setPixmap(resim);
    // The accessible name and tooltip hold the trimmed nick; removal clears the plate and the
    // name.
    plaka->setAccessibleName(nick.trimmed());
    plaka->setToolTip(nick.trimmed());
}

// ---- Start checks, start guard and countdown ----

void MasaOturma::Masa_Oyun_Baslatma_Kontrolleri(int oyundurum)
{
    TMasaKontrol &m = k();
    // 0 resets the state for everyone; any other value of 0 or more is stored only for the
    // manager; -1 keeps the current state.
    if (oyundurum == 0)
        m.oyun_durum = 0;
    masa_.tmroyunsure->stop();
    // The table counts as full when the number of seated members equals the number the kind needs.
    const bool dolu = m.Dolu_Koltuk() == masa::gerekenOyuncu(m.oyun_turu);
    if (m.yoneticiyim) {
        if (oyundurum >= 0)
            m.oyun_durum = oyundurum;
        masa_.btnbaslat->setEnabled(false);
        masa_.btndevam->setEnabled(false);
        masa_.tmrbaslatma->stop();
        // The manager's buttons stay disabled until the guard timer fires. When the table is full
        // and the game is not started (sends :173 0) or interrupted (sends :173 1), the countdown
        // starts from 10.
        if (dolu && (m.oyun_durum == 0 || m.oyun_durum == 2)) {
            masa_.tmrbaslatma->start();
            masa_.tmrgerisayim->start();
            masa_.p_gerisayim = 10;
            Gonder(m.oyun_durum == 0 ? QStringLiteral(":173 0") : QStringLiteral(":173 1"));
        }
    }
    masa_.tmrtitresim->stop();
    masa_.btntitresim->hide();
    // Non-managers at a full table that is not in play get the nudge button once tmrtitresim
    // fires.
    if (dolu && !m.yoneticiyim && m.oyun_durum != 1)
        masa_.tmrtitresim->start();
}

// Fires once: it enables the button that matches the state and stops itself.
void MasaOturma::tmrbaslatmaTimer()
{
    if (k().oyun_durum == 0)
        masa_.btnbaslat->setEnabled(true);
    if (k().oyun_durum == 2)
        masa_.btndevam->setEnabled(true);
    masa_.tmrbaslatma->stop();
}

void MasaOturma::tmrgerisayimTimer()
{
    int &n = masa_.p_gerisayim;
    auto geriAl = [&] {
        masa_.tmrgerisayim->stop();
        n = 10;
        masa_.btnbaslat->setText(QStringLiteral("Başlat"));
        masa_.btndevam->setText(QStringLiteral("Devam"));
    };
    // The countdown lives only while the guard runs; once the guard has stopped, the next tick
    // restores the captions and resets n to 10.
    if (!masa_.tmrbaslatma->isActive()) {
        geriAl();
        return;
    }
    // Başlat counts down before it shows, giving 9 down to 0. Devam shows before it counts down,
    // giving 10 down to 0. The tick that takes n to −1 restores the captions.
    if (k().oyun_durum == 0) {
        --n;
        masa_.btnbaslat->setText(QStringLiteral("Başlat(") + QString::number(n) + QLatin1Char(')'));
    } else if (k().oyun_durum == 2) {
        masa_.btndevam->setText(QStringLiteral("Devam(") + QString::number(n) + QLatin1Char(')'));
        --n;
    }
    if (n < 0)
        geriAl();
}

void MasaOturma::tmrtitresimTimer()
{
    masa_.tmrtitresim->stop();
    masa_.btntitresim->show();
}

void MasaOturma::Baslat()
{
    masa_.Genel_Yapilacak_Islem();
    if (k().yoneticiyim) {
        // The manager sends :168 with the table number, then :160.
        Gonder(QStringLiteral(":168 ") + k().masano);
        Gonder(QStringLiteral(":160 "));
        masa_.tmrbaslatma->stop();
        masa_.btnbaslat->setEnabled(false);
    } else {
        // A non-manager sends a :164 line instead, whose last field is the notice text.
        Gonder(QStringLiteral(":164 ") + QLatin1Char(' ') + F + QLatin1Char('0') + F + QLatin1Char(' ') + F
               + QLatin1Char('0') + F + QStringLiteral("255") + F + QStringLiteral("Masa yöneticisi değilsiniz."));
    }
}

void MasaOturma::Devam()
{
    masa_.Genel_Yapilacak_Islem();
    // Devam is ignored while the guard still runs.
    if (masa_.tmrbaslatma->isActive())
        return;
    Gonder(QStringLiteral(":160 "));
    masa_.btndevam->setEnabled(false);
}

// ---- The turn clock and the break ----

void MasaOturma::tmroyunsureTimer()
{
    TMasaKontrol &m = k();
    // With auto-play on, any clock above 1 drops to 0 at once.
    if (masa_.chkotooyna->isChecked() && m.oyun_suresi > 1)
        m.oyun_suresi = 0;
    const QString metin = masa::sureMetni(m.oyun_suresi);
    const bool kirmizi = m.oyun_suresi <= 9;
    for (QLabel *etiket : {masa_.lbloyuncusure, masa_.lbloyuncusure2}) {
        etiket->setText(metin);
        etiket->setStyleSheet(kirmizi ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
    }
    if (kirmizi)
        Masa_Sesi(QStringLiteral("tas"));
    // Example: at 1 second, the tick shows 0:01 in red and drops the clock to 0. The next tick
    // shows 0 and hands over to the card or tile part's Sure_Doldu.
    if (m.oyun_suresi > 0) {
        --m.oyun_suresi;
        return;
    }
    masa_.tmroyunsure->stop();
    if (m.masa_turu == QLatin1String("card"))
        masa_.Kart_Parcasi().Sure_Doldu();
    else
        masa_.Tas_Parcasi().Sure_Doldu();
}

void MasaOturma::Mola()
{
    masa_.Genel_Yapilacak_Islem();
    TMasaKontrol &m = k();
    // One break per game, only while it is being played and only on the member's own turn;
    // Masa_Oyun_Sifirla clears mola_aldi.
    if (m.mola_aldi || m.oyun_durum != 1 || !m.sira_bende)
        return;
    m.mola_aldi = true;
    m.oyun_suresi = kMolaSuresi;
    Gonder(QStringLiteral(":126 ") + m.masano);
    masa_.btnmola->setEnabled(false);
}

void MasaOturma::Masa_Oyun_Sifirla(int islem)
{
    TMasaKontrol &m = k();
    // islem 2 also clears the score table; kind 1 clears the opening areas.
    if (islem == 2)
        masa_.lstviewyazboz->clear();
    masa_.chkotooyna->setChecked(false);
    if (m.oyun_turu == 1)
        masa_.Acma_Alanlari_Temizle();
    m.son_islenen_tas_oncesi.clear();
    m.son_islenen_tas_yeri.clear();
    m.mola_aldi = false;
    masa_.btnmola->setEnabled(true);
    m.gosterge_gosterdi = false;
    m.gosterge_var = false;
    masa_.imgokey->clear();
    for (int i = 1; i <= 4; ++i)
        masa_.img_yertas[std::size_t(i)]->clear();
    // The rack is emptied by the tile part.
}

// ---- Leaving, removing, inviting and the player list ----

void MasaOturma::Masadan_Cik()
{
    TMasaKontrol &m = k();
    // Leaving a game in progress from the player window needs confirmation and sends :127, while
    // cancelling sends nothing. Any other leave sends :122.
    if (m.oyun_durum == 1 && m.oyuncu_masasi) {
        const QString soru = QStringLiteral("Uyarı!\r\nOyun devam ederken, masadan çıkarsanız 2 saat "
                                            "banlanacaksınız. Yinede masadan çıkmak istiyor musunuz?");
        if (masa_.services.dialogs->MessageDlg(&masa_, soru, Dialogs::Tur::Uyari, {Dialogs::Tamam, Dialogs::Iptal})
            == Dialogs::Tamam)
            Gonder(QStringLiteral(":127 ") + m.masano);
        return;
    }
    Gonder(QStringLiteral(":122 ") + m.masano);
}

void MasaOturma::Masadan_At()
{
    const QTreeWidgetItem *secili = masa_.lstviewoyuncular->currentItem();
    if (!secili)
        return;
    // Removal needs a selected row and either the manager role or rank 2 or higher.
    if (!k().yoneticiyim && oturum_.Oturum_Bilgileri().yetki < 2)
        return;
    // The member id field and the table number are joined with the record separator.
    Gonder(QStringLiteral(":900 13") + F + secili->text(kId) + wire::kKayitAyraci + k().masano);
}

void MasaOturma::Davet()
{
    // Invitations are not possible while a game is being played.
    if (k().oyun_durum == 1)
        return;
    masa_.Genel_Yapilacak_Islem();
    oturum_.Genel_Davet_Listesi_Ac(k().masano);
    Gonder(QStringLiteral(":180 "));
}

void MasaOturma::Liste_Tikla()
{
    const QTreeWidgetItem *secili = masa_.lstviewoyuncular->currentItem();
    if (!secili)
        return;
    TGlobalBilgiler &g = oturum_.Oturum_Bilgileri();
    // The nick is taken as shown, so the manager's '@' is included; the id column gives the member
    // id.
    g.secili_oyuncu_nick = secili->text(kNick);
    g.secili_oyuncu_Sck = secili->text(kId);
}

void MasaOturma::Liste_Cift_Tikla()
{
    if (const QTreeWidgetItem *secili = masa_.lstviewoyuncular->currentItem())
        oturum_.Genel_Ozel_Mesaj_Ac(secili->text(kNick), secili->text(kId));
}

void MasaOturma::timerpuandegisimiTimer()
{
    // Rows are refreshed only when the session reports a score change; rows whose id is not a
    // number are skipped.
    if (!oturum_.Puan_Degisimi_Al())
        return;
    QTreeWidget *liste = masa_.lstviewoyuncular;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = liste->topLevelItem(i);
        bool ok = false;
        const int id = item->text(kId).toInt(&ok);
        if (ok)
            item->setText(kPuan, oturum_.Genel_Oyuncu_Sabitleri(id, QStringLiteral("puan")));
    }
}
