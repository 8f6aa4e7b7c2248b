// "Yönetici İşlemi": the manager-operation dialog. The kind chosen by a menu command decides what
// the dialog explains, which inputs it asks for and the one request "Tamam" sends.
#pragma once

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct Pencereler;

// The kind of the dialog opened last.
extern int g_islem_tipi;

class Tfrmyoneticiislem : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmyoneticiislem(Pencereler &pencereler, QWidget *parent = nullptr);

    // Prepares the dialog for an operation kind on the selected member (nick, member number sck).
    void Form_islem_tipi(int islem, const QString &nick, const QString &sck);
    // "banlar" or "karaliste": fills ComboBox1 with the reasons or the blacklist durations.
    void Sebep_Listesi_Yukle(const QString &str);
    // Hours of the selected entry: type 1 the ban table, type 2 the blacklist table.
    int Ceza_Suresi(int type) const;

    void Button1Click();   // "Tamam": sends the request and closes
    void Button2Click();   // "İptal"
    void ComboBox1Change();
    void BitBtn1Click();   // the icon picker for txtnick

    QString foyuncu_sck;
    // Handed in by the room window: the members who entered the room in this session (nick key ->
    // member number) and its record of which list was asked for last.
    const QHash<QString, QString> *f_salona_girenler = nullptr;
    QString *f_ban_liste_istek = nullptr;

    QLabel *lblislem;
    QLabel *lblnick;
    QLineEdit *txtnick;
    QLabel *Label2;
    QLineEdit *txtsebep;
    QGroupBox *groupbox1;
    QComboBox *ComboBox1;
    QLabel *lbl1;
    QCheckBox *CheckBox1;
    QGroupBox *RadioGroup1;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton3;
    QPushButton *BitBtn1;
    QPushButton *Button1;
    QPushButton *Button2;

private:
    void Yerlesim_Ayarla();

    Pencereler &w_;
    QString listeTuru_;
};
