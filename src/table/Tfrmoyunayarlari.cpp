/*
 * Builds the room settings dialog and moves its values between the dialog and the wire text.
 * Ayarlari_Yukle fills the boxes and the two edits from fields joined by wire::kKayitAyraci,
 * mapping each field index to a control through Kutu. Ayarlar walks the same indices back into
 * text, so both depend on one layout of indices. When the dialog is shown, Yetkileri_Uygula
 * enables controls from the member's privilege and from the rights boxes, so it sees whatever was
 * loaded before showing. Tamam clamps the nick count and sends every field in a :900 126 request.
 */
#include "table/Tfrmoyunayarlari.h"

#include "lobby/SalonOturumu.h"
#include "protocol/Wire.h"
#include "rules/MasaAyarlari.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

using namespace masa_ayar;

// Captions are in field order: kAyarlar[i - 1] becomes chkayar[i], which holds field i - 1, so
// reordering an array moves a caption onto another field.
const char16_t *const kAyarlar[] = {u"Eşsiz", u"Eşli", u"1 El", u"3 El", u"5 El", u"7 El", u"9 El", u"11 El"};
const char16_t *const kOyunlar[] = {u"101 Oyunu",     u"Okey Oyunu", u"51 Oyunu",     u"Banko Oyunu",
                                    u"İhaleli Batak", u"Nezere",     u"Gömülü Batak", u"Gömülü Nezere"};
// One entry per chkadmin box; the loop in the constructor runs to kHakSayisi, so that constant and
// this array's length must agree.
const char16_t *const kHaklar[] = {
    u"İzin verilen oyun ayarlarını değişebilir",
    u"Puan sınırını değişebilir",
    u"Salona aynı pcden girebilecek nick sayısını değişebilir",
    u"Yönetici atayabilir",
    u"Yönetici görevden alabilir",
    u"Salon popup sayfasını değişebilir",
    u"Masa resmini ve reklam resmini değişebilir",
    u"Salon renklerini ve zemin desenlerini değişebilir",
    u"Radyo/TV adresini değişebilir",
    u"Salon açılış mesajlarını değişebilir",
    u"Salon ismini değişebilir",
    u"Yönetici seviye cezası verip alabilir",
};

QCheckBox *kutu(QWidget *parent, const QString &name, const char16_t *text, const QRect &yer)
{
    auto *k = new QCheckBox(QString::fromUtf16(text), parent);
    k->setObjectName(name);
    k->setGeometry(yer);
    return k;
}

} // namespace

