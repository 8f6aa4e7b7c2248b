// The chat view: a document of HTML that only grows at its end.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

class HtmlView : public QWidget {
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);

    void clear();
    void append(const QString &html);
    void scrollToEnd();
    QString bodyHtml() const { return body_; }
    QString plainText() const;
    QString selectedText() const;

private:
    QTextBrowser *view_;
    QString body_;
};
