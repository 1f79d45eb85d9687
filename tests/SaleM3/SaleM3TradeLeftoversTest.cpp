// The sale M3 trading screens on a loopback M3 sale server, where the sale market differs
// from the generation it shares its roles with:
// - the listings poll removes vanished rows by walking the list as it shortens (two
//   vanished end rows go over two polls);
// - the quotation jumps of the holdings cards, the holding details and the withdraw page
//   by commodity status and the main trader's quotation flag;
// - the commodity's price limits shown not below 0;
// - the board container's search, whose choice opens the commodity's sell listings;
// - the deal card's transfer profit or loss, captioned as what it is.
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"
#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"
#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "SaleM3/SaleM3_Board.h"
#include "SaleM3/SaleM3_Queries.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "SaleM3TestSession.h"
#include "TradeKit/CommoditySearchVC.h"
#include "TradeKit/ExpandableCardList.h"
#include "support/IssueSaleM3FundsCases.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <QPointer>

#include <array>

using namespace qorv;
using namespace qorv::test;

namespace {

// A listings reply of rows SN..EN carrying the listings numbered as given.
QByteArray listingsReply(int sn, int en, const QStringList& numbers)
{
    QStringList rows;
    for (const QString& n : numbers)
        rows.append(QStringLiteral("{\"ON\":\"%1\",\"OP\":\"12.50\",\"OQ\":\"20\",\"SQ\":\"15\",\"BI\":\"M1\",\"OT\":\"09:30\"}").arg(n));
    const QString da = QLatin1Char('[') + rows.join(QLatin1Char(',')) + QLatin1Char(']');
    return protocolResult(QStringLiteral("my_pending_order_query"), 0, QString(),
                          QStringLiteral("<COI>S3</COI><SN>%1</SN><EN>%2</EN><IC>1</IC><T>%3</T><ST>0</ST><DA>%4</DA>")
                              .arg(sn)
                              .arg(en)
                              .arg(numbers.size())
                              .arg(da.toHtmlEscaped()));
}

QStringList numbersOf(const SaleM3_DetilCommodityVC* page)
{
    QStringList out;
    for (const auto& l : page->listingPage().listings) out.append(l.orderNum);
    return out;
}

class SaleM3TradeLeftoversTest : public SaleM3SessionTest {
protected:
    void SetUp() override
    {
        SaleM3SessionTest::SetUp();
        SaleM3_Trade::registerScreens();
        servlet.script(QStringLiteral("sell_commodity_query"),
                       {protocolResult(QStringLiteral("sell_commodity_query"), 0, QString(), QStringLiteral("<C>1</C>"))});
        servlet.script(QStringLiteral("commodity_hisprice_query"),
                       {protocolResult(QStringLiteral("commodity_hisprice_query"), 0, QString(), QStringLiteral("<CNT>0</CNT>"))});
    }
    // The session alone, as a card's logon check loads it, for a trader of the quotation flag.
    void loadSession(const char* quotationFlag = "1")
    {
        TraderVO t = trader();
        t.quotation = QLatin1String(quotationFlag);
        ASSERT_TRUE(runOnWorker([&] { return entry.isAllowLogin(t, url(), &host); }));
        ASSERT_TRUE(clock->waitForSleeps(1));
    }
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        window->setRootViewController(new NavigationController(screen));
        settle();
        return screen;
    }
    // One clock tick and the page seeing it.
    void tickOnce(const SaleM3_DetilCommodityVC* page)
    {
        const int seen = page->ticksRun();
        clock->advance(Listing_ListingsVC::kTickMs);
        ASSERT_TRUE(pumpUntil([&] { return page->ticksRun() == seen + 1; }));
    }
    // Ticks until the next poll has gone out (a tick whose poll finds the last one still
    // out sends none, so a few rounds are allowed).
    void nextPoll(const SaleM3_DetilCommodityVC* page)
    {
        const QString listings = QStringLiteral("my_pending_order_query");
        const int asked = servlet.count(listings);
        for (int i = 0; i < 3 * Listing_ListingsVC::kTicksPerPoll && servlet.count(listings) == asked; ++i) tickOnce(page);
        ASSERT_GT(servlet.count(listings), asked) << "no poll went out";
    }
};

} // namespace

