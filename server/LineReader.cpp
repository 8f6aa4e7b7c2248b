/*
 * Holds the logic behind LineReader's line cutting. It also splits a decoded line into its code
 * and payload, and parses flag fields strictly.
 */
#include "LineReader.h"

#include "protocol/Wire.h"

QList<QString> LineReader::feed(const QByteArray &bytes)
{
    QList<QString> lines;
    if (overlong_)
        return lines;
    pending_ += bytes;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = pending_.indexOf('\n', start);
        if (end < 0)
            break;
        qsizetype stop = end;
        // Strips any run of trailing tabs and carriage returns, so "abc\t\r\n" gives "abc"; stop
        // never passes start, so a line of only tabs decodes empty.
        while (stop > start && (pending_[stop - 1] == '\t' || pending_[stop - 1] == '\r'))
            --stop;
        // The limit counts the raw line, stripped characters included; lines already cut in this
        // call are still returned, but every later feed returns nothing.
        if (end - start > maxLine_) {
            overlong_ = true;
            pending_.clear();
            return lines;
        }
        lines.append(wire::decode(pending_.mid(start, stop - start)));
        start = end + 1;
    }
    pending_.remove(0, start);
    // A partial line already longer than maxLine can no longer end within the limit, so the reader
    // gives up here as well.
    if (pending_.size() > maxLine_) {
        overlong_ = true;
        pending_.clear();
    }
    return lines;
}

ClientLine ClientLine::cut(const QString &line)
{
    return {line.left(4), line.size() > 5 ? line.mid(5) : QString()};
}

bool flagField(const Fields &fields, qsizetype i)
{
    const QString &v = fields.at(i);
    if (v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("0"))
        return false;
    throw ProtocolError("not a flag");
}
