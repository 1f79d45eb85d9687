// The sale module's query screens on a loopback trade server (the menu and the listing and
// pick orders run in the sale twins' shared cases): the holdings' buttons, the funds, the
// holding details and the trade summary.
#include "SaleM6/SaleM6_Board.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "SaleM6/SaleM6_Queries.h"
#include "SaleM6Twin.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "support/SaleQueryCases.h"

#include <array>

using namespace qorv;
using namespace qorv::test;

// The query screens the sale twins share, with this module's names and fixtures.
namespace qorv::test::salequeries {
// The macro looks the suite up by its unqualified name, so it has to stand in the suite's own
// namespace.
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM6, SaleQueryScreens, SaleM6Twin);
} // namespace qorv::test::salequeries

namespace {

// The module's own query screens over the shared fixture: S1 and S2 held.
class SaleM6QueriesTest : public salequeries::SaleQueryScreens<SaleM6Twin> {
protected:
    // Scripts the holdings after the shared SetUp and before a test calls openTrading, so this
    // reply is in place when the session first asks. The button test opens trading three times and
    // scripts nothing itself: it relies on this one reply answering each time, with both rows.
    void SetUp() override
    {
        SaleQueryScreens::SetUp();
        servlet.script(QStringLiteral("hold_query"),
                       {protocolReply(QStringLiteral("hold_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><UT>1</UT></RESULT><RESULTLIST>"
                                                     "<REC><COI>S1</COI><CON>红茶</CON><HQ>30</HQ><MV>375</MV></REC>"
                                                     "<REC><COI>S2</COI><CON>黄茶</CON><HQ>10</HQ><MV>90</MV></REC>"
                                                     "</RESULTLIST>"))});
    }
};

} // namespace

// Opens a new trading session for each case, because the quotation flag is handed over at
// openTrading. The flag "2" takes away the quotation button and leaves the sell button, while a
// suspended commodity loses both even with the flag "1".
TEST_F(SaleM6QueriesTest, HoldingButtonsFollowTheStatusAndTheQuotationFlag)
{
    // S1 is listed, S2 suspended (the session's commodity table).
    const struct {
        const char* quotation;
        const char* commodity;
        bool quotationButton, sellButton;
    } cases[] = {
        {"1", "S1", true, true},
        {"1", "S2", false, false},
        {"2", "S1", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quotation) + " " + c.commodity);
        ASSERT_TRUE(openTrading(true, c.quotation));
        auto* holdings = push(new SaleM6_HoldingQueryVC);
        ASSERT_TRUE(pumpUntil([&] { return holdings->dataArray().size() == 2; }, 10000));
        // The row is looked up by commodity, so the test doesn't depend on the order of the
        // holdings. A commodity that is missing leaves -1 and stops the test before a cell is
        // asked for.
        int row = -1;
        for (int i = 0; i < holdings->dataArray().size(); ++i)
            if (holdings->dataArray().at(i)->commodityID == QLatin1String(c.commodity)) row = i;
        ASSERT_GE(row, 0);
        // The holdings' cards start at section 1, unlike the other lists here, whose first card is
        // section 0: the holding at index 0 is the cell {1, 0}.
        auto* cell = qobject_cast<IssueSale_QueryCell*>(holdings->tableView()->cellForRowAtIndexPath({row + 1, 0}));
        ASSERT_TRUE(cell);
        // isVisibleTo tells whether the button would show if its cell did, so the answer doesn't
        // depend on the cell being on screen at that moment.
        EXPECT_EQ(cell->button(QStringLiteral("appleBtn"))->isVisibleTo(cell), c.quotationButton);
        EXPECT_EQ(cell->button(QStringLiteral("sellbtn"))->isVisibleTo(cell), c.sellButton);
    }
}