// ---------------------------------------------------------------- funds

// A firm with a long name: its whole line, its category captioned as one (not as a trader's
// name), money grouped as the module's money always is.
TEST_F(SaleM3TradeLeftoversTest, FundsScreenReadsWhole)
{
    servlet.script(QStringLiteral("firm_info"), {protocolResult(QStringLiteral("firm_info"), 0, {}, issueSaleM3LongFirmFields())});
    loadSession();
    window->resize(390, 844);
    auto* screen = show(new SaleM3_FirmInfoVC);
    ASSERT_TRUE(pumpUntil([&] { return !screen->label(QStringLiteral("realFund"))->text().isEmpty(); }, 10000));
    settle();
    expectIssueSaleM3FundsReadable(*screen, saleM3Profile().module.bundle());
}

// ---------------------------------------------------------------- listings

TEST_F(SaleM3TradeLeftoversTest, TwoVanishedEndRowsAreRemovedOverTwoPolls)
{
    servlet.script(QStringLiteral("my_pending_order_query"), {listingsReply(1, 20, {"9001", "9002", "9003", "9004"})});
    loadSession();
    const auto memory = SaleM3_MemoryData::GetInstance();
    auto q = std::make_shared<Listing_SellCommodityQueryInfo>();
    q->commodityID = QStringLiteral("S3");
    q->commodityName = QStringLiteral("白茶");
    Listing_QuoteTable::merge(*memory, memory->epoch(), true, {q});
    auto* frame = new SaleM3_DetilMainCommodityViewController;
    frame->setFirstPageIndex(0);
    frame->setCommodityQuote(SaleM3_MemoryData::quotations()->quote(QStringLiteral("S3")));
    show(frame);
    SaleM3_DetilCommodityVC* page = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (page = qobject_cast<SaleM3_DetilCommodityVC*>(frame->listingsPage(0))); }));
    // The page query and the first poll beside it have both been answered with four rows.
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 4 && servlet.count(QStringLiteral("my_pending_order_query")) >= 2; },
                          10000));
    const QStringList four{"9001", "9002", "9003", "9004"};
    ASSERT_EQ(numbersOf(page), four);

    // Listings 9003 and 9004 are gone: the server answers rows 1 to 5 with two rows.
    servlet.script(QStringLiteral("my_pending_order_query"), {listingsReply(1, 5, {"9001", "9002"})});
    nextPoll(page);
    const QStringList three{"9001", "9002", "9004"};
    EXPECT_TRUE(pumpUntil([&] { return numbersOf(page) != four; }));
    EXPECT_EQ(numbersOf(page), three) << "one poll removes the first of the two";
    nextPoll(page);
    EXPECT_TRUE(pumpUntil([&] { return numbersOf(page) != three; }));
    EXPECT_EQ(numbersOf(page), (QStringList{"9001", "9002"})) << "the next poll the other";
    for (const auto& l : page->listingPage().listings) EXPECT_EQ(l.commodityID, QStringLiteral("S3"));
}

// ---------------------------------------------------------------- quotation jumps

