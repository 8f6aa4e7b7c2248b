// The start-up loader: fetches the top-10 list, the room list and the radio list, one after another,
// while its progress bar moves; a failing or slow web server leaves each list as it was.
#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QProgressBar;
class QTimer;
struct Config;
struct Pencereler;
struct Services;

class Tfrmloader : public QDialog {
    Q_OBJECT
public:
    static constexpr auto kSurum = "1.2.12";

    explicit Tfrmloader(Pencereler &pencereler, QWidget *parent = nullptr);

    // The steps of the load, each called when the previous one has its answer.
    void Timer1Timer();
    void Top10_Isle(const QByteArray &body);
    void Salonlar_Isle(const QByteArray &body);
    void Radyolar_Isle(const QByteArray &body);
    void Masaustu_Kisayolu_Yaz();

    static QUrl Salon_Listesi_Adresi(const Config &config);

    QProgressBar *ProgressBar1;
    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Top10_Al();
    void Salonlar_Al();
    void Radyolar_Al();
    void Bitir();

    Pencereler &w_;
    Services &services_;
};
