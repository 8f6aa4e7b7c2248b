// The bytes and fields of a protocol line: code page, field split, strict number and flag reading.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// Raised by a handler that meets a field it cannot use; the receive path drops the rest of the batch.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace wire {

inline constexpr QChar kAlanAyraci = QChar(0x08);    // between the fields of a record
inline constexpr QChar kKayitAyraci = QChar(0x07);   // between the records of a list
inline constexpr QChar kOzelAyrac5 = QChar(0x05);
inline constexpr QChar kOzelAyrac6 = QChar(0x06);

// Windows-1254 on both sockets. Characters the code page lacks become '?'.
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

// Strict decimal integer: leading spaces, an optional sign and digits; anything else throws.
int toNumber(const QString &text);
// true for a non-zero number or "true" (any case), false for zero or "false"; anything else throws.
bool toFlag(const QString &text);

// Text typed by a member loses every character below 0x20, so it can never add a separator
// or end a line.
QString userText(const QString &text);

} // namespace wire

// The items of a split. Reading past the end throws instead of reading outside the list.
class Fields {
public:
    Fields() = default;
    explicit Fields(QStringList items) : items_(std::move(items)) {}

    qsizetype size() const { return items_.size(); }
    qsizetype count() const { return items_.size(); }
    bool isEmpty() const { return items_.isEmpty(); }
    const QString &operator[](qsizetype i) const { return at(i); }
    const QString &at(qsizetype i) const;
    int number(qsizetype i) const { return wire::toNumber(at(i)); }
    bool flag(qsizetype i) const { return wire::toFlag(at(i)); }
    const QStringList &items() const { return items_; }
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

private:
    QStringList items_;
};

// Splits text at sep. Empty text gives no items; a trailing separator adds no empty item;
// scanning stops at a NUL character.
Fields Veri_Parcala(const QString &text, const QString &sep);
inline Fields Veri_Parcala(const QString &text, QChar sep) { return Veri_Parcala(text, QString(sep)); }

// The lookup key of a nick: ASCII letters lower-cased, then each UTF-16 code in decimal, joined by "-".
QString Func_String_To_Ascii(const QString &str);

namespace wire {

struct Line {
    QString code;     // ":" and three digits (fewer characters when the line is shorter)
    QString payload;  // from the sixth character on
};

// Cuts a batch into lines and each line into code and payload; the fifth character is skipped.
std::vector<Line> cutBatch(const QString &batch);

} // namespace wire
