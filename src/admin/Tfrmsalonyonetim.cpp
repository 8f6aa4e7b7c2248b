#include "admin/Tfrmsalonyonetim.h"

Tfrmsalonyonetim::Tfrmsalonyonetim(Pencereler &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmsalonyonetim"));
    setWindowTitle(QStringLiteral("Salon Yönetimi"));
}
