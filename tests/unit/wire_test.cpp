/*
 * Tests the protocol layer. Veri_Parcala splits fields and Fields checks its bounds, while numbers
 * and flags are read strictly. Text is encoded as Windows-1254, typed text is stripped of control
 * characters and nick keys are built from code points. Batches are cut into code and payload,
 * LineBuffer reassembles reads under a length limit, Dispatcher routes lines to handlers and the
 * handshake answer is computed. Every malformed input surfaces as ProtocolError, which the tests
 * expect to escape each call.
 */
#include "protocol/Dispatcher.h"
#include "protocol/Handshake.h"
#include "protocol/LineBuffer.h"
#include "protocol/Wire.h"

#include <gtest/gtest.h>

namespace {

QStringList split(const QString &text, const QString &sep)
{
    // Reduces the returned Fields to its plain list of items.
    return Veri_Parcala(text, sep).items();
}

} // namespace

TEST(VeriParcala, SplitsAsTheReceiversExpect)
{
    // Backspace (0x08) and bell (0x07) serve as field separators.
    const QString b(QChar(0x08));
    const QString r(QChar(0x07));
    struct Case {
        QString text;
        QString sep;
        QStringList items;
    };
    const QList<Case> cases = {
        {QString(), b, {}},
        {QStringLiteral("a") + b + b + QStringLiteral("b"), b, {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("a") + b + QStringLiteral("b") + b, b, {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("x") + r, r, {QStringLiteral("x")}},
        {r + QStringLiteral("x"), r, {QString(), QStringLiteral("x")}},
        {r, r, {QString()}},
        {QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd") + b + QStringLiteral("e"), b, {QStringLiteral("ab")}},
        {QStringLiteral("130{}Sohbet{}h{}7001"), QStringLiteral("{}"),
         {QStringLiteral("130"), QStringLiteral("Sohbet"), QStringLiteral("h"), QStringLiteral("7001")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(split(c.text, c.sep), c.items) << c.text.toStdString();
}

TEST(VeriParcala, ReadingPastTheEndThrows)
{
    const Fields fields = Veri_Parcala(QStringLiteral("a\bb"), QChar(0x08));
    EXPECT_EQ(fields[1], QStringLiteral("b"));
    // Indexing past the end, a negative index and a number read from empty Fields all throw
    // instead of returning a default.
    EXPECT_THROW((void)fields[2], ProtocolError);
    EXPECT_THROW((void)fields.at(-1), ProtocolError);
    EXPECT_THROW((void)Fields().number(0), ProtocolError);
}

TEST(WireNumbers, ReadStrictly)
{
    EXPECT_EQ(wire::toNumber(QStringLiteral("42")), 42);
    // Leading spaces and a sign are allowed; trailing spaces, hex, a "$" prefix, decimals and
    // values outside int32 are not.
    EXPECT_EQ(wire::toNumber(QStringLiteral("  -7")), -7);
    EXPECT_EQ(wire::toNumber(QStringLiteral("+5")), 5);
    EXPECT_EQ(wire::toNumber(QStringLiteral("2147483647")), 2147483647);
    // Written as −2147483647 − 1 because the literal 2147483648 does not fit in an int.
    EXPECT_EQ(wire::toNumber(QStringLiteral("-2147483648")), -2147483647 - 1);
    for (const char *bad : {"", " ", "-", "12a", "1 ", "0x10", "$10", "1.5", "2147483648", "99999999999999999999"})
        EXPECT_THROW(wire::toNumber(QString::fromLatin1(bad)), ProtocolError) << bad;
}

TEST(WireNumbers, FlagsAreNumbersOrTrueFalse)
{
    EXPECT_TRUE(wire::toFlag(QStringLiteral("1")));
    // Any nonzero number is true, and TRUE and False are matched without regard to case.
    EXPECT_TRUE(wire::toFlag(QStringLiteral("-1")));
    EXPECT_FALSE(wire::toFlag(QStringLiteral("0")));
    EXPECT_TRUE(wire::toFlag(QStringLiteral("TRUE")));
    EXPECT_FALSE(wire::toFlag(QStringLiteral("False")));
    EXPECT_THROW(wire::toFlag(QStringLiteral("yes")), ProtocolError);
}

TEST(WireCodePage, TurkishTextTravelsAsWindows1254)
{
    const QString text = QStringLiteral("ĞÜŞİÖÇğüşıöç");
    const QByteArray bytes = wire::encode(text);
    // Each Turkish letter becomes a single byte, and decoding gives back the same text.
    EXPECT_EQ(bytes, QByteArray("\xD0\xDC\xDE\xDD\xD6\xC7\xF0\xFC\xFE\xFD\xF6\xE7"));
    EXPECT_EQ(wire::decode(bytes), text);
    // Characters the code page lacks become '?', one per character.
    EXPECT_EQ(wire::encode(QStringLiteral("a\u4e2d") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b")),
              QByteArray("a??b"));
    // Bytes the code page leaves undefined still decode to one character each.
    EXPECT_EQ(wire::decode(QByteArray("\x81\x8D\x90")).size(), 3);
}

TEST(WireText, TypedTextLosesControlCharacters)
{
    // Backspace, bell, tab, newline and carriage return are removed; ordinary punctuation stays.
    EXPECT_EQ(wire::userText(QStringLiteral("a\bb\x07" "c\td\ne\r")), QStringLiteral("abcde"));
    EXPECT_EQ(wire::userText(QStringLiteral("selam :)")), QStringLiteral("selam :)"));
}

TEST(NickKey, LowerCasesOnlyAsciiLetters)
{
    // Each character's code point is written in decimal and the results are joined by hyphens;
    // only ASCII letters are lowercased, so Ç (199) and Ğ (286) keep their values while A becomes
    // 97.
    EXPECT_EQ(Func_String_To_Ascii(QStringLiteral("Ali")), QStringLiteral("97-108-105"));
    EXPECT_EQ(Func_String_To_Ascii(QStringLiteral("ÇAĞ")), QStringLiteral("199-97-286"));
    EXPECT_EQ(Func_String_To_Ascii(QString()), QString());
}

TEST(CutBatch, CodeAndPayloadByPosition)
{
    // The code is the first four characters and the payload starts at the sixth, whatever the
    // fifth is; only \n ends a line, so \r stays in the payload, and an empty line gives an empty
    // code.
    const auto lines = wire::cutBatch(QStringLiteral(":108\n:011 metin\t\n\n:01\n:012\bx\r\n"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].code, QStringLiteral(":108"));
    EXPECT_TRUE(lines[0].payload.isEmpty());
    EXPECT_EQ(lines[1].payload, QStringLiteral("metin\t"));
    EXPECT_TRUE(lines[2].code.isEmpty());
    EXPECT_EQ(lines[3].code, QStringLiteral(":01"));
    EXPECT_EQ(lines[4].code, QStringLiteral(":012"));
    EXPECT_EQ(lines[4].payload, QStringLiteral("x\r"));
}

TEST(LineBuffer, WaitsForTheLineEnd)
{
    LineBuffer buffer;
    EXPECT_FALSE(buffer.append(QStringLiteral(":011 yar")));
    // A batch is handed out only when the buffered text ends on a line end, so the finished first
    // line waits with the partial ":01".
    EXPECT_FALSE(buffer.append(QStringLiteral("im\n:01")));
    const auto batch = buffer.append(QStringLiteral("1 b\n"));
    ASSERT_TRUE(batch);
    EXPECT_EQ(*batch, QStringLiteral(":011 yarim\n:011 b\n"));
    EXPECT_TRUE(buffer.text().isEmpty());
}

TEST(LineBuffer, AnOverlongLineIsDroppedUpToItsEnd)
{
    // The limit is 16 characters per unfinished line.
    LineBuffer buffer(16);
    // Complete lines before the long one still come out, the long one goes.
    const auto first = buffer.append(QStringLiteral(":011 a\n:140 ") + QString(40, QLatin1Char('x')));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, QStringLiteral(":011 a\n"));
    EXPECT_TRUE(buffer.text().isEmpty());
    // Further text of the dropped line is thrown away until its line end arrives.
    EXPECT_FALSE(buffer.append(QString(1000, QLatin1Char('y'))));
    EXPECT_TRUE(buffer.text().isEmpty());
    const auto after = buffer.append(QStringLiteral("yy\n:011 b\n"));
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, QStringLiteral(":011 b\n"));

    // Short lines whose reads never end on a line end are handed over before the buffer is large.
    qsizetype most = 0;
    QString out;
    // Each append ends mid-line, so batches come out only because of the limit; the buffer never
    // holds more than the limit plus one 5-character append.
    for (int i = 0; i < 100; ++i) {
        if (const auto batch = buffer.append(QStringLiteral("b\n:0%1").arg(i % 10)))
            out += *batch;
        most = std::max(most, buffer.text().size());
    }
    EXPECT_LE(most, 16 + 5);
    EXPECT_TRUE(out.startsWith(QStringLiteral("b\n:00b\n:01b\n")));
    // Exactly at the limit is not over it.
    LineBuffer exact(4);
    // Text exactly at the limit is kept, and the following "\n" completes it into a 5-character
    // batch.
    EXPECT_FALSE(exact.append(QStringLiteral("abcd")));
    EXPECT_EQ(exact.append(QStringLiteral("\n")).value_or(QString()), QStringLiteral("abcd\n"));
}

TEST(Dispatcher, UnknownCodesAreSkippedAndAnErrorEndsTheBatch)
{
    QStringList seen;
    Dispatcher d;
    // Each handler receives the payload of the lines carrying its code.
    d.add(QStringLiteral(":011"), [&](const QString &p) { seen.append(p); });
    d.add(QStringLiteral(":100"), [&](const QString &p) { seen.append(QString::number(Veri_Parcala(p, QChar(8)).number(0))); });

    // The unregistered ":999" and the empty lines are skipped without error.
    d.dispatch(QStringLiteral(":999 x\n:011 a\n\n\n:100 7\n"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QStringLiteral("7")}));

    seen.clear();
    // "yedi" is not a number, so number(0) throws out of dispatch and ":011 c" never runs.
    EXPECT_THROW(d.dispatch(QStringLiteral(":011 b\n:100 yedi\n:011 c\n")), ProtocolError);
    EXPECT_EQ(seen, QStringList{QStringLiteral("b")});
}

TEST(Handshake, AnswerIsTheSumOverTheDigits)
{
    const HandshakeRule rule;   // multiplier 7, addend 3
    // Each digit d adds 7d + 3: the digit sum of 3141592 is 25, and 25·7 + 7·3 = 196; "000" gives
    // 3·3 = 9, or 3·5 = 15 with addend 5.
    EXPECT_EQ(Handshake_Cevabi(QStringLiteral("3141592"), rule), QStringLiteral("196"));
    EXPECT_EQ(Handshake_Cevabi(QStringLiteral("000"), rule), QStringLiteral("9"));
    EXPECT_EQ(Handshake_Cevabi(QStringLiteral("000"), HandshakeRule{11, 5}), QStringLiteral("15"));
    // Any non-digit, including a leading space, throws.
    EXPECT_THROW(Handshake_Cevabi(QStringLiteral("12a"), rule), ProtocolError);
    EXPECT_THROW(Handshake_Cevabi(QStringLiteral(" 12"), rule), ProtocolError);
}