// A deal reaches the module as trade management's notice: the holdings, both order lists
// and the deal lists shown ask again at once and show the answer. (The trading tabs under
// them ask too, into the caches the lists share: a list shows what it asked itself.)
TEST_F(SaleM6QueriesTest, TradeManagementsDealNoticeAsksTheShownListsAgain)
{
    // TC stays 9 although one or two rows follow. The row counts expected below are therefore
    // those of the rows received, not of the total the reply announces.
    const auto reply = [](const char* protocol, const QString& rows) {
        return protocolReply(QLatin1String(protocol),
                             QStringLiteral("<RESULT><RETCODE>0</RETCODE><TC>9</TC><UT>200</UT></RESULT><RESULTLIST>") + rows +
                                 QStringLiteral("</RESULTLIST>"));
    };
    // The second argument fills OPT, which parts the two order lists: "1" for the listing orders
    // and "2" for the pick orders. Both lists ask the same protocol, so a wrong OPT would leave
    // the screen without its row.
    const auto order = [](const char* no, const char* type) {
        return QStringLiteral("<REC><ON>%1</ON><OT>2026-12-14 11:00:00</OT><OS>1</OS><BS>1</BS><COI>S1</COI>"
                              "<OP>12.50</OP><OQ>10</OQ><BAL>10</BAL><OPT>%2</OPT></REC>")
            .arg(QLatin1String(no), QLatin1String(type));
    };
    // The second argument fills OT, the kind of deal. The listing deals and pick deals screens are
    // given the module's own constants for it, so the rows match what those two screens select.
    const QString deal = QStringLiteral("<REC><TN>%1</TN><ON>14</ON><TT>2026-12-14 11:00:00</TT><BS>1</BS><COI>S1</COI>"
                                        "<TP>12.50</TP><TQ>10</TQ><OT>%2</OT></REC>");
    const QString held = QStringLiteral("<REC><COI>%1</COI><CON>x</CON><HQ>10</HQ><HF>100</HF><MV>110</MV></REC>");
    // The second replies differ on purpose. An order list gets just the new order, 15 after 14,
    // and must still end with two rows, so it adds what arrives to what it has. The holdings and
    // the deals get the old row again together with the new one.
    const struct {
        const char* name;
        // A function rather than a finished screen, so that each screen is built after openTrading
        // has set up the session it works on.
        std::function<ModuleBaseVC*()> make;
        const char* protocol;
        QByteArray first, after;
        // Casts without a check to the type that make in the same entry returns; the two have to
        // be changed together.
        std::function<int(ModuleBaseVC*)> rows;
    } screens[] = {
        {"holdings", [] { return new SaleM6_HoldingQueryVC; }, "hold_query", reply("hold_query", held.arg("S1")),
         reply("hold_query", held.arg("S1") + held.arg("S2")),
         [](ModuleBaseVC* s) { return int(static_cast<SaleM6_HoldingQueryVC*>(s)->dataArray().size()); }},
        {"listing orders", [] { return new SaleM6_OrderQueryVC; }, "my_order_query", reply("my_order_query", order("14", "1")),
         reply("my_order_query", order("15", "1")),
         [](ModuleBaseVC* s) { return static_cast<IssueSale_ListQueryVC*>(s)->rowCount(); }},
        {"pick orders", [] { return new SaleM6_OrderSaleQueryVC; }, "my_order_query", reply("my_order_query", order("13", "2")),
         reply("my_order_query", order("16", "2")),
         [](ModuleBaseVC* s) { return static_cast<IssueSale_ListQueryVC*>(s)->rowCount(); }},
        {"deals", [] { return new SaleM6_TradeQueryVC; }, "trade_query", reply("trade_query", deal.arg("101", "9")),
         reply("trade_query", deal.arg("101", "9") + deal.arg("102", "9")),
         [](ModuleBaseVC* s) { return static_cast<IssueSale_ListQueryVC*>(s)->rowCount(); }},
        {"listing deals", [] { return new SaleM6_GetOrderViewController; }, "trade_query",
         reply("trade_query", deal.arg("103", SaleM6_Board::kGetOrderType)),
         reply("trade_query", deal.arg("103", SaleM6_Board::kGetOrderType) + deal.arg("104", SaleM6_Board::kGetOrderType)),
         [](ModuleBaseVC* s) { return static_cast<IssueSale_ListQueryVC*>(s)->rowCount(); }},
        {"pick deals", [] { return new SaleM6_PickTradeViewController; }, "trade_query",
         reply("trade_query", deal.arg("105", SaleM6_Board::kPickTradeType)),
         reply("trade_query", deal.arg("105", SaleM6_Board::kPickTradeType) + deal.arg("106", SaleM6_Board::kPickTradeType)),
         [](ModuleBaseVC* s) { return static_cast<IssueSale_ListQueryVC*>(s)->rowCount(); }},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        const QString protocol = QLatin1String(s.protocol);
        // Scripted before openTrading because the trading tabs may ask the same protocol as they
        // open.
        servlet.script(protocol, {s.first});
        ASSERT_TRUE(openTrading(true));
        ModuleBaseVC* screen = push(s.make());
        // Waiting for the activity indicator as well makes sure the first question is finished.
        // Were it still under way when the second reply is scripted, the screen could reach two
        // rows without the notice having done anything.
        ASSERT_TRUE(pumpUntil([&] { return s.rows(screen) == 1 && !screen->isActivityIndicatorShown(); }, 10000));
        settle();
        servlet.script(protocol, {s.after});
        // Posted to the default notification center by its plain name, with no object: this is
        // trade management's notice, not one of the module's own broadcasts, which go through
        // ModuleNotifications.
        NotificationCenter::defaultCenter().post(QStringLiteral("receiveTradeBackM6"));
        // An expectation, not an assertion, so that one screen that fails to ask again doesn't
        // keep the remaining screens from being tried.
        EXPECT_TRUE(pumpUntil([&] { return s.rows(screen) == 2; }, 10000));
    }
}

