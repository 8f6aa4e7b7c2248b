/*
 * Shows pages fetched through WebClient in a QTextBrowser. Navigate and NavigatePost store the
 * address, bump generation_ and give WebClient a callback carrying that number. Show ignores any
 * answer whose number is no longer current, so only the latest request's page appears and signals.
 */
#include "platform/WebPage.h"

#include "platform/WebClient.h"

WebPage::WebPage(WebClient *web, QWidget *parent) : QTextBrowser(parent), web_(web)
{
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void WebPage::Navigate(const QUrl &url)
{
    location_ = url;
    const int generation = ++generation_;
    web_->get(url, this, [this, generation](bool ok, const QByteArray &body) { Show(generation, ok, body); });
}

void WebPage::NavigatePost(const QUrl &url, const QByteArray &body, const QByteArray &contentType)
{
    location_ = url;
    const int generation = ++generation_;
    web_->post(url, body, contentType, this,
               [this, generation](bool ok, const QByteArray &answer) { Show(generation, ok, answer); });
}

void WebPage::Show(int generation, bool ok, const QByteArray &body)
{
    if (generation != generation_)
        return;   // a later page was asked for meanwhile
    if (ok) {
        html_ = QString::fromUtf8(body);
        setHtml(html_);
    }
    // A failed load keeps the previous page and html_ but still emits, with ok false.
    emit DocumentComplete(ok);
}