Tfrmoyunayarlari::Tfrmoyunayarlari(SalonOturumu &oturum, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      oturum_(oturum)
{
    setObjectName(QStringLiteral("frmoyunayarlari"));
    setWindowTitle(QStringLiteral("Salon Oyun Ayarları"));
    setFixedSize(680, 330);

    auto *izinli = new QGroupBox(QStringLiteral("İzin Verilen Oyun Ayarları"), this);
    izinli->setObjectName(QStringLiteral("GroupBox1"));
    izinli->setGeometry(10, 8, 250, 250);
    // Rows are 27 px apart: box 8 sits at y = 22 + 7 * 27 = 211, inside the 250 px group.
    for (int i = 1; i <= 8; ++i) {
        chkayar[std::size_t(i)] = kutu(izinli, QStringLiteral("chkayar") + QString::number(i), kAyarlar[i - 1],
                                       QRect(10, 22 + (i - 1) * 27, 90, 20));
        chkoyun[std::size_t(i)] = kutu(izinli, QStringLiteral("chkoyun") + QString::number(i), kOyunlar[i - 1],
                                       QRect(110, 22 + (i - 1) * 27, 134, 20));
    }
    // The eighth game box stays hidden but still loads from and writes to field 15, so its value
    // passes through unchanged.
    chkoyun[8]->hide();

    auto *sinirlar = new QGroupBox(QStringLiteral("Salon"), this);
    sinirlar->setObjectName(QStringLiteral("GroupBox2"));
    sinirlar->setGeometry(10, 264, 250, 58);
    auto *puan = new QLabel(QStringLiteral("Puan Sınırı"), sinirlar);
    puan->setObjectName(QStringLiteral("Label1"));
    puan->setGeometry(10, 18, 80, 16);
    Edit1 = new QLineEdit(QStringLiteral("0"), sinirlar);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(10, 33, 80, 20);
    Edit1->setMaxLength(6);
    // Six digits and the range 0 to 999999 match Ayarlari_Yukle, which refuses a point limit
    // longer than 6 characters.
    Edit1->setValidator(new QIntValidator(0, 999999, Edit1));
    puan->setBuddy(Edit1);
    auto *nick = new QLabel(QStringLiteral("Aynı PC'den girebilecek nick sayısı"), sinirlar);
    nick->setObjectName(QStringLiteral("Label2"));
    nick->setGeometry(104, 12, 140, 22);
    nick->setWordWrap(true);
    QFont kucuk = nick->font();
    kucuk.setPointSizeF(kucuk.pointSizeF() * 0.85);
    nick->setFont(kucuk);
    Edit2 = new QLineEdit(QStringLiteral("3"), sinirlar);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(104, 33, 40, 20);
    Edit2->setMaxLength(1);
    // The validator accepts 0 to 9, but Edit2Exit lowers anything above 5 to 5 and fills an empty
    // box with 1 when editing ends.
    Edit2->setValidator(new QIntValidator(0, 9, Edit2));
    nick->setBuddy(Edit2);
    connect(Edit2, &QLineEdit::editingFinished, this, &Tfrmoyunayarlari::Edit2Exit);

    auto *haklar = new QGroupBox(QStringLiteral("Yardımcı Yöneticilerin Yetkileri"), this);
    haklar->setObjectName(QStringLiteral("GroupBox3"));
    haklar->setGeometry(268, 8, 402, 280);
    for (int i = 1; i <= kHakSayisi; ++i)
        chkadmin[std::size_t(i)] = kutu(haklar, QStringLiteral("chkadmin") + QString::number(i), kHaklar[i - 1],
                                        QRect(10, 22 + (i - 1) * 21, 386, 20));

    btntamam = new QPushButton(QStringLiteral("Tamam"), this);
    btntamam->setObjectName(QStringLiteral("btntamam"));
    btntamam->setGeometry(508, 296, 78, 26);
    btniptal = new QPushButton(QStringLiteral("İptal"), this);
    btniptal->setObjectName(QStringLiteral("btniptal"));
    btniptal->setGeometry(592, 296, 78, 26);
    connect(btntamam, &QPushButton::clicked, this, &Tfrmoyunayarlari::btntamamClick);
    connect(btniptal, &QPushButton::clicked, this, &Tfrmoyunayarlari::btniptalClick);
}

// Fields 0 to 7 map to chkayar[1..8], 8 to 15 to chkoyun[1..8], and fields from kYardimciHaklari
// on to chkadmin from 1; field 9, for example, gives chkoyun[2]. Any other index gets nullptr, so
// callers treat the two number fields apart before calling.
QCheckBox *Tfrmoyunayarlari::Kutu(int alan) const
{
    if (alan >= 0 && alan < 2 + 6)
        return chkayar[std::size_t(alan + 1)];
    if (alan >= 8 && alan < 16)
        return chkoyun[std::size_t(alan - 7)];
    if (alan >= kYardimciHaklari && alan < kAlanSayisi)
        return chkadmin[std::size_t(alan - kYardimciHaklari + 1)];
    return nullptr;
}

void Tfrmoyunayarlari::Ayarlari_Yukle(const QString &text)
{
    const QStringList alanlar = text.split(wire::kKayitAyraci);
    // Only as many fields as arrived are read; a short line leaves the later controls untouched.
    for (int i = 0; i < kAlanSayisi && i < alanlar.size(); ++i) {
        const QString &v = alanlar[i];
        if (i == kPuanSiniri || i == kNickSayisi) {
            bool sayi = false;
            const int n = v.toInt(&sayi);
            // A field that is not a number, is negative, or is longer than its edit allows (6 or 1
            // characters) ends loading here. A point limit of "1234567" or "12a" stops before the
            // nick count and the rights.
            if (!sayi || n < 0 || v.size() > (i == kPuanSiniri ? 6 : 1))
                return;
            (i == kPuanSiniri ? Edit1 : Edit2)->setText(v);
        } else {
            // Only the exact text -1 checks a box; 0, 1 or anything else clears it.
            Kutu(i)->setChecked(v == QLatin1String("-1"));
        }
    }
}

void Tfrmoyunayarlari::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs after the base show, so the enabling follows the rights boxes as they were loaded.
    Yetkileri_Uygula();
}

void Tfrmoyunayarlari::Yetkileri_Uygula()
{
    // A privilege above 4 counts as full administrator and enables everything; otherwise each
    // group follows the matching rights box in this same dialog.
    const bool yonetici = oturum_.Oturum_Bilgileri().yetki > 4;
    const auto hak = [&](int alan) { return yonetici || Kutu(alan)->isChecked(); };
    const bool oyunlar = hak(kOyunAyarHakki);
    for (int i = 0; i < 16; ++i)
        Kutu(i)->setEnabled(oyunlar);
    Edit1->setEnabled(hak(kPuanSiniriHakki));
    Edit2->setEnabled(hak(kNickSayisiHakki));
    // Only a full administrator may change the assistants' rights.
    for (int i = kYardimciHaklari; i < kAlanSayisi; ++i)
        Kutu(i)->setEnabled(yonetici);
}

void Tfrmoyunayarlari::Edit2Exit()
{
    // An empty box becomes 1, 7 becomes 5, and 0 stays 0.
    if (Edit2->text().trimmed().isEmpty())
        Edit2->setText(QStringLiteral("1"));
    else if (Edit2->text().toInt() > 5)
        Edit2->setText(QStringLiteral("5"));
}

QString Tfrmoyunayarlari::Ayarlar() const
{
    QStringList alanlar;
    for (int i = 0; i < kAlanSayisi; ++i) {
        if (i == kPuanSiniri)
            alanlar << Edit1->text();
        else if (i == kNickSayisi)
            alanlar << Edit2->text();
        else
            alanlar << (Kutu(i)->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    }
    // Same order as Ayarlari_Yukle reads, so the output loads back into an identical dialog.
    return alanlar.join(wire::kKayitAyraci);
}

void Tfrmoyunayarlari::btntamamClick()
{
    // Clamps first, so the nick count sent has been corrected even if editingFinished has not
    // fired.
    Edit2Exit();
    // The fields follow the command after wire::kAlanAyraci; the dialog closes without waiting for
    // an answer.
    oturum_.Veri_Gonder(QStringLiteral(":900 126") + wire::kAlanAyraci + Ayarlar());
    accept();
}

void Tfrmoyunayarlari::btniptalClick()
{
    reject();
}
