#include "settings/Tfrmayarlar.h"

Tfrmayarlar::Tfrmayarlar(Pencereler &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmayarlar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
}
