// The friend finder: asks the room server in which room a member is, and opens a member's page.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct Pencereler;

class Tfrmarknerede : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmarknerede(Pencereler &pencereler, QWidget *parent = nullptr);

    // The answer of ":911"; every "|" starts a new line.
    void Arkdasim_Nerede_Bilgi(const QString &str);
    void Button1Click();
    void Button3Click();

    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLabel *Label3;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Pencereler &w_;
};
