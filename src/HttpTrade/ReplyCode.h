#pragma once
// The one reading of a code that a server sent as text: a side, an order or holding
// kind, a state, a flag. A code is one of a few values its protocol names, so it is read
// against that table and nothing else: a text outside it ("3" where 1 is buy and 2 is
// sell, a word, a blank) is unknown, and nothing that depends on it may be offered,
// computed or sent. Reading a code as any number would turn "3" into a sell and a word
// into 0.
//
//     enum class Side { Buy, Sell };
//     static constexpr ReplyCode::Entry<Side> kSides[] = {{"1", Side::Buy}, {"2", Side::Sell}};
//     std::optional<Side> side = ReplyCode::read(text, kSides);
//
// Two readings, and each table is read one way:
// - read / is: the text is compared whole, blanks around it ignored. For codes whose
//   protocol gives their spellings (a yes-word "Y", a mode "A"): a table lists each
//   spelling the protocol uses.
// - readInteger / isInteger: for codes the protocol reads by their integer value (printed
//   with a C integer format, compared as a number). The text is first read as a C integer
//   conversion reads a whole text: blanks around it, an optional sign, decimal digits; so
//   "02", "+2" and " 2 " are 2. Anything else is no integer and so no code: "2.0", "2a",
//   "0x2", a full-width digit, a word, a blank, a number past 64 bits. The integer is then
//   looked up in the table, whose texts are the integers as the protocol writes them.
//
// And one reading that is no table: flag, for a yes/no whose protocol reads it by its
// first significant character (below).
#include <QString>
#include <cstddef>
#include <limits>
#include <optional>

namespace qorv::ReplyCode {

template <typename Value>
struct Entry {
    const char* text;
    Value value;
};

// The value whose text the code is, or nothing.
template <typename Value, std::size_t N>
std::optional<Value> read(const QString& text, const Entry<Value> (&table)[N])
{
    const QString code = text.trimmed();
    for (const Entry<Value>& e : table)
        if (code == QLatin1String(e.text)) return e.value;
    return std::nullopt;
}

// Whether the code is the one text given ("1" for a flag that is set): a flag whose text
// is anything else is not set.
inline bool is(const QString& text, const char* code)
{
    return text.trimmed() == QLatin1String(code);
}

// The integer the whole text is, as described above, or nothing.
inline std::optional<qint64> integer(const QString& text)
{
    const QString code = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < code.size() && code.at(i) == QLatin1Char('-');
    if (i < code.size() && (code.at(i) == QLatin1Char('-') || code.at(i) == QLatin1Char('+'))) ++i;
    if (i == code.size()) return std::nullopt;
    // Accumulated negatively so that the lowest qint64 reads too.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; i < code.size(); ++i) {
        const char16_t c = code.at(i).unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        const int digit = c - u'0';
        if (value < (lowest + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative) return value;
    if (value == lowest) return std::nullopt;
    return -value;
}

// The value whose integer the code's integer is, or nothing.
template <typename Value, std::size_t N>
std::optional<Value> readInteger(const QString& text, const Entry<Value> (&table)[N])
{
    const std::optional<qint64> code = integer(text);
    if (!code) return std::nullopt;
    for (const Entry<Value>& e : table)
        if (integer(QLatin1String(e.text)) == code) return e.value;
    return std::nullopt;
}

// Whether the code's integer is the one given ("01" is the flag 1).
inline bool isInteger(const QString& text, qint64 code)
{
    return integer(text) == code;
}

// A yes/no flag read by its first significant character: after white space, an optional
// sign ("+" or "-") and leading zeros, the text is set when it goes on with "Y", "y", "T",
// "t" or a digit 1 to 9, whatever follows. So "1", "1.0", "-1", " +0012", "Yup", "tRUE"
// and "2" are set; "", "0", "00", "0.5", "N", "false", "abc" and "+ 1" (a blank after
// the sign) are not. The characters are the ASCII ones the protocol writes: a full-width
// "１" or "Ｙ" is another character, and no flag.
bool flag(const QString& text);

} // namespace qorv::ReplyCode