namespace {

// What a trader of a quotation flag sees per commodity S1, S2, S3 (the session lists S3 at
// status 0, S2 at 1, S1 at 2; every list orders its rows by commodity ID).
struct QuotationJumps {
    // Holdings card: quotation and sell buttons; holding detail: the quotation button and
    // the price label beside it.
    std::array<bool, 3> cardQuotation, cardSell, detail;
    // Withdraw row's quotation button, for S1, S2, S3 and S9 (a commodity the day does not list).
    std::array<bool, 4> withdraw;
};

class SaleM3QuotationJumpsTest : public SaleM3TradeLeftoversTest {
protected:
    void SetUp() override
    {
        SaleM3TradeLeftoversTest::SetUp();
        QString holdingRows, detailRows, orderRows;
        for (int i = 0; i < ids.size(); ++i) {
            const QString& id = ids.at(i);
            holdingRows += QStringLiteral("<REC><CO_I>%1</CO_I><SE_H>10</SE_H><S_V_H>10</S_V_H><BU_A>12.5</BU_A><MAR>125</MAR></REC>").arg(id);
            detailRows += QStringLiteral("<REC><CO_I>%1</CO_I><SE_H>10</SE_H><BU_A>12.5</BU_A><MAR>125</MAR></REC>").arg(id);
        }
        for (int i = 0; i < orderIDs.size(); ++i)
            orderRows += QStringLiteral("<REC><OR_N>%1</OR_N><TIME>09:30:00</TIME><STA>1</STA><TYPE>1</TYPE><CO_I>%2</CO_I>"
                                        "<PRI>12.5</PRI><QTY>10</QTY><BAL>10</BAL></REC>")
                             .arg(QString::number(7001 + i), orderIDs.at(i));
        const auto rows = [](const char* protocol, const QString& result, const QString& list) {
            return protocolReply(QLatin1String(protocol),
                                 QStringLiteral("<RESULT><RETCODE>0</RETCODE>%1</RESULT><RESULTLIST>%2</RESULTLIST>").arg(result, list));
        };
        servlet.script(QStringLiteral("holding_query"), {rows("holding_query", QString(), holdingRows)});
        servlet.script(QStringLiteral("holding_details_query"), {rows("holding_details_query", QString(), detailRows)});
        servlet.script(QStringLiteral("my_order_query"),
                       {rows("my_order_query", QStringLiteral("<TTLREC>4</TTLREC><UT>1</UT>"), orderRows)});
    }
    static IssueSale_QueryCell* cellOf(TableView* table, int section)
    {
        table->reloadData();
        return qobject_cast<IssueSale_QueryCell*>(table->cellForRowAtIndexPath({section, 0}));
    }
    void expectJumps(const char* flag, const QuotationJumps& expected)
    {
        loadSession(flag);

        auto* holdings = show(new SaleM3_HoldingQueryVC);
        ASSERT_TRUE(pumpUntil([&] { return holdings->dataArray().size() == 3; }, 10000));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(ids.at(i).toStdString() + " card");
            const auto* cell = cellOf(holdings->tableView(), i + 1);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->button(QStringLiteral("appleBtn"))->isVisibleTo(cell), expected.cardQuotation[i]);
            EXPECT_EQ(cell->button(QStringLiteral("sellbtn"))->isVisibleTo(cell), expected.cardSell[i]);
        }

        auto* details = show(new SaleM3_HoldingDetailsQueryVC);
        ASSERT_TRUE(pumpUntil([&] { return details->details().size() == 3; }, 10000));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(ids.at(i).toStdString() + " detail");
            const auto* cell = cellOf(details->tableView(), i);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(cell->label(QStringLiteral("priceLab")), nullptr) << "the detail row has the price label";
            EXPECT_EQ(cell->button(QStringLiteral("praceButton"))->isVisibleTo(cell), expected.detail[i]);
            EXPECT_EQ(cell->label(QStringLiteral("priceLab"))->isVisibleTo(cell), expected.detail[i]);
            EXPECT_EQ(cell->caption(QStringLiteral("priceLab"))->isVisibleTo(cell), expected.detail[i]);
        }

        auto* withdraw = show(new SaleM3_OrderCancelVC);
        ASSERT_TRUE(pumpUntil([&] { return withdraw->tableView()->numberOfSections() == 4; }, 10000));
        for (int i = 0; i < 4; ++i) {
            const auto* cell = cellOf(withdraw->tableView(), i);
            ASSERT_NE(cell, nullptr);
            const QString id = cell->label(QStringLiteral("titleCommodity"))->text();
            SCOPED_TRACE(id.toStdString() + " withdraw");
            ASSERT_TRUE(orderIDs.contains(id));
            EXPECT_EQ(cell->button(QStringLiteral("quotationButton"))->isVisibleTo(cell), expected.withdraw[orderIDs.indexOf(id)]);
        }
    }

    const QStringList ids{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")};
    const QStringList orderIDs = ids + QStringList{QStringLiteral("S9")};
};

} // namespace

