#pragma once
// What the order and money forms let a trader type into a price, amount or quantity field,
// judged edit by edit as the field changes. One rule for all of them: what the field holds
// is what the trader typed, or it refuses the edit and does not change; it never holds a
// different number than the one typed.
//
// The check text is the text the field would hold after the edit: the typed (or pasted)
// text in place of the edited range, so a paste or a key over a selection is judged by what
// it leaves. Deleting inserts nothing and passes every rule the text passed.
//
// - Every typed character must be able to be part of the number: a plain digit, and a point
//   in a price or amount field. Anything else ("e", "-", a letter, a blank, a full-width
//   digit) refuses the whole edit: a paste of "1e400" is refused, never kept as "1400". The
//   field itself makes full-width digits and point plain before it asks (TextField's pad).
// - Price-like fields (order price, appointed price, transfer price) take at most two
//   decimals behind one point and never start with the point.
// - Money amounts take at most two decimals too, and at most kAmountWholeDigits whole
//   digits: an amount past the bound is refused whole, never cut (a field that cut it would
//   confirm 12345678.9 for 12345678.95). An Amount never starts with its point; an
//   AmountFromPoint may (".5" is the half a trader reads in it, for a bank that takes it).
// - Quantity fields take one digit at a time: an edit of several digits is refused (a paste
//   reaches the check as its digits typed in turn, TextField::pasteText()). Whole
//   quantities (the issue and sale forms) never start with 0: a 0 typed into the empty
//   field, or in front of the first digit, is refused.
//
// A field wired with attach() has a pad, so it keeps refusing once it has refused a key:
// the digits typed after a refused "e" would otherwise join the ones before it (1e400
// typed key by key would leave 1400). It takes keys again once the trader deletes, or the
// field is emptied or edited anew. A leading 0 that a whole quantity refuses is refused
// alone: "05" holds 5 (TextField::typeKey()).
#include <QString>
#include <functional>

namespace qorv {

class TextField;

class OrderInputFilter {
public:
    enum class Field { Price, Quantity, WholeQuantity, Amount, AmountFromPoint };

    // The most whole digits of a money amount (9,999,999,999.99 is the largest).
    static constexpr int kAmountWholeDigits = 10;

    // Whether the edit (replacement typed in place of the length characters at location of
    // the field's current text) is let through.
    static bool accepts(Field field, const QString& current, qsizetype location, qsizetype length,
                        const QString& replacement);

    // Wires a field to the rule of its kind: the field takes an edit only when accepts() (and
    // extra, when given) lets it through. A field without a pad gets the one of its kind (a
    // number pad for a quantity, a decimal pad for the others).
    using Extra = std::function<bool(const QString& current, int location, int length, const QString& replacement)>;
    static void attach(TextField* field, Field kind, Extra extra = {});

    // The whole number a quantity field holds, for the buttons that step it: the typed
    // number toward zero; an empty field, or one whose text is no number, counts as 0.
    static qint64 typedQuantity(const QString& current);

    // The quantity the minus and plus buttons next to a quantity field leave: the field's
    // whole number (an empty or unreadable field counts as 0) one lower, never below 1
    // once it is 1 or more, or one higher.
    static QString quantityDown(const QString& current);
    static QString quantityUp(const QString& current);
};

} // namespace qorv
