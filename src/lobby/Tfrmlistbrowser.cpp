/*
 * Builds the list dialog with its object name and title and leaves the window set unused.
 */
#include "lobby/Tfrmlistbrowser.h"

Tfrmlistbrowser::Tfrmlistbrowser(Pencereler &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmlistbrowser"));
    setWindowTitle(QStringLiteral("Liste"));
}
