#pragma once
// What an editable field takes from a figure the trader did not type: a price from a depth
// level, a quotation's level 1, a holding or a listing board, a quantity from a holding or
// a listing's remainder. The field holds the number the text reads as (the one figure
// reader, ReplyFigure), written as the screen writes its own figures, or the field is left
// alone. A text copied as it came would sit in the field and go out as the order's price:
// a grouped "5,611", a signed "+453.65", an exponent "4.5365E2" or full-width digits are
// numbers the trader reads but the centre refuses, and a word or a unit ("453.65元", "--")
// is no number at all. Labels still show what was received; this is only what goes into a
// field, and so onto the wire.
#include <QString>
#include <optional>

namespace qorv::FieldFigure {

// The decimals the trade forms' price fields hold: their typing rule takes two, and their
// limit buttons are written with two.
inline constexpr int kPriceDecimals = 2;

// The price field's text: the reading with `decimals` decimals as "%.Nf" prints it
// ("5,611" with 2 is "5611.00"); nothing when the text does not read as a finite number,
// or reads 0 (an empty side) or below (no price an order can carry).
std::optional<QString> price(const QString& received, int decimals = kPriceDecimals);

// The same for a figure of any sign that a screen offers as it is (a limit button's
// title, which may be 0): nothing only when the text does not read as a finite number.
std::optional<QString> figure(const QString& received, int decimals = kPriceDecimals);

// The quantity field's text: the whole number the text reads as, in every spelling a
// centre writes a whole quantity ("1,200" is "1200", "5.00" is "5");
// nothing when it does not read as a whole number, or reads below 0.
std::optional<QString> quantity(const QString& received);

} // namespace qorv::FieldFigure
