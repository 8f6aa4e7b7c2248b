// The browser window: table records, advertisement pages and IP details. Frees itself when closed.
#pragma once

#include <QWidget>

class QPushButton;
class WebPage;
struct Pencereler;

class Tfrmbrowser : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmbrowser(Pencereler &pencereler, QWidget *parent = nullptr);

    // str is room number + "-" + table number: shows the table's record from the web server.
    void Kayit_Goster(const QString &str);
    void Popup_Goster(const QString &Str);
    void Ip_Sorgula(const QString &str);
    // "Kayıt": saves the shown record on the desktop.
    void btnKayitClick();

    // The form body of a record request, each value URL-encoded in the code page.
    static QByteArray Kayit_Formu(const QString &nick, const QString &sifre, const QString &islem);

    QString f_masano;
    WebPage *WebBrowser1;
    QPushButton *btnKayit;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Pencereler &w_;
};
