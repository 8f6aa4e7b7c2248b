/*
 * Drives a manager-operation dialog whose layout comes from the operation-kind table in yonetici.
 * Form_islem_tipi resets every input, then shows the description, inputs, reason or blacklist
 * list, penalty radio buttons and icon button that the kind asks for. Button1Click turns the
 * inputs into one request through yonetici::istek and sends it. The kind is kept in the global
 * g_islem_tipi: Form_islem_tipi sets it and a checked penalty radio button can replace it, so
 * Form_islem_tipi must run before each showing. listeTuru_ records which table fills ComboBox1,
 * and that decides how Ceza_Suresi reads the selected index.
 */
#include "admin/Tfrmyoneticiislem.h"

#include "admin/Kontrol.h"
#include "admin/YoneticiIslemTurleri.h"
#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "settings/Tfrmiconlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Declared extern in the header; Form_islem_tipi and Button1Click write it.
int g_islem_tipi = 0;

Tfrmyoneticiislem::Tfrmyoneticiislem(Pencereler &pencereler, QWidget *parent) : QDialog(parent), w_(pencereler)
{
    setObjectName(QStringLiteral("frmyoneticiislem"));
    setWindowTitle(QStringLiteral("Yönetici İşlemi"));
    setFixedSize(430, 280);

    lblislem = kontrol<QLabel>(this, "lblislem", QRect(12, 10, 406, 72));
    lblislem->setWordWrap(true);
    lblislem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblislem->setStyleSheet(QStringLiteral("font-weight: bold;"));

    lblnick = kontrol<QLabel>(this, "lblnick", QRect(12, 92, 70, 22), QStringLiteral("Sebep:"));
    txtnick = kontrol<QLineEdit>(this, "txtnick", QRect(86, 90, 332, 24));
    lblnick->setBuddy(txtnick);
    // The icon button overlaps the right end of txtnick; Yerlesim_Ayarla narrows txtnick to 304
    // while it is shown, so the field ends at 86 + 304 = 390, before the button at 394.
    BitBtn1 = kontrol<QPushButton>(this, "BitBtn1", QRect(394, 90, 24, 24), QStringLiteral(":)"));
    BitBtn1->setToolTip(QStringLiteral("İkonlar"));
    BitBtn1->setAccessibleName(QStringLiteral("İkonlar"));

    Label2 = kontrol<QLabel>(this, "Label2", QRect(12, 122, 70, 22), QStringLiteral("Sebep:"));
    txtsebep = kontrol<QLineEdit>(this, "txtsebep", QRect(86, 120, 332, 24));
    txtsebep->setMaxLength(255);
    Label2->setBuddy(txtsebep);

    groupbox1 = kontrol<QGroupBox>(this, "groupbox1", QRect(12, 152, 406, 78));
    ComboBox1 = kontrol<QComboBox>(groupbox1, "ComboBox1", QRect(10, 22, 386, 24));
    lbl1 = kontrol<QLabel>(groupbox1, "lbl1", QRect(10, 50, 386, 20),
                           QStringLiteral("(Süre oyuncu siciline bakılarak sistem tarafından otomatik ayarlanır)"));
    lbl1->setStyleSheet(QStringLiteral("font-size: 8pt; color: #404040;"));

    // The IP is always banned with the member: the box stays checked and out of reach.
    CheckBox1 = kontrol<QCheckBox>(this, "CheckBox1", QRect(12, 234, 200, 20), QStringLiteral("Ip adresinide banla"));
    CheckBox1->setChecked(true);
    CheckBox1->hide();

    // The radio group covers the same area as groupbox1, and each is shown or hidden from the
    // kind's table entry.
    RadioGroup1 = kontrol<QGroupBox>(this, "RadioGroup1", QRect(12, 152, 406, 54));
    RadioGroup1->setTitle(QStringLiteral("Ceza Türünü Seçin"));
    RadioButton1 = kontrol<QRadioButton>(RadioGroup1, "RadioButton1", QRect(10, 24, 120, 22), QStringLiteral("Uyarı Cezası"));
    RadioButton2 = kontrol<QRadioButton>(RadioGroup1, "RadioButton2", QRect(140, 24, 130, 22), QStringLiteral("Seviye Cezası"));
    RadioButton3 = kontrol<QRadioButton>(RadioGroup1, "RadioButton3", QRect(280, 24, 110, 22), QStringLiteral("Ban At"));

    Button1 = kontrol<QPushButton>(this, "Button1", QRect(254, 244, 80, 28), QStringLiteral("Tamam"));
    Button1->setDefault(true);
    Button2 = kontrol<QPushButton>(this, "Button2", QRect(338, 244, 80, 28), QStringLiteral("İptal"));

    connect(Button1, &QPushButton::clicked, this, &Tfrmyoneticiislem::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tfrmyoneticiislem::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrmyoneticiislem::BitBtn1Click);
    // activated fires only on a user's choice and not on setCurrentIndex, so loading a list never
    // overwrites txtnick.
    connect(ComboBox1, &QComboBox::activated, this, &Tfrmyoneticiislem::ComboBox1Change);
}

void Tfrmyoneticiislem::Sebep_Listesi_Yukle(const QString &str)
{
    listeTuru_ = str;
    ComboBox1->clear();
    if (str == QLatin1String("karaliste")) {
        groupbox1->setTitle(QStringLiteral("Karaliste için süre belirleyin"));
        ComboBox1->addItems(yonetici::karalisteSureleri());
        lbl1->hide();
    } else {
        groupbox1->setTitle(QStringLiteral("Süreyi belirlemek için ban sebebini seçin"));
        ComboBox1->addItems(yonetici::banSebepleri());
        lbl1->show();
    }
    // Index -1 leaves no entry chosen; Button1Click then passes an empty text, and Ceza_Suresi
    // receives -1.
    ComboBox1->setCurrentIndex(-1);
}

