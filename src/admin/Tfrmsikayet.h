// "Şikayet": a member sends the last lines of a conversation to one of the managers present in the
// room who take complaints.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
struct Pencereler;

class Tfrmsikayet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSatirSayisi = 11;   // lines of the conversation a complaint carries

    explicit Tfrmsikayet(Pencereler &pencereler, QWidget *parent = nullptr);

    // Lists the managers (levels 1 to 9) of the room's member list who take complaints.
    void Yonetici_Listesi_Olustur();
    // Prepares the complaint: the place, a line of hyphens and the last lines of Str, each line
    // followed by 0x06.
    void Sikayet_Metni(const QString &Str, const QString &yer);
    static QString Sikayet_Metni_Olustur(const QString &Str, const QString &yer);

    void Button1Click();   // "Tamam"
    void Button2Click();   // "İptal"

    QListWidget *ListBox1;
    QPushButton *Button1;
    QPushButton *Button2;
    QStringList g_yonetici_nolari;   // member number of each listed manager, in the list's order
    QString g_sikayet_metni;

private:
    Pencereler &w_;
};
