// Opens an address in the system's web browser.
#pragma once

#include <QUrl>
#include <functional>

class SystemBrowser {
public:
    virtual ~SystemBrowser() = default;
    virtual void open(const QUrl &url) = 0;
};

// The desktop's browser. When none opens (no browser installed, no handler for the address), a
// notice shows the address, selectable, so it can be copied into a browser by hand.
class DesktopBrowser : public SystemBrowser {
public:
    using Opener = std::function<bool(const QUrl &)>;
    explicit DesktopBrowser(Opener opener = {});
    void open(const QUrl &url) override;

private:
    Opener opener_;
};
