// "Ban Kaldır": the room's bans, the system bans, the blacklist and the managers' penalties in one
// list, with the buttons that lift, approve or clear them. Reused for every list; the room window
// shows it when the answer to a list request comes.
#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct Pencereler;

class Tfrmbankaldir : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSutunSayisi = 11;
    static constexpr int kIdSutunu = 6;
    static constexpr int kOnaylayanSutunu = 9;

    explicit Tfrmbankaldir(Pencereler &pencereler, QWidget *parent = nullptr);

    // Prepares the window for a list kind: "banlist", "sistembanlist", "karaliste",
    // "karalistecikar" or "karalistetemizle" (bid is not used).
    void Ban_Islemleri(const QString &islem, int bid);
    // Fills the list from a ban list: records at 0x08, fields at 0x07.
    void Ban_Listesi_Goster(const QString &str);
    // Prepares the window for the managers' penalty list.
    void Yonetici_Ceza_Bilgileri(const QString &str);
    // Fills the list from a penalty list; its first record is not a penalty.
    void Ceza_Listesi_Oku(const QString &str);
    // Mends the Turkish letters of a penalty record that came in the wrong code page.
    static QString Ceza_Metni_Duzelt(QString text);

    void Button1Click();          // "Ban Kaldır" / "Kara Listeden Çıkar"
    void btn_banonaylaClick();    // "Ban Onayla"
    void btn_cezakaldirClick();   // "Cezayı Kaldır"
    void Button3Click();          // "Kara Listeyi Temizle"
    void Button2Click();          // "Kapat"

    QTreeWidget *ListView1;
    QPushButton *Button1;
    QPushButton *Button3;
    QPushButton *btn_banonayla;
    QPushButton *btn_cezakaldir;
    QPushButton *Button2;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Genislik_Ayarla(int liste, int pencere, int kapat);
    void Satir_Boya(QTreeWidgetItem *satir);
    // The selected row's id and nick; false when no row is selected.
    bool Secili(QString &id, QString &nick) const;
    int yetki() const;

    Pencereler &w_;
};
