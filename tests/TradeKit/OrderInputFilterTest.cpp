#include "TradeKit/OrderInputFilter.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace qorv;
using FilterField = OrderInputFilter::Field;

namespace {
QString t(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

// Edits as a field sees them: the text before, where the edit starts, what is typed.
TEST(OrderInputFilterTest, PriceAndQuantityEdits)
{
    const struct {
        const char* name;
        FilterField field;
        QString current;
        qsizetype location, length;
        QString typed;
        bool accepted;
    } cases[] = {
        {"price: first digit", FilterField::Price, t(""), 0, 0, t("1"), true},
        {"price: 12.3 then 4", FilterField::Price, t("12.3"), 4, 0, t("4"), true},
        {"price: a third decimal", FilterField::Price, t("12.34"), 5, 0, t("5"), false},
        {"price: a point after the whole number", FilterField::Price, t("5"), 1, 0, t("."), true},
        {"price: a second point", FilterField::Price, t("5.1"), 3, 0, t("."), false},
        {"price: a point into an empty field", FilterField::Price, t(""), 0, 0, t("."), false},
        {"price: a point before the first digit", FilterField::Price, t("12"), 0, 0, t("."), false},
        {"price: a point moving the decimals to three", FilterField::Price, t("1234"), 1, 0, t("."), false},
        {"price: a point leaving two decimals", FilterField::Price, t("1234"), 2, 0, t("."), true},
        // An edit over a selection is judged by what it leaves: the typed text in place of
        // the selected characters, never in front of them.
        {"price: a key over the decimals", FilterField::Price, t("12.34"), 3, 2, t("5"), true},
        {"price: select-all and paste", FilterField::Price, t("100.50"), 0, 6, t("200.75"), true},
        {"price: a paste over the whole part", FilterField::Price, t("100.50"), 0, 3, t("2.5"), false},
        {"price: a paste over a decimal leaving three", FilterField::Price, t("1.25"), 2, 1, t("55"), false},
        {"quantity: a key over the whole count", FilterField::Quantity, t("12"), 0, 2, t("3"), true},
        {"quantity: a paste over the whole count", FilterField::Quantity, t("12"), 0, 2, t("34"), false},
        {"whole quantity: a 0 over the first digit", FilterField::WholeQuantity, t("50"), 0, 1, t("0"), false},
        {"whole quantity: a digit over the first digit", FilterField::WholeQuantity, t("50"), 0, 1, t("7"), true},
        {"a selection past the end counts up to the end", FilterField::Price, t("1.2"), 2, 99, t("34"), true},
        {"price: deleting", FilterField::Price, t("12.34"), 4, 0, t(""), true},
        {"price: a pasted number", FilterField::Price, t(""), 0, 0, t("10.25"), true},
        {"price: a pasted number with three decimals", FilterField::Price, t(""), 0, 0, t("10.255"), false},
        // A character that cannot be part of the number refuses the edit: a letter, an
        // exponent, a sign, a blank; a paste holding one is refused whole, never filtered.
        {"price: a letter", FilterField::Price, t("1"), 1, 0, t("a"), false},
        {"price: a pasted 1e400", FilterField::Price, t(""), 0, 0, t("1e400"), false},
        // Unwired, a full-width digit would stay in the field as it is: refused.
        {"price: a full-width digit", FilterField::Price, t("1"), 1, 0, t("２"), false},
        {"appointed price: same rules as the price", FilterField::Price, t("8.8"), 3, 0, t("88"), false},
        {"quantity: one digit", FilterField::Quantity, t("1"), 1, 0, t("2"), true},
        {"quantity: a pasted number", FilterField::Quantity, t(""), 0, 0, t("12"), false},
        {"quantity: a point", FilterField::Quantity, t("1"), 1, 0, t("."), false},
        {"quantity: a letter", FilterField::Quantity, t("1"), 1, 0, t("x"), false},
        {"quantity: a full-width digit", FilterField::Quantity, t("1"), 1, 0, t("３"), false},
        {"quantity: deleting", FilterField::Quantity, t("12"), 1, 0, t(""), true},
        {"quantity: a 0 into the empty field", FilterField::Quantity, t(""), 0, 0, t("0"), true},
        {"whole quantity: a 0 into the empty field", FilterField::WholeQuantity, t(""), 0, 0, t("0"), false},
        {"whole quantity: a 0 in front of the first digit", FilterField::WholeQuantity, t("5"), 0, 0, t("0"), false},
        {"whole quantity: a 0 after the first digit", FilterField::WholeQuantity, t("5"), 1, 0, t("0"), true},
        {"whole quantity: a first digit", FilterField::WholeQuantity, t(""), 0, 0, t("5"), true},
        {"whole quantity: a pasted number", FilterField::WholeQuantity, t(""), 0, 0, t("12"), false},
        {"whole quantity: a letter (reads as 0)", FilterField::WholeQuantity, t(""), 0, 0, t("a"), false},
        {"whole quantity: a point", FilterField::WholeQuantity, t("1"), 1, 0, t("."), false},
        {"whole quantity: deleting the first digit", FilterField::WholeQuantity, t("10"), 0, 0, t(""), true},
        {"location past the end counts as the end", FilterField::Price, t("1.2"), 99, 0, t("3"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrderInputFilter::accepts(c.field, c.current, c.location, c.length, c.typed), c.accepted) << c.name;
}

// The money amounts of the bank forms: what the field holds is what the trader typed or a
// refusal, never a different number. Two decimals, at most ten whole digits, and an entry
// past the bound refused whole rather than cut.
TEST(OrderInputFilterTest, AmountEdits)
{
    const struct {
        const char* name;
        QString current;
        qsizetype location, length;
        QString typed;
        bool accepted;    // an amount
        bool fromPoint;   // an amount that may start with its point
    } cases[] = {
        {"ten million and cents, typed to the last digit", t("12345678.9"), 10, 0, t("5"), true, true},
        {"ten million and cents, pasted", t(""), 0, 0, t("12345678.95"), true, true},
        {"ten whole digits", t("999999999"), 9, 0, t("9"), true, true},
        {"ten whole digits and two decimals", t("9999999999.9"), 12, 0, t("9"), true, true},
        {"an eleventh whole digit", t("9999999999"), 10, 0, t("9"), false, false},
        {"an eleventh whole digit in front of the point", t("9999999999.5"), 0, 0, t("1"), false, false},
        {"eleven whole digits pasted: refused whole, not cut", t(""), 0, 0, t("12345678901"), false, false},
        {"a third decimal", t("12.34"), 5, 0, t("5"), false, false},
        // An amount never starts with its point; one from its point may, typed or pasted.
        {"a point first", t(""), 0, 0, t("."), false, true},
        {"half a unit from its point, pasted", t(""), 0, 0, t(".5"), false, true},
        {"a point in front of two decimals", t("25"), 0, 0, t("."), false, true},
        {"a point in front of three decimals", t("255"), 0, 0, t("."), false, false},
        {"select-all and paste", t("100.50"), 0, 6, t("200.75"), true, true},
        {"a paste over the cents", t("100.50"), 4, 2, t("75"), true, true},
        {"a paste over the cents with three decimals", t("100.50"), 4, 2, t("755"), false, false},
        {"a second point", t("1.5"), 3, 0, t("."), false, false},
        {"a point that would leave three decimals", t("12345"), 2, 0, t("."), false, false},
        {"an exponent", t("1"), 1, 0, t("e"), false, false},
        {"1e400 pasted", t(""), 0, 0, t("1e400"), false, false},
        {"a sign", t(""), 0, 0, t("-"), false, false},
        {"a blank", t("12"), 2, 0, t(" "), false, false},
        {"a grouping comma", t("12"), 2, 0, t(","), false, false},
        {"deleting", t("12.34"), 4, 0, t(""), true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderInputFilter::accepts(FilterField::Amount, c.current, c.location, c.length, c.typed), c.accepted)
            << c.name;
        EXPECT_EQ(OrderInputFilter::accepts(FilterField::AmountFromPoint, c.current, c.location, c.length, c.typed),
                  c.fromPoint)
            << c.name << ", from its point";
    }
}

// The quantity steppers beside a field: minus never takes a quantity below 1, and a field
// that holds no whole number starts from nothing.
TEST(OrderInputFilterTest, QuantityButtons)
{
    const struct {
        QString current;
        QString down, up;
    } cases[] = {
        {t(""), t("0"), t("1")},
        {t("0"), t("0"), t("1")},
        {t("1"), t("1"), t("2")},
        {t("2"), t("1"), t("3")},
        {t("007"), t("6"), t("8")},
        {t("abc"), t("0"), t("1")},
        {t("1e400"), t("0"), t("1")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderInputFilter::quantityDown(c.current), c.down) << c.current.toStdString();
        EXPECT_EQ(OrderInputFilter::quantityUp(c.current), c.up) << c.current.toStdString();
    }
}

// A wired field as the trader meets it, key by key: full-width digits are held as the plain
// ones, and once a key is refused the keys after it are refused too, so "1e400" typed key by
// key leaves 1, never 1400. A deletion, an emptied field or a new editing takes keys again.
TEST(OrderInputFilterTest, AWiredFieldTypedKeyByKey)
{
    const auto press = [](TextField& field, const QString& text, int key = Qt::Key_unknown) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&field, &event);
    };
    const auto type = [&press](TextField& field, const QString& keys) {
        for (QChar c : keys) press(field, QString(c));
    };
    const struct {
        const char* name;
        FilterField field;
        const char* keys;
        QString holds;
    } cases[] = {
        {"an amount", FilterField::Amount, "12.5", t("12.5")},
        {"1e400 into an amount", FilterField::Amount, "1e400", t("1")},
        {"1e400 into a price", FilterField::Price, "1e400", t("1")},
        {"1e400 into a quantity", FilterField::Quantity, "1e400", t("1")},
        {"full-width digits", FilterField::Amount, "１２", t("12")},
        {"a full-width point", FilterField::Amount, "１２．５", t("12.5")},
        {"a full-width quantity", FilterField::Quantity, "３", t("3")},
        {"a third decimal stops the typing", FilterField::Amount, "1.2597", t("1.25")},
        {"ten million and cents", FilterField::Amount, "12345678.95", t("12345678.95")},
        {"an eleventh whole digit", FilterField::Amount, "12345678901.5", t("1234567890")},
        // A leading 0 that a whole quantity refuses is refused alone: the digits after it
        // are the number typed. A refused key of any other kind still stops the typing.
        {"a leading 0 refused alone", FilterField::WholeQuantity, "05", t("5")},
        {"leading 0s refused alone", FilterField::WholeQuantity, "0050", t("50")},
        {"a full-width leading 0", FilterField::WholeQuantity, "０５", t("5")},
        {"a letter after a refused 0", FilterField::WholeQuantity, "0x5", t("")},
        {"a point first into a price stops the typing", FilterField::Price, ".5", t("")},
        {"a point first into an amount stops the typing", FilterField::Amount, ".5", t("")},
        {"an amount from its point", FilterField::AmountFromPoint, ".5", t(".5")},
        {"a full-width point first into an amount from its point", FilterField::AmountFromPoint, "．５", t(".5")},
        {"full-width digits count toward the bound", FilterField::Amount, "１２３４５６７８９０１", t("1234567890")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextField field;
        OrderInputFilter::attach(&field, c.field);
        type(field, t(c.keys));
        EXPECT_EQ(field.text(), c.holds);
    }

    TextField field;
    OrderInputFilter::attach(&field, FilterField::Amount);
    type(field, t("1e4"));
    ASSERT_EQ(field.text(), t("1"));
    // Deleting takes the refusal back: the trader types on.
    press(field, QString(), Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QString());
    type(field, t("40"));
    EXPECT_EQ(field.text(), t("40"));
    // An emptied field takes keys again.
    type(field, t("x"));
    field.clear();
    type(field, t("7"));
    EXPECT_EQ(field.text(), t("7"));
    // Shortcuts and keys that type nothing pass on to the field.
    press(field, QString(), Qt::Key_Left);
    type(field, t("1"));
    EXPECT_EQ(field.text(), t("17"));
}
