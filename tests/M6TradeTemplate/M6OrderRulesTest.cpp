// The order checks as a table (first failing check and its key, limits and ticks at their
// edges, steps, length, permission), the request each close mode sends and the
// confirmation's keys.
#include "HttpTrade/RequestVO.h"
#include "M6TradeTemplate/OrderEntry/M6OrderRules.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// Decodes as UTF-8 because some literals hold Chinese text, such as the commodity name, which a
// Latin-1 reading would garble.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Limits 9.00 to 11.00, tick 0.1, step 10, mode 0; 410003 is mode 3 and off the list.
M6Trade_CommodityInfoResponseRecVO commodity(const char* id = "410001", const char* mode = "0")
{
    M6Trade_CommodityInfoResponseRecVO c;
    c.commodityID = t(id);
    c.commodityName = t("黄金延期");
    c.todayLowLimitPrice = t("9.00");
    c.todayUpLimitPrice = t("11.00");
    // Prices lie a tenth apart, so 10.1 is on the tick while 10.05 falls halfway between 10.0 and
    // 10.1 and gets the spread key.
    c.minChangePrice = t("0.1");
    // Quantities go in tens: 20 is two steps, 15 is one and a half, and 007 is read as the number
    // 7 and so misses the step.
    c.minChangeQuantity = t("10");
    c.tradeMode = t(mode);
    return c;
}

// Leaves opening, closeMode and the appointed time and price at their defaults. The tables rely on
// this: a ticket opens unless a row sets opening to false, and its default close mode is not the
// appointed-price one, "3".
M6OrderTicket ticket(const char* price, const char* quantity)
{
    M6OrderTicket k;
    k.commodityText = t("410001(黄金延期)");
    k.price = t(price);
    k.quantity = t(quantity);
    return k;
}

} // namespace

// Rows with two faults pin the order of the checks. A cleared commodity with price "x" reports the
// commodity, and price 10.05 with an empty quantity reports the price, so moving a check in the
// rules shows up here as a different key.
TEST(M6OrderRulesTest, FirstFailingCheck)
{
    // Both commodities are named locals because the rows keep pointers to them; they have to live
    // until the loop has finished.
    const auto gold = commodity();
    const auto modeThree = commodity("410003", "3");
    const struct {
        const char* name;
        M6OrderSide side;
        M6OrderTicket ticket;
        const M6Trade_CommodityInfoResponseRecVO* info;
        const char* key;   // "" passes
    } cases[] = {
        {"valid", M6OrderSide::Buy, ticket("10.1", "20"), &gold, ""},
        {"no commodity chosen", M6OrderSide::Buy, [] { auto k = ticket("10.1", "20"); k.commodityText.clear(); return k; }(), &gold, "tfCommodityIDIsNil"},
        {"empty commodity table", M6OrderSide::Buy, ticket("10.1", "20"), nullptr, "tfCommodityIDIsNil"},
        {"commodity first, though price is bad too", M6OrderSide::Buy, [] { auto k = ticket("x", ""); k.commodityText.clear(); return k; }(), &gold, "tfCommodityIDIsNil"},
        {"empty price", M6OrderSide::Buy, ticket("", "20"), &gold, "tfPriceIsError"},
        {"price 0", M6OrderSide::Buy, ticket("0", "20"), &gold, "tfPriceIsError"},
        {"price 0.00", M6OrderSide::Buy, ticket("0.00", "20"), &gold, "tfPriceIsError"},
        {"price at the limit-down", M6OrderSide::Buy, ticket("9.00", "20"), &gold, ""},
        {"price one tick below it", M6OrderSide::Buy, ticket("8.9", "20"), &gold, "tfPriceIsError"},
        {"price at the limit-up", M6OrderSide::Buy, ticket("11", "20"), &gold, ""},
        {"price one tick above it", M6OrderSide::Buy, ticket("11.1", "20"), &gold, "tfPriceIsError"},
        {"price off the tick", M6OrderSide::Buy, ticket("10.05", "20"), &gold, "tfPriceIsErrorWithSpread"},
        {"price before quantity", M6OrderSide::Buy, ticket("10.05", ""), &gold, "tfPriceIsErrorWithSpread"},
        {"appointed price bad while closing by price", M6OrderSide::Sell,
         [] { auto k = ticket("10.1", "20"); k.opening = false; k.closeMode = t("3"); k.assignedPrice = t("abc"); return k; }(), &gold, "tfAssignPriceIsError"},
        {"appointed price ignored while closing normally", M6OrderSide::Sell,
         [] { auto k = ticket("10.1", "20"); k.opening = false; k.assignedPrice = t("abc"); return k; }(), &gold, ""},
        {"appointed price ignored while opening", M6OrderSide::Sell,
         [] { auto k = ticket("10.1", "20"); k.closeMode = t("3"); k.assignedPrice = t("abc"); return k; }(), &gold, ""},
        {"empty quantity", M6OrderSide::Buy, ticket("10.1", ""), &gold, "tfQuantityIsNil"},
        {"quantity 0", M6OrderSide::Buy, ticket("10.1", "0"), &gold, "tfQuantityIsNil"},
        {"quantity 007 reads 7, off the step", M6OrderSide::Buy, ticket("10.1", "007"), &gold, "tfQuantityIsErrorWithSpread"},
        {"quantity 15 on a step of 10", M6OrderSide::Buy, ticket("10.1", "15"), &gold, "tfQuantityIsErrorWithSpread"},
        {"quantity 0010 on the step", M6OrderSide::Buy, ticket("10.1", "0010"), &gold, ""},
        {"ten digits on the step", M6OrderSide::Buy, ticket("10.1", "1000000000"), &gold, "tfQuantityIsLong"},
        {"nine digits on the step", M6OrderSide::Buy, ticket("10.1", "100000000"), &gold, ""},
        {"buy opening mode 3 off the list", M6OrderSide::Buy, ticket("10.1", "20"), &modeThree, "unAbleTrade"},
        {"sell opening mode 3 off the list", M6OrderSide::Sell, ticket("10.1", "20"), &modeThree, ""},
        {"closing mode 3 is never allowed", M6OrderSide::Sell, [] { auto k = ticket("10.1", "20"); k.opening = false; return k; }(), &modeThree, "unAbleTrade"},
    };
    // The empty last argument is the direct-firm list, so each row is judged as off the list. A
    // row that expects a pass compares with the empty string, and EXPECT lets the remaining rows
    // run after a mismatch, with the name telling which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(M6OrderRules::firstFailure(c.side, c.ticket, c.info, {}), t(c.key)) << c.name;
}

