// The login window, the program's main window: remembered values, the room by floor, the login exchange.
#pragma once

#include <QDialog>
#include <QStringList>

class ClickLabel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class WebPage;
struct Pencereler;
struct Services;

class Tfrmgiris : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSalonSayisi = 1001;   // room numbers 0 to 1000

    explicit Tfrmgiris(Pencereler &pencereler, QWidget *parent = nullptr);

    // What the window does the first time it is shown: the loader, the remembered values, the popup slots.
    void FormShow();
    // 1 writes the remembered values, 2 reads them (and selects the remembered room), 3 deletes them.
    void REgister_Islemleri(int islem);
    // The two halves of reading the remembered values: the boxes, and the room.
    void Kayitli_Degerleri_Oku();
    void Kayitli_Salonu_Sec();
    void Salon_Kat_Listesi(int katno, int f_left, int f_top);
    void Set_Selected_Room(int roomno);
    void salonu_ac();
    void Connect_Old_Room();
    void Button1Click();
    void Button2Click();
    // The room server's challenge (:010): answers with the login line.
    void Giris_Bilgileri_Gonder(const QString &payload);
    static QString Mac_Adresi_Al();
    static QString Bilgisayar_Adi();

    // Stores one line of the room list at its number; throws when its number is not a number.
    void Salon_Satiri_Kaydet(const QString &line);
    // The room list body: line 0 is the version line, which the caller handles.
    void Salon_Listesi_Isle(const QString &body);

    void Timer1Timer();
    void Timer_reconnectTimer();
    void timer_salonlistTimer();

    int secilen_kat = 0;
    int secili_salon = 0;
    QStringList salon_listesi;
    QString secili_salon_ip;
    QString secili_salon_port;

    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QCheckBox *chkbenihatirla;
    QCheckBox *CheckBox2;
    QCheckBox *chkdonma;
    QCheckBox *chkproxyyavas;
    QPushButton *Button1;
    QPushButton *Button2;
    QList<QPushButton *> katButonlari;   // SpeedButton2 .. SpeedButton7
    ClickLabel *Label12;
    QLabel *Label3;
    QTimer *Timer1;
    QTimer *Timer_reconnect;
    QTimer *timer_salonlist;
    WebPage *WebBrowser1;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    ClickLabel *link(const char *name, const QString &text, const QString &path, int x, int y);

    Pencereler &w_;
    Services &services_;
    bool gosterildi_ = false;
};