// Cards hide both buttons for any status but 0; a holding detail hides its jump and price
// label for status 1 alone; the withdraw page shows every jump.
TEST_F(SaleM3QuotationJumpsTest, ByCommodityStatusInAMarketWithQuotations)
{
    expectJumps("1", {{false, false, true}, {false, false, true}, {true, false, true}, {true, true, true, true}});
}

// A market without quotations ("2") offers no jump anywhere, not even for a commodity the
// day does not list; the sell button follows the status alone.
TEST_F(SaleM3QuotationJumpsTest, NoneInAMarketWithoutQuotations)
{
    expectJumps("2", {{false, false, false}, {false, false, true}, {false, false, false}, {false, false, false, false}});
}

// ---------------------------------------------------------------- commodity limits

// The limits not below 0, and amounts grouped with two decimals (zero included), as the
// module's format table writes them.
TEST(SaleM3CommodityLimitsTest, LimitsShowNotBelowZeroAndAmountsGrouped)
{
    const Bundle bundle = saleM3Profile().module.bundle();
    const IssueSale_FormatColItemInfoTool format(saleM3Profile());
    const auto labels = SaleM3_QueryCommodityVC::spec().labels;
    const auto textOf = [&](const IssueSaleM3_CommodityQueryInfo& info, const char* outlet) -> std::optional<QString> {
        for (const auto& l : labels)
            if (l.outlet == QLatin1String(outlet)) return l.text(info, format, bundle);
        ADD_FAILURE() << "no label " << outlet;
        return std::nullopt;
    };
    const struct {
        const char* name;
        std::function<void(IssueSaleM3_CommodityQueryInfo&)> fill;
        const char* outlet;
        const char* shown;
    } cases[] = {
        {"a lower limit below 0", [](auto& i) { i.spreadDown = QStringLiteral("-1"); i.spreadUp = QStringLiteral("12.5"); },
         "spreadUpAndDown", "0.00-12.50"},
        {"an upper limit of 0", [](auto& i) { i.spreadDown = QStringLiteral("1234.5"); i.spreadUp = QStringLiteral("0"); },
         "spreadUpAndDown", "1,234.50-0.00"},
        {"an upper limit just below 0", [](auto& i) { i.spreadDown = QStringLiteral("9"); i.spreadUp = QStringLiteral("-0.01"); },
         "spreadUpAndDown", "9.00-0.00"},
        {"both limits", [](auto& i) { i.spreadDown = QStringLiteral("9"); i.spreadUp = QStringLiteral("11"); },
         "spreadUpAndDown", "9.00-11.00"},
        {"previous settlement", [](auto& i) { i.prevClear = QStringLiteral("12345.678"); }, "prevClear", "12,345.68"},
        {"previous settlement of 0", [](auto& i) { i.prevClear = QStringLiteral("0"); }, "prevClear", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueSaleM3_CommodityQueryInfo info;
        c.fill(info);
        EXPECT_EQ(textOf(info, c.outlet), QString::fromUtf8(c.shown));
    }
}

// The trade rows shared with the other M3 module name their format types in that module's
// numbering; on the sale market's standard table they still show amounts grouped with two
// decimals, quantities whole and averages with two decimals.
TEST(SaleM3RowFormatsTest, AmountsGroupedAndQuantitiesWhole)
{
    const IssueSale_FormatColItemInfoTool format(saleM3Profile());
    const IssueSaleRowViews& views = IssueSaleRowViews::of(saleM3Profile());
    const auto names = [](const QString&) { return QStringLiteral("白茶"); };

    IssueSaleM3_HoldingInfo holding;
    holding.commodityID = QStringLiteral("S3");
    holding.sellHolding = QStringLiteral("1200");
    holding.sellVHolding = QStringLiteral("0");
    holding.buyAverage = QStringLiteral("0");
    holding.Bail = QStringLiteral("12345.6");
    holding.mv = QStringLiteral("15000");
    holding.newPriceLP = QStringLiteral("-12.5");
    const IssueSaleCellFill card = views.holding(holding, format, names);
    IssueSaleM3_HoldingDetailsInfo detail;
    detail.commodityID = QStringLiteral("S3");
    detail.sellHolding = QStringLiteral("30");
    detail.buyAverage = QStringLiteral("1234.5");
    detail.Bail = QStringLiteral("1234.5");
    const IssueSaleCellFill details = views.holdingDetails(detail, format);
    IssueSaleM3_OrderInfo order;
    order.commodityID = QStringLiteral("S3");
    order.price = QStringLiteral("1234.5");
    order.quantity = QStringLiteral("10");
    order.balance = QStringLiteral("4");
    const IssueSaleCellFill withdraw = views.orderCancel(order, format);

    const struct {
        const char* name;
        const IssueSaleCellFill& fill;
        const char* outlet;
        const char* shown;
    } cases[] = {
        {"held quantity", card, "sellHoldingLab", "1200"},
        {"sellable quantity of 0", card, "sellVHoldingLab", "0"},
        {"average of 0", card, "buyAverageLab", "0.00"},
        {"margin", card, "BailLab", "12,345.60"},
        {"market value", card, "mvLab", "15,000.00"},
        {"profit and loss", card, "labnewPricelLP", "-12.50"},
        {"detail quantity", details, "sellHoldingLab", "30"},
        {"detail average, two decimals ungrouped", details, "buyAverage", "1234.50"},
        {"detail margin", details, "BailLab", "1,234.50"},
        {"withdraw price", withdraw, "priceLab", "1,234.50"},
        {"withdraw quantities", withdraw, "balanceLab", "10/4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fill.text(c.outlet), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(views.sellableText(holding, format), QStringLiteral("0"));
}

// The order query's card: a listing shows its quantity and what is left of it, a pick
// (open type "2") its quantity alone, as in the sale M6 twin: a pick takes all it asks or
// nothing. An order of no open type keeps both.
TEST(SaleM3RowFormatsTest, APickOrderShowsItsQuantityAlone)
{
    const IssueSale_FormatColItemInfoTool format(saleM3Profile());
    const IssueSaleRowViews& views = IssueSaleRowViews::of(saleM3Profile());
    const struct {
        const char* name;
        const char* openType;
        const char* quantity;
        const char* balance;
        const char* shown;
    } cases[] = {
        {"listing, partly done", "1", "10", "4", "10/4"},
        {"listing, untouched", "1", "10", "10", "10/10"},
        {"pick", "2", "10", "0", "10"},
        {"pick with a remainder sent", "2", "1200", "3", "1200"},
        {"no open type", "", "10", "4", "10/4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaleM3_OrderInfo order;
        order.commodityID = QStringLiteral("S3");
        order.price = QStringLiteral("12.5");
        order.quantity = QLatin1String(c.quantity);
        order.balance = QLatin1String(c.balance);
        order.orderType = QLatin1String(c.openType);
        EXPECT_EQ(views.orderCard(order, format, {}).text("quantityLab"), QLatin1String(c.shown));
    }
}

// The holdings tab: a 72-point summary row over holding cards of 138 points each.
TEST_F(SaleM3TradeLeftoversTest, HoldingRowsAreASummaryOf72AndCardsOf138)
{
    SaleM3_HoldingQueryVC page;
    const struct {
        int section;
        qreal height;
    } rows[] = {{0, 72}, {1, 138}, {2, 138}};
    for (const auto& r : rows)
        EXPECT_EQ(page.heightForRowAtIndexPath(nullptr, IndexPath{r.section, 0}), r.height) << r.section;
}

// ---------------------------------------------------------------- the board's search

TEST_F(SaleM3TradeLeftoversTest, TheBoardsSearchFindsACommodityAndOpensItsSellListings)
{
    servlet.script(QStringLiteral("my_pending_order_query"), {listingsReply(1, 20, {"9001"})});
    loadSession();
    auto* board = show(new SaleM3_AllCommodityMainViewController);
    auto* nav = board->navigationController();
    ASSERT_NE(board->searchItem(), nullptr) << "the navigation bar has a search item";
    EXPECT_EQ(board->navigationItem()->rightBarButtonItems(), QList<BarButtonItem*>{board->searchItem()});

    board->searchItem()->trigger();
    settle();
    auto* search = qobject_cast<CommoditySearchVC*>(board->presentedViewController());
    ASSERT_NE(search, nullptr) << "the search is presented over the board";
    ASSERT_TRUE(pumpUntil([&] { return search->keysReady(); }, 10000));
    // The initials of 白茶.
    search->searchBar()->setText(QStringLiteral("bc"));
    search->searchTextDidChange(QStringLiteral("bc"));
    ASSERT_TRUE(pumpUntil([&] {
        if (search->searchesRun() > 0 && search->shownCommodities().size() == 1) return true;
        clock->advance(CommoditySearchVC::kDebounceMs);
        return false;
    }, 10000));
    search->chooseRow(0);
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<SaleM3_DetilMainCommodityViewController*>(nav->topViewController()); }));
    auto* detail = qobject_cast<SaleM3_DetilMainCommodityViewController*>(nav->topViewController());
    EXPECT_EQ(detail->commodityQuote()->commodityID, QStringLiteral("S3"));
    EXPECT_EQ(detail->firstPageIndex(), 0) << "the sell listings";
}

// ---------------------------------------------------------------- deals

// The day's deals and their summary are reached from the query menu, where the trader
// finds the orders: each row, under its title, opens its own screen.
TEST_F(SaleM3TradeLeftoversTest, TheQueryMenuOpensTheTradeQueryAndTheTradeSummary)
{
    loadSession();
    auto* menu = show(new SaleM3_EnquiryViewController);
    NavigationController* nav = menu->navigationController();
    const QList<QueryMenuVC::Entry> entries = SaleM3_EnquiryViewController::entries();
    const struct {
        const char* screen;
        QString title;
    } rows[] = {
        {"qorv::SaleM3_TradeQueryVC", QString::fromUtf8("成交查询")},
        {"qorv::SaleM3_TradeSumTradeVC", QString::fromUtf8("成交汇总")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        // Where the row stands: its section and row by the menu's sections.
        int at = -1;
        for (int i = 0; i < entries.size(); ++i)
            if (QLatin1String("qorv::") + entries.at(i).identifier == QLatin1String(row.screen)) at = i;
        ASSERT_GE(at, 0) << "the menu lists it";
        IndexPath path{0, at};
        for (int n : SaleM3_EnquiryViewController::sections()) {
            if (path.row < n) break;
            path.row -= n;
            ++path.section;
        }
        EXPECT_EQ(saleM3Profile().module.bundle().localizedString(entries.at(at).titleKey), row.title);
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), path);
        settle();
        ASSERT_EQ(nav->viewControllers().size(), 2);
        EXPECT_EQ(QLatin1String(nav->topViewController()->metaObject()->className()), QLatin1String(row.screen));
        nav->popViewController(false);
        settle();
    }
}

