/*
 * Holds a greeting template and an on/off box. Karsilama_Botu_Kullan reads both from the widgets
 * on every call, so "Tamam" only closes the window and any change takes effect at once.
 */
#include "settings/Tfrmkarsilamabotu.h"

#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "protocol/Wire.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tfrmkarsilamabotu::Tfrmkarsilamabotu(Pencereler &pencereler, QWidget *parent) : QDialog(parent), w_(pencereler)
{
    setObjectName(QStringLiteral("frmkarsilamabotu"));
    setWindowTitle(QStringLiteral("Karşılama Botu"));
    setFixedSize(380, 96);

    auto *etiket = new QLabel(QStringLiteral("Mesaj : "), this);
    etiket->setObjectName(QStringLiteral("Label1"));
    etiket->setGeometry(10, 14, 50, 20);
    edt_mesaj = new QLineEdit(QStringLiteral("[NICK] hoş geldiniz /001"), this);
    edt_mesaj->setObjectName(QStringLiteral("edt_mesaj"));
    // The 255 limit applies to the template, not the sent line, which grows when a long nick
    // replaces [NICK].
    edt_mesaj->setMaxLength(255);
    edt_mesaj->setGeometry(62, 12, 308, 24);
    etiket->setBuddy(edt_mesaj);

    chkaktif = new QCheckBox(QStringLiteral("Aktif Et"), this);
    chkaktif->setObjectName(QStringLiteral("chkaktif"));
    chkaktif->setGeometry(62, 50, 120, 22);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setGeometry(290, 52, 80, 26);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

void Tfrmkarsilamabotu::Karsilama_Botu_Kullan(const QString &str)
{
    if (!chkaktif->isChecked())
        return;
    QString mesaj = edt_mesaj->text();
    // Every "[NICK]" is replaced, so for "Ali" the default becomes "Ali hoş geldiniz /001".
    mesaj.replace(QStringLiteral("[NICK]"), str);
    w_.oturum->Veri_Gonder(QStringLiteral(":140 ") + wire::userText(mesaj));
}
