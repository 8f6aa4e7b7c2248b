/*
 * Opens addresses through an injectable opener, by default QDesktopServices, and shows a copyable
 * notice when opening fails.
 */
#include "platform/SystemBrowser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

DesktopBrowser::DesktopBrowser(Opener opener) : opener_(std::move(opener))
{
    if (!opener_)
        opener_ = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

void DesktopBrowser::open(const QUrl &url)
{
    // Invalid addresses are dropped silently; only a failed open of a valid one shows the notice.
    if (!url.isValid() || opener_(url))
        return;
    auto *notice = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                   QStringLiteral("Web tarayıcısı açılamadı. Adresi kopyalayıp bir tarayıcıda "
                                                  "açabilirsiniz:\n\n")
                                       + url.toString(),
                                   QMessageBox::Ok, QApplication::activeWindow());
    notice->setObjectName(QStringLiteral("tarayiciAcilamadi"));
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The notice is non-modal and deletes itself when closed, so open() returns at once.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->show();
}