int Tfrmyoneticiislem::Ceza_Suresi(int type) const
{
    const int i = ComboBox1->currentIndex();
    // The same index means different entries in the two tables, so the caller must pass the type
    // that matches the loaded list.
    return type == 2 ? yonetici::karalisteSaati(i) : yonetici::banSaati(i);
}

void Tfrmyoneticiislem::Form_islem_tipi(int islem, const QString &nick, const QString &sck)
{
    foyuncu_sck = sck;
    g_islem_tipi = islem;
    // The ban reasons are loaded first and only blacklist kinds reload the durations below, so
    // listeTuru_ never carries over from an earlier showing.
    Sebep_Listesi_Yukle(QStringLiteral("banlar"));

    for (QWidget *k : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(txtsebep),
                       static_cast<QWidget *>(RadioGroup1), static_cast<QWidget *>(BitBtn1)})
        k->hide();
    // An auto-exclusive radio button cannot be unchecked directly, so exclusivity is dropped for a
    // moment to clear all three.
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    txtnick->show();
    lblnick->show();
    txtnick->setMaxLength(255);
    txtnick->clear();
    txtsebep->clear();
    groupbox1->hide();

    const yonetici::IslemTuru *tur = yonetici::islemTuru(islem);
    // For a kind missing from the table, the dialog keeps only the empty first input and an empty
    // description.
    if (!tur) {
        lblislem->clear();
        return;
    }
    // A description without %1 is used as it is, because arg would otherwise have no placeholder
    // to fill.
    lblislem->setText(tur->aciklama.contains(QLatin1String("%1")) ? tur->aciklama.arg(nick) : tur->aciklama);
    if (tur->etiket.isEmpty()) {
        txtnick->hide();
        lblnick->hide();
    } else {
        lblnick->setText(tur->etiket);
        // The first input starts with either the member's nick or the kind's fixed start text.
        txtnick->setText(tur->nickIleBasla ? nick : tur->baslangic);
    }
    if (!tur->ikinciEtiket.isEmpty()) {
        Label2->setText(tur->ikinciEtiket);
        Label2->show();
        txtsebep->show();
    }
    if (tur->liste == yonetici::Liste::Karaliste)
        Sebep_Listesi_Yukle(QStringLiteral("karaliste"));
    groupbox1->setVisible(tur->liste != yonetici::Liste::Yok);
    RadioGroup1->setVisible(tur->cezaTuru);
    BitBtn1->setVisible(tur->ikon);
    Yerlesim_Ayarla();
}

// The icon button takes its room from the first input.
void Tfrmyoneticiislem::Yerlesim_Ayarla()
{
    txtnick->setFixedWidth(BitBtn1->isHidden() ? 332 : 304);
}

void Tfrmyoneticiislem::ComboBox1Change()
{
    // When the first input is labelled anything other than "Nick:", picking an entry copies its
    // text into that input.
    if (lblnick->text() != QLatin1String("Nick:"))
        txtnick->setText(ComboBox1->currentText());
}

void Tfrmyoneticiislem::BitBtn1Click()
{
    if (w_.frmiconlist)
        w_.frmiconlist->Goster(txtnick);
}

void Tfrmyoneticiislem::Button2Click()
{
    reject();
}

void Tfrmyoneticiislem::Button1Click()
{
    // A checked radio button replaces the kind with the one that yonetici::cezaTuruIslemi maps
    // from the button's index (0 to 2); with none checked, the kind from Form_islem_tipi stays.
    const QList<QRadioButton *> radyolar = {RadioButton1, RadioButton2, RadioButton3};
    for (int i = 0; i < radyolar.size(); ++i)
        if (radyolar[i]->isChecked())
            g_islem_tipi = yonetici::cezaTuruIslemi(i);

    const QString metin = txtnick->text();
    // An empty first input that is visible closes the dialog without sending; when the input is
    // hidden, empty text is allowed.
    if (!txtnick->isHidden() && metin.isEmpty()) {
        accept();
        return;
    }
    // For kinds 26 and 29, a manager below level 6 may act only on a nick found (by its
    // Func_String_To_Ascii key) among those who entered the room; a missing map counts as not
    // found.
    if ((g_islem_tipi == 26 || g_islem_tipi == 29) && w_.oturum->Oturum_Bilgileri().yetki < 6) {
        const bool girdi = f_salona_girenler && f_salona_girenler->contains(Func_String_To_Ascii(metin));
        if (!girdi) {
            w_.services.dialogs->ShowMessage(this, QStringLiteral("Oyuncu sizden sonra bu salona girmemiş!"));
            accept();
            return;
        }
    }
    const bool karaliste = listeTuru_ == QLatin1String("karaliste");
    // The hours come from the table that matches listeTuru_, and the selected text is passed only
    // when an entry is chosen.
    const QString istek = yonetici::istek(g_islem_tipi, foyuncu_sck, metin, txtsebep->text(), Ceza_Suresi(karaliste ? 2 : 1),
                                          ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString());
    // For kind 41, "banlist" is recorded in the room window's string before the request goes out.
    if (g_islem_tipi == 41 && f_ban_liste_istek)
        *f_ban_liste_istek = QStringLiteral("banlist");
    // If yonetici::istek gives an empty string, nothing is sent, but the dialog still closes as
    // accepted.
    if (!istek.isEmpty())
        w_.oturum->Veri_Gonder(istek);
    accept();
}
