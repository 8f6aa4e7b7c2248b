/*
 * Sends a complaint to one manager present in the room. Yonetici_Listesi_Olustur lists the
 * eligible managers, and Sikayet_Metni prepares the complaint text before the dialog is used.
 * Tamam sends that text to the chosen manager's member number. g_yonetici_nolari runs parallel to
 * ListBox1's rows, so the two are cleared and filled together. If Sikayet_Metni was not called
 * since the last complaint, the previous text is sent again.
 */
#include "admin/Tfrmsikayet.h"

#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "protocol/Wire.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

Tfrmsikayet::Tfrmsikayet(Pencereler &pencereler, QWidget *parent) : QDialog(parent), w_(pencereler)
{
    setObjectName(QStringLiteral("frmsikayet"));
    setWindowTitle(QStringLiteral("Şikayet"));
    setFixedSize(300, 300);

    auto *baslik = new QLabel(QStringLiteral("Şikayetinizi iletmek istediğiniz yöneticiyi seçin:"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    baslik->setGeometry(10, 8, 280, 18);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(10, 28, 280, 160);
    baslik->setBuddy(ListBox1);
    auto *uyari = new QLabel(
        QStringLiteral("DİKKAT: Bu özelliği gereksiz yere kullanarak yöneticileri rahatsız edenler yasaklama cezası alır."),
        this);
    uyari->setObjectName(QStringLiteral("Label2"));
    uyari->setGeometry(10, 194, 280, 54);
    uyari->setWordWrap(true);
    uyari->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    Button1 = new QPushButton(QStringLiteral("Tamam"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(124, 258, 80, 28);
    Button2 = new QPushButton(QStringLiteral("İptal"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(210, 258, 80, 28);
    connect(Button1, &QPushButton::clicked, this, &Tfrmsikayet::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tfrmsikayet::Button2Click);
}

void Tfrmsikayet::Yonetici_Listesi_Olustur()
{
    ListBox1->clear();
    g_yonetici_nolari.clear();
    const SalonOturumu &oturum = *w_.oturum;
    for (const int id : oturum.Salondaki_Uyeler()) {
        const int yetki = oturum.Genel_Oyuncu_Sabitleri(id, QStringLiteral("yetki")).toInt();
        // A level that is not a number reads as 0 and is skipped along with every level outside 1
        // to 9.
        if (yetki < 1 || yetki > 9)
            continue;
        // Only members whose "sikayetlist" value is exactly "-1" are offered as recipients.
        if (oturum.Genel_Oyuncu_Sabitleri(id, QStringLiteral("sikayetlist")) != QLatin1String("-1"))
            continue;
        ListBox1->addItem(oturum.Genel_Oyuncu_Sabitleri(id, QStringLiteral("nick")));
        g_yonetici_nolari.append(QString::number(id));
    }
}

QString Tfrmsikayet::Sikayet_Metni_Olustur(const QString &Str, const QString &yer)
{
    const QChar a = wire::kOzelAyrac6;
    QString metin = yer + a + QStringLiteral("--------------") + a;
    const QStringList satirlar = Str.split(QLatin1Char('\n'));
    const qsizetype bas = satirlar.size() > kSatirSayisi ? satirlar.size() - kSatirSayisi : 0;
    for (qsizetype i = bas; i < satirlar.size(); ++i)
        metin += wire::userText(satirlar[i]) + a;
    return metin;
}

void Tfrmsikayet::Sikayet_Metni(const QString &Str, const QString &yer)
{
    g_sikayet_metni = Sikayet_Metni_Olustur(Str, yer);
}

void Tfrmsikayet::Button1Click()
{
    const int secili = ListBox1->currentRow();
    // The row must fall inside the parallel number list and still be selected; otherwise nothing
    // is sent, but the dialog closes either way.
    if (secili >= 0 && secili < g_yonetici_nolari.size() && ListBox1->currentItem()->isSelected())
        w_.oturum->Veri_Gonder(QStringLiteral(":245 ") + g_yonetici_nolari[secili] + wire::kAlanAyraci
                                 + g_sikayet_metni);
    accept();
}

void Tfrmsikayet::Button2Click()
{
    reject();
}