// An order card shows the order's time whole; a listing order its quantity over what
// remains, a pick order its quantity alone; the states by the module's table (OS 4 and 5
// are the withdrawn ones), any other state nothing.
TEST_F(SaleM6QueriesTest, OrderCardsShowTheWholeTimeAndAPicksQuantityAlone)
{
    // OQ is 10 and BAL is 4 on every order, so a listing order must read "10/4" and a pick order
    // "10". With equal figures a card showing the wrong one of them would go unnoticed.
    const auto order = [](const char* no, const char* state, const char* type) {
        return QStringLiteral("<REC><ON>%1</ON><OT>2026-12-14 11:00:00</OT><OS>%2</OS><BS>1</BS><COI>S1</COI>"
                              "<OP>12.50</OP><OQ>10</OQ><BAL>4</BAL><OPT>%3</OPT></REC>")
            .arg(QLatin1String(no), QLatin1String(state), QLatin1String(type));
    };
    // One reply carries the orders of both screens: 24 and 23 are listing orders, 22 and 21 are
    // picks. Each screen must sort out its own two by OPT, which is why both wait for a row count
    // of 2 and not 4.
    servlet.script(QStringLiteral("my_order_query"),
                   {protocolReply(QStringLiteral("my_order_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><TC>4</TC><UT>200</UT></RESULT><RESULTLIST>") +
                                      order("24", "4", "1") + order("23", "6", "1") + order("22", "5", "2") +
                                      order("21", "1", "2") + QStringLiteral("</RESULTLIST>"))});
    const Bundle bundle = saleM6Profile().module.bundle();
    const struct {
        const char* name;
        std::function<IssueSale_ListQueryVC*()> make;
        const char* quantity;
        // The number in a key is not always the OS value: OS 4 shows orderstate5 and OS 5 shows
        // orderstate6, while OS 1 shows orderstate1. Order 23 has OS 6, which the table doesn't
        // know, so its text is expected empty.
        QString states[2];   // of the two cards, newest first
    } screens[] = {
        {"listing orders", [] { return new SaleM6_OrderQueryVC; }, "10/4",
         {bundle.localizedString(QStringLiteral("orderstate5")), QString()}},
        {"pick orders", [] { return new SaleM6_OrderSaleQueryVC; }, "10",
         {bundle.localizedString(QStringLiteral("orderstate6")), bundle.localizedString(QStringLiteral("orderstate1"))}},
    };
    // Both screens run in the same session, the second pushed over the first, so the second also
    // shows that it isn't disturbed by what the first one asked.
    ASSERT_TRUE(openTrading(true));
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        IssueSale_ListQueryVC* screen = push(s.make());
        ASSERT_TRUE(pumpUntil([&] { return screen->rowCount() == 2; }, 10000));
        settle();
        for (int section = 0; section < 2; ++section) {
            SCOPED_TRACE(section);
            screen->tableView()->reloadData();
            auto* cell = qobject_cast<IssueSale_QueryCell*>(screen->tableView()->cellForRowAtIndexPath({section, 0}));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->label(QStringLiteral("orderTimeLab"))->text(), QStringLiteral("2026-12-14 11:00:00"));
            EXPECT_EQ(cell->label(QStringLiteral("quantityLab"))->text(), QLatin1String(s.quantity));
            // The states are listed in display order, larger order number first: section 0 is
            // order 24 or 22, section 1 is order 23 or 21.
            EXPECT_EQ(cell->label(QStringLiteral("orderStateLab"))->text(), s.states[section]);
        }
    }
}

// The commodity query renames a commodity in the day's table: the withdraw page shown
// under it names its orders' commodity anew.
TEST_F(SaleM6QueriesTest, TheWithdrawPageShowsARenamedCommodityAtOnce)
{
    ASSERT_TRUE(openTrading(true));
    auto* cancel = push(new SaleM6_OrderCancelVC);
    // The list must be filled and its own question finished before the rename; a reply still on
    // its way could redraw the cards and hide a page that doesn't react to the change.
    ASSERT_TRUE(pumpUntil([&] { return !cancel->dataArray().isEmpty() && !cancel->isActivityIndicatorShown(); }, 10000));
    settle();
    // Reads the name off the card the table is showing. Without such a card it gives an empty
    // string, which can't be taken for the new name.
    const auto shownName = [&] {
        auto* cell = qobject_cast<IssueSale_QueryCell*>(cancel->tableView()->shownCellForRowAtIndexPath({0, 0}));
        return cell ? cell->label(QStringLiteral("titleCommodityNameLab"))->text() : QString();
    };
    const QString id = cancel->dataArray().at(0)->commodityID;
    const auto known = SaleM6_MemoryData::GetInstance()->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(id);
    ASSERT_TRUE(known);
    // Fixes the starting point: the card's name comes from the day's table. If it already
    // differed, the new name appearing later would prove little.
    ASSERT_EQ(shownName(), known->commodityName);

    // A copy is renamed, not the entry itself. The entry is shared with the table, so writing to
    // it would change the name there without passing through upDateCommodityInfo, the path under
    // test.
    auto renamed = std::make_shared<IssueSale_CommodityQueryInfo>(*known);
    renamed->commodityName = QStringLiteral("新名普洱");
    // The query screen is never pushed; the call to upDateCommodityInfo alone has to reach the
    // withdraw page.
    SaleM6_QueryCommodityVC query;
    query.upDateCommodityInfo(renamed);
    // The card is polled through the event loop because the page need not have redrawn by the time
    // the call returns.
    EXPECT_TRUE(pumpUntil([&] { return shownName() == QStringLiteral("新名普洱"); }));
}