// The deal card is 103 high and opens to 260. The deal row's LIQPL is the transfer's profit
// or loss, not a sale income: it is captioned as what it is, coloured by its sign, and no
// fee lines stand on the opened card, which this generation's deal row cannot fill.
TEST_F(SaleM3TradeLeftoversTest, DealCardCaptionsTheTransfersProfitOrLoss)
{
    loadSession();
    servlet.script(QStringLiteral("query_trade"),
                   {protocolReply(QStringLiteral("query_trade"),
                                  QString::fromUtf8("<RESULT><RETCODE>0</RETCODE><TTLREC>1</TTLREC><REW>0</REW></RESULT>"
                                                    "<RESULTLIST><REC><TR_N>40</TR_N><OR_N>7</OR_N>"
                                                    "<TI>2026-12-14 10:00:00</TI><TY>2</TY><CO_I>S3</CO_I><PR>12.50</PR>"
                                                    "<QTY>3</QTY><O_PR>10.00</O_PR><LIQPL>7.5</LIQPL><COMM>0.1</COMM>"
                                                    "</REC></RESULTLIST>"))});
    auto* screen = show(new SaleM3_TradeQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 1; }, 10000));
    TableView* table = screen->tableView();
    EXPECT_EQ(table->dataSource()->heightForRowAtIndexPath(table, {0, 0}), 103);
    screen->cardList()->buttonShowLongCellClick(0);
    settle();
    EXPECT_EQ(table->dataSource()->heightForRowAtIndexPath(table, {0, 0}), 260);
    auto* card = qobject_cast<ListCard*>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->isLongCard());
    card->resize(390, 260);
    card->show();
    settle();
    Label* profit = card->label(QStringLiteral("buySell"));
    ASSERT_TRUE(profit);
    EXPECT_EQ(profit->text(), QStringLiteral("7.50"));
    EXPECT_EQ(profit->textColor(), QColor(233, 48, 56)) << "a gain in red";
    // The caption just left of the profit on its line.
    Label* beside = nullptr;
    for (Label* caption : card->captionLabels())
        if (caption->geometry().top() == profit->geometry().top() && caption->geometry().right() <= profit->x() &&
            (!beside || caption->x() > beside->x()))
            beside = caption;
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->text(), QString::fromUtf8("转让盈亏"));
    for (Label* caption : card->captionLabels()) EXPECT_NE(caption->text(), QString::fromUtf8("卖出收入"));
    for (const char* fee : {"sellIncomeFund", "sellIncomeAddFund", "addHandFund", "storageFund", "insuranceFund",
                            "collocationFund"})
        EXPECT_EQ(card->label(QLatin1String(fee)), nullptr) << fee;
}

