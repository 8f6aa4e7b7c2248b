/*
 * Installs an event filter object on a chat input that takes every Return and keypad Enter press
 * and release. For each one it calls the matching callback, if one was given. The filter is
 * parented to the input, so it is deleted with it and needs no other owner.
 */
#include "platform/EnterKey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {

class EnterKeyFilter : public QObject {
public:
    EnterKeyFilter(QWidget *input, std::function<void()> onPress, std::function<void()> onRelease)
        : QObject(input), onPress_(std::move(onPress)), onRelease_(std::move(onRelease))
    {
        input->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Every other event, including keys other than Enter, passes on to the input untouched.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (event->type() == QEvent::KeyPress) {
            // Each press calls onPress, auto-repeated ones included.
            if (onPress_)
                onPress_();
        } else if (onRelease_) {
            onRelease_();
        }
        // The event is swallowed even when its callback is empty, so Enter never types into the
        // input.
        return true;
    }

private:
    std::function<void()> onPress_;
    std::function<void()> onRelease_;
};

} // namespace

void watchEnterKey(QWidget *input, std::function<void()> onPress, std::function<void()> onRelease)
{
    new EnterKeyFilter(input, std::move(onPress), std::move(onRelease));
}
