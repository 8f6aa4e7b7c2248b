#include "platform/HtmlView.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

HtmlView::HtmlView(QWidget *parent) : QWidget(parent), view_(new QTextBrowser(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setOpenLinks(false);
    view_->setObjectName(QStringLiteral("chatdocument"));
}

void HtmlView::clear()
{
    body_.clear();
    view_->clear();
}

void HtmlView::append(const QString &html)
{
    body_ += html;
    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(html);
}

void HtmlView::scrollToEnd()
{
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
}

QString HtmlView::plainText() const
{
    return view_->toPlainText();
}

QString HtmlView::selectedText() const
{
    return view_->textCursor().selectedText();
}
