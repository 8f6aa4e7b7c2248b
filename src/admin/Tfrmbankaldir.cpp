#include "admin/Tfrmbankaldir.h"

Tfrmbankaldir::Tfrmbankaldir(Pencereler &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmbankaldir"));
    setWindowTitle(QStringLiteral("Ban Kaldır"));
}