TEST(M6OrderRulesTest, PermissionFollowsTheDirectFirmList)
{
    // In mode 4 being on the list decides a sell opening: refused with an empty list, allowed once
    // 410004 is in it. A buy opening is refused even then, so both the side and the list have to
    // reach the check.
    const auto modeFour = commodity("410004", "4");
    // This ticket passes the earlier checks (10.1 is within 9.00 to 11.00 and on the tick, 20 is
    // two steps of 10), which leaves permission as the only possible refusal.
    const M6OrderTicket open = ticket("10.1", "20");
    EXPECT_EQ(M6OrderRules::firstFailure(M6OrderSide::Sell, open, &modeFour, {}), t("unAbleTrade"));
    EXPECT_EQ(M6OrderRules::firstFailure(M6OrderSide::Sell, open, &modeFour, {t("410004")}), t(""));
    EXPECT_EQ(M6OrderRules::firstFailure(M6OrderSide::Buy, open, &modeFour, {t("410004")}), t("unAbleTrade"));
}

TEST(M6OrderRulesTest, QuickPanelChecks)
{
    // Not const, since the mode is changed after the loop to reuse the same commodity for the
    // permission case.
    auto info = commodity();
    // With a tick of 0.05 the price 12.35 is valid and 12.37, between 12.35 and 12.40, is not. The
    // default tick of 0.1 would refuse both.
    info.minChangePrice = t("0.05");
    // Raised from 11.00, which would turn down 12.35 as out of range before the later checks were
    // reached.
    info.todayUpLimitPrice = t("20");
    // The quantity step stays at 10 from the helper, so the passing quantities 3 and 7 prove that
    // this panel ignores it. The available quantity bounds sells only: 11 against 10 fails with a
    // key that depends on opening or closing, and exactly 10 passes.
    const struct {
        const char* name;
        M6OrderSide side;
        bool opening;
        const char* price;
        const char* quantity;
        const char* available;
        const char* key;
    } cases[] = {
        {"on the tick", M6OrderSide::Buy, true, "12.35", "3", "", ""},
        {"off the tick", M6OrderSide::Buy, true, "12.37", "3", "", "tfPriceIsErrorWithSpread"},
        {"no step check", M6OrderSide::Buy, true, "12.35", "7", "", ""},
        {"quantity 0", M6OrderSide::Buy, true, "12.35", "0", "", "tfQuantityIsNil"},
        {"quantity empty", M6OrderSide::Buy, true, "12.35", "", "", "tfQuantityIsNil"},
        {"ten digits", M6OrderSide::Buy, true, "12.35", "1234567890", "", "tfQuantityIsLong"},
        {"a buy is not bounded by the available quantity", M6OrderSide::Buy, true, "12.35", "11", "10", ""},
        {"sell open beyond what is available", M6OrderSide::Sell, true, "12.35", "11", "10", "moneyNotEnough"},
        {"sell close beyond what is available", M6OrderSide::Sell, false, "12.35", "11", "10", "stockNotEnough"},
        {"sell of exactly what is available", M6OrderSide::Sell, false, "12.35", "10", "10", ""},
        {"price first", M6OrderSide::Sell, false, "", "11", "10", "tfPriceIsError"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(M6OrderRules::quickPanelFailure(c.side, c.opening, t(c.price), t(c.quantity), t(c.available), info, {}),
                  t(c.key))
            << c.name;
    // Set only after the loop, whose passing rows need mode 0. Price and quantity are valid here,
    // so the refusal of a buy opening comes from mode 5.
    info.tradeMode = t("5");
    EXPECT_EQ(M6OrderRules::quickPanelFailure(M6OrderSide::Buy, true, t("12.35"), t("1"), t(""), info, {}),
              t("unAbleTrade"));
}

// What each mode puts on the wire, elements in order.
TEST(M6OrderRulesTest, RequestDocumentPerMode)
{
    // The inputs deliberately carry values the request must drop. The opening row has mode 3 and
    // time 2, yet its CM, ST and SP stay empty; a time of 2 reaches ST only when closing in mode
    // 2.
    const struct {
        const char* name;
        M6OrderSide side;
        bool opening;
        const char* mode;
        int assignedTime;
        const char* body;
    } cases[] = {
        {"buy open", M6OrderSide::Buy, true, "3", 2,
         "<U>T1</U><COI>410001</COI><BS>1</BS><OC>1</OC><CM></CM><ST></ST><SP></SP><SH></SH><OP>10.1</OP><OQ>20</OQ><BT>0</BT><SI>S1</SI><TI></TI>"},
        {"sell close normally", M6OrderSide::Sell, false, "1", 2,
         "<U>T1</U><COI>410001</COI><BS>2</BS><OC>2</OC><CM>1</CM><ST></ST><SP></SP><SH></SH><OP>10.1</OP><OQ>20</OQ><BT>0</BT><SI>S1</SI><TI></TI>"},
        {"sell close, appointed time, earlier holdings", M6OrderSide::Sell, false, "2", 2,
         "<U>T1</U><COI>410001</COI><BS>2</BS><OC>2</OC><CM>2</CM><ST>2</ST><SP></SP><SH></SH><OP>10.1</OP><OQ>20</OQ><BT>0</BT><SI>S1</SI><TI></TI>"},
        {"buy close, appointed price", M6OrderSide::Buy, false, "3", 1,
         "<U>T1</U><COI>410001</COI><BS>1</BS><OC>2</OC><CM>3</CM><ST></ST><SP>9.5</SP><SH></SH><OP>10.1</OP><OQ>20</OQ><BT>0</BT><SI>S1</SI><TI></TI>"},
    };
    for (const auto& c : cases) {
        M6OrderTicket k = ticket("10.1", "20");
        k.opening = c.opening;
        k.closeMode = t(c.mode);
        k.assignedTime = c.assignedTime;
        // Filled in for each row, so that 9.5 turning up in SP anywhere but the mode 3 close would
        // fail the comparison.
        k.assignedPrice = t("9.5");
        M6Trade_OrderSubmitRequestVO request;
        // The user and session are set on the request beforehand, as fillOrderRequest is not given
        // them; they come back as U and SI.
        request.userID = t("T1");
        request.sessionID = t("S1");
        // The plain id is passed separately, because the ticket's own text also carries the name
        // in brackets and COI must hold 410001 alone.
        M6OrderRules::fillOrderRequest(request, c.side, k, t("410001"));
        const QString xml = request.getXmlString(true);
        // Matching from the opening REQ tag to its closing one means that a missing, extra or
        // reordered element fails, empty ones included, while whatever surrounds the REQ element
        // is left open.
        EXPECT_TRUE(xml.contains(QStringLiteral("<REQ name='order'>") + t(c.body) + QStringLiteral("</REQ>")))
            << c.name << "\n" << xml.toStdString();
    }
}

TEST(M6OrderRulesTest, ConfirmationKeys)
{
    // The flag picks the prefix, rb for true and rob for false, and the side picks Buy or Sell
    // within the key.
    EXPECT_EQ(M6OrderRules::confirmTitleKey(M6OrderSide::Buy, true), t("rbBuyTitle"));
    EXPECT_EQ(M6OrderRules::confirmTitleKey(M6OrderSide::Buy, false), t("robBuyTitle"));
    EXPECT_EQ(M6OrderRules::confirmButtonKey(M6OrderSide::Sell, true), t("rbSellOKAction"));
    EXPECT_EQ(M6OrderRules::confirmButtonKey(M6OrderSide::Sell, false), t("robSellOKAction"));
}
