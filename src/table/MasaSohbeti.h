// The table chat: the lines of the table (":164"), sending one line a second, the treats shown at
// the four seats, the nudge, the complaint, saving, clearing, enlarging and copying. It works on the
// window's chat controls (chatbrowser, Edit1 and the small buttons) and owns its timers and menu.
#pragma once

#include "table/MasaParcalari.h"

#include <QObject>
#include <QString>

class QMenu;
class QPoint;
class QTimer;

class MasaSohbeti : public QObject, public SohbetParcasi {
    Q_OBJECT
public:
    // The treats: the code in a line, the kind, its name in the treat line, its picture and number.
    struct Ikram {
        const char *kod;
        const char *tur;
        const char *ad;
        int resim;      // img_ikram1 .. img_ikram4
        int numara;     // g_caykahve
    };
    // In the order a line is searched.
    static const Ikram kIkramlar[4];
    static constexpr int kIkramTikSayisi = 3;   // ticks of tmrcaykahve a treat stays (45 s)

    explicit MasaSohbeti(Tfrmoyunmasasi &masa);
    ~MasaSohbeti() override;

    void Masa_Mesaj_Goster(const QString &str) override;
    // Shows the treat of this kind ("cay", "msuyu", "kahve", "sigara") at the four seats for 45 s.
    void Masa_Ikram_Goster(const QString &tur);

    // Enter in Edit1: sends the cleaned line, at most one a second; its release empties an unsent line.
    void Edit1KeyPress();
    void Edit1KeyUp();
    void BitBtn1Click();
    void btnbuyutClick();
    void btntemizleClick();
    void btnsikayetClick();
    void btnkaydetClick();
    void btntitresimClick();
    void TumunuKopyalaClick();
    void SeciliKismiKopyalaClick();
    // The right button released over the chat view: the copy menu at that place.
    void Sohbet_Sag_Tik(const QPoint &globalPos);

    void tmrlistplayerselectTimer();
    void tmrcaykahveTimer();
    void tmrsikayetTimer();
    void tmrikramkareTimer();

    QTimer *tmrlistplayerselect;
    QTimer *tmrcaykahve;
    QTimer *tmrsikayet;
    QTimer *tmrikramkare;   // the next frame of the treat's animation
    QMenu *PopupMenuRV;
    int g_caykahve_tmr = 0;
    int g_caykahve = 0;
    int g_ikram_resim = 0;  // the picture shown at the seats (0: none)
    int g_ikram_kare = 0;

private:
    void Ikram_Ciz();
};
