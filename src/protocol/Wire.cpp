/*
 * Implements the Windows-1254 byte conversion, strict number and flag reading, control-character
 * stripping, batch cutting and the field split. Every reading helper throws ProtocolError on text
 * it cannot use, and Fields::at throws the same for a missing index, so a handler can read fields
 * without checks of its own and a bad line ends the batch.
 */
#include "protocol/Wire.h"

#include <QtCore5Compat/QTextCodec>

namespace wire {

namespace {
QTextCodec *codePage()
{
    // Looked up once, on first use, and shared by encode and decode.
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1254");
    Q_ASSERT(codec);
    return codec;
}
} // namespace

QByteArray encode(const QString &text)
{
    return codePage()->fromUnicode(text);
}

QString decode(const QByteArray &bytes)
{
    return codePage()->toUnicode(bytes);
}

int toNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Empty text, text of spaces only, or a lone sign throws here.
    if (i >= n)
        throw ProtocolError("not a number: '" + text.toStdString() + "'");
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            throw ProtocolError("not a number: '" + text.left(40).toStdString() + "'");
        value = value * 10 + (c - u'0');
        // The magnitude may reach 2147483648 so that "-2147483648" parses; the check after the
        // sign then rejects "2147483648" as positive.
        if (value > qint64(2147483648LL))
            throw ProtocolError("number out of range");
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        throw ProtocolError("number out of range");
    return static_cast<int>(value);
}

bool toFlag(const QString &text)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Anything else is read as a number, so "2" gives true, " 0" gives false and "yes" throws.
    return toNumber(text) != 0;
}

QString userText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 0x20)
            out.append(c);
    return out;
}

std::vector<Line> cutBatch(const QString &batch)
{
    std::vector<Line> lines;
    for (const QString &line : Veri_Parcala(batch, QChar(u'\n')))
        lines.push_back({line.left(4), line.size() > 5 ? line.mid(5) : QString()});
    return lines;
}

} // namespace wire

const QString &Fields::at(qsizetype i) const
{
    if (i < 0 || i >= items_.size())
        throw ProtocolError("field " + std::to_string(i) + " missing (" + std::to_string(items_.size()) + " fields)");
    return items_[i];
}

Fields Veri_Parcala(const QString &text, const QString &sep)
{
    QStringList items;
    // With an empty separator the whole text is one item and is not cut at a NUL.
    if (text.isEmpty() || sep.isEmpty())
        return Fields(text.isEmpty() ? items : QStringList{text});
    // Everything after the first NUL is ignored, separators included.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const QStringView view = nul < 0 ? QStringView(text) : QStringView(text).left(nul);
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = view.indexOf(sep, start);
        if (at < 0)
            break;
        items.append(view.mid(start, at - start).toString());
        start = at + sep.size();
    }
    // A trailing separator leaves start at the end, so no empty last item; empty items between
    // separators stay, e.g. "a,,b," split at "," gives "a", "" and "b".
    if (start < view.size())
        items.append(view.mid(start).toString());
    return Fields(std::move(items));
}

QString Func_String_To_Ascii(const QString &str)
{
    QString key;
    key.reserve(str.size() * 4);
    for (qsizetype i = 0; i < str.size(); ++i) {
        char16_t c = str[i].unicode();
        // Only ASCII A to Z is lowered, so "Ab" gives "97-98" while other letters keep their own
        // code.
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
        if (i > 0)
            key.append(QLatin1Char('-'));
        key.append(QString::number(c));
    }
    return key;
}