// A holding detail's quotation jump and the label beside it stand or go together: gone for
// a commodity whose status is anything but 0 (1 suspended, 2 another state) and for a
// trader whose quotation flag is "2"; a commodity the day does not list keeps them.
TEST_F(SaleM6QueriesTest, HoldingDetailQuotationJumpFollowsStatusAndQuotationFlag)
{
    // The flag outweighs the status: with "2" even S1, which is listed, and S9, which the day's
    // table lacks, lose the jump. With "1" the status decides, and a commodity without any status
    // counts as one that keeps it.
    const struct {
        const char* quotation;
        std::array<bool, 4> shown; // S1 (status 0), S2 (1), S3 (2), S9 (not listed)
    } cases[] = {
        {"1", {true, false, false, true}},
        {"2", {false, false, false, false}},
    };
    const QStringList ids = {"S1", "S2", "S3", "S9"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quotation);
        // Replaces the day's commodities before openTrading, so that the session starts with S3 in
        // status 2 and without S9. Both scripts are renewed for each case because each case opens
        // trading again.
        servlet.script(QStringLiteral("commodity_query"),
                       {protocolReply(QStringLiteral("commodity_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                                     "<REC><COI>S1</COI><CON>红茶</CON><CS>0</CS></REC>"
                                                     "<REC><COI>S2</COI><CON>黄茶</CON><CS>1</CS></REC>"
                                                     "<REC><COI>S3</COI><CON>白茶</CON><CS>2</CS></REC>"
                                                     "</RESULTLIST>"))});
        QString rows;
        // The numbers fall as i rises because the screen puts the larger holding number first: S1
        // gets 40 and lands in section 0, S9 gets 37 and lands in section 3. Rising numbers would
        // check c.shown against the wrong cards.
        for (int i = 0; i < ids.size(); ++i)
            rows += QStringLiteral("<REC><HN>%1</HN><COI>%2</COI><P>12.5</P><OQ>10</OQ><HQ>10</HQ><DQ>0</DQ></REC>")
                        .arg(QString::number(40 - i), ids.at(i));
        servlet.script(QStringLiteral("holddetail_query"),
                       {protocolReply(QStringLiteral("holddetail_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>") + rows +
                                          QStringLiteral("</RESULTLIST>"))});
        ASSERT_TRUE(openTrading(true, c.quotation));
        auto* details = push(new SaleM6_HoldingDetailsQueryVC);
        ASSERT_TRUE(pumpUntil([&] { return details->rowCount() == 4; }, 10000));
        // The holding numbers 40 to 37 list the commodities in the order of ids.
        for (int i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(ids.at(i).toStdString());
            details->tableView()->reloadData();
            auto* cell = qobject_cast<IssueSale_QueryCell*>(details->tableView()->cellForRowAtIndexPath({i, 0}));
            ASSERT_TRUE(cell);
            ASSERT_TRUE(cell->label(QStringLiteral("praceLab")));
            // The label has its text even where it is hidden, so its visibility below is a
            // separate matter and not the result of an empty text.
            EXPECT_EQ(cell->label(QStringLiteral("praceLab"))->text(), QStringLiteral("见行情"));
            EXPECT_EQ(cell->button(QStringLiteral("praceButton"))->isVisibleTo(cell), c.shown[i]);
            EXPECT_EQ(cell->label(QStringLiteral("praceLab"))->isVisibleTo(cell), c.shown[i]);
            // The caption is a widget of its own beside the label. Left standing alone, it would
            // announce a quotation that can't be opened.
            EXPECT_EQ(cell->caption(QStringLiteral("praceLab"))->isVisibleTo(cell), c.shown[i]);
        }
    }
}

