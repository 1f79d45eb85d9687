/*
 * Gathers the module's types, wire names and canned replies under fixed member names, so that a
 * test written against a template parameter can drive this module without naming its classes. Such
 * a test takes its fixture from Session, opens the pages through the aliases and calls the script
 * functions on the servlet it passes in. The replies belong together: the holdings and orders use
 * commodity codes that scriptForm also lists. The session's own load scripts commodity_query too,
 * so scriptForm belongs after SetUp.
 */
#pragma once
// The sale M6 module as the sale twins' shared cases meet it: its profile, session fixture,
// classes, wire names and literal fixtures.
#include "SaleM6TestSession.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "SaleM6/SaleM6_Queries.h"
#include "platform/NotificationCenter.h"
#include "support/ProtocolServlet.h"

namespace qorv::test {

// Holds no state and needs no object, as its members are aliases, constants and static functions;
// what a script function sets up lives in the servlet it is given. The member names are the
// contract with the templated tests, so renaming one breaks them at compile time.
struct SaleM6Twin {
    static const IssueSaleProfile& profile() { return saleM6Profile(); }
    static constexpr bool kM3 = false;

    using Session = SaleM6SessionTest;
    using Memory = SaleM6_MemoryData;
    using BuyForm = SaleM6_BuyOrderTableViewCell;
    using SellForm = SaleM6_SellOrderTableviewCell;
    using Popup = SaleM6_OrderListQuityVC;
    // Kept apart from profile() because the board's records are made through a different profile
    // type.
    static const Listing_BoardProfile& board() { return saleM6BoardProfile(); }
    // These repeat as constants what the script functions below spell out as literals: order and
    // query_buyorsell_quantity must read the same in both places, or a test would look for a
    // request under a name that is not scripted.
    static constexpr const char* kOrder = "order";
    static constexpr const char* kBuySell = "BS";
    static constexpr const char* kQuantity = "query_buyorsell_quantity";
    static constexpr const char* kQuantityPrice = "P";
    // Both price bands are ten percent either side of PRC: 12.50 less and plus 1.25 for S1, 20.00
    // less and plus 2.00 for S2. CS is what sets them apart, 0 for the tradable S1 and 1 for the
    // suspended S2.
    static void scriptForm(ProtocolServlet& servlet)
    {
        // Limits 11.25 to 13.75 around 12.50 with tick 0.01; S2 suspended.
        servlet.script(QStringLiteral("commodity_query"),
                       {protocolReply(QStringLiteral("commodity_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                                     "<REC><COI>S1</COI><CON>普洱</CON><CS>0</CS><MPM>0.01</MPM>"
                                                     "<SPU>13.75</SPU><SPD>11.25</SPD><PRC>12.50</PRC></REC>"
                                                     "<REC><COI>S2</COI><CON>黄茶</CON><CS>1</CS><MPM>0.01</MPM>"
                                                     "<SPU>22.00</SPU><SPD>18.00</SPD><PRC>20.00</PRC></REC>"
                                                     "</RESULTLIST>"))});
        // The quantity is a fixed 40 that does not depend on the price or side asked for.
        servlet.script(QStringLiteral("query_buyorsell_quantity"),
                       {protocolResult(QStringLiteral("query_buyorsell_quantity"), 0, QString(), QStringLiteral("<Q>40</Q>"))});
        servlet.script(QStringLiteral("order"),
                       {protocolResult(QStringLiteral("order"), 0, QString(), QStringLiteral("<ON>77</ON>"))});
    }

    using BuyPage = SaleM6_BuyOrderVC;
    using SellPage = SaleM6_SellOrderVC;
    using CancelPage = SaleM6_OrderCancelVC;
    // Holds one row for S1 and one for S2, so a page can be tried with a tradable and a suspended
    // commodity.
    static void scriptHoldings(ProtocolServlet& servlet)
    {
        // The rows differ in their code alone. Their figures agree with each other: HPL 10 is MV
        // 110 less HF 100.
        QString rows;
        for (const char* id : {"S1", "S2"})
            rows += QStringLiteral("<REC><COI>%1</COI><CON>x</CON><HQ>10</HQ><HAP>1</HAP><OFQ>0</OFQ><LFQ>0</LFQ><DQ>0</DQ>"
                                   "<HF>100</HF><MV>110</MV><HPL>10</HPL></REC>")
                        .arg(QLatin1String(id));
        // TC states the number of rows, so another code in the loop above needs a higher TC here.
        servlet.script(QStringLiteral("hold_query"),
                       {protocolReply(QStringLiteral("hold_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><TC>2</TC><UT>1</UT></RESULT><RESULTLIST>")
                                          + rows + QStringLiteral("</RESULTLIST>"))});
    }
    // One order whose BAL equals its OQ, 6 of 6. Its price of 12.60 lies inside the S1 band of
    // scriptForm.
    static void scriptOpenOrder(ProtocolServlet& servlet)
    {
        servlet.script(QStringLiteral("my_order_query"),
                       {protocolReply(QStringLiteral("my_order_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><TC>1</TC><UT>9</UT></RESULT><RESULTLIST>"
                                                     "<REC><ON>31</ON><OT>2026-12-14 10:00:00</OT><OS>1</OS><BS>1</BS>"
                                                     "<COI>S1</COI><OP>12.60</OP><OQ>6</OQ><BAL>6</BAL><OPT>1</OPT></REC>"
                                                     "</RESULTLIST>"))});
    }
    // The host's trade notice.
    static void postTradeNotice() { NotificationCenter::defaultCenter().post(QStringLiteral("receiveTradeBackM6")); }

    using Trade = SaleM6_Trade;
    using Menu = SaleM6_EnquiryViewController;
    using OrderQuery = SaleM6_OrderQueryVC;
    using PickOrderQuery = SaleM6_OrderSaleQueryVC;
    // Answers the same request name as scriptOpenOrder, with four orders in place of one.
    static void scriptOrders(ProtocolServlet& servlet)
    {
        // Number, side and mode are the parameters; time, price and quantity stay equal, so rows
        // can be told apart by those three alone.
        const auto row = [](const char* no, const char* side, const char* type) {
            return QStringLiteral("<REC><ON>%1</ON><OT>2026-12-14 10:00:00</OT><OS>1</OS><BS>%2</BS><COI>S1</COI>"
                                  "<OP>12.50</OP><OQ>10</OQ><BAL>10</BAL><OPT>%3</OPT></REC>")
                .arg(QLatin1String(no), QLatin1String(side), QLatin1String(type));
        };
        // The four rows cover each pairing of side and mode once, so a filter on either leaves
        // two: mode 1 keeps 14 and 12, side 1 keeps 14 and 11. The numbers run downwards from 14,
        // and TC must match the count of rows.
        servlet.script(QStringLiteral("my_order_query"),
                       {protocolReply(QStringLiteral("my_order_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><TC>4</TC><UT>100</UT></RESULT><RESULTLIST>") +
                                          row("14", "1", "1") + row("13", "2", "2") + row("12", "2", "1") +
                                          row("11", "1", "2") + QStringLiteral("</RESULTLIST>"))});
    }
};

} // namespace qorv::test
