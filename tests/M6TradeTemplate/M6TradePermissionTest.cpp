// Who may open and close an M6 commodity row: its trade mode read as the servers' numbers
// are read, its ID looked up in the firm's direct-trade list.
#include "M6TradeTemplate/OrderEntry/M6TradePermission.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {
constexpr auto Buy = M6OrderSide::Buy;
constexpr auto Sell = M6OrderSide::Sell;
} // namespace

// The row form reads TP as a code of the table 0 to 4 and looks the ID up in the list.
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
        // A mode that is none of the codes 0 to 4 opens and closes nothing: read as 0 it
        // would allow every order.
        {"an empty mode allows nothing", "410001", "", Sell, false, false},
        {"a word allows nothing", "410001", "x", Buy, true, false},
        {"a number with text after it allows nothing", "410001", "0x", Buy, true, false},
        {"a mode out of the table allows nothing", "410001", "7", Sell, true, false},
        {"blanks around the code", "410003", " 4", Buy, true, true},
        {"mode 4 closing is refused to all", "410004", "4", Sell, false, false},
    };
    for (const auto& c : cases) {
        M6Trade_CommodityInfoResponseRecVO row;
        row.commodityID = QString::fromLatin1(c.id);
        row.tradeMode = QString::fromLatin1(c.tradeMode);
        EXPECT_EQ(M6TradePermission::allows(c.side, c.opening, row, directFirm), c.allowed) << c.name;
    }
}
