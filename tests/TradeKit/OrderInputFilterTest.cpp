#include "TradeKit/OrderInputFilter.h"

#include <gtest/gtest.h>

using namespace qorv;
using Field = OrderInputFilter::Field;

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
        Field field;
        QString current;
        qsizetype location;
        QString typed;
        bool accepted;
    } cases[] = {
        {"price: first digit", Field::Price, t(""), 0, t("1"), true},
        {"price: 12.3 then 4", Field::Price, t("12.3"), 4, t("4"), true},
        {"price: a third decimal", Field::Price, t("12.34"), 5, t("5"), false},
        {"price: a point after the whole number", Field::Price, t("5"), 1, t("."), true},
        {"price: a second point", Field::Price, t("5.1"), 3, t("."), false},
        {"price: a point into an empty field", Field::Price, t(""), 0, t("."), false},
        {"price: a point before the first digit", Field::Price, t("12"), 0, t("."), false},
        {"price: a point moving the decimals to three", Field::Price, t("1234"), 1, t("."), false},
        {"price: a point leaving two decimals", Field::Price, t("1234"), 2, t("."), true},
        // The replaced characters stay in the check text: replacing "34" of "12.34" by "5"
        // is judged as "12.534", three decimals.
        {"price: a replacement judged as an insertion", Field::Price, t("12.34"), 3, t("5"), false},
        {"price: deleting", Field::Price, t("12.34"), 4, t(""), true},
        {"price: a pasted number", Field::Price, t(""), 0, t("10.25"), true},
        {"price: a pasted number with three decimals", Field::Price, t(""), 0, t("10.255"), false},
        {"price: letters pass, validation refuses them later", Field::Price, t("1"), 1, t("a"), true},
        {"appointed price: same rules as the price", Field::Price, t("8.8"), 3, t("88"), false},
        {"quantity: one digit", Field::Quantity, t("1"), 1, t("2"), true},
        {"quantity: a pasted number", Field::Quantity, t(""), 0, t("12"), false},
        {"quantity: a point", Field::Quantity, t("1"), 1, t("."), false},
        {"quantity: a letter", Field::Quantity, t("1"), 1, t("x"), false},
        {"quantity: a full-width digit", Field::Quantity, t("1"), 1, t("３"), false},
        {"quantity: deleting", Field::Quantity, t("12"), 1, t(""), true},
        {"quantity: a 0 into the empty field", Field::Quantity, t(""), 0, t("0"), true},
        {"whole quantity: a 0 into the empty field", Field::WholeQuantity, t(""), 0, t("0"), false},
        {"whole quantity: a 0 in front of the first digit", Field::WholeQuantity, t("5"), 0, t("0"), false},
        {"whole quantity: a 0 after the first digit", Field::WholeQuantity, t("5"), 1, t("0"), true},
        {"whole quantity: a first digit", Field::WholeQuantity, t(""), 0, t("5"), true},
        {"whole quantity: a pasted number", Field::WholeQuantity, t(""), 0, t("12"), false},
        {"whole quantity: a letter (reads as 0)", Field::WholeQuantity, t(""), 0, t("a"), false},
        {"whole quantity: a point", Field::WholeQuantity, t("1"), 1, t("."), false},
        {"whole quantity: deleting the first digit", Field::WholeQuantity, t("10"), 0, t(""), true},
        {"location past the end counts as the end", Field::Price, t("1.2"), 99, t("3"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrderInputFilter::accepts(c.field, c.current, c.location, c.typed), c.accepted) << c.name;
}

TEST(OrderInputFilterTest, QuantityButtons)
{
    const struct {
        QString current;
        QString down, up;
    } cases[] = {
        {t(""), t("0"), t("1")},
        {t("0"), t("0"), t("1")},
        {t("1"), t("1"), t("2")},   // minus never takes a quantity below 1
        {t("2"), t("1"), t("3")},
        {t("007"), t("6"), t("8")},
        {t("abc"), t("0"), t("1")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderInputFilter::quantityDown(c.current), c.down) << c.current.toStdString();
        EXPECT_EQ(OrderInputFilter::quantityUp(c.current), c.up) << c.current.toStdString();
    }
}
