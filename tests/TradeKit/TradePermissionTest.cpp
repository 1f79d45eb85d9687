// Who may open and close which commodity: every trade mode, both sides, in and out of the
// firm's direct-trade list, through the one function the forms and the quick panel use.
#include "TradeKit/TradePermission.h"

#include <gtest/gtest.h>

#include <string>

using namespace qorv;

namespace {
constexpr auto Buy = OrderSide::Buy;
constexpr auto Sell = OrderSide::Sell;
} // namespace

TEST(TradePermissionTest, ModeTable)
{
    // One row per (mode, direct-firm): what buy-open, buy-close, sell-open, sell-close may do.
    const struct {
        qint64 mode;
        bool directFirm;
        bool buyOpen, buyClose, sellOpen, sellClose;
    } rows[] = {
        {0, false, true, true, true, true},
        {0, true, true, true, true, true},
        {1, false, false, true, true, false},   // buyers close, sellers open
        {1, true, true, true, true, true},
        {2, false, true, false, false, true},   // buyers open, sellers close
        {2, true, true, true, true, true},
        {3, false, false, false, true, false},  // only the others sell, only opening
        {3, true, true, false, false, false},   // only the firm buys
        {4, false, true, false, false, false},  // only the others buy
        {4, true, false, false, true, false},   // only the firm sells
        {5, false, false, false, false, false}, // unknown modes: nobody
        {5, true, false, false, false, false},
        {-1, true, false, false, false, false},
    };
    for (const auto& r : rows) {
        const std::string name = "mode " + std::to_string(r.mode) + (r.directFirm ? ", direct firm" : ", other");
        EXPECT_EQ(TradePermission::allows(Buy, true, r.mode, r.directFirm), r.buyOpen) << name << ", buy open";
        EXPECT_EQ(TradePermission::allows(Buy, false, r.mode, r.directFirm), r.buyClose) << name << ", buy close";
        EXPECT_EQ(TradePermission::allows(Sell, true, r.mode, r.directFirm), r.sellOpen) << name << ", sell open";
        EXPECT_EQ(TradePermission::allows(Sell, false, r.mode, r.directFirm), r.sellClose) << name << ", sell close";
    }
}

// The commodity's mode arrives as text and is read as an integer: a spelling of 1 permits
// what mode 1 does; a text that is no integer permits nothing.
TEST(TradePermissionTest, TheModeTextReadsAsItsInteger)
{
    const struct {
        const char* text;
        bool buyOpen, sellOpen;   // outside the direct-trade list
    } rows[] = {
        {"1", false, true}, {"01", false, true}, {"+1", false, true}, {" 2 ", true, false},
        {"0", true, true},  {"1.0", false, false}, {"一", false, false}, {"", false, false},
        {"5", false, false},
    };
    for (const auto& r : rows) {
        const QString mode = QString::fromUtf8(r.text);
        EXPECT_EQ(TradePermission::allows(Buy, true, mode, false), r.buyOpen) << r.text;
        EXPECT_EQ(TradePermission::allows(Sell, true, mode, false), r.sellOpen) << r.text;
    }
}
