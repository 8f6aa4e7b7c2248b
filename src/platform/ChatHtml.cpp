/*
 * Reads the chat windows' HTML fragments as text, without building a document. capped cuts an
 * over-long fragment between whole units. rowEnd looks backward from the end to tell whether a row
 * is finished. startsBlock looks forward from the start to tell whether a fragment must open a new
 * row. toRichText rewrites a finished row into markup that Qt's rich text draws as a browser
 * would. rowEnd, startsBlock and the readTag helper share the two tag sets: inline tags are looked
 * past, and block tags decide.
 */
#include "platform/ChatHtml.h"

#include <QRegularExpression>
#include <QSet>

namespace chathtml {

namespace {

// Tags that never end or start a row. Closing ones are stepped over when rowEnd looks for a row's
// end, and opening ones when startsBlock looks for a leading block. The set is built once, on the
// first call.
const QSet<QString> &inlineTags()
{
    static const QSet<QString> tags = {
        QStringLiteral("strong"), QStringLiteral("b"),    QStringLiteral("i"),      QStringLiteral("u"),
        QStringLiteral("s"),      QStringLiteral("em"),   QStringLiteral("font"),   QStringLiteral("span"),
        QStringLiteral("a"),      QStringLiteral("small"), QStringLiteral("big"),   QStringLiteral("sub"),
        QStringLiteral("sup"),    QStringLiteral("code"), QStringLiteral("tt"),     QStringLiteral("strike"),
    };
    return tags;
}

// A closing tag from this set, or any hr, ends a row. An opening one at the start of a fragment
// makes the fragment begin a new row.
const QSet<QString> &blockTags()
{
    static const QSet<QString> tags = {
        QStringLiteral("center"), QStringLiteral("p"),  QStringLiteral("div"),        QStringLiteral("table"),
        QStringLiteral("ul"),     QStringLiteral("ol"), QStringLiteral("li"),         QStringLiteral("pre"),
        QStringLiteral("h1"),     QStringLiteral("h2"), QStringLiteral("h3"),         QStringLiteral("h4"),
        QStringLiteral("h5"),     QStringLiteral("h6"), QStringLiteral("blockquote"), QStringLiteral("hr"),
        QStringLiteral("dl"),
    };
    return tags;
}

struct Tag {
    QString name;   // lower case
    bool closing = false;
};

// The tag written between open ('<') and close ('>').
Tag readTag(const QString &html, qsizetype open, qsizetype close)
{
    Tag tag;
    qsizetype i = open + 1;
    if (i < close && html[i] == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    const qsizetype start = i;
    // The name stops at the first character that is not a letter or digit. So "<br/>" reads as br
    // and "<font color=x>" as font, while "<!--" gives an empty name that is in neither set.
    while (i < close && (html[i].isLetterOrNumber()))
        ++i;
    tag.name = html.mid(start, i - start).toLower();
    return tag;
}

} // namespace

QString capped(const QString &html)
{
    // A fragment of at most kEnCokGorunen characters can neither show more than that nor pass
    // kEnUzunParca, so it is returned whole.
    if (html.size() <= kEnCokGorunen)
        return html;
    // The loop walks whole units: a tag, a character reference, a surrogate pair or a single
    // character. shown counts the visible units already passed.
    qsizetype shown = 0;
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html.at(i);
        qsizetype next = i + 1;
        bool visible = true;
        if (c == QLatin1Char('<')) {
            const qsizetype close = html.indexOf(QLatin1Char('>'), i);
            next = close < 0 ? html.size() : close + 1;
            // Only a tag whose name begins with "img" (in any case) counts as visible, as one
            // unit. Other tags are skipped whole, up to their '>' or, when it is missing, to the
            // end.
            visible = html.mid(i + 1, 3).compare(QLatin1String("img"), Qt::CaseInsensitive) == 0;
        } else if (c == QLatin1Char('&')) {
            const qsizetype semi = html.indexOf(QLatin1Char(';'), i);
            // A reference counts as one unit only when its ';' lies at most 10 characters on. Thus
            // "&amp;" covers 5 characters, while a lone '&' stays a single character.
            if (semi > i && semi - i <= 10)
                next = semi + 1;
        } else if (c.isHighSurrogate() && next < html.size()) {
            // The low half of a surrogate pair is taken with the high half, so the cut never
            // splits a character.
            ++next;
        }
        // The cut comes before unit i when that unit would end past kEnUzunParca, or when it is
        // one more visible unit after the limit. Example: 2001 plain letters give left(2000) plus
        // " …". A unit is never split, so a tag or reference is never cut in half.
        if (next > kEnUzunParca || (visible && shown == kEnCokGorunen))
            return html.left(i) + QStringLiteral(" …");
        shown += visible ? 1 : 0;
        i = next;
    }
    return html;
}

RowEnd rowEnd(const QString &html)
{
    RowEnd end;
    // pos walks back from the last character.
    qsizetype pos = html.size() - 1;
    while (pos >= 0) {
        if (html[pos].isSpace()) {
            --pos;
            continue;
        }
        if (html[pos] != QLatin1Char('>'))
            return end;   // text: the row goes on
        const qsizetype open = html.lastIndexOf(QLatin1Char('<'), pos);
        if (open < 0)
            return end;
        // The tag is read from the nearest '<' before its '>'.
        const Tag tag = readTag(html, open, pos);
        if (!tag.closing && tag.name == QLatin1String("br")) {
            end.closed = true;
            end.brAt = open;
            // The length covers the whole tag, so toRichText can remove it. For "hi<br />", brAt
            // is 2 and brLength is 6.
            end.brLength = pos - open + 1;
            return end;
        }
        // Both "<hr>" and "</hr>" close the row, since the hr name is matched whether or not it
        // closes.
        if (blockTags().contains(tag.name) && (tag.closing || tag.name == QLatin1String("hr"))) {
            end.closed = true;
            return end;
        }
        // An opening inline tag, or any tag in neither set, leaves the row open.
        if (!tag.closing || !inlineTags().contains(tag.name))
            return end;
        // A closing inline tag is looked past. So "hi<br></b></font>" still counts as closed by
        // its br.
        pos = open - 1;
    }
    return end;
}

bool startsBlock(const QString &fragment)
{
    qsizetype pos = 0;
    const qsizetype n = fragment.size();
    while (pos < n) {
        if (fragment[pos].isSpace()) {
            ++pos;
            continue;
        }
        if (fragment[pos] != QLatin1Char('<'))
            return false;
        const qsizetype close = fragment.indexOf(QLatin1Char('>'), pos);
        if (close < 0)
            return false;
        const Tag tag = readTag(fragment, pos, close);
        if (tag.closing)
            return false;
        if (blockTags().contains(tag.name))
            return true;
        if (!inlineTags().contains(tag.name))
            return false;
        // An opening inline tag is stepped over. So "<font><center>" starts a block, while
        // "<font>hi" does not.
        pos = close + 1;
    }
    return false;
}

QString toRichText(const QString &html, const RowEnd &end, int basePx)
{
    QString text = html;
    // end must come from rowEnd on this same html, because brAt is an offset into it.
    if (end.brAt >= 0)
        text.remove(end.brAt, end.brLength);

    // color=#"RRGGBB", color="#RRGGBB", color=#RRGGBB; anything that is not six hex digits goes.
    static const QRegularExpression colour(QStringLiteral(
        R"re((\s)color\s*=\s*(?:#"([^"]*)"?|"#([^"]*)"|'#([^']*)'|#([0-9A-Za-z]*)))re"));
    static const QRegularExpression hex6(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    static const QRegularExpression percent(QStringLiteral(R"re(font-size\s*:\s*(\d+(?:\.\d+)?)\s*%)re"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sizePx(QStringLiteral(R"re((\s)size\s*=\s*"?(\d+)px"?)re"),
                                           QRegularExpression::CaseInsensitiveOption);

    // Rebuilds s from the text between matches plus whatever `with` returns for each match. When
    // nothing matches, s is left as it is.
    const auto replaceAll = [](QString &s, const QRegularExpression &re, const auto &with) {
        auto it = re.globalMatch(s);
        if (!it.hasNext())
            return;
        QString out;
        qsizetype last = 0;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            out += QStringView(s).mid(last, m.capturedStart() - last);
            out += with(m);
            last = m.capturedEnd();
        }
        out += QStringView(s).mid(last);
        s = out;
    };

    replaceAll(text, colour, [](const QRegularExpressionMatch &m) -> QString {
        QString value;
        // The first non-empty group among 2 to 5 is the value. In each match at most one of them
        // took part.
        for (int i = 2; i <= 5 && value.isEmpty(); ++i)
            value = m.captured(i);
        if (!hex6.match(value).hasMatch())
            return QString();
        return m.captured(1) + QStringLiteral("color=\"#") + value + QLatin1Char('"');
    });
    replaceAll(text, percent, [basePx](const QRegularExpressionMatch &m) -> QString {
        // With basePx 16, "font-size: 75%" becomes "font-size: 12px". The result is at least 1, so
        // "0%" gives 1px.
        const int px = qMax(1, qRound(basePx * m.captured(1).toDouble() / 100.0));
        return QStringLiteral("font-size: %1px").arg(px);
    });
    replaceAll(text, sizePx, [](const QRegularExpressionMatch &m) -> QString {
        // ' size="2px"' or ' size=2px' both become ' size="2"'.
        return m.captured(1) + QStringLiteral("size=\"") + m.captured(2) + QLatin1Char('"');
    });
    return text;
}

} // namespace chathtml
