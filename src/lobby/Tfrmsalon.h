// The room window: owns the room connection and the friends connection, the session record,
// the member and table lists and the room chat.
#pragma once

#include "lobby/GlobalBilgiler.h"
#include "protocol/Dispatcher.h"
#include "protocol/LineBuffer.h"

#include <QStringList>
#include <QWidget>

class ClientSocket;
class HtmlView;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
struct Pencereler;
struct Services;

class Tfrmsalon : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmsalon(Pencereler &pencereler, QWidget *parent = nullptr);
    ~Tfrmsalon() override;

    // Sending: the text plus "\t\n" to the room server, plus "\n" to the friends server, in the
    // code page. Nothing is written while a socket is not connected.
    void Veri_Gonder(const QString &str);
    void Arkadas_Veri_Gonder(const QString &str);

    // The dispatcher: every line of the batch goes to the handler of its code.
    void Gelen_Veri_Isle(const QString &batch);
    const Dispatcher &Dispatch_Tablosu() const { return dispatcher_; }

    void Sohbet_Karsilama_Yaz();

    // Events of the room socket.
    void ClientSocket1Connecting();
    void ClientSocket1Connect();
    void ClientSocket1Read();
    void ClientSocket1Disconnect();
    void ClientSocket1Error(int code);

    // Timer ticks.
    void tmrpingTimer();
    void tmrreconnectTimer();
    void tmrlistplayerselectTimer();

    ClientSocket *ClientSocket1;
    ClientSocket *ClientSocketark;
    LineBuffer g_gelen_tampon;
    bool g_kapatma_onay = false;
    bool p_yetersiz_yetki = false;
    bool g_konusmaaktif = false;
    TGlobalBilgiler GlobalBilgiler;

    QTimer *tmrping;
    QTimer *tmrreconnect;
    QTimer *tmrlistplayerselect;

    HtmlView *chatbrowser;
    QLineEdit *Edit1;
    QTreeWidget *lstviewoyuncular;
    QTreeWidget *lstviewmasalar;
    QTreeWidget *lstviewtopon;
    QComboBox *ComboBox1;
    QPushButton *btnSalonlar;
    QStringList radyo_url_list;    // 101 entries, in the order of ComboBox1
    QStringList radyo_istek_list;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Dispatch_Tablosu_Kur();
    void Sohbete_Yaz(const QString &html);

    Pencereler &w_;
    Services &services_;
    Dispatcher dispatcher_;
};
