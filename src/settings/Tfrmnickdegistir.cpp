/*
 * A fixed-size dialog that asks for a new nick and sends it to the room session with the ":914 "
 * prefix. The text is first passed through wire::userText. Blank input closes the dialog as
 * rejected. Input shorter than three characters shows a message and leaves the dialog open. Any
 * other input is sent and the dialog is accepted. Kapat always rejects without sending.
 */
#include "settings/Tfrmnickdegistir.h"

#include "lobby/SalonOturumu.h"
#include "login/Pencereler.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "protocol/Wire.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tfrmnickdegistir::Tfrmnickdegistir(Pencereler &pencereler, QWidget *parent)
    : QDialog(parent), w_(pencereler)
{
    setObjectName(QStringLiteral("frmnickdegistir"));
    setWindowTitle(QStringLiteral("Nick Değişimi"));
    setFixedSize(330, 128);

    auto *uyari = new QLabel(QStringLiteral("Nick değiştirldikten sonra sistem tarafından 6 saat banlanacaksınız"), this);
    uyari->setObjectName(QStringLiteral("Label2"));
    uyari->setGeometry(10, 8, 310, 34);
    uyari->setWordWrap(true);
    uyari->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));

    auto *etiket = new QLabel(QStringLiteral("Yeni Nick  :"), this);
    etiket->setObjectName(QStringLiteral("Label1"));
    etiket->setGeometry(10, 54, 80, 22);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(92, 52, 228, 24);
    etiket->setBuddy(Edit1);

    btnDegistir = new QPushButton(QStringLiteral("Değiştir"), this);
    btnDegistir->setObjectName(QStringLiteral("btnDegistir"));
    btnDegistir->setGeometry(152, 90, 80, 26);
    // As the default button, Değiştir is triggered by Enter pressed in the edit box.
    btnDegistir->setDefault(true);
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    btnKapat->setGeometry(240, 90, 80, 26);
    connect(btnDegistir, &QPushButton::clicked, this, &Tfrmnickdegistir::btnDegistirClick);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfrmnickdegistir::btnDegistirClick()
{
    // Control characters would split the line into fields of their own.
    const QString nick = wire::userText(Edit1->text());
    // Whitespace-only input counts as blank, so the dialog closes without a message and sends
    // nothing.
    if (nick.trimmed().isEmpty()) {
        reject();
        return;
    }
    // The length is taken from the untrimmed text, so " ab" (three characters) passes while "ab"
    // gets the message.
    if (nick.size() < 3) {
        w_.services.dialogs->ShowMessage(this, QStringLiteral("Nickiniz en az 3 karakterden oluşmak zorunda"));
        return;
    }
    // The line is sent before accept(), so the dialog closes only after the request has gone out.
    w_.oturum->Veri_Gonder(QStringLiteral(":914 ") + nick);
    accept();
}
