#include "social/Tfrmarknerede.h"

Tfrmarknerede::Tfrmarknerede(Pencereler &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmarknerede"));
    setWindowTitle(QStringLiteral("Arkadaşım nerede"));
}
