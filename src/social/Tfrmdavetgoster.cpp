/*
 * Shows one incoming request in a small, always-on-top tool window and answers it through the
 * private session. The request is either a table invitation or a friend request. Each Show method
 * first parses its line and checks the number. Only then does it set istekturu and numara, which
 * the buttons read later to pick the answer line. Every button ends with close(), and because of
 * delete-on-close that also ends the object.
 */
#include "social/Tfrmdavetgoster.h"

#include "lobby/MasaListesi.h"
#include "lobby/OyuncuKayitlari.h"
#include "protocol/Wire.h"
#include "social/OzelOturum.h"

#include <QLabel>
#include <QPushButton>

Tfrmdavetgoster::Tfrmdavetgoster(OzelOturum &oturum, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), oturum_(oturum)
{
    setObjectName(QStringLiteral("frmdavetgoster"));
    setWindowTitle(QStringLiteral("Davet"));
    // The box deletes itself when closed, so it must be created with new and never kept by value.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(330, 110);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 8, 310, 52);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);

    btnkabul = new QPushButton(QStringLiteral("&Kabul Et"), this);
    btnkabul->setObjectName(QStringLiteral("btnkabul"));
    btnkabul->setGeometry(10, 72, 95, 26);
    btnreddet = new QPushButton(QStringLiteral("&Reddet"), this);
    btnreddet->setObjectName(QStringLiteral("btnreddet"));
    btnreddet->setGeometry(115, 72, 95, 26);
    btndavetkapat = new QPushButton(QStringLiteral("&Davetleri Kapat"), this);
    btndavetkapat->setObjectName(QStringLiteral("btndavetkapat"));
    btndavetkapat->setGeometry(220, 72, 100, 26);
    connect(btnkabul, &QPushButton::clicked, this, &Tfrmdavetgoster::btnkabulClick);
    connect(btnreddet, &QPushButton::clicked, this, &Tfrmdavetgoster::btnreddetClick);
    connect(btndavetkapat, &QPushButton::clicked, this, &Tfrmdavetgoster::btndavetkapatClick);
}

void Tfrmdavetgoster::DavetIstekGoster(const QString &STr)
{
    const Fields f = Veri_Parcala(STr, wire::kAlanAyraci);
    const int masa = f.number(1);
    // Throwing here leaves istekturu, numara and the text as they were.
    if (masa < 1 || masa > MasaListesi::kEnBuyukMasa)
        throw ProtocolError("table number out of range");
    istekturu = QStringLiteral("masa");
    numara = masa;
    // For the fields "ali" and "7", numara becomes 7 and the text reads "ali sizi 7 nolu masaya
    // oynamaya davet ediyor.".
    Label1->setText(f[0] + QStringLiteral(" sizi ") + QString::number(masa) + QStringLiteral(" nolu masaya oynamaya davet ediyor."));
}

void Tfrmdavetgoster::ArkadaslikIstekGoster(const QString &Str)
{
    const Fields f = Veri_Parcala(Str, wire::kAlanAyraci);
    // The member number is the third field; the second is read by nothing here.
    const int n = f.number(2);
    if (!OyuncuKayitlari::gecerliId(n))
        throw ProtocolError("member number out of range");
    // For a friend request only accept and reject stay on screen.
    btndavetkapat->hide();
    Label1->setText(f[0] + QStringLiteral(" size arkadaşlık isteği gönderdi."));
    numara = n;
    istekturu = QStringLiteral("arkadas");
    setWindowTitle(QStringLiteral("Arkadaşlık İsteği"));
}

void Tfrmdavetgoster::btnkabulClick()
{
    // If neither Show method has run, istekturu is empty, nothing is sent and the box just closes.
    if (istekturu == QLatin1String("masa"))
        oturum_.Veri_Gonder(QStringLiteral(":382 ") + QString::number(numara));
    else if (istekturu == QLatin1String("arkadas"))
        oturum_.Veri_Gonder(QStringLiteral(":250 ") + QString::number(numara) + wire::kAlanAyraci + QStringLiteral("ok"));
    close();
}

void Tfrmdavetgoster::btnreddetClick()
{
    // Refusing a table invitation sends nothing; only a friend request gets a "no" answer.
    if (istekturu == QLatin1String("arkadas"))
        oturum_.Veri_Gonder(QStringLiteral(":250 ") + QString::number(numara) + wire::kAlanAyraci + QStringLiteral("no"));
    close();
}

void Tfrmdavetgoster::btndavetkapatClick()
{
    // Hands the closing of invitations to the session before this box goes away.
    oturum_.davetleriKapat();
    close();
}
