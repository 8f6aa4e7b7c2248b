// Modal questions and messages. Windows ask through this seam so that tests can answer from a script.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

class Dialogs {
public:
    enum class Tur { Uyari, Hata, Bilgi, Onay, Yok };   // warning, error, information, confirmation, none
    // Results of the buttons, numbered as the behaviour compares them.
    enum Sonuc { Yok = 0, Tamam = 1, Iptal = 2, Vazgec = 3, Tekrar = 4, Gec = 5, Evet = 6, Hayir = 7, Hepsi = 8 };

    virtual ~Dialogs() = default;

    // A plain message with an OK button.
    virtual void ShowMessage(QWidget *parent, const QString &text) = 0;
    // A message with the given buttons; the captions replace the buttons' texts in their order;
    // returns the result of the pressed button (Iptal when the window is closed).
    virtual int MessageDlg(QWidget *parent, const QString &text, Tur tur, const QList<int> &buttons,
                           const QStringList &captions = {}, int defaultButton = Yok) = 0;
    // A file to open; an empty text when cancelled.
    virtual QString OpenFileName(QWidget *parent, const QString &caption, const QString &filter) = 0;
    // A colour chosen in the colour dialog; an invalid colour when cancelled.
    virtual QColor ColorDialog(QWidget *parent, const QColor &initial) = 0;
    // Shows one of the program's own windows modally and returns its result (QDialog::Accepted or
    // QDialog::Rejected); the window's own buttons decide what happens meanwhile.
    virtual int ShowModal(QDialog *dialog) = 0;
};

// The real dialogs, on Qt's message box and file dialog.
class QtDialogs : public Dialogs {
public:
    void ShowMessage(QWidget *parent, const QString &text) override;
    int MessageDlg(QWidget *parent, const QString &text, Tur tur, const QList<int> &buttons,
                   const QStringList &captions, int defaultButton) override;
    QString OpenFileName(QWidget *parent, const QString &caption, const QString &filter) override;
    QColor ColorDialog(QWidget *parent, const QColor &initial) override;
    int ShowModal(QDialog *dialog) override;
};
