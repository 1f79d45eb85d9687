// Who may open and close which commodity: every trade mode, both sides, in and out of the
// firm's direct-trade list, through the one function the forms and the quick panel use.
#include "M6TradeTemplate/OrderEntry/M6TradePermission.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {
constexpr auto Buy = M6OrderSide::Buy;
constexpr auto Sell = M6OrderSide::Sell;
} // namespace

TEST(M6TradePermissionTest, ModeTable)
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
        EXPECT_EQ(M6TradePermission::allows(Buy, true, r.mode, r.directFirm), r.buyOpen) << name << ", buy open";
        EXPECT_EQ(M6TradePermission::allows(Buy, false, r.mode, r.directFirm), r.buyClose) << name << ", buy close";
        EXPECT_EQ(M6TradePermission::allows(Sell, true, r.mode, r.directFirm), r.sellOpen) << name << ", sell open";
        EXPECT_EQ(M6TradePermission::allows(Sell, false, r.mode, r.directFirm), r.sellClose) << name << ", sell close";
    }
}

// The row form reads TP as servers' numbers are read and looks the ID up in the list.
TEST(M6TradePermissionTest, CommodityRow)
{
    const QStringList directFirm{QStringLiteral("410002"), QStringLiteral("410004")};
    const struct {
        const char* name;
        const char* id;
        const char* tradeMode;
        M6OrderSide side;
        bool opening;
        bool allowed;
    } cases[] = {
        {"mode 3 listed: the firm buys", "410004", "3", Buy, true, true},
        {"mode 3 unlisted: others may not buy", "410003", "3", Buy, true, false},
        {"mode 3 unlisted: others sell", "410003", "3", Sell, true, true},
        {"mode 1 listed: the firm buys to open", "410002", "1", Buy, true, true},
        {"mode 1 unlisted: a buyer only closes", "410001", "1", Buy, true, false},
        {"an empty mode reads as 0", "410001", "", Sell, false, true},
        {"an unreadable mode reads as 0", "410001", "x", Buy, true, true},
        {"blanks and digits after them", "410003", " 4", Buy, true, true},
        {"mode 4 closing is refused to all", "410004", "4", Sell, false, false},
    };
    for (const auto& c : cases) {
        M6Trade_CommodityInfoResponseRecVO row;
        row.commodityID = QString::fromLatin1(c.id);
        row.tradeMode = QString::fromLatin1(c.tradeMode);
        EXPECT_EQ(M6TradePermission::allows(c.side, c.opening, row, directFirm), c.allowed) << c.name;
    }
}
