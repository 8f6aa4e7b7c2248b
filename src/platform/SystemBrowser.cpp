#include "platform/SystemBrowser.h"

#include <QDesktopServices>

void DesktopBrowser::open(const QUrl &url)
{
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