// The two listing-deal lists: 100 high, 235 opened, each field captioned as what it shows.
// 摘单成交 (the trader's picks) names the listing he picked (PON) as the order and his own
// order apart; 挂单成交 (his listings) names his own order; both name the counterpart's
// firm (PI). A buy transfers in no holding: its transfer price of 0 shows "--".
TEST_F(SaleM3TradeLeftoversTest, ListingDealCardsNameTheCounterpart)
{
    loadSession();
    const QString deals = QString::fromUtf8(
        "<RESULT><RETCODE>0</RETCODE><TTLREC>2</TTLREC><REW>0</REW></RESULT><RESULTLIST>"
        "<REC><TR_N>41</TR_N><OR_N>7</OR_N><TI>2026-12-14 10:00:00</TI><TY>1</TY><CO_I>S3</CO_I><PR>12.50</PR>"
        "<QTY>3</QTY><O_PR>0</O_PR><LIQPL>0</LIQPL><COMM>0.1</COMM><PI>F9</PI><OT>2</OT><PON>88</PON></REC>"
        "<REC><TR_N>40</TR_N><OR_N>6</OR_N><TI>2026-12-14 09:00:00</TI><TY>2</TY><CO_I>S3</CO_I><PR>12.50</PR>"
        "<QTY>4</QTY><O_PR>10.00</O_PR><LIQPL>-2.5</LIQPL><COMM>0.2</COMM><PI>F5</PI><OT>1</OT><PON>99</PON></REC>"
        "</RESULTLIST>");
    struct Field {
        const char *outlet, *caption, *value;
    };
    const struct {
        const char* name;
        std::function<IssueSale_ListQueryVC*()> make;
        QList<Field> fields;
        QStringList absent;
        QColor profitColour;
    } lists[] = {
        {"摘单成交: a buy by pick", [] { return new SaleM3_GetOrderViewController; },
         {{"transferPrice", "订立价", "--"}, {"price", "成交价", "12.50"}, {"quantity", "数量", "3"},
          {"sellIncomeFund", "转让盈亏", "0.00"}, {"sellIncomeAddFund", "手续费", "0.10"},
          {"tradeTime", "成交时间", "2026-12-14 10:00:00"}, {"orderNO", "对方委托号", "88"}, {"tradeNO", "成交号", "41"},
          {"oderUserID", "对方交易商", "F9"}, {"gitID", "委托号", "7"}},
         {"comm"}, QColor(51, 51, 51)},
        {"挂单成交: a sell of a listing", [] { return new SaleM3_PickTradeViewController; },
         {{"transferPrice", "订立价", "10.00"}, {"price", "成交价", "12.50"}, {"quantity", "数量", "4"},
          {"sellIncomeFund", "转让盈亏", "-2.50"}, {"comm", "手续费", "0.20"},
          {"tradeTime", "成交时间", "2026-12-14 09:00:00"}, {"orderNO", "委托号", "6"}, {"tradeNO", "成交号", "40"},
          {"oderUserID", "对方交易商", "F5"}},
         {"gitID", "sellIncomeAddFund"}, QColor(0, 153, 0)},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        servlet.script(QStringLiteral("query_trade"), {protocolReply(QStringLiteral("query_trade"), deals)});
        auto* screen = show(l.make());
        ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 1; }, 10000));
        TableView* table = screen->tableView();
        EXPECT_EQ(table->dataSource()->heightForRowAtIndexPath(table, {0, 0}), 100);
        screen->cardList()->buttonShowLongCellClick(0);
        settle();
        EXPECT_EQ(table->dataSource()->heightForRowAtIndexPath(table, {0, 0}), 235);
        auto* card = qobject_cast<ListCard*>(table->cellForRowAtIndexPath({0, 0}));
        ASSERT_TRUE(card);
        card->resize(390, 235);
        card->show();
        settle();
        for (const Field& f : l.fields) {
            Label* value = card->label(QLatin1String(f.outlet));
            ASSERT_TRUE(value) << f.outlet;
            EXPECT_EQ(value->text(), QString::fromUtf8(f.value)) << f.outlet;
            // The caption just left of the value on its line.
            Label* beside = nullptr;
            for (Label* caption : card->captionLabels())
                if (caption->geometry().top() == value->geometry().top() && caption->geometry().right() <= value->x() &&
                    (!beside || caption->x() > beside->x()))
                    beside = caption;
            ASSERT_TRUE(beside) << f.outlet;
            EXPECT_EQ(beside->text(), QString::fromUtf8(f.caption)) << f.outlet;
            EXPECT_GT(value->geometry().bottom(), 0);
            EXPECT_LE(value->geometry().bottom(), 235) << f.outlet << " inside the opened card";
        }
        for (const QString& outlet : l.absent) EXPECT_EQ(card->label(outlet), nullptr) << outlet.toStdString();
        EXPECT_EQ(card->label(QStringLiteral("sellIncomeFund"))->textColor(), l.profitColour);
        screen->close();
        settle();
    }
}