// Checks two things on one screen: how the amounts are written, and when they are asked for again.
// A notice that arrives while the funds are shown sends nothing by itself; it is remembered until
// the screen has been left and comes back.
TEST_F(SaleM6QueriesTest, FundsShowEighteenAmountsAndANoticeOnlyMarksTheNextAppearance)
{
    // Every amount but HF, which shows as zero, and DF, a word, which shows "--"; IF and EF
    // are not shown.
    servlet.script(QStringLiteral("firm_info"),
                   {protocolReply(QStringLiteral("firm_info"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><VF>1234567.456</VF><OFF>10</OFF><DFPM>0</DFPM>"
                                                 "<PFF>2.5</PFF><AFPM>-3</AFPM><AFF>4</AFF><DFF>5</DFF><DHFF>6</DHFF>"
                                                 "<TPMS>7000</TPMS><TPMB>8</TPMB><AT>9</AT><TF>0.006</TF><PP>11</PP>"
                                                 "<PF>12</PF><AP>13</AP><AF>14</AF><DF>abc</DF><IF>99</IF><EF>98</EF>"
                                                 "</RESULT>"))});
    ASSERT_TRUE(openTrading(true));
    auto* funds = push(new SaleM6_FirmInfoVC);
    // The first amount doubles as the sign that the reply has been written to the screen, so the
    // other labels can be read without waiting. It also shows the format: 1234567.456 becomes
    // 1,234,567.46, grouped and rounded to two places.
    ASSERT_TRUE(pumpUntil([&] { return funds->label(QStringLiteral("firmVirtualFund"))->text() == "1,234,567.46"; }, 10000));
    // The scripted amounts differ from one another, so a label tied to the wrong element fails;
    // just the given DFPM and the absent HF both read "0.00". An absent element counts as zero,
    // while one that can't be read as a number, such as "abc", gives "--". TF shows the rounding
    // of small amounts: 0.006 becomes 0.01.
    const struct {
        const char* label;
        const char* shown;
    } amounts[] = {
        {"firmVirtualFund", "1,234,567.46"}, {"firmOrderFrostFund", "10.00"},   {"firmTreadeFrostFund", "0.00"},
        {"firmIssueFrostFund", "2.50"},      {"firmAdditionalFrostFund", "-3.00"}, {"firmAdditionalFrostHandFund", "4.00"},
        {"firmTreadeFrostHandFund", "5.00"}, {"firmHoldFrostHandFund", "6.00"}, {"firmTodaySellFund", "7,000.00"},
        {"firmTodayBuyFund", "8.00"},        {"firmAddedValue", "9.00"},        {"firmTodayTraderHandFund", "0.01"},
        {"firmSaleM6_Fund", "11.00"},        {"firmIssueHandFund", "12.00"},    {"firmIssueAddFund", "13.00"},
        {"firmIssueAddHandFund", "14.00"},   {"firmIssueOrderFund", "--"},    {"firmIssueHoldFund", "0.00"},
    };
    for (const auto& a : amounts) {
        SCOPED_TRACE(a.label);
        ASSERT_TRUE(funds->label(QLatin1String(a.label)));
        EXPECT_EQ(funds->label(QLatin1String(a.label))->text(), QLatin1String(a.shown));
    }
    EXPECT_EQ(funds->label(QStringLiteral("firmIssueM6_Fund")), nullptr) << "the market's amount carries its own name";
    EXPECT_EQ(funds->label(QStringLiteral("tradeIDAndName"))->text(), "demo001");

    // While shown, a notice only marks the screen; its next appearance asks again.
    const int asked = servlet.count(QStringLiteral("firm_info"));
    // Two notices are posted, one of the module's own and one of trade management's, yet a single
    // question is expected afterwards: the mark is either set or not, and doesn't count.
    ModuleNotifications::post(saleM6Profile().module, QStringLiteral("SaleM6_broadcast_order_status"));
    NotificationCenter::defaultCenter().post(QStringLiteral("receiveTradeBackM6"));
    settle();
    // Compared after settle, which gives a question wrongly sent by a notice the time to show up
    // in the count.
    EXPECT_EQ(servlet.count(QStringLiteral("firm_info")), asked);
    push(new ViewController);
    // Pushing a plain screen and taking it off again without animation makes the funds disappear
    // and appear once more, which is the moment the mark is looked at.
    nav->popViewController(false);
    settle();
    EXPECT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("firm_info")) == asked + 1; }, 10000));

    // Without a notice, a short absence asks nothing.
    push(new ViewController);
    nav->popViewController(false);
    settle();
    // The count stays at asked + 1, which also shows that the previous appearance used the mark
    // up.
    EXPECT_EQ(servlet.count(QStringLiteral("firm_info")), asked + 1);
}

// Follows one screen through its whole life: the first question without a filter, a search given
// up, a search made, and the notices after it. The servlet answers with the same four rows
// throughout, so what is left out of the list is the screen's own work.
TEST_F(SaleM6QueriesTest, HoldingDetailsAskTheSearchedCommodityAndListNewestHoldingFirst)
{
    // The numbers are scripted out of order and with different lengths. Sorted as text from the
    // largest they would run 9, 7, 25, 100; as numbers they run 100, 25, 9, 7.
    const auto row = [](const char* number, const char* commodity) {
        return QStringLiteral("<REC><HN>%1</HN><COI>%2</COI><P>12.5</P><OQ>10</OQ><HQ>10</HQ><DQ>0</DQ><HF>125</HF>"
                              "<HT>2026-12-14 10:00:00</HT></REC>")
            .arg(QLatin1String(number), QLatin1String(commodity));
    };
    // The server may answer rows of another commodity than the one asked: they are dropped.
    servlet.script(QStringLiteral("holddetail_query"),
                   {protocolReply(QStringLiteral("holddetail_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>") + row("9", "S1") +
                                      row("100", "S1") + row("7", "S2") + row("25", "S1") + QStringLiteral("</RESULTLIST>"))});
    ASSERT_TRUE(openTrading(true));
    auto* details = push(new SaleM6_HoldingDetailsQueryVC);
    const QString q = QStringLiteral("holddetail_query");
    const auto numbers = [&] {
        QStringList out;
        for (const auto& d : details->details()) out.append(d->holdID);
        return out;
    };
    // Four rows, the S2 row included: as long as nothing has been searched, the screen drops
    // nothing.
    ASSERT_TRUE(pumpUntil([&] { return details->rowCount() == 4; }, 10000));
    EXPECT_EQ(numbers(), (QStringList{"100", "25", "9", "7"})) << "holding numbers as numbers, larger first";
    // The last argument picks the request by its place, counted from 0. The element is sent even
    // without a filter, with nothing in it.
    EXPECT_EQ(servlet.element(q, QStringLiteral("COMMODITY_ID"), 0), "") << "no filter before a search";
    EXPECT_EQ(details->commoditySelectItems().size(), 1) << "the field offers only the all item";

    // A search closed without a choice sends nothing and keeps the list.
    const int asked = servlet.count(q);
    // A null commodity stands for a search closed without a choice. It must not be taken for the
    // choice of all commodities, which would be a reason to ask again.
    details->chooseCommodity(nullptr);
    settle();
    EXPECT_EQ(servlet.count(q), asked);

    // A searched commodity travels in COMMODITY_ID and narrows this and later replies.
    const auto s1 = SaleM6_MemoryData::GetInstance()->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value("S1");
    ASSERT_TRUE(s1);
    // The chosen commodity is the entry from the day's table, looked up and checked first, because
    // a null one would mean that nothing was chosen.
    details->chooseCommodity(s1);
    // Both conditions are needed: the count shows that the question went out, and the drop from 4
    // rows to 3 that its reply has been taken in and the S2 row with number 7 removed.
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(q) == asked + 1 && details->rowCount() == 3; }, 10000));
    // Requests count from 0, so with asked of them sent before the search, the index asked is the
    // one the search sent.
    EXPECT_EQ(servlet.element(q, QStringLiteral("COMMODITY_ID"), asked), "S1");
    EXPECT_EQ(numbers(), (QStringList{"100", "25", "9"}));

    // Only trade management's trade notice asks again, still for the searched commodity.
    ModuleNotifications::post(saleM6Profile().module, QStringLiteral("SaleM6_broadcast_trade"));
    // Gives the module's own trade broadcast time to cause a question before the count is
    // compared; without the wait the check would pass too early.
    settle();
    EXPECT_EQ(servlet.count(q), asked + 1);
    NotificationCenter::defaultCenter().post(QStringLiteral("receiveTradeBackM6"));
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(q) == asked + 2; }, 10000));
    // The request after the notice still names S1: the search belongs to the screen and holds
    // until another choice is made, not for one question.
    EXPECT_EQ(servlet.element(q, QStringLiteral("COMMODITY_ID"), asked + 1), "S1");
    EXPECT_TRUE(pumpUntil([&] { return details->rowCount() == 3; }, 10000));
}

