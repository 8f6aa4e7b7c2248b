// The general input box: a caption, a label, one line of text, "Tamam" and "İptal".
#pragma once

#include <QDialog>

class Dialogs;
class QLabel;
class QLineEdit;
class QPushButton;

class Tfrminputbox : public QDialog {
    Q_OBJECT
public:
    explicit Tfrminputbox(QWidget *parent = nullptr);

    // Shows a box modally through dialogs and returns its result: the typed text, or "null" when the
    // member cancelled or closed the box.
    static QString Sor(Dialogs &dialogs, QWidget *parent, const QString &caption, const QString &label,
                       const QString &text);

    void Button1Click();
    void Button2Click();

    QString g_islem;
    QString p_sonuc = QStringLiteral("null");   // a box closed without "Tamam" counts as cancelled

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;
};
