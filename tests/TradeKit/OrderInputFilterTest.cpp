#include "TradeKit/OrderInputFilter.h"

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
        qsizetype location;
        QString typed;
        bool accepted;
    } cases[] = {
        {"price: first digit", FilterField::Price, t(""), 0, t("1"), true},
        {"price: 12.3 then 4", FilterField::Price, t("12.3"), 4, t("4"), true},
        {"price: a third decimal", FilterField::Price, t("12.34"), 5, t("5"), false},
        {"price: a point after the whole number", FilterField::Price, t("5"), 1, t("."), true},
        {"price: a second point", FilterField::Price, t("5.1"), 3, t("."), false},
        {"price: a point into an empty field", FilterField::Price, t(""), 0, t("."), false},
        {"price: a point before the first digit", FilterField::Price, t("12"), 0, t("."), false},
        {"price: a point moving the decimals to three", FilterField::Price, t("1234"), 1, t("."), false},
        {"price: a point leaving two decimals", FilterField::Price, t("1234"), 2, t("."), true},
        // The replaced characters stay in the check text: replacing "34" of "12.34" by "5"
        // is judged as "12.534", three decimals.
        {"price: a replacement judged as an insertion", FilterField::Price, t("12.34"), 3, t("5"), false},
        {"price: deleting", FilterField::Price, t("12.34"), 4, t(""), true},
        {"price: a pasted number", FilterField::Price, t(""), 0, t("10.25"), true},
        {"price: a pasted number with three decimals", FilterField::Price, t(""), 0, t("10.255"), false},
        {"price: letters pass, validation refuses them later", FilterField::Price, t("1"), 1, t("a"), true},
        {"appointed price: same rules as the price", FilterField::Price, t("8.8"), 3, t("88"), false},
        {"quantity: one digit", FilterField::Quantity, t("1"), 1, t("2"), true},
        {"quantity: a pasted number", FilterField::Quantity, t(""), 0, t("12"), false},
        {"quantity: a point", FilterField::Quantity, t("1"), 1, t("."), false},
        {"quantity: a letter", FilterField::Quantity, t("1"), 1, t("x"), false},
        {"quantity: a full-width digit", FilterField::Quantity, t("1"), 1, t("３"), false},
        {"quantity: deleting", FilterField::Quantity, t("12"), 1, t(""), true},
        {"quantity: a 0 into the empty field", FilterField::Quantity, t(""), 0, t("0"), true},
        {"whole quantity: a 0 into the empty field", FilterField::WholeQuantity, t(""), 0, t("0"), false},
        {"whole quantity: a 0 in front of the first digit", FilterField::WholeQuantity, t("5"), 0, t("0"), false},
        {"whole quantity: a 0 after the first digit", FilterField::WholeQuantity, t("5"), 1, t("0"), true},
        {"whole quantity: a first digit", FilterField::WholeQuantity, t(""), 0, t("5"), true},
        {"whole quantity: a pasted number", FilterField::WholeQuantity, t(""), 0, t("12"), false},
        {"whole quantity: a letter (reads as 0)", FilterField::WholeQuantity, t(""), 0, t("a"), false},
        {"whole quantity: a point", FilterField::WholeQuantity, t("1"), 1, t("."), false},
        {"whole quantity: deleting the first digit", FilterField::WholeQuantity, t("10"), 0, t(""), true},
        {"location past the end counts as the end", FilterField::Price, t("1.2"), 99, t("3"), true},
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