// A refusal and a lost connection differ here. The refusal is an answer from the server, so the
// list counts as known to be empty and the empty view appears with the alert. After a transport
// failure nothing is known, and the alert comes without the empty view.
TEST_F(SaleM6QueriesTest, TradeSummaryTakesAnyCodeNotNegativeAndKeepsItsEmptyViewThroughAFailure)
{
    const QString sumRow = QStringLiteral("<REC><COI>S1</COI><Q>10</Q><BHF>1.5</BHF><SQ>0</SQ></REC>");
    const struct {
        const char* name;
        // An empty byte array as the scripted reply plays the transport failure.
        QByteArray reply;
        int rows;
        bool emptyShown;
        bool alert;
    } cases[] = {
        {"a positive code is success", protocolReply(QStringLiteral("trade_sum_query"),
                                                     QStringLiteral("<RESULT><RETCODE>3</RETCODE></RESULT><RESULTLIST>") +
                                                         sumRow + QStringLiteral("</RESULTLIST>")),
         1, false, false},
        {"no rows", protocolReply(QStringLiteral("trade_sum_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST></RESULTLIST>")),
         0, true, false},
        {"a refusal first", protocolResult(QStringLiteral("trade_sum_query"), -5, QStringLiteral("拒绝")), 0, true, true},
        {"a transport failure first", QByteArray(), 0, false, true},
    };
    ASSERT_TRUE(openTrading(true));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("trade_sum_query"), {c.reply});
        // Taken before the push and anew for each case, since the count runs on through all the
        // cases of the one session.
        const int asked = servlet.count(QStringLiteral("trade_sum_query"));
        auto* sum = push(new SaleM6_TradeSumTradeVC);
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("trade_sum_query")) == asked + 1; }, 10000));
        // A failure is recognised by its alert, because its rows and its empty view alone wouldn't
        // tell that the reply has been handled. The cases without an alert wait for exactly the
        // rows and the view they expect.
        if (c.alert) { ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }, 10000)); }
        else ASSERT_TRUE(pumpUntil([&] { return sum->dataArray().size() == c.rows && sum->headerView()->isVisibleTo(sum) == c.emptyShown; }, 10000));
        settle();
        EXPECT_EQ(sum->dataArray().size(), c.rows);
        EXPECT_EQ(sum->headerView()->isVisibleTo(sum), c.emptyShown);
        // An alert left open would still be the top alert in the next case and would end that
        // case's wait before its own reply had come.
        if (auto* alert = AlertController::topAlert()) alert->dismissViewController(false);
        settle();

        // The pull-down control comes back with each appearance and asks again.
        push(new ViewController);
        nav->popViewController(false);
        settle();
        // Asserted, not assumed, because the control is looked for after the screen has been
        // covered and uncovered, and the next line calls through it.
        ASSERT_TRUE(sum->tableView()->refreshHeader());
        sum->tableView()->refreshHeader()->trigger();
        // The first question and the one from the pull-down make asked + 2.
        EXPECT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("trade_sum_query")) == asked + 2; }, 10000));
        // Takes the summary off the stack, so that the next case begins with a new screen and no
        // rows or empty view left over from this one.
        nav->popViewController(false);
        settle();
    }
}

