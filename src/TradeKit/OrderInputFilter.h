#pragma once
// What the order forms let a trader type into a price or quantity field, judged edit by
// edit as the field changes. The check text is the field's text with the typed (or
// pasted) text inserted at the start of the edited range; the characters the edit would
// replace stay in the check text, so an edit that replaces a selection is judged as if it
// only inserted. Deleting inserts nothing and passes every price rule the text passed.
//
// Price-like fields (order price, appointed price, transfer price) take at most two
// decimals behind one point and never start with the point. Quantity fields take one
// digit at a time: a paste of several digits is refused, like any other character. Whole
// quantities (the issue and sale forms) take one digit at a time too, and never start
// with 0: a 0 typed into the empty field, or in front of the first digit, is refused.
#include <QString>

namespace qorv {

class OrderInputFilter {
public:
    enum class Field { Price, Quantity, WholeQuantity };

    // Whether the edit (replacement typed at location of the field's current text) is let
    // through.
    static bool accepts(Field field, const QString& current, qsizetype location, const QString& replacement);

    // The quantity the minus and plus buttons next to a quantity field leave: the field's
    // whole number (an empty or unreadable field counts as 0) one lower, never below 1
    // once it is 1 or more, or one higher.
    static QString quantityDown(const QString& current);
    static QString quantityUp(const QString& current);
};

} // namespace qorv
