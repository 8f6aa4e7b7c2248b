/*
 * Shows one approval window in one of three modes chosen by istek_belirt: an appointment offer
 * whose accept or refuse answer goes back to the server, a warning with a single button, or a
 * notice that offers to keep a record. istek_belirt cuts the incoming text at its first record
 * separator and colours the window from the number after it. It stores the mode in g_frmislem and,
 * for an offer, the offer's fields. Button1Click and Button2Click read those back, so istek_belirt
 * must run before either button is pressed. Bitir hides the room window's shared instance instead
 * of closing it.
 */
#include "admin/Tfrmonaylama.h"

#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "protocol/Wire.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Turns a level code into the role word of the offer sentence; any code other than "2", "3" or "4"
// gives an empty string.
QString yetkiAdi(const QString &yetki)
{
    if (yetki == QLatin1String("2"))
        return QStringLiteral("op");
    if (yetki == QLatin1String("3"))
        return QStringLiteral("as op");
    if (yetki == QLatin1String("4"))
        return QStringLiteral("admin");
    return QString();
}
} // namespace

Tfrmonaylama::Tfrmonaylama(Pencereler &pencereler, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), w_(pencereler)
{
    setObjectName(QStringLiteral("frmonaylama"));
    setFixedSize(360, 150);
    // Without auto-fill, the Window colour that istek_renk sets would not paint the background.
    setAutoFillBackground(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 10, 336, 90);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("font-weight: bold;"));

    Button1 = new QPushButton(QStringLiteral("Kabul Et"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(92, 112, 84, 28);
    Button2 = new QPushButton(QStringLiteral("Reddet"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(184, 112, 84, 28);
    connect(Button1, &QPushButton::clicked, this, &Tfrmonaylama::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tfrmonaylama::Button2Click);
}

// Kinds 1 to 3 pick a background colour; any other kind returns before touching the palette, so
// the previous colour stays.
void Tfrmonaylama::istek_renk(int islem)
{
    QColor renk;
    switch (islem) {
    case 1: renk = QColor(0x00, 0xB9, 0xFE); break;
    case 2: renk = QColor(0xCA, 0x00, 0x00); break;
    case 3: renk = QColor(0x00, 0xFF, 0x00); break;
    default: return;
    }
    QPalette p = palette();
    p.setColor(QPalette::Window, renk);
    setPalette(p);
}

void Tfrmonaylama::istek_belirt(int islem, const QString &str)
{
    // The window is reused, so it is raised in case it is already open behind other windows.
    raise();
    // Only the first record separator counts: for "metin⟨sep⟩3", metin is "metin" and kind 3
    // colours the window. With no separator the whole string is the text and the colour is left as
    // it was; a tail that is not a number also leaves the colour unchanged.
    const qsizetype kes = str.indexOf(wire::kKayitAyraci);
    const QString metin = kes < 0 ? str : str.left(kes);
    if (kes >= 0) {
        bool ok = false;
        const int tur = str.mid(kes + 1).toInt(&ok);
        if (ok)
            istek_renk(tur);
    }
    // The mode is stored here because Button1Click and Button2Click decide by it. Button1 is shown
    // again because mode 3 hides it on the reused window.
    g_frmislem = islem;
    Button1->show();
    switch (islem) {
    case 2: {
        // The four fields are kept so that Teklif_Cevapla can send them back with the answer.
        const Fields alan = Veri_Parcala(metin, wire::kAlanAyraci);
        g_teklif_yetki = alan.at(0);
        g_teklif_yetki_adi = alan.at(1);
        g_teklif_nick = alan.at(2);
        g_teklif_sno = alan.at(3);
        Label1->setText(g_teklif_yetki_adi + QLatin1Char(' ') + g_teklif_nick + QStringLiteral(" sizi salona ")
                        + yetkiAdi(g_teklif_yetki) + QStringLiteral(" olarak atamak istiyor. Onaylıyor musunuz?"));
        Button1->setText(QStringLiteral("Kabul Et"));
        Button2->setText(QStringLiteral("Reddet"));
        setWindowTitle(QStringLiteral("Yöneticilik Talebi"));
        break;
    }
    case 3:
        Label1->setText(metin);
        Button1->hide();
        Button2->setText(QStringLiteral("Tamam"));
        Button2->setDefault(true);
        setWindowTitle(QStringLiteral("Uyarı"));
        break;
    case 4:
        p_sonuc.clear();
        Button1->setText(QStringLiteral("Kayıt Al"));
        Button2->setText(QStringLiteral("Kapat"));
        Label1->setText(metin);
        setWindowTitle(QStringLiteral("Uyarı"));
        break;
    default:
        break;
    }
}

void Tfrmonaylama::Teklif_Cevapla(const QString &cevap)
{
    // The answer is ":913", a field separator, "1" or "0", then the offer's level name, nick and
    // sno joined by record separators; g_teklif_yetki is not sent back.
    const QChar k = wire::kKayitAyraci;
    w_.oturum->Veri_Gonder(QStringLiteral(":913") + wire::kAlanAyraci + cevap + k + g_teklif_yetki_adi + k
                             + g_teklif_nick + k + g_teklif_sno);
}

// Only an offer (mode 2) sends anything; in every other mode the button just ends the window.
void Tfrmonaylama::Button1Click()
{
    if (g_frmislem == 2)
        Teklif_Cevapla(QStringLiteral("1"));
    Bitir();
}

void Tfrmonaylama::Button2Click()
{
    if (g_frmislem == 2)
        Teklif_Cevapla(QStringLiteral("0"));
    else if (g_frmislem == 4)
        p_sonuc.clear();
    Bitir();
}

// The "yonetici" instance is only hidden, so the room window can show the same object again; any
// other instance is closed.
void Tfrmonaylama::Bitir()
{
    if (p_formadi == QLatin1String("yonetici"))
        hide();
    else
        close();
}