// The trade summary's cards are 100 points closed and 183 open, under the summary's own
// title, and the closed card's lines all lie on it.
TEST_F(SaleM6QueriesTest, TradeSummaryCardsAreAHundredPointsClosed)
{
    // BQ and BF carry the same 1500 on purpose: as a quantity it has to read "1500", with neither
    // the grouping nor the decimals that an amount of money gets on the funds screen.
    servlet.script(QStringLiteral("trade_sum_query"),
                   {protocolReply(QStringLiteral("trade_sum_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                                 "<REC><COI>S1</COI><BQ>1500</BQ><BF>1500</BF><BUA>12.5</BUA><SQ>3</SQ>"
                                                 "<SF>1.5</SF><SEA>13</SEA></REC></RESULTLIST>"))});
    ASSERT_TRUE(openTrading(true));
    auto* sum = push(new SaleM6_TradeSumTradeVC);
    ASSERT_TRUE(pumpUntil([&] { return sum->dataArray().size() == 1; }, 10000));
    settle();
    EXPECT_EQ(sum->title(), QString::fromUtf8("成交汇总"));
    // Asks the list for the height it plans, and the card below for the height it really has. The
    // two could drift apart, and then lines would be cut off or a gap would show.
    EXPECT_EQ(sum->cardList()->heightForRowAtIndexPath(sum->tableView(), {0, 0}), 100);
    auto* card = qobject_cast<ListCard*>(sum->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->height(), 100);
    // Labels hidden while the card is closed are passed over, since they belong to the open card.
    // QRect::bottom() is top + height - 1, so a label at 80 with a height of 20 ends at 99 and
    // lies on the card.
    for (const Label* l : card->findChildren<Label*>())
        if (l->isVisibleTo(card)) EXPECT_LE(l->geometry().bottom(), card->height()) << l->objectName().toStdString();
    EXPECT_EQ(card->label(QStringLiteral("quantity"))->text(), QStringLiteral("1500"));
    // The argument is the card's index, here the single card; the height for the same index path
    // must then change from 100 to 183.
    sum->cardList()->buttonShowLongCellClick(0);
    settle();
    EXPECT_EQ(sum->cardList()->heightForRowAtIndexPath(sum->tableView(), {0, 0}), 183);
}

