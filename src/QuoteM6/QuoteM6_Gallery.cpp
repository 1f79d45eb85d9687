/*
 * Builds sample pictures of the module's screens from canned data. Most builders follow one path:
 * quoteM6DemoSession fills the shared session store, the screen is created and put in a window,
 * and a canned XML reply is parsed and passed to the screen's answer handler. Panels and long
 * cards are opened last, once their rows are in. The quick order screen goes another way and is
 * handed its commodity and price directly. registerQuoteM6Gallery lists the builders, mostly under
 * the names of the classes they show. Since the store is shared, a later demo session writes over
 * the values of an earlier one.
 */
#include "QuoteM6/QuoteM6_Gallery.h"

#include "QuoteM6/QuoteM6_Classes.h"
#include "QuoteM6/QuoteM6_Records.h"
#include "platform/ui/Gallery.h"
#include "QuoteTemplate/QuoteTradeGallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>

namespace qorv {

namespace {

// A demo session with three commodities and their quotations: no server is asked.
void quoteM6DemoSession(double buy, double sell)
{
    // Held for the whole function, so the session, the rows and the quotations go into one and the
    // same store.
    const auto memory = QuoteM6_MemoryData::GetInstance();
    QuoteTradeSession session;
    session.tradeModelID = QStringLiteral("3");
    session.marketID = QStringLiteral("31");
    session.marketName = QStringLiteral("示范报价市场");
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = 1;
    memory->setSession(session);
    QuoteTrade_MemoryData::CommodityRows rows;
    // Commodity number, name and spread. The name is converted as UTF-8 below because it is
    // Chinese text, which fromLatin1 would garble; the other two columns are plain ASCII.
    const char* const names[][3] = {{"AG100", "白银", "1"}, {"CU200", "电解铜", "0.5"}, {"XAU300", "黄金", "0.01"}};
    for (const auto& n : names) {
        // A new record for each turn: the list holds shared pointers, so reusing one record would
        // leave three entries that all show the last commodity.
        auto row = std::make_shared<QuoteTrade_CommodityQueryInfo>();
        row->commodityID = QString::fromLatin1(n[0]);
        row->commodityName = QString::fromUtf8(n[1]);
        row->spread = QString::fromLatin1(n[2]);
        row->ctrtSize = QStringLiteral("10");
        row->pMinOrder = QStringLiteral("1");
        // Together with pMinOrder this allows quantities from 1 to 100. The quantity of 2 typed in
        // quoteM6LimitTab has to stay in that range.
        row->pMaxOrder = QStringLiteral("100");
        row->userQuoteDotDiffMIN = QStringLiteral("0");
        row->userQuoteDotDiffMAX = QStringLiteral("10");
        row->userQuoteDotDiffDefault = QStringLiteral("5");
        row->limitOpenBuyDotDiff = QStringLiteral("2");
        row->limitOpenSellDotDiff = QStringLiteral("2");
        row->stopLossPoint = QStringLiteral("5");
        row->stopProfitPoint = QStringLiteral("5");
        row->effectiveDays = QStringLiteral("5");
        // Runs after the row's figures are set and before the row joins the list, so it works on
        // the complete record.
        quotegallery::figuresAsSent(*row);
        rows.append(row);
    }
    // The rows go in before the lookup of XAU300 at the end of this function, which needs them to
    // find its record.
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    auto item = std::make_shared<QuoteTrade_QuotationItem>();
    item->commodtityID = QStringLiteral("XAU300");
    // Gold's two prices are the part that varies between calls. The high of 392.5 and the low of
    // 381.25 are fixed, so prices passed in should lie between them, as the gallery's 385.90 to
    // 386.80 do.
    item->buyPrice = buy;
    item->sellPrice = sell;
    item->highPrice = 392.5;
    item->lowPrice = 381.25;
    // Gold and silver are quoted here and CU200 is not, so the CU200 holding in quoteM6Holdings
    // has no price from this function.
    auto silver = std::make_shared<QuoteTrade_QuotationItem>();
    silver->commodtityID = QStringLiteral("AG100");
    silver->buyPrice = 5321;
    silver->sellPrice = 5319;
    // The epoch is read from the same store at the moment of storing, so the quotations are handed
    // over under the store's current epoch and not under one remembered from earlier.
    memory->storeQuotations({item, silver}, memory->epoch());
    // Makes gold the current commodity, which is why the sample forms and quotations centre on
    // XAU300.
    memory->setCommodityInfo(memory->getCommodityInfoWith(QStringLiteral("XAU300")));
}

// The trader's two holdings as the market-open tab's query answers them.
QuoteM6_HoldingQueryResponseVO quoteM6OpenHoldings()
{
    // The reply is parsed from XML as a server's answer would be, so the sample passes through the
    // module's own response class. quoteM6MainScreen uses the same two holdings for its
    // market-open tab.
    return quotegallery::reply<QuoteM6_HoldingQueryResponseVO, QuoteM6_HoldingQueryRequestVO>(
        QStringLiteral("hold_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>7</UT></RESULT><RESULTLIST>"
                       "<REC><COI>AG100</COI><BS>1</BS><HQ>3</HQ><OA>5300.00</OA><AH>5300.00</AH></REC>"
                       "<REC><COI>XAU300</COI><BS>2</BS><HQ>2</HQ><OA>390.20</OA><AH>390.20</AH></REC>"
                       "</RESULTLIST>"));
}

// The market-open tab with two holdings, the first one's close panel open when asked.
QWidget* quoteM6OpenTab(bool panel)
{
    // The session is filled before the screen is constructed, so the screen finds its commodity
    // and prices in the store from the start.
    quoteM6DemoSession(386.10, 386.60);
    // Set explicitly, and before the screen exists, so the picture does not depend on the value
    // the flag had before.
    QuoteM6_NSUserDefaultsTools().setIsSJJCTappedInCommodityInfo(true);
    auto* screen = new QuoteM6_SJJC_ViewController;
    QWidget* window = quotegallery::inWindow(screen);
    screen->holdingsAnswered(quoteM6OpenHoldings());
    // Delivers queued events now, such as Qt's posted layout requests, so the panel is opened on
    // rows that are already in place.
    QCoreApplication::sendPostedEvents();
    if (panel) screen->togglePanel(1);
    return window;
}

// The cancel tab with two pending orders. In both records FM is one percent of OP times the
// ctrtSize of 10 times OQ: 392.00 x 10 x 2 is 7840, giving 78.40, and 5280.00 x 10 x 1 is 52800,
// giving 528.00. Keep these in step when changing a price or a quantity.
QWidget* quoteM6CancelTab()
{
    quoteM6DemoSession(386.10, 386.60);
    auto* screen = new QuoteM6_OrderCancelVC;
    QWidget* window = quotegallery::inWindow(screen);
    screen->ordersAnswered(quotegallery::reply<QuoteM6_OrderQueryResponseVO, QuoteM6_OrderQueryRequestVO>(
        QStringLiteral("my_order_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>9</UT></RESULT><RESULTLIST>"
                       "<REC><ON>70002</ON><OS>1</OS><BS>2</BS><OC>1</OC><OTY>2</OTY><COI>XAU300</COI><OP>392.00</OP>"
                       "<FM>78.40</FM><FF>0.24</FF><OQ>2</OQ><SL>396.00</SL><SP>0</SP></REC>"
                       "<REC><ON>70001</ON><OS>1</OS><BS>1</BS><OC>1</OC><OTY>2</OTY><COI>AG100</COI><OP>5280.00</OP>"
                       "<FM>528.00</FM><FF>1.58</FF><OQ>1</OQ><SL>0</SL><SP>0</SP></REC></RESULTLIST>")));
    return window;
}

// The quick order screen over a detail's lower part, its commodity and first price in.
QWidget* quoteM6QuickScreen(quint64 side, bool closing)
{
    // The host stands in for the detail screen that the order screen lies over. This builder does
    // not fill the session store: the order below carries the trader, session and market itself.
    auto* host = new ViewController;
    auto* window = new MainWindow;
    window->setRootViewController(host);
    OneOrderVO order;
    order.traderID = QStringLiteral("880000000001");
    order.sessionID = QStringLiteral("1");
    order.marketName = QStringLiteral("示范报价市场");
    order.commodityID = QStringLiteral("XAU300");
    order.buyOrSell = side;
    auto* screen = new QuoteM6_OneOrderViewController;
    screen->setOneOrder(order);
    // No server: the start tasks fail quietly and the record and price are handed in.
    screen->setCommunicateURL(QStringLiteral("http://127.0.0.1:9/gallery"));
    // The screen is joined to the host twice, as a child controller and as a child widget. The
    // second call is what places it inside the host's area.
    host->addChildViewController(screen);
    screen->setParent(host);
    screen->setGeometry(0, 520, 390, 230);
    // The view has to be loaded before the commodity and the price are handed in, so that the
    // fields they fill exist.
    screen->loadViewIfNeeded();
    auto info = std::make_shared<QuoteTrade_CommodityQueryInfo>();
    info->commodityID = QStringLiteral("XAU300");
    info->commodityName = QStringLiteral("黄金");
    info->pMinOrder = QStringLiteral("1");
    info->pMaxOrder = QStringLiteral("100");
    info->userQuoteDotDiffMIN = QStringLiteral("0");
    info->userQuoteDotDiffMAX = QStringLiteral("10");
    info->userQuoteDotDiffDefault = QStringLiteral("5");
    quotegallery::figuresAsSent(*info);
    screen->commodityArrived(info);
    screen->priceArrived(386.60, 386.10);
    // The close variant is reached by calling the button's own handler, after the commodity and
    // the price are in, as they would be for a user pressing it.
    if (closing) screen->ZJJCButtonClick();
    // Qt hides a widget when its parent is changed, so the screen has to be shown explicitly.
    screen->show();
    return window;
}

// One reply shared by the designated-close tab and the holding details. The first holding has both
// stops set, 375.00 and 395.00, and the second has zeros, so both cases can be seen. MAR follows
// from the opening price OP and not from HP: 380.50 x 10 x 2 is 7610, and one percent of it is
// 76.10. The number 50003 is used by the callers to open panels, so it must stay in the first
// record.
const QString kQuoteM6GalleryDetails = QStringLiteral(
    "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>11</UT></RESULT><RESULTLIST>"
    "<REC><HN>50003</HN><TN>50003</TN><COI>XAU300</COI><BS>1</BS><OQ>2</OQ><HQ>2</HQ><OP>380.50</OP><HP>381.00</HP>"
    "<OT>2026-12-14 10:02:11</OT><MAR>76.10</MAR><SL>375.00</SL><SP>395.00</SP></REC>"
    "<REC><HN>50002</HN><TN>50002</TN><COI>AG100</COI><BS>2</BS><OQ>1</OQ><HQ>1</HQ><OP>5330.00</OP><HP>5330.00</HP>"
    "<OT>2026-12-14 09:41:05</OT><MAR>533.00</MAR><SL>0</SL><SP>0</SP></REC></RESULTLIST>");

QuoteM6_HoldingDetailQueryResponseVO quoteM6GalleryDetails()
{
    return quotegallery::reply<QuoteM6_HoldingDetailQueryResponseVO, QuoteM6_HoldingDetailQueryRequestVO>(
        QStringLiteral("holddetail_query"), kQuoteM6GalleryDetails);
}

// The limit-open tab: the form over a typed order with both stops, two pending orders.
QWidget* quoteM6LimitTab()
{
    quoteM6DemoSession(386.10, 386.60);
    auto* screen = new QuoteM6_ZJJC_ViewController;
    QWidget* window = quotegallery::inWindow(screen);
    screen->ordersAnswered(quotegallery::reply<QuoteM6_OrderQueryResponseVO, QuoteM6_OrderQueryRequestVO>(
        QStringLiteral("my_order_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>9</UT></RESULT><RESULTLIST>"
                       "<REC><ON>70002</ON><OS>1</OS><BS>2</BS><OC>1</OC><OTY>2</OTY><COI>XAU300</COI><OP>392.00</OP>"
                       "<FM>78.40</FM><FF>0.24</FF><OQ>2</OQ><SL>396.00</SL><SP>0</SP></REC></RESULTLIST>")));
    // Lets queued events run first, since the form cell is asked for on the next line and may not
    // have been created yet; the null check covers the case where it still is not.
    QCoreApplication::sendPostedEvents();
    if (auto* form = screen->orderCell()) {
        form->tfPrice()->setText(QStringLiteral("380.00"));
        // The change handler is called by hand after the text is set, so the form reacts to the
        // price as it would to typing.
        form->priceValueChange();
        form->tfQuantity()->setText(QStringLiteral("2"));
        // Both boxes are ticked before their prices are filled in. The stops lie 10.00 on either
        // side of the price of 380.00, with the loss below and the profit above as a buy order
        // needs, and the 3 entered last is within the 5 effective days of the demo commodity.
        form->btnClick(QuoteTrade_ZJJC_OrderCell::StopLossBox);
        form->btnClick(QuoteTrade_ZJJC_OrderCell::StopProfitBox);
        form->tfStopLoss()->setText(QStringLiteral("370.00"));
        form->tfStopProfit()->setText(QStringLiteral("390.00"));
        form->theEffective()->setText(QStringLiteral("3"));
    }
    return window;
}

// The designated-close tab, the first card's stop panel or close panel open when asked.
QWidget* quoteM6DesignatedCloseTab(int panel)
{
    quoteM6DemoSession(386.10, 386.60);
    auto* screen = new QuoteM6_ZDPC_ViewController;
    QWidget* window = quotegallery::inWindow(screen);
    screen->holdingsAnswered(quoteM6GalleryDetails());
    // Zero means no panel, so the panel constants passed in have to be nonzero. The panel is found
    // by holding number, which must match an HN in the canned reply.
    if (panel) screen->togglePanel(QStringLiteral("50003"), panel);
    return window;
}

// The holding details: the first card long, with the stop panel when asked.
QWidget* quoteM6HoldingDetails(bool longCard, bool panel)
{
    quoteM6DemoSession(386.10, 386.60);
    auto* screen = new QuoteM6_HoldingDetailsQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    screen->holdingsAnswered(quoteM6GalleryDetails());
    // The long card is chosen by position and the panel by holding number, yet both mean the same
    // holding: index 0 is the first record, 50003.
    if (longCard) screen->list().buttonShowLongCellClick(0);
    if (panel) screen->togglePanel(QStringLiteral("50003"), QuoteTrade_HoldingDetailCard::StopPanel);
    return window;
}

QWidget* quoteM6Search()
{
    // Fills the store first, so the search screen is given one that already holds the three demo
    // commodities.
    quoteM6DemoSession(386.10, 386.60);
    return quotegallery::searchBeforeTyping<QuoteM6_SearchViewController>(*QuoteM6_MemoryData::GetInstance(),
                                                {QStringLiteral("AG100")});
}

// Gold's frame after a second quotation, so the header shows the direction of each price's
// move (a price that holds keeps the direction of its last move).
QWidget* quoteM6MainScreen(double firstBuy, double firstSell, double buy, double sell)
{
    // The first prices go in here and the second pair through the callback, which fills the demo
    // session again. With 386.10 then 386.30 the buy price rises by 0.20; passing equal pairs
    // gives a frame with no move.
    quoteM6DemoSession(firstBuy, firstSell);
    QuoteM6_NSUserDefaultsTools().setIsSJJCTappedInCommodityInfo(true);
    // The prices are captured by value, so the callback does not depend on this function's
    // parameters still being there when it runs.
    return quotegallery::mainFrameAfterTwoQuotations<QuoteM6_MainViewController>(
        QStringLiteral("XAU300"), [buy, sell] { quoteM6DemoSession(buy, sell); },
        [](QuoteTrade_SJJC_ViewController* open) { open->holdingsAnswered(quoteM6OpenHoldings()); });
}

// ---- the query tab and its screens

QWidget* quoteM6QueryMenu()
{
    // The menu is given no reply, as it lists entries and shows no queried data.
    quoteM6DemoSession(386.10, 386.60);
    return quotegallery::inWindow(new QueryM6_EnquiryViewController);
}

QWidget* quoteM6Funds()
{
    quoteM6DemoSession(386.10, 386.60);
    auto* screen = new QuoteM6_FirmInfoVC;
    QWidget* window = quotegallery::inWindow(screen);
    screen->reloadFirmInfoWith(quotegallery::reply<QuoteM6_FirmInfoResponseVO, QuoteM6_FirmInfoRequestVO>(
        QStringLiteral("firm_info"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><IF>100000.00</IF><IOF>5000.00</IOF>"
                       "<CM>1200.00</CM><CDM>0.00</CDM><TDM>0.00</TDM><CD>3.20</CD><RM>15460.00</RM><RF>-320.50</RF>"
                       "<ORFM>784.00</ORFM><ORFF>2.35</ORFF><UF>88234.15</UF><FEE>46.30</FEE><PL>1250.00</PL>"
                       "<EQT>105883.20</EQT><US>N</US></RESULT>")));
    return window;
}

// The holdings summary with three rows, the first one's close panel open when asked. MAR is one
// percent of OA times 10 times HQ: for AG100, 5300.00 x 10 x 3 is 159000, giving 1590.00.
QWidget* quoteM6Holdings(bool panel)
{
    quoteM6DemoSession(386.10, 386.60);
    auto* screen = new QuoteM6_HoldingQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    screen->holdingsAnswered(quotegallery::reply<QuoteM6_HoldingQueryResponseVO, QuoteM6_HoldingQueryRequestVO>(
        QStringLiteral("hold_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>7</UT></RESULT><RESULTLIST>"
                       "<REC><COI>AG100</COI><BS>1</BS><HQ>3</HQ><OA>5300.00</OA><AH>5300.00</AH><MAR>1590.00</MAR></REC>"
                       "<REC><COI>XAU300</COI><BS>2</BS><HQ>2</HQ><OA>390.20</OA><AH>390.20</AH><MAR>78.04</MAR></REC>"
                       "<REC><COI>CU200</COI><BS>1</BS><HQ>1</HQ><OA>61200.00</OA><AH>61200.00</AH><MAR>6120.00</MAR></REC>"
                       "</RESULTLIST>")));
    // The table is reloaded by hand before the button handler is called, so that row 0, the AG100
    // holding, is there when its panel opens.
    screen->holdingQueryTableView()->reloadData();
    if (panel) screen->shiJiaPingCangBtnClick(0);
    return window;
}

// The order query with three orders that differ in their OS value, one card long when asked. Order
// 70003 is the one that deal 40003 in quoteM6Deals refers to, with the same price of 386.10 and
// the same holding number.
QWidget* quoteM6Orders(bool open)
{
    quoteM6DemoSession(386.10, 386.60);
    auto* screen = new QuoteM6_OrderQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    screen->ordersAnswered(quotegallery::reply<QuoteM6_OrderQueryResponseVO, QuoteM6_OrderQueryRequestVO>(
        QStringLiteral("my_order_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>9</UT></RESULT><RESULTLIST>"
                       "<REC><ON>70003</ON><OS>2</OS><BS>2</BS><OC>2</OC><OTY>1</OTY><COI>XAU300</COI><OP>386.10</OP>"
                       "<FM>0</FM><FF>0</FF><OQ>1</OQ><SL>0</SL><SP>0</SP><HN>50002</HN><OBD>1</OBD></REC>"
                       "<REC><ON>70002</ON><OS>1</OS><BS>2</BS><OC>1</OC><OTY>2</OTY><COI>XAU300</COI><OP>392.00</OP>"
                       "<FM>78.40</FM><FF>0.24</FF><OQ>2</OQ><SL>396.00</SL><SP>380.00</SP><HN>0</HN><OBD>3</OBD></REC>"
                       "<REC><ON>70001</ON><OS>3</OS><BS>1</BS><OC>1</OC><OTY>2</OTY><COI>AG100</COI><OP>5280.00</OP>"
                       "<FM>528.00</FM><FF>1.58</FF><OQ>1</OQ><SL>0</SL><SP>0</SP><HN>0</HN><OBD>1</OBD></REC>"
                       "</RESULTLIST>")));
    // Positions count from 0, so this expands the second record, 70002. It is the one with both
    // stops filled in, 396.00 and 380.00, so the long card has values to show for them.
    if (open) screen->cardList().buttonShowLongCellClick(1);
    return window;
}

// The deal query with three deals, the first card long when asked. The figures hang together: deal
// 40001 opened holding 50002 at 390.20 and deal 40003 closes one lot of it at 386.10, so CPL is
// (386.10 - 390.20) x 10 x 1, or -41.00. TC gives the number of records, so it has to change when
// a record is added.
QWidget* quoteM6Deals(bool open)
{
    quoteM6DemoSession(386.10, 386.60);
    auto* screen = new QuoteM6_TradeQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    screen->dealsAnswered(quotegallery::reply<QuoteM6_TradeQueryResponseVO, QuoteM6_TradeQueryRequestVO>(
        QStringLiteral("trade_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>3</TC><REW>1</REW></RESULT><RESULTLIST>"
                       "<REC><TN>40003</TN><ON>70003</ON><TT>10:31:05</TT><BS>2</BS><OC>2</OC><COI>XAU300</COI>"
                       "<TP>386.10</TP><TQ>1</TQ><CPL>-41.00</CPL><TF>1.16</TF><HN>50002</HN><TRT>2</TRT><OI>M3086001</OI></REC>"
                       "<REC><TN>40002</TN><ON>70004</ON><TT>10:12:44</TT><BS>1</BS><OC>2</OC><COI>AG100</COI>"
                       "<TP>5321.00</TP><TQ>1</TQ><CPL>210.00</CPL><TF>15.96</TF><HN>50001</HN><TRT>2</TRT><OI>M3086001</OI></REC>"
                       "<REC><TN>40001</TN><ON>70000</ON><TT>09:58:10</TT><BS>1</BS><OC>1</OC><COI>XAU300</COI>"
                       "<TP>390.20</TP><TQ>2</TQ><CPL>0</CPL><TF>2.34</TF><HN>50002</HN><TRT>1</TRT><OI>M3086001</OI></REC>"
                       "</RESULTLIST>")));
    if (open) screen->cardList().buttonShowLongCellClick(0);
    return window;
}

QWidget* quoteM6CommodityQuery(bool guide)
{
    quoteM6DemoSession(386.10, 386.60);
    // The stored flag says the guide has been tapped, which is the opposite of wanting to see it:
    // guide true stores false. It is written in both cases, and before the screen is made, so one
    // picture does not leave its setting to the other.
    QuoteM6_NSUserDefaultsTools().setIsGuidePageTappedInCommodityInfo(!guide);
    auto* screen = new QuoteM6_QueryCommodityVC;
    QWidget* window = quotegallery::inWindow(screen);
    screen->commodityAnswered(quotegallery::reply<QuoteM6_CommodityQueryResponseVO, QuoteM6_CommodityQueryRequestVO>(
        QStringLiteral("commodity_query"), quotegallery::silverCommodityQueryBody()));
    return window;
}

} // namespace

// Each entry hands over a function and not a widget, so listing the screens here does not itself
// build them. A suffix after a hyphen, such as -long or -panel, tells a variant apart from the
// plain picture of the same class.
void registerQuoteM6Gallery()
{
    // The frame as it opens on gold's quotation; after it rose to 386.30; after it fell to 385.90.
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_MainViewController"),
                  [] { return quoteM6MainScreen(386.10, 386.60, 386.10, 386.60); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_MainViewController-rising"),
                  [] { return quoteM6MainScreen(386.10, 386.60, 386.30, 386.80); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_MainViewController-falling"),
                  [] { return quoteM6MainScreen(386.10, 386.60, 385.90, 386.40); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_SJJC_ViewController"), [] { return quoteM6OpenTab(false); }});
    // Named after the close panel that is on view, although the widget built is the whole
    // market-open tab around it. The stop and close panels of the designated-close tab are listed
    // the same way.
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_SJPC_HoldingOrderView"), [] { return quoteM6OpenTab(true); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_OrderCancelVC"), [] { return quoteM6CancelTab(); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_OneOrderViewController"),
                  [] { return quoteM6QuickScreen(0, false); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_ZJJC_ViewController"), [] { return quoteM6LimitTab(); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_ZDPC_ViewController"),
                  [] { return quoteM6DesignatedCloseTab(0); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_ZDPC_OrderView"),
                  [] { return quoteM6DesignatedCloseTab(QuoteTrade_ZDPC_HoldingCell::StopPanel); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_SJPC_OrderView"),
                  [] { return quoteM6DesignatedCloseTab(QuoteTrade_ZDPC_HoldingCell::ClosePanel); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_HoldingDetailsQueryVC"),
                  [] { return quoteM6HoldingDetails(false, false); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_HoldingDetailsQueryVC-long"),
                  [] { return quoteM6HoldingDetails(true, true); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_SearchViewController"), [] { return quoteM6Search(); }});
    // Side 1 with closing set gives the sell-close form, while the plain entry above uses side 0
    // without closing.
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_OneOrderViewController-sellClose"),
                  [] { return quoteM6QuickScreen(1, true); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QueryM6_EnquiryViewController"), [] { return quoteM6QueryMenu(); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_FirmInfoVC"), [] { return quoteM6Funds(); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_HoldingQueryVC"), [] { return quoteM6Holdings(false); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_HoldingQueryVC-panel"), [] { return quoteM6Holdings(true); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_OrderQueryVC"), [] { return quoteM6Orders(false); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_OrderQueryVC-long"), [] { return quoteM6Orders(true); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_TradeQueryVC"), [] { return quoteM6Deals(false); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_TradeQueryVC-long"), [] { return quoteM6Deals(true); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_QueryCommodityVC"), [] { return quoteM6CommodityQuery(false); }});
    // Passes true to have the guide on view; the entry above passes false and shows the screen
    // without it.
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_QueryCommodityVC-guide"), [] { return quoteM6CommodityQuery(true); }});
}

} // namespace qorv
