// The approval window: an appointment offer to accept or refuse (mode 2), a warning (mode 3) or a
// notice that offers to keep a record (mode 4). Texts carry their colour kind after the first 0x07.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
struct Pencereler;

class Tfrmonaylama : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmonaylama(Pencereler &pencereler, QWidget *parent = nullptr);

    void istek_belirt(int islem, const QString &str);
    void istek_renk(int islem);
    void Button1Click();
    void Button2Click();

    int g_frmislem = 0;
    QString g_teklif_yetki;
    QString g_teklif_yetki_adi;
    QString g_teklif_nick;
    QString g_teklif_sno;
    QString g_masano;
    QString p_sonuc;
    QString p_formadi;   // "yonetici" for the room window's shared offer window

    QLabel *Label1;
    QPushButton *Button1;
    QPushButton *Button2;

private:
    void Teklif_Cevapla(const QString &cevap);
    void Bitir();

    Pencereler &w_;
};
