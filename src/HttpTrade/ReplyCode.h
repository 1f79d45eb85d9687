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
// The text is compared whole, blanks around it ignored; a table lists each spelling the
// protocol uses ("1" and "01" are two entries when a server sends both).
#include <QString>
#include <cstddef>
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

} // namespace qorv::ReplyCode
