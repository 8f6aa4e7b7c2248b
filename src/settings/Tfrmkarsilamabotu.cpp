#include "settings/Tfrmkarsilamabotu.h"

Tfrmkarsilamabotu::Tfrmkarsilamabotu(Pencereler &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmkarsilamabotu"));
    setWindowTitle(QStringLiteral("Karşılama Botu"));
}