// A pick order shows its quantity alone, captioned 数量; a listing its quantity and what is
// left, captioned 数量/未成交. A reused cell takes its row's caption.
TEST_F(SaleM3TradeLeftoversTest, APickOrdersQuantityIsCaptionedAsWhatItShows)
{
    const IssueSale_FormatColItemInfoTool format(saleM3Profile());
    const IssueSaleRowViews& views = IssueSaleRowViews::of(saleM3Profile());
    IssueSale_QueryCell cell(saleM3Profile().module.bundle(), QStringLiteral("SaleM3_OrderQueryVCCell"),
                             {QStringLiteral("quantityLab")}, {});
    const struct {
        const char *openType, *shown, *caption;
    } rows[] = {{"2", "10", "数量"}, {"1", "10/4", "数量/未成交"}, {"2", "10", "数量"}};
    for (const auto& r : rows) {
        SaleM3_OrderInfo order;
        order.quantity = QStringLiteral("10");
        order.balance = QStringLiteral("4");
        order.orderType = QLatin1String(r.openType);
        cell.apply(views.orderCard(order, format, {}));
        EXPECT_EQ(cell.label(QStringLiteral("quantityLab"))->text(), QLatin1String(r.shown)) << r.openType;
        EXPECT_EQ(cell.caption(QStringLiteral("quantityLab"))->text(), QString::fromUtf8(r.caption)) << r.openType;
    }
}
