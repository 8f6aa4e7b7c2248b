// The two management chats: "Yonetim" for the room's managers (sends :901, receives :901) and
// "Ustyonetim" for upper management (sends :903, receives :902). Closing only hides the window.
#pragma once

#include <QWidget>

class HtmlView;
class QLineEdit;
class QMenu;
class QToolButton;
struct Pencereler;

class Tfrmyonetimmesaj : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmyonetimmesaj(Pencereler &pencereler, QWidget *parent = nullptr);

    // "Yonetim" or "Ustyonetim": the caption and the code the window sends with.
    void Form_Adi_Tanimla(const QString &fname);
    // A line of the chat: nick (may be empty), nick colour, -, icon, message colour, text.
    void Mesaj(const QString &Str);
    // The server switched the management chat on or off; below level 4 the input follows it.
    void Sohbet_Durumu(bool kapali);

    void Edit1KeyPress();
    void Edit1KeyUp();
    void Button6Click();        // "x": empties the view
    void ButtonKaydetClick();   // "k": saves the chat on the desktop
    void BitBtn1Click();        // the icon picker

    QString formname;
    HtmlView *chatbrowser;
    QLineEdit *Edit1;
    QToolButton *BitBtn1;
    QToolButton *Button6;
    QToolButton *ButtonKaydet;
    QMenu *PopupMenu1;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Pencereler &w_;
    bool gonderildi_ = false;
};
