/*
 * Dialog for creating or editing a table's settings: it builds its controls in code, can be filled
 * from an existing table's settings line, checks the choice against the lobby's allowed games and
 * sends ":110" for a new table or ":111" for an edit. showEvent reloads g_izinli each time the
 * dialog is shown, and Masa_Ayarlari_Izinli_Mi checks against that list. masa_ayar_sekli picks the
 * code; Masa_Ayarlari_Yukle fills and locks the controls for an edit.
 */
#include "table/Tfrmmasaac.h"

#include "lobby/SalonOturumu.h"
#include "protocol/Wire.h"
#include "rules/MasaAyarlari.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace {

const QChar F = wire::kAlanAyraci;

// Makes a named child control with its text and fixed geometry; the parent owns it.
template <typename T>
T *yap(QWidget *parent, const char *name, const QString &text, const QRect &yer)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    w->setText(text);
    w->setGeometry(yer);
    return w;
}

// Each flag goes on the wire as "1" or "0".
QString bayrak(const QCheckBox *kutu)
{
    return kutu->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

Tfrmmasaac::Tfrmmasaac(SalonOturumu &oturum, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      oturum_(oturum)
{
    setObjectName(QStringLiteral("frmmasaac"));
    setWindowTitle(QStringLiteral("Masa Ayarları"));
    setFixedSize(430, 318);

    auto *ad = new QLabel(QStringLiteral("Masa Adı:"), this);
    ad->setObjectName(QStringLiteral("Label1"));
    ad->setGeometry(12, 14, 60, 18);
    Edit1 = new QLineEdit(QStringLiteral("Yeni Masa"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(74, 12, 346, 22);
    // Names are limited to 20 characters; loaded names are cut to this length too.
    Edit1->setMaxLength(20);
    ad->setBuddy(Edit1);

    auto *oyun = new QGroupBox(QStringLiteral("Oyun"), this);
    oyun->setObjectName(QStringLiteral("GroupBox1"));
    oyun->setGeometry(10, 42, 290, 160);
    // Tile games in the left column, card games in the right one.
    struct Dugme {
        int tur;
        const char *ad;
        const char16_t *metin;
        int sutun, satir;
    };
    // tur is both the button's id in the group and its index in rdoyun; no button has tur 10, so
    // that slot is not filled here. Column 0 sits at x 8 with width 146, column 1 at x 156 with
    // width 130, and row r at y 22 + 26·r, e.g. row 4 at y 126.
    static constexpr Dugme dugmeler[] = {
        {1, "rdoyun1", u"101 oyunu", 0, 0},          {2, "rdoyun2", u"Düz Okey", 0, 1},
        {3, "rdoyun3", u"Kastet", 0, 4},             {4, "rdoyun4", u"51 oyunu", 0, 2},
        {5, "rdoyun5", u"KDVli Okey (Banko)", 0, 3}, {6, "rdoyun6", u"Batak", 1, 0},
        {7, "rdoyun7", u"Nezere(Okşin)", 1, 1},      {8, "rdoyun8", u"Gömülü Batak", 1, 2},
        {9, "rdoyun9", u"Gömülü Nezere", 1, 3},      {11, "rdoyun11", u"34 oyunu", 1, 4},
    };
    auto *grup = new QButtonGroup(this);
    for (const Dugme &d : dugmeler) {
        auto *r = yap<QRadioButton>(oyun, d.ad, QString::fromUtf16(d.metin),
                                    QRect(d.sutun == 0 ? 8 : 156, 22 + d.satir * 26, d.sutun == 0 ? 146 : 130, 20));
        grup->addButton(r, d.tur);
        rdoyun[std::size_t(d.tur)] = r;
        // The lambda captures tur by value, so each button reports its own game.
        connect(r, &QRadioButton::clicked, this, [this, tur = d.tur] { rdoyunClick(tur); });
    }
    // 101 starts checked; 3 and 11 are hidden and disabled, 4 and 5 shown but disabled.
    rdoyun[1]->setChecked(true);
    rdoyun[3]->hide();
    rdoyun[3]->setEnabled(false);
    rdoyun[4]->setEnabled(false);
    rdoyun[5]->setEnabled(false);
    rdoyun[11]->hide();
    rdoyun[11]->setEnabled(false);

    auto *kurallar = new QGroupBox(QStringLiteral("Kurallar"), this);
    kurallar->setObjectName(QStringLiteral("GroupBox2"));
    kurallar->setGeometry(306, 42, 114, 160);
    chkcezali = yap<QCheckBox>(kurallar, "chkcezali", QStringLiteral("Cezalı"), QRect(8, 20, 94, 20));
    chkcezali->setChecked(true);
    chkesli = yap<QCheckBox>(kurallar, "chkesli", QStringLiteral("Eşli"), QRect(8, 44, 94, 20));
    chkklasman = yap<QCheckBox>(kurallar, "chkklasman", QStringLiteral("Klasman"), QRect(8, 68, 94, 20));
    chkklasman->setToolTip(QStringLiteral("Klasman Maçı"));
    chkturnuva = yap<QCheckBox>(kurallar, "chkturnuva", QStringLiteral("Turnuva"), QRect(8, 92, 94, 20));
    chkturnuva->setToolTip(QStringLiteral("Salon Turnuvası"));
    connect(chkturnuva, &QCheckBox::clicked, this, &Tfrmmasaac::chkturnuvaClick);
    auto *el = new QLabel(QStringLiteral("El Sayısı"), kurallar);
    el->setObjectName(QStringLiteral("Label2"));
    el->setGeometry(8, 114, 94, 16);
    cmbelsayi = new QComboBox(kurallar);
    cmbelsayi->setObjectName(QStringLiteral("cmbelsayi"));
    cmbelsayi->setGeometry(8, 130, 92, 22);
    cmbelsayi->addItems({QStringLiteral(" 1 El"), QStringLiteral(" 3 El"), QStringLiteral(" 5 El"),
                         QStringLiteral(" 7 El"), QStringLiteral(" 9 El"), QStringLiteral("11 El")});
    cmbelsayi->setCurrentIndex(0);
    el->setBuddy(cmbelsayi);

    auto *masa = new QGroupBox(QStringLiteral("Masa"), this);
    masa->setObjectName(QStringLiteral("GroupBox3"));
    masa->setGeometry(10, 206, 410, 70);
    chksohbet = yap<QCheckBox>(masa, "chksohbet", QStringLiteral("Sohbet Açık"), QRect(8, 20, 150, 20));
    chksohbet->setChecked(true);
    chkizleyici = yap<QCheckBox>(masa, "chkizleyici", QStringLiteral("İzleyiciye Açık"), QRect(190, 20, 214, 20));
    chkizleyici->setChecked(true);
    chksessizizleyici =
        yap<QCheckBox>(masa, "chksessizizleyici", QStringLiteral("Sessiz İzleyici"), QRect(8, 44, 150, 20));
    chkdavet = yap<QCheckBox>(masa, "chkdavet", QStringLiteral("Oynamak için Davet Gerekli"), QRect(190, 44, 214, 20));

    btntamam = yap<QPushButton>(this, "btntamam", QStringLiteral("Tamam"), QRect(258, 284, 78, 26));
    btntamam->setDefault(true);
    btniptal = yap<QPushButton>(this, "btniptal", QStringLiteral("İptal"), QRect(342, 284, 78, 26));
    connect(btntamam, &QPushButton::clicked, this, &Tfrmmasaac::btntamamClick);
    connect(btniptal, &QPushButton::clicked, this, &Tfrmmasaac::btniptalClick);
}

void Tfrmmasaac::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    g_izinli = oturum_.Salon_Oyun_Ayarlari().split(wire::kKayitAyraci);
}

// Only games 1 to 9 are scanned, so a checked 11 or no checked button gives 0.
int Tfrmmasaac::Secili_Oyun() const
{
    for (int tur = 1; tur <= 9; ++tur)
        if (rdoyun[std::size_t(tur)]->isChecked())
            return tur;
    return 0;
}

// The rules caption is reset on every click; game 2 renames it "Renkli", forces it on and disables
// it, games 8 and 9 clear and disable Eşli, and only game 1 enables chkcezali again.
void Tfrmmasaac::rdoyunClick(int tur)
{
    chkcezali->setText(QStringLiteral("Cezalı"));
    switch (tur) {
    case 1:
        chkcezali->setEnabled(true);
        chkesli->setEnabled(true);
        break;
    case 2:
        chkcezali->setText(QStringLiteral("Renkli"));
        chkcezali->setChecked(true);
        chkcezali->setEnabled(false);
        chkesli->setEnabled(true);
        break;
    case 8:
    case 9:
        chkesli->setChecked(false);
        chkesli->setEnabled(false);
        break;
    default:
        chkesli->setEnabled(true);
        break;
    }
}

void Tfrmmasaac::chkturnuvaClick()
{
    if (chkturnuva->isChecked()) {
        // Index 5 is "11 El", locked while the tournament box is checked.
        cmbelsayi->setCurrentIndex(5);
        cmbelsayi->setEnabled(false);
    } else {
        cmbelsayi->setEnabled(true);
    }
}

void Tfrmmasaac::Masa_Ayarlari_Yukle(int masano, bool yetki)
{
    ayar_yetkisi = yetki;
    // Settings fields read: 0 name, 1 game, 2 cezalı, 3 hand count, 5 eşli, 7 turnuva, 8 sohbet, 9
    // izleyici, 10 sessiz izleyici, 11 davet; a missing field leaves its control as it was.
    const Fields f = Veri_Parcala(oturum_.Masa_Ayar_Satiri(masano), F);
    const auto isaretle = [&](QCheckBox *kutu, int alan) {
        if (alan < f.size())
            kutu->setChecked(f.at(alan) == QLatin1String("1"));
    };
    if (f.size() > 0 && !f.at(0).isEmpty())
        Edit1->setText(f.at(0).left(Edit1->maxLength()));
    if (f.size() > 1) {
        const int tur = wire::toNumber(f.at(1));
        // A game outside 1 to 9 keeps the current choice.
        if (tur >= 1 && tur <= 9) {
            rdoyun[std::size_t(tur)]->setChecked(true);
            chkcezali->setText(tur == 2 ? QStringLiteral("Renkli") : QStringLiteral("Cezalı"));
        }
    }
    isaretle(chkcezali, 2);
    if (f.size() > 3) {
        const int el = wire::toNumber(f.at(3));
        // Hand counts map to indices by (el − 1) / 2, e.g. 7 gives index 3, " 7 El".
        if (masa_ayar::gecerliElSayisi(el))
            cmbelsayi->setCurrentIndex((el - 1) / 2);
    }
    isaretle(chkesli, 5);
    isaretle(chkturnuva, 7);
    isaretle(chksohbet, 8);
    isaretle(chkizleyici, 9);
    isaretle(chksessizizleyici, 10);
    isaretle(chkdavet, 11);

    // Everything is locked first; with yetki only the name, chat, watcher, silent watcher, invite
    // and hand-count controls are opened again, while the game and the rules other than the hand
    // count stay locked.
    const QList<QWidget *> hepsi = {Edit1,     chkklasman, chkcezali,   chkesli,           chkturnuva,
                                    chksohbet, chkizleyici, chkdavet,  chksessizizleyici, cmbelsayi};
    for (QWidget *w : hepsi)
        w->setEnabled(false);
    // The null check skips rdoyun slots that have no button.
    for (QRadioButton *r : rdoyun)
        if (r)
            r->setEnabled(false);
    if (yetki)
        for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(chksohbet),
                           static_cast<QWidget *>(chkizleyici), static_cast<QWidget *>(chksessizizleyici),
                           static_cast<QWidget *>(chkdavet), static_cast<QWidget *>(cmbelsayi)})
            w->setEnabled(true);
}

bool Tfrmmasaac::Masa_Ayarlari_Izinli_Mi()
{
    // The hand count is 2·index + 1, e.g. index 5 gives 11; a rejection reason is shown as the
    // window title and the dialog stays open.
    const QString sebep = masa_ayar::redSebebi(g_izinli, Secili_Oyun(), chkesli->isChecked(),
                                               2 * cmbelsayi->currentIndex() + 1);
    if (sebep.isEmpty())
        return true;
    setWindowTitle(sebep);
    return false;
}

QString Tfrmmasaac::Istek() const
{
    // The outgoing order differs from the loaded one: name, game, cezalı, eşli, hands, turnuva,
    // sohbet, izleyici, sessiz izleyici, davet, then the hand count again; chkklasman is not sent.
    const QString el = QString::number(2 * cmbelsayi->currentIndex() + 1);
    const QStringList alanlar = {wire::userText(Edit1->text()),
                                 QString::number(Secili_Oyun()),
                                 bayrak(chkcezali),
                                 bayrak(chkesli),
                                 el,
                                 bayrak(chkturnuva),
                                 bayrak(chksohbet),
                                 bayrak(chkizleyici),
                                 bayrak(chksessizizleyici),
                                 bayrak(chkdavet),
                                 el};
    // "duzelt" sends ":111" for an edit; any other value sends ":110" for a new table.
    return (masa_ayar_sekli == QLatin1String("duzelt") ? QStringLiteral(":111 ") : QStringLiteral(":110 "))
           + alanlar.join(F);
}

void Tfrmmasaac::btntamamClick()
{
    // A rejected choice sends nothing and leaves the dialog open.
    if (!Masa_Ayarlari_Izinli_Mi())
        return;
    oturum_.Veri_Gonder(Istek());
    // The dialog closes as accepted only after the request was sent.
    accept();
}

void Tfrmmasaac::btniptalClick()
{
    reject();
}
