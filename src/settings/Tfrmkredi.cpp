#include "settings/Tfrmkredi.h"

Tfrmkredi::Tfrmkredi(Pencereler &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmkredi"));
    setWindowTitle(QStringLiteral("Kredi"));
}
