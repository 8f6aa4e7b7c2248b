/*
 * Carries out the Dialogs interface with Qt's own dialogs. MessageDlg builds a stay-on-top message
 * box titled with the program's name. Its icon comes from the message type or, when there is none,
 * from the buttons. It adds one button for each requested result and maps the pressed button back
 * to that result. ShowMessage is MessageDlg with a single Tamam button. The file, colour and modal
 * calls hand straight on to Qt.
 */
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The program's name as it is shown ("Gedikhan"), not the executable's file name.
QString programTitle()
{
    return QGuiApplication::applicationDisplayName();
}

// A message without a type of its own still gets the usual icon: a question when it asks yes or no,
// otherwise information.
QMessageBox::Icon iconOf(Dialogs::Tur tur, const QList<int> &buttons)
{
    switch (tur) {
    case Dialogs::Tur::Uyari: return QMessageBox::Warning;
    case Dialogs::Tur::Hata: return QMessageBox::Critical;
    case Dialogs::Tur::Bilgi: return QMessageBox::Information;
    case Dialogs::Tur::Onay: return QMessageBox::Question;
    case Dialogs::Tur::Yok: break;
    }
    // For example, {Evet, Hayir} with Tur::Yok gets a question icon, while {Tamam} gets
    // information.
    return buttons.contains(Dialogs::Evet) || buttons.contains(Dialogs::Hayir) ? QMessageBox::Question
                                                                               : QMessageBox::Information;
}

QString standardCaption(int result)
{
    switch (result) {
    case Dialogs::Tamam: return QStringLiteral("Tamam");
    case Dialogs::Iptal: return QStringLiteral("İptal");
    case Dialogs::Vazgec: return QStringLiteral("Vazgeç");
    case Dialogs::Tekrar: return QStringLiteral("Tekrar");
    case Dialogs::Gec: return QStringLiteral("Geç");
    case Dialogs::Evet: return QStringLiteral("Evet");
    case Dialogs::Hayir: return QStringLiteral("Hayır");
    case Dialogs::Hepsi: return QStringLiteral("Tümü");
    // Any result without a caption of its own, such as Yok, is labelled "Tamam".
    default: return QStringLiteral("Tamam");
    }
}

QMessageBox::ButtonRole roleOf(int result)
{
    // The roles let Qt place the buttons in the platform's order. Tekrar, Gec and anything unknown
    // become plain action buttons.
    switch (result) {
    case Dialogs::Tamam:
    case Dialogs::Evet:
    case Dialogs::Hepsi:
        return QMessageBox::AcceptRole;
    case Dialogs::Hayir:
        return QMessageBox::NoRole;
    case Dialogs::Iptal:
    case Dialogs::Vazgec:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::ActionRole;
    }
}

} // namespace

void QtDialogs::ShowMessage(QWidget *parent, const QString &text)
{
    MessageDlg(parent, text, Tur::Yok, {Tamam}, {}, Tamam);
}

int QtDialogs::MessageDlg(QWidget *parent, const QString &text, Tur tur, const QList<int> &buttons,
                          const QStringList &captions, int defaultButton)
{
    QMessageBox box(parent);
    box.setWindowTitle(programTitle());
    box.setText(text);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setIcon(iconOf(tur, buttons));
    QList<QPair<QAbstractButton *, int>> made;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const int result = buttons[i];
        // Captions replace texts by position. When there are fewer captions than buttons, the
        // remaining buttons keep their standard texts.
        const QString caption = i < captions.size() ? captions[i] : standardCaption(result);
        QPushButton *button = box.addButton(caption, roleOf(result));
        made.append({button, result});
        if (result == defaultButton)
            box.setDefaultButton(button);
    }
    box.exec();
    // The pressed button is matched against the buttons made here.
    for (const auto &[button, result] : made)
        if (box.clickedButton() == button)
            return result;
    // Iptal is returned whenever no matching button was pressed, even when Iptal was not among the
    // buttons.
    return Iptal;
}

QString QtDialogs::OpenFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QColor QtDialogs::ColorDialog(QWidget *parent, const QColor &initial)
{
    return QColorDialog::getColor(initial, parent);
}

int QtDialogs::ShowModal(QDialog *dialog)
{
    // exec blocks until the dialog closes and returns its result code.
    return dialog->exec();
}
