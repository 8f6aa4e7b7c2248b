/*
 * Builds the friend-finder dialog from two fixed-layout groups. The first group asks the room
 * server where a nick is. The second opens that nick's member page in the system browser.
 * Button1Click sends a ":911" line through the private session, and the answer comes back later
 * through Arkdasim_Nerede_Bilgi, which fills Label3. Button3Click needs no server and builds its
 * address from the configured web site. Each showing of the dialog empties both inputs and the
 * last answer.
 */
#include "social/Tfrmarknerede.h"

#include "login/Pencereler.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/SystemBrowser.h"
#include "protocol/Wire.h"
#include "social/OzelOturum.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace {

// Makes a word-wrapped label at a fixed place inside parent, which owns and deletes it.
QLabel *etiket(QWidget *parent, const QString &text, const QRect &yer)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(yer);
    l->setWordWrap(true);
    return l;
}

// Makes a push button at a fixed place, with an object name so it can be looked up by name.
QPushButton *dugme(QWidget *parent, const char *name, const QString &caption, const QRect &yer)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(yer);
    return b;
}

} // namespace

Tfrmarknerede::Tfrmarknerede(Pencereler &pencereler, QWidget *parent) : QDialog(parent), w_(pencereler)
{
    setObjectName(QStringLiteral("frmarknerede"));
    setWindowTitle(QStringLiteral("Arkadaşım nerede"));
    setFixedSize(330, 280);

    auto *grup1 = new QGroupBox(this);
    grup1->setGeometry(8, 6, 314, 134);
    etiket(grup1, QStringLiteral("Arkadaşınızın nickini yazarak nerede olduğunu öğrenin"), QRect(8, 8, 298, 30));
    etiket(grup1, QStringLiteral("Nick :"), QRect(8, 44, 40, 22));
    Edit1 = new QLineEdit(grup1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(50, 44, 170, 22);
    Button1 = dugme(grup1, "Button1", QStringLiteral("Ara"), QRect(226, 43, 80, 24));
    Label3 = etiket(grup1, QString(), QRect(8, 72, 298, 56));
    Label3->setObjectName(QStringLiteral("Label3"));
    // Plain text, so an answer from the server that holds markup shows exactly as it came.
    Label3->setTextFormat(Qt::PlainText);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *grup2 = new QGroupBox(this);
    grup2->setGeometry(8, 146, 314, 90);
    etiket(grup2, QStringLiteral("Profilini görmek istediğiniz üyenin nickini yazın"), QRect(8, 8, 298, 30));
    etiket(grup2, QStringLiteral("Nick :"), QRect(8, 50, 40, 22));
    Edit2 = new QLineEdit(grup2);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(50, 50, 170, 22);
    Button3 = dugme(grup2, "Button3", QStringLiteral("Ara"), QRect(226, 49, 80, 24));

    Button2 = dugme(this, "Button2", QStringLiteral("Kapat"), QRect(242, 246, 80, 26));
    connect(Button1, &QPushButton::clicked, this, &Tfrmarknerede::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &Tfrmarknerede::Button3Click);
    // Kapat only rejects, which hides the dialog. This code sets no delete-on-close, so the same
    // dialog can be shown again.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs on every show, so an earlier nick or answer never stays from the last use.
void Tfrmarknerede::showEvent(QShowEvent *event)
{
    Edit1->clear();
    Edit2->clear();
    Label3->clear();
    QDialog::showEvent(event);
}

void Tfrmarknerede::Button1Click()
{
    // A nick of only spaces counts as empty.
    if (Edit1->text().trimmed().isEmpty()) {
        w_.services.dialogs->ShowMessage(this, QStringLiteral("Nick girin"));
        return;
    }
    // With no private session open, nothing is sent and no message is shown.
    if (w_.ozelOturum)
        w_.ozelOturum->Veri_Gonder(QStringLiteral(":911 ") + wire::userText(Edit1->text()));
}

void Tfrmarknerede::Arkdasim_Nerede_Bilgi(const QString &str)
{
    QString metin = str;
    // str is const, so a copy is changed. For example, "Salon 2|Masa 4" shows on two lines.
    Label3->setText(metin.replace(QLatin1Char('|'), QLatin1Char('\n')));
}

void Tfrmarknerede::Button3Click()
{
    const QString nick = Edit2->text();
    if (nick.trimmed().isEmpty()) {
        w_.services.dialogs->ShowMessage(this, QStringLiteral("Nick girin"));
        return;
    }
    // The nick is percent-encoded whole and untrimmed, so "a b" becomes "a%20b" and no character
    // can cut the query short.
    w_.services.browser->open(w_.services.config.webUrl(QStringLiteral("oyuncu_sayfa.php?p=")
                                                        + QString::fromLatin1(QUrl::toPercentEncoding(nick))));
}
