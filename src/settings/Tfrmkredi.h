// The credit window: the member's credits, online time and memberships, the credits being earned
// while online, and the five ways of spending credits.
#pragma once

#include <QDialog>
#include <QTime>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
struct Pencereler;

class Tfrmkredi : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmkredi(Pencereler &pencereler, QWidget *parent = nullptr);

    // Refreshes the labels from the session record.
    void sistem_kredi_bilgileri_goster();
    void Sistem_Suresi_Yaz(qint64 dakika);
    // Counts one second of online time (the timer ticks twice a second; the clock decides).
    void Timer1Timer();
    // The choice of what the credits are spent on (1 to 5); sets up the input.
    void Secim_Degisti(int tur);
    void Edit3Change(const QString &text);
    void btnKrediKullanClick();
    int Secili_Tur() const;

    int g_toplamsure = 0;
    int g_sunucu_kredi = 0;
    int g_toplam_kredi = 0;
    int g_kredi_sure = 0;
    QString g_simdikizaman;
    QString p_uyenick;
    // The clock the counting reads; tests set their own.
    std::function<QTime()> saat = [] { return QTime::currentTime(); };

    QLabel *lblkredi;
    QLabel *lblsistemsure;
    QLabel *lblonlinesure;
    QLabel *Label3;
    QLabel *lbl_golduyelik;
    QLabel *lbl_avataruyelik;
    QLabel *lblceviri;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton3;
    QRadioButton *RadioButton4;
    QRadioButton *RadioButton5;
    QLineEdit *Edit3;
    QPushButton *BitBtn1;
    QPushButton *btnKrediKullan;
    QPushButton *btnKapat;
    QTimer *Timer1;

private:
    void Puan_Girisi();
    void Mesaj_Girisi(const QString &etiket, int enFazla);
    void Uyari(const QString &text);

    Pencereler &w_;
};
