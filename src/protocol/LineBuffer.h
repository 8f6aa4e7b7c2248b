// The receive buffer of the room socket: text waits until it ends with a line end, then the whole
// of it is taken as one batch.
#pragma once

#include <QString>
#include <optional>

class LineBuffer {
public:
    // Appends the text; returns the batch when the buffer now ends with "\n" (and empties it).
    std::optional<QString> append(const QString &text)
    {
        text_ += text;
        if (!text_.endsWith(QLatin1Char('\n')))
            return std::nullopt;
        QString batch;
        batch.swap(text_);
        return batch;
    }
    const QString &text() const { return text_; }

private:
    QString text_;
};
