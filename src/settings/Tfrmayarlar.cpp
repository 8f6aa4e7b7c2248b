#include "settings/Tfrmayarlar.h"

#include "rules/Palet.h"

#include <QCheckBox>

Tfrmayarlar::Tfrmayarlar(Pencereler &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmayarlar"));
    setWindowTitle(QStringLiteral("Ayarlar"));

    chkekstrases = new QCheckBox(QStringLiteral("Ekstra sesleri kapat"), this);
    chkekstrases->setObjectName(QStringLiteral("chkekstrases"));
    chkekstrases->setToolTip(QStringLiteral("Özel mesaj penceresi açıldığında, masaya oyuncu girip çıktığında ve oyun "
                                            "başladığında çıkan sesleri açıp/kapatır"));
    chkekstrases->setGeometry(10, 10, 260, 20);

    chkbaglanangizle = new QCheckBox(QStringLiteral("Sisteme bağlanan oyuncu bilgisini gizle"), this);
    chkbaglanangizle->setObjectName(QStringLiteral("chkbaglanangizle"));
    chkbaglanangizle->setGeometry(10, 34, 260, 20);
}

QString Tfrmayarlar::Get_Html_Color(const QString &clrrbg)
{
    return ::Get_Html_Color(clrrbg);
}