// Compares the sale module's rule with the default one on the same figures. They part in a single
// situation, a profit or loss on an amount of zero: no ratio exists there, so the sale card shows
// "--" where the default shows "0.00%".
TEST(SaleM6HoldingRulesTest, ACardsRatioWithoutAHoldingAmountIsADash)
{
    const IssueSale_HoldingQueryVC::Spec sale = SaleM6_HoldingQueryVC::spec();
    // A spec left as constructed stands for a module that sets no rule of its own.
    const IssueSale_HoldingQueryVC::Spec plain;
    const struct {
        const char* name;
        // Figure::of makes a figure from a number and Figure::read from a text. A text that is no
        // number, "NaN" included, stays marked as unreadable instead of turning into 0, and that
        // is what keeps it apart from the zero amounts above.
        Figure profit, amount;
        const char* sale;
        const char* plain;
    } cases[] = {
        {"gain", Figure::of(25), Figure::of(100), "25.00%", "25.00%"},
        {"loss", Figure::of(-25), Figure::of(100), "-25.00%", "-25.00%"},
        {"nothing either way", Figure::of(0), Figure::of(100), "0.00%", "0.00%"},
        {"gain on no amount", Figure::of(5), Figure::of(0), "--", "0.00%"},
        {"loss on no amount", Figure::of(-5), Figure::of(0), "--", "0.00%"},
        {"nothing on no amount", Figure::of(0), Figure::of(0), "0.00%", "0.00%"},
        // A word for either figure: no ratio, and never 0.00%.
        {"profit a word", Figure::read("abc"), Figure::of(100), "--", "--"},
        {"amount a word", Figure::of(5), Figure::read("十二点五"), "--", "--"},
        {"amount a word, no profit", Figure::of(0), Figure::read("NaN"), "--", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ratio is worked out first, without regard to the module: 25 on 100 gives "25.00%".
        // cardRatio then receives this text together with the two figures, and either passes it on
        // or puts the dash in its place.
        const QString view = IssueSaleQueryCells::profitRatio(c.profit, c.amount);
        EXPECT_EQ(IssueSale_HoldingQueryVC::cardRatio(sale, c.profit, c.amount, view), QLatin1String(c.sale));
        EXPECT_EQ(IssueSale_HoldingQueryVC::cardRatio(plain, c.profit, c.amount, view), QLatin1String(c.plain));
    }
}

// Runs the label table directly, without a screen: each label is a function from a commodity's
// values to a text, so one field filled in is enough for one case.
TEST(SaleM6CommodityLabelsTest, TheCommodityQueryWritesEachParameterAsTheMarketShowsIt)
{
    const Bundle bundle = saleM6Profile().module.bundle();
    const IssueSale_FormatColItemInfoTool format(saleM6Profile());
    const QList<IssueSale_QueryCommodityVC::Label_> labels = SaleM6_QueryCommodityVC::labels();
    // Two different outcomes give nullopt: a label that wants to keep its text, and an outlet that
    // isn't in the table. The second also records a failure; without it, the case that expects
    // nullopt would pass on a misspelled outlet.
    const auto textOf = [&](const IssueSale_CommodityQueryInfo& info, const char* outlet) -> std::optional<QString> {
        for (const auto& l : labels)
            if (l.outlet == QLatin1String(outlet)) return l.text(info, format, bundle);
        ADD_FAILURE() << "no label " << outlet;
        return std::nullopt;
    };
    // The two limits are joined lower first, each formatted on its own: "-1" and "12.5" give
    // "0.00-12.50", since a limit not above 0 is written as zero.
    const struct {
        const char* name;
        std::function<void(IssueSale_CommodityQueryInfo&)> fill;
        const char* outlet;
        // An empty text and nullopt are not the same: an order limit of 0 clears the label, while
        // an unknown status such as "3" doesn't touch it.
        std::optional<QString> shown;   // nullopt: the label keeps its text
    } cases[] = {
        {"no order limit", [](auto& i) { i.maxCount = QStringLiteral("-1"); }, "maxCount", QStringLiteral("不限制")},
        {"order limit 0 writes nothing", [](auto& i) { i.maxCount = QStringLiteral("0"); }, "maxCount", QStringLiteral("")},
        {"order limit 500", [](auto& i) { i.maxCount = QStringLiteral("500"); }, "maxCount", QStringLiteral("500")},
        {"a limit not above 0 shows 0",
         [](auto& i) { i.spreadDown = QStringLiteral("-1"); i.spreadUp = QStringLiteral("12.5"); }, "spreadUpAndDown",
         QStringLiteral("0.00-12.50")},
        {"both limits", [](auto& i) { i.spreadDown = QStringLiteral("1234.5"); i.spreadUp = QStringLiteral("0"); },
         "spreadUpAndDown", QStringLiteral("1,234.50-0.00")},
        {"previous settlement", [](auto& i) { i.prevClear = QStringLiteral("12345.678"); }, "prevClear",
         QStringLiteral("12,345.68")},
        {"bill", [](auto& i) { i.isBill = QStringLiteral("1"); }, "isBill", QStringLiteral("是")},
        {"not a bill", [](auto& i) { i.isBill = QStringLiteral("0"); }, "isBill", QStringLiteral("否")},
        {"listed", [](auto& i) { i.status = QStringLiteral("0"); }, "commodityStatus", bundle.localizedString(QStringLiteral("inStory"))},
        {"suspended", [](auto& i) { i.status = QStringLiteral("1"); }, "commodityStatus", bundle.localizedString(QStringLiteral("downStory"))},
        {"about to be delisted", [](auto& i) { i.status = QStringLiteral("2"); }, "commodityStatus",
         bundle.localizedString(QStringLiteral("willDownStory"))},
        {"another status keeps the label", [](auto& i) { i.status = QStringLiteral("3"); }, "commodityStatus", std::nullopt},
        {"a date with its time", [](auto& i) { i.deliveryDate = QStringLiteral("2026-12-31 15:00:00"); }, "deliveryDate",
         QStringLiteral("2026-12-31")},
        {"a bare date", [](auto& i) { i.deliveryDate = QStringLiteral("2026-12-31"); }, "deliveryDate",
         QStringLiteral("2026-12-31")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new commodity for each case, so that no field filled by an earlier one shows through.
        IssueSale_CommodityQueryInfo info;
        c.fill(info);
        EXPECT_EQ(textOf(info, c.outlet), c.shown);
    }
    // The bundle answers a key it lacks with the key itself. The case above would then compare the
    // key with the key and pass, so the text is checked separately here.
    EXPECT_NE(bundle.localizedString(QStringLiteral("willDownStory")), "willDownStory") << "the third status has its text";
}

// The withdraw page with nothing to withdraw shows the empty-list picture with its text, as
// the module's other lists do: the module's folder keeps only its own captions and shows its
// twin's pictures. The page showed the text alone.
TEST_F(SaleM6QueriesTest, EmptyWithdrawPageShowsTheEmptyListPicture)
{
    // The reply reports success but has no RESULTLIST at all, which the page must treat like a
    // list without rows.
    servlet.script(QStringLiteral("my_order_query"),
                   {protocolReply(QStringLiteral("my_order_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><TC>0</TC><UT>9</UT></RESULT>"))});
    ASSERT_TRUE(openTrading(true));
    auto* page = push(new SaleM6_OrderCancelVC);
    // The pointer is tested before it is used, because this condition is also evaluated before the
    // reply has come, when the view may not exist yet.
    ASSERT_TRUE(pumpUntil([&] { return page->headerView() && page->headerView()->isVisibleTo(page); }, 10000));
    settle();
    EXPECT_TRUE(page->dataArray().isEmpty());
    const QPixmap picture = page->headerView()->imageView()->image();
    // Asserted, since the size of a null pixmap would say nothing about the picture.
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.deviceIndependentSize().width(), 10);
    // The picture joins the text and doesn't replace it, so both are checked.
    EXPECT_FALSE(page->headerView()->label()->text().isEmpty());
}
