// Opens an address in the system's web browser.
#pragma once

#include <QUrl>

class SystemBrowser {
public:
    virtual ~SystemBrowser() = default;
    virtual void open(const QUrl &url) = 0;
};

class DesktopBrowser : public SystemBrowser {
public:
    void open(const QUrl &url) override;
};
