// A small page view: shows an HTML page of the service's web server, fetched through WebClient.
#pragma once

#include <QTextBrowser>
#include <QUrl>

class WebClient;

class WebPage : public QTextBrowser {
    Q_OBJECT
public:
    WebPage(WebClient *web, QWidget *parent = nullptr);

    void Navigate(const QUrl &url);
    // Posts a form body to the address and shows the answer page.
    void NavigatePost(const QUrl &url, const QByteArray &body, const QByteArray &contentType);
    QUrl LocationURL() const { return location_; }
    // The page's HTML as it arrived (empty until a page has loaded).
    QString DocumentHtml() const { return html_; }

signals:
    void DocumentComplete(bool ok);

private:
    void Show(int generation, bool ok, const QByteArray &body);

    WebClient *web_;
    QUrl location_;
    QString html_;
    int generation_ = 0;
};
