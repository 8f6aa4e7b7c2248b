// Cuts the bytes a client sends into lines. A line ends with "\n"; the "\t" (and a "\r") before it
// is dropped. A client that sends more than maxLine bytes without a line end is marked overlong and
// its connection is to be closed: nothing it sends can make the buffer grow without bound.
#pragma once

#include "protocol/Wire.h"

#include <QByteArray>
#include <QList>
#include <QString>

class LineReader {
public:
    explicit LineReader(qsizetype maxLine = 16 * 1024) : maxLine_(maxLine) {}

    // Appends the bytes and returns the complete lines they finish, decoded from the code page.
    QList<QString> feed(const QByteArray &bytes);
    bool overlong() const { return overlong_; }

private:
    QByteArray pending_;
    qsizetype maxLine_;
    bool overlong_ = false;
};

// Code and payload of one received line: the code is the first four characters, the payload
// starts at the sixth (the fifth, a space or 0x08, is skipped).
struct ClientLine {
    QString code;
    QString payload;
    static ClientLine cut(const QString &line);
};

// A flag field of a client line: exactly "1" or "0"; anything else throws ProtocolError.
bool flagField(const Fields &fields, qsizetype i);
