#include "table/Tfrmzemindeseni.h"

Tfrmzemindeseni::Tfrmzemindeseni(Pencereler &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmzemindeseni"));
    setWindowTitle(QStringLiteral("Masa Zemin Deseni Seçin"));
}
