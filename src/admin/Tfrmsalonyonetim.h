// "Salon Yönetimi": the highest managers list the service's open and closed rooms (0 to 123) and
// open or close one.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
struct Pencereler;

class Tfrmsalonyonetim : public QDialog {
    Q_OBJECT
public:
    static constexpr int kEnBuyukSalon = 123;

    explicit Tfrmsalonyonetim(Pencereler &pencereler, QWidget *parent = nullptr);

    // :904 from the server: "LIST" and the open rooms joined with 0x07.
    void veri_islemler(const QString &str);

    void btnListeClick();   // "Salon Listesini Al"
    void btnKapatClick();   // "Seçili Salonu Kapat"
    void btnAcClick();      // "Seçili Salonu Aç"

    QListWidget *lstacik;
    QListWidget *lstkapali;
    QPushButton *btnliste;
    QPushButton *btnkapat;
    QPushButton *btnac;

private:
    void Gonder(const QString &istek, QListWidget *liste);

    Pencereler &w_;
};
