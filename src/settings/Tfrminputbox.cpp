/*
 * A one-line question box. Sor builds it on the stack, shows it modally through Dialogs and
 * returns p_sonuc. Only Button1 replaces that result with the typed text.
 */
#include "settings/Tfrminputbox.h"

#include "platform/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tfrminputbox::Tfrminputbox(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frminputbox"));
    setFixedSize(360, 104);

    Label1 = new QLabel(QStringLiteral("İşlem :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 10, 340, 18);
    Label1->setWordWrap(true);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(10, 34, 340, 24);
    Label1->setBuddy(Edit1);

    Button1 = new QPushButton(QStringLiteral("Tamam"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(190, 68, 76, 26);
    // Button1 is the default button, so Enter in the text field answers "Tamam".
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("İptal"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(274, 68, 76, 26);
    connect(Button1, &QPushButton::clicked, this, &Tfrminputbox::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tfrminputbox::Button2Click);
}

void Tfrminputbox::Button1Click()
{
    p_sonuc = Edit1->text();
    accept();
}

void Tfrminputbox::Button2Click()
{
    // Sets the same "null" the field starts with, so callers cannot tell cancelling from closing
    // the box.
    p_sonuc = QStringLiteral("null");
    reject();
}

QString Tfrminputbox::Sor(Dialogs &dialogs, QWidget *parent, const QString &caption, const QString &label,
                          const QString &text)
{
    Tfrminputbox box(parent);
    box.setWindowTitle(caption);
    box.Label1->setText(label);
    box.Edit1->setText(text);
    // The box lives on the stack, so its result is read here, before the function returns and the
    // box is destroyed.
    dialogs.ShowModal(&box);
    return box.p_sonuc;
}
