// The chat view: a document of HTML that grows at its end, drawn as a browser draws the chat blocks
// (colours, pictures, <hr>, <center>, font sizes). Every row keeps its own small laid-out document and
// only the rows in sight are drawn, so one more line costs the same at line 100 and at line 100,000.
// The whole history stays for saving and copying. Each row is an item of a list that accessibility
// tools read as plain text.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>

class ChatListView;
class WebClient;

class HtmlView : public QWidget {
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);
    ~HtmlView() override;

    // Remote pictures (icons, the background) come through this client, once each; without one they
    // stay blank. Pictures in files are read without it.
    void setWebClient(WebClient *web);

    // Empties the body; the background picture stays.
    void clear();
    // Adds HTML at the end of the body.
    void append(const QString &html);
    void scrollToEnd();
    bool isAtEnd() const;

    // Everything appended since the last clear, as it was written.
    QString bodyHtml() const;
    // The text a reader sees, without markup, one line of the view per line.
    QString plainText() const;
    // The text selected with the mouse (or selectAll), across lines.
    QString selectedText() const;
    bool hasSelection() const;
    void selectAll();
    void clearSelection();

    // A picture tiled behind the text that scrolls with it; an empty address removes it.
    void setBackground(const QUrl &picture);
    QUrl background() const;

    // Keeps these edges of the view free of text, for controls laid over the view there.
    void setTextMargins(const QMargins &margins);
    // Where text is drawn, in the view's own coordinates.
    QRect textArea() const;

    // How many rows the view holds (a row is one written line with everything on it).
    int rowCount() const;

signals:
    // The left button was released over the view (a selection may just have been made).
    void leftReleased();
    // The right button was released over the view: the view shows no menu of its own.
    void rightReleased(const QPoint &globalPos);
    void selectionChanged();

private:
    ChatListView *view_;
};
