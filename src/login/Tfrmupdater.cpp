/*
 * Builds a fixed-size dialog with a message, a public progress bar ProgressBar1 that runs from 0
 * to 100 and starts at 0, and a cancel button. Every control is placed by absolute geometry.
 */
#include "login/Tfrmupdater.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

Tfrmupdater::Tfrmupdater(Pencereler &, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmupdater"));
    setWindowTitle(QStringLiteral("Yeni Versiyon"));
    setFixedSize(360, 130);

    auto *label = new QLabel(QStringLiteral("Yeni versiyon indiriliyor... Lütfen Bekleyin..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(20, 16, 320, 22);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(20, 48, 320, 22);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("Button1"));
    iptal->setGeometry(140, 86, 80, 28);
    // Cancel goes through reject, so exec on this dialog returns QDialog::Rejected when it is
    // pressed.
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}
