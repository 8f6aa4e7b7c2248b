// The receive buffer of the room socket: text waits until it ends with a line end, then the whole
// of it is taken as one batch. One line may hold at most maxLine characters: a longer one is
// dropped up to its line end, and what follows is read as usual, so no server can make the buffer
// grow without bound. Complete lines waiting behind a growing tail are handed over early.
#pragma once

#include <QString>
#include <optional>

class LineBuffer {
public:
    static constexpr qsizetype kEnUzunSatir = 1024 * 1024;

    explicit LineBuffer(qsizetype maxLine = kEnUzunSatir) : maxLine_(maxLine) {}

    // Appends the text; returns the batch when the buffer now ends with "\n" (and empties it), or
    // when the unfinished last line grew too long (the complete lines before it).
    std::optional<QString> append(QString text)
    {
        if (skipping_) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'));
            if (end < 0)
                return std::nullopt;
            skipping_ = false;
            text.remove(0, end + 1);
        }
        const qsizetype lastEnd = text.lastIndexOf(QLatin1Char('\n'));
        if (lastEnd >= 0)
            tailStart_ = text_.size() + lastEnd + 1;
        text_ += text;
        if (text_.endsWith(QLatin1Char('\n')))
            return take(text_.size());
        if (text_.size() - tailStart_ > maxLine_) {
            // The unfinished line is over the limit: it goes, up to its line end still to come.
            skipping_ = true;
            text_.truncate(tailStart_);
            if (text_.isEmpty()) {
                tailStart_ = 0;
                return std::nullopt;
            }
            return take(text_.size());
        }
        if (text_.size() > maxLine_ && tailStart_ > 0)
            return take(tailStart_);
        return std::nullopt;
    }
    const QString &text() const { return text_; }
    bool skipping() const { return skipping_; }

private:
    QString take(qsizetype size)
    {
        QString batch = text_.left(size);
        text_.remove(0, size);
        tailStart_ = 0;
        return batch;
    }

    QString text_;
    qsizetype maxLine_;
    qsizetype tailStart_ = 0;   // where the unfinished last line starts in text_
    bool skipping_ = false;
};
