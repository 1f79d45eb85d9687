/*
 * Gives test cases written once for several sale modules what they need to run against this one,
 * all reached through a single type. Aliases name the screens and the session fixture, constants
 * name the wire fields, and static functions load canned replies into the servlet the case passes
 * in. Nothing is kept here between calls. A case has to script a reply before the screen under
 * test sends the request it answers.
 */
#pragma once
// The sale M3 module as the sale twins' shared cases meet it: its profile, session fixture,
// classes, wire names and literal fixtures.
#include "SaleM3TestSession.h"
#include "SaleM3/SaleM3_Queries.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "TradeKit/ModuleNotifications.h"
#include "support/ProtocolServlet.h"

namespace qorv::test {

// Templates find these members by name when they are compiled, so renaming one breaks the shared
// cases and not this header.
struct SaleM3Twin {
    static const IssueSaleProfile& profile() { return saleM3Profile(); }
    static constexpr bool kM3 = true;

    using Session = SaleM3SessionTest;
    using Memory = SaleM3_MemoryData;
    using BuyForm = SaleM3_BuyOrderTableViewCell;
    using SellForm = SaleM3_SellOrderTableviewCell;
    using Popup = SaleM3_OrderListQuityVC;
    static const Listing_BoardProfile& board() { return saleM3BoardProfile(); }
    // kOrder and kQuantity are spelled again as literals in scriptForm; if only one side changes,
    // a case looks for a request under a name that has no scripted reply.
    static constexpr const char* kOrder = "order_submit";
    static constexpr const char* kBuySell = "BUY_SELL";
    static constexpr const char* kQuantity = "query_buy_or_sell_quantity";
    static constexpr const char* kQuantityPrice = "PRICE";
    // Both limits lie a tenth of PR_C away: 12.50 gives 1.25 each way for S1, and 20.00 gives 2.00
    // each way for S2, hence 18.00 and 22.00.
    static void scriptForm(ProtocolServlet& servlet)
    {
        // Limits 11.25 to 13.75 around 12.50 with tick 0.01; S2 suspended.
        servlet.script(QStringLiteral("query_commodity"),
                       {protocolReply(QStringLiteral("query_commodity"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                                     "<REC><CO_I>S1</CO_I><CO_N>普洱</CO_N><STA>0</STA><SPREAD>0.01</SPREAD>"
                                                     "<SP_U>13.75</SP_U><SP_D>11.25</SP_D><PR_C>12.50</PR_C></REC>"
                                                     "<REC><CO_I>S2</CO_I><CO_N>黄茶</CO_N><STA>1</STA><SPREAD>0.01</SPREAD>"
                                                     "<SP_U>22.00</SP_U><SP_D>18.00</SP_D><PR_C>20.00</PR_C></REC>"
                                                     "</RESULTLIST>"))});
        // The answer is 40 whatever price or side the form asks about, so a case cannot tell from
        // the number alone which request it answers.
        servlet.script(QStringLiteral("query_buy_or_sell_quantity"),
                       {protocolResult(QStringLiteral("query_buy_or_sell_quantity"), 0, QString(),
                                       QStringLiteral("<QUANTITY>40</QUANTITY>"))});
        // Code 0 with an empty message is the plain success reply; a case about a refused order
        // needs a script of its own.
        servlet.script(QStringLiteral("order_submit"), {protocolResult(QStringLiteral("order_submit"), 0, QString())});
    }

    using BuyPage = SaleM3_BuyOrderVC;
    using SellPage = SaleM3_SellOrderVC;
    using CancelPage = SaleM3_OrderCancelVC;
    // The two records differ only in their commodity, so a case tells them apart by CO_I and not
    // by an amount. TTLREC has to match the number of records.
    static void scriptHoldings(ProtocolServlet& servlet)
    {
        servlet.script(QStringLiteral("holding_query"),
                       {protocolReply(QStringLiteral("holding_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
                                                     "<REC><CO_I>S1</CO_I><SE_H>10</SE_H><S_V_H>0</S_V_H><MV>110</MV></REC>"
                                                     "<REC><CO_I>S2</CO_I><SE_H>10</SE_H><S_V_H>0</S_V_H><MV>110</MV></REC>"
                                                     "</RESULTLIST>"))});
    }
    // One order with QTY and BAL both 6. Its price of 12.60 fits the form's fixture for S1,
    // between 11.25 and 13.75 and on the 0.01 tick. scriptOrders answers the same protocol name,
    // so a case picks the one whose records it expects.
    static void scriptOpenOrder(ProtocolServlet& servlet)
    {
        servlet.script(QStringLiteral("my_order_query"),
                       {protocolReply(QStringLiteral("my_order_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><TTLREC>1</TTLREC><UT>9</UT></RESULT><RESULTLIST>"
                                                     "<REC><OR_N>31</OR_N><TIME>2026-12-14 10:00:00</TIME><STA>1</STA>"
                                                     "<TYPE>1</TYPE><CO_I>S1</CO_I><PRI>12.60</PRI><QTY>6</QTY><BAL>6</BAL>"
                                                     "<OPT>1</OPT></REC></RESULTLIST>"))});
    }
    // The module's deal broadcast.
    static void postTradeNotice() { ModuleNotifications::post(saleM3Profile().module, saleM3Profile().tradeNotification()); }

    using Trade = SaleM3_Trade;
    using Menu = SaleM3_EnquiryViewController;
    using OrderQuery = SaleM3_OrderQueryVC;
    using PickOrderQuery = SaleM3_OrderSaleQueryVC;
    // The four orders pair each TYPE with each OPT once. A list that keeps OPT 1 holds 14 and 12,
    // one that keeps OPT 2 holds 13 and 11, and both still show the two sides.
    static void scriptOrders(ProtocolServlet& servlet)
    {
        // The side goes into the TYPE element and the type into OPT, so swapping the last two
        // arguments still gives a valid record but moves it to another list.
        const auto row = [](const char* no, const char* side, const char* type) {
            return QStringLiteral("<REC><OR_N>%1</OR_N><TIME>2026-12-14 10:00:00</TIME><STA>1</STA><TYPE>%2</TYPE>"
                                  "<CO_I>S1</CO_I><PRI>12.50</PRI><QTY>10</QTY><BAL>10</BAL><OPT>%3</OPT></REC>")
                .arg(QLatin1String(no), QLatin1String(side), QLatin1String(type));
        };
        servlet.script(QStringLiteral("my_order_query"),
                       {protocolReply(QStringLiteral("my_order_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><TTLREC>4</TTLREC><UT>100</UT></RESULT>"
                                                     "<RESULTLIST>") +
                                          row("14", "1", "1") + row("13", "2", "2") + row("12", "2", "1") +
                                          row("11", "1", "2") + QStringLiteral("</RESULTLIST>"))});
    }
};

} // namespace qorv::test
