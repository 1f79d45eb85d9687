/*
 * Builds the module's screens with sample data for the screen gallery. Each builder first puts a
 * demo session into the shared Quote_MemoryData, adds quotations where the screen shows prices,
 * and places the screen in a window. It then calls the screen's own answer methods with replies
 * made from fixed XML, as if a server had answered, and returns the window. As the memory is
 * shared by all builders, each one sets up its data again and does not rely on what an earlier one
 * left.
 */
#include "QuoteM3/QuoteM3_Gallery.h"

#include "QuoteM3/QuoteM3_Classes.h"
#include "QuoteM3/QuoteM3_QueryScreens.h"
#include "QuoteM3/QuoteM3_TradeScreens.h"
#include "platform/ui/Gallery.h"
#include "QuoteTemplate/QuoteTradeGallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>

namespace qorv {

namespace {

// A demo session with two commodities: no server is asked.
void quoteM3DemoSession()
{
    // This is the same memory object that the screens read through the module's profile, so what
    // is set here is what they show.
    const auto memory = Quote_MemoryData::GetInstance();
    QuoteTradeSession session;
    session.tradeModelID = QStringLiteral("3");
    session.marketID = QStringLiteral("31");
    session.marketName = QStringLiteral("示范报价市场");
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = 1;
    // The session goes in before any rows or quotations, as those are stored under the memory's
    // current epoch.
    memory->setSession(session);
    QuoteTrade_MemoryData::CommodityRows rows;
    // Each entry holds the commodity's ID, its name and its spread. The name is Chinese and must
    // be read as UTF-8; the other two are plain ASCII, for which Latin-1 is enough.
    const char* const names[][3] = {{"AG100", "白银", "1"}, {"XAU300", "黄金", "0.01"}};
    for (const auto& n : names) {
        auto row = std::make_shared<Quote_CommodityQueryInfo>();
        row->commodityID = QString::fromLatin1(n[0]);
        row->commodityName = QString::fromUtf8(n[1]);
        row->spread = QString::fromLatin1(n[2]);
        // From here on both commodities share the same figures, so only ID, name and spread tell
        // them apart. The contract size of 10 also fits the sums in the sample replies below.
        row->ctrtSize = QStringLiteral("10");
        row->pMinOrder = QStringLiteral("1");
        row->pMaxOrder = QStringLiteral("100");
        row->userQuoteDotDiffMIN = QStringLiteral("0");
        row->userQuoteDotDiffMAX = QStringLiteral("10");
        row->userQuoteDotDiffDefault = QStringLiteral("5");
        row->limitOpenBuyDotDiff = QStringLiteral("2");
        row->limitOpenSellDotDiff = QStringLiteral("2");
        row->stopLossPoint = QStringLiteral("5");
        row->stopProfitPoint = QStringLiteral("5");
        row->buyPriceDotDiff = QStringLiteral("1");
        // Takes the row by reference and so has to come after the last figure is assigned; a
        // figure added to the row belongs above this line.
        quotegallery::figuresAsSent(*row);
        rows.append(row);
    }
    // The rows are published before the next line looks one of them up by its ID to make it the
    // current commodity.
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    memory->setCommodityInfo(memory->getCommodityInfoWith(QStringLiteral("XAU300")));
}

// The search before typing: the commodities the trader chose before, the last first.
QWidget* quoteM3Search()
{
    quoteM3DemoSession();
    // Both IDs are commodities of the demo session; an ID added here needs a row there too.
    return quotegallery::searchBeforeTyping<Quote_SearchViewController>(*Quote_MemoryData::GetInstance(),
                                                {QStringLiteral("XAU300"), QStringLiteral("AG100")});
}

void quoteM3Quote(double buy, double sell)
{
    // The two parameters apply to XAU300 only. AG100 gets the same 5321 and 5319 at every call, so
    // a second call with other prices moves just one commodity.
    const auto memory = Quote_MemoryData::GetInstance();
    auto item = std::make_shared<QuoteTrade_QuotationItem>();
    item->className = QStringLiteral("BinaryCommodtityQuotaion");
    item->commodtityID = QStringLiteral("XAU300");
    item->buyPrice = buy;
    item->sellPrice = sell;
    item->highPrice = 392.5;
    item->lowPrice = 381.25;
    auto silver = std::make_shared<QuoteTrade_QuotationItem>();
    // Both items carry the same class name, so the silver one takes it over from the first.
    silver->className = item->className;
    silver->commodtityID = QStringLiteral("AG100");
    silver->buyPrice = 5321;
    silver->sellPrice = 5319;
    // The epoch is read at the moment of storing, so the quotations belong to the session that
    // quoteM3DemoSession has just set. That is why the builders call the two in this order.
    memory->storeQuotations({item, silver}, memory->epoch());
}

// The market-open tab with two holdings in the server's order, the first one's close
// panel open when asked.
Quote_HoldingQueryResponseVO quoteM3OpenHoldings()
{
    // The reply helper takes the protocol name and the body text and gives back a filled response.
    // TTLREC has to agree with the number of REC elements. The two holdings differ in TY, so the
    // tab shows one of each kind. The main frame uses these rows as well.
    return quotegallery::reply<Quote_HoldingQueryResponseVO, Quote_HoldingQueryRequestVO>(
        QStringLiteral("holding_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
                       "<REC><CO_I>XAU300</CO_I><TY>2</TY><QTY>2</QTY><O_A>390.20</O_A><A_H>390.20</A_H></REC>"
                       "<REC><CO_I>AG100</CO_I><TY>1</TY><QTY>3</QTY><O_A>5300.00</O_A><A_H>5300.00</A_H></REC>"
                       "</RESULTLIST>"));
}

QWidget* quoteM3OpenTab(bool panel)
{
    // The flag is set before the screen is made, so it already holds whenever the screen first
    // reads it.
    Quote_NSUserDefaultsTools().setIsSJJCTappedInCommodityInfo(true);
    quoteM3DemoSession();
    quoteM3Quote(386.10, 386.60);
    auto* screen = new Quote_SJJC_ViewController;
    QWidget* window = quotegallery::inWindow(screen);
    // The answer is handed over only once the screen is in its window, an order that the other
    // builders keep too.
    screen->holdingsAnswered(quoteM3OpenHoldings());
    // Delivers the events queued so far at once, as the builder returns before the event loop
    // could do it. The panel below is therefore toggled on a screen that has already dealt with
    // its holdings.
    QCoreApplication::sendPostedEvents();
    if (panel) screen->togglePanel(1);
    return window;
}

// Serves the cancel tab, the limit-open tab and the order query, so a change here shows in all
// three. The figures agree with the demo contract size of 10: F_MAR is one per cent of price times
// quantity times 10, as in 392.00 * 2 * 10 = 7840, which gives 78.40, and 5280.00 * 1 * 10 =
// 52800, which gives 528.00. One order has a stop loss and the other has 0 for both stops, so both
// displays are seen.
const QString kQuoteM3GalleryOrders = QStringLiteral(
    "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC><UT>9</UT></RESULT><RESULTLIST>"
    "<REC><OR_N>70002</OR_N><STA>1</STA><TYPE>2</TYPE><SE_F>1</SE_F><O_T>2</O_T><CO_I>XAU300</CO_I><PRI>392.00</PRI>"
    "<F_MAR>78.40</F_MAR><F_FEE>0.24</F_FEE><QTY>2</QTY><STOP_LOSS>396.00</STOP_LOSS><STOP_PROFIT>0</STOP_PROFIT></REC>"
    "<REC><OR_N>70001</OR_N><STA>1</STA><TYPE>1</TYPE><SE_F>1</SE_F><O_T>2</O_T><CO_I>AG100</CO_I><PRI>5280.00</PRI>"
    "<F_MAR>528.00</F_MAR><F_FEE>1.58</F_FEE><QTY>1</QTY><STOP_LOSS>0</STOP_LOSS><STOP_PROFIT>0</STOP_PROFIT></REC>"
    "</RESULTLIST>");

QWidget* quoteM3CancelTab()
{
    // Quotations are stored although the orders bring their own prices, so the tab has current
    // prices beside the order prices of 392.00 and 5280.00.
    quoteM3DemoSession();
    quoteM3Quote(386.10, 386.60);
    auto* screen = new Quote_OrderCancelVC;
    QWidget* window = quotegallery::inWindow(screen);
    screen->ordersAnswered(quotegallery::reply<Quote_OrderQueryResponseVO, Quote_OrderQueryRequestVO>(
        QStringLiteral("my_order_query"), kQuoteM3GalleryOrders));
    return window;
}

// The limit-open tab: the form over a typed order with both stops (no validity).
QWidget* quoteM3LimitTab()
{
    quoteM3DemoSession();
    quoteM3Quote(386.10, 386.60);
    auto* screen = new Quote_ZJJC_ViewController;
    QWidget* window = quotegallery::inWindow(screen);
    screen->ordersAnswered(quotegallery::reply<Quote_OrderQueryResponseVO, Quote_OrderQueryRequestVO>(
        QStringLiteral("my_order_query"), kQuoteM3GalleryOrders));
    // The order cell is fetched after the queued events have run; should it still be null, the tab
    // is shown without a typed order.
    QCoreApplication::sendPostedEvents();
    if (auto* form = screen->orderCell()) {
        // The price goes in first and priceValueChange is called by hand, so the form has taken in
        // 380.00 before the stops are dealt with.
        form->tfPrice()->setText(QStringLiteral("380.00"));
        form->priceValueChange();
        form->tfQuantity()->setText(QStringLiteral("2"));
        // Both boxes are clicked before their fields get a text. The stops lie 10.00 to either
        // side of the typed price: 370.00 and 390.00 around 380.00.
        form->btnClick(QuoteTrade_ZJJC_OrderCell::StopLossBox);
        form->btnClick(QuoteTrade_ZJJC_OrderCell::StopProfitBox);
        form->tfStopLoss()->setText(QStringLiteral("370.00"));
        form->tfStopProfit()->setText(QStringLiteral("390.00"));
    }
    return window;
}

// The designated-close tab, the first card's stop panel or close panel open when asked.
QWidget* quoteM3DesignatedCloseTab(int panel)
{
    quoteM3DemoSession();
    quoteM3Quote(386.10, 386.60);
    auto* screen = new Quote_ZDPC_ViewController;
    QWidget* window = quotegallery::inWindow(screen);
    // The two holdings cover both cases of the stop fields: H_ID 9 has 0 for both, H_ID 10 has
    // 375.00 and 395.00 around its price of 381.00. MAR follows the same sum as the sample orders:
    // 380.50 * 2 * 10 = 7610, of which one per cent is 76.10.
    screen->holdingsAnswered(
        quotegallery::reply<Quote_HoldingDetailQueryResponseVO, Quote_HoldingDetailQueryRequestVO>(
            QStringLiteral("holding_detail_query"),
            QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
                           "<REC><H_ID>9</H_ID><T_N>40002</T_N><CO_I>AG100</CO_I><TY>2</TY><O_QTY>1</O_QTY>"
                           "<C_QTY>1</C_QTY><PR>5330.00</PR><H_P>5330.00</H_P><OR_T>2026-12-14 09:41:05</OR_T>"
                           "<MAR>533.00</MAR><STOP_LOSS>0</STOP_LOSS><STOP_PROFIT>0</STOP_PROFIT></REC>"
                           "<REC><H_ID>10</H_ID><T_N>40003</T_N><CO_I>XAU300</CO_I><TY>1</TY><O_QTY>2</O_QTY>"
                           "<C_QTY>2</C_QTY><PR>380.50</PR><H_P>381.00</H_P><OR_T>2026-12-14 10:02:11</OR_T>"
                           "<MAR>76.10</MAR><STOP_LOSS>375.00</STOP_LOSS><STOP_PROFIT>395.00</STOP_PROFIT></REC>"
                           "</RESULTLIST>")));
    // The panel is chosen by the holding's H_ID, not by its row: "10" is the XAU300 holding, the
    // one with both stops set. A panel of 0 leaves all of them closed.
    if (panel) screen->togglePanel(QStringLiteral("10"), panel);
    return window;
}

// The quick order screen over a detail's lower part, its commodity and first price in.
QWidget* quoteM3QuickScreen(quint64 side, bool closing)
{
    quoteM3DemoSession();
    quoteM3Quote(386.10, 386.60);
    // This screen is embedded in another one, so a plain controller plays the host and the window
    // is built here instead of through inWindow.
    auto* host = new ViewController;
    auto* window = new MainWindow;
    window->setRootViewController(host);
    OneOrderVO order;
    // Trader, session and market repeat the values of quoteM3DemoSession, here with the session
    // number as text; the two places have to be changed together.
    order.traderID = QStringLiteral("880000000001");
    order.sessionID = QStringLiteral("1");
    order.marketName = QStringLiteral("示范报价市场");
    order.commodityID = QStringLiteral("XAU300");
    order.buyOrSell = side;
    auto* screen = new Quote_OneOrderViewController;
    // The order is set before the view is loaded further down, so the view finds its commodity and
    // side when it is built.
    screen->setOneOrder(order);
    // No server: the start tasks fail quietly and the record and price are handed in.
    screen->setCommunicateURL(QStringLiteral("http://127.0.0.1:9/gallery"));
    // The screen is made a child twice: once as a controller of the host, once as a widget inside
    // it. The widget parent also takes ownership, so the screen is deleted with its host.
    host->addChildViewController(screen);
    screen->setParent(host);
    // Places the screen at the lower end of the frame, from 520 down to 750.
    screen->setGeometry(0, 520, 390, 230);
    // The view has to exist before the record and the price arrive, as nothing else has loaded it
    // by then.
    screen->loadViewIfNeeded();
    screen->commodityArrived(Quote_MemoryData::GetInstance()->getCommodityInfoWith(QStringLiteral("XAU300")));
    screen->priceArrived(386.60, 386.10);
    // The click comes last, so it acts on a form that already has its commodity and price.
    if (closing) screen->ZJJCButtonClick();
    // Qt hides a widget when it is given a new parent, so it must be shown explicitly.
    screen->show();
    return window;
}

// The frame after two quotations: the buy price rose, the sell price fell.
QWidget* quoteM3MainFrame()
{
    quoteM3DemoSession();
    quoteM3Quote(386.10, 386.60);
    Quote_NSUserDefaultsTools().setIsSJJCTappedInCommodityInfo(true);
    // The first prices are already stored when the frame is made, and the first callback stores
    // the second ones: buy goes from 386.10 to 386.20, sell from 386.60 to 386.40. AG100 stays as
    // it was. The second callback fills the market-open tab with the sample holdings.
    return quotegallery::mainFrameAfterTwoQuotations<Quote_MainViewController>(
        QStringLiteral("XAU300"), [] { quoteM3Quote(386.20, 386.40); },
        [](QuoteTrade_SJJC_ViewController* open) { open->holdingsAnswered(quoteM3OpenHoldings()); });
}

// ---- the query tab and its screens

QWidget* quoteM3QueryMenu()
{
    // The menu gets a session but no quotations, as it shows entries and no prices.
    quoteM3DemoSession();
    return quotegallery::inWindow(new Query_EnquiryViewController);
}

// The commodity query on silver, the first-use guide already seen.
QWidget* quoteM3CommodityQuery()
{
    quoteM3DemoSession();
    // Has to be set before the screen is made, or the guide could cover the sample commodity.
    Quote_NSUserDefaultsTools().setIsGuidePageTappedInCommodityInfo(true);
    auto* screen = new Quote_QueryCommodityVC;
    QWidget* window = quotegallery::inWindow(screen);
    screen->commodityAnswered(quotegallery::reply<Quote_CommodityQueryResponseVO, Quote_CommodityQueryRequestVO>(
        QStringLiteral("commodity_query"), quotegallery::silverCommodityQueryBody()));
    return window;
}

QWidget* quoteM3Funds()
{
    quoteM3DemoSession();
    auto* screen = new Quote_FirmInfoVC;
    QWidget* window = quotegallery::inWindow(screen);
    // This reply holds a single record and no TTLREC. Its FI is the trader ID of the demo session,
    // and the losses of -320.50 let the screen show negative amounts too.
    screen->reloadFirmInfoWith(quotegallery::reply<Quote_FirmInfoResponseVO, Quote_FirmInfoRequestVO>(
        QStringLiteral("firm_info"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><FI>880000000001</FI>"
                       "<FN>示范交易商</FN><IF>100000.00</IF><CM>1200.00</CM><CD>3.20</CD><RM>15460.00</RM><RF>-320.50</RF>"
                       "<OR_F_M>784.00</OR_F_M><OR_F_F>2.35</OR_F_F><UF>88234.15</UF><FEE>46.30</FEE><PL>1250.00</PL>"
                       "<EQT>105883.20</EQT><IOF>5000.00</IOF><HPF>-320.50</HPF><C_S_M>0</C_S_M><S_M>0</S_M>"
                       "<ZT_IOF>86000.00</ZT_IOF><C_STA>N</C_STA></REC></RESULTLIST>")));
    return window;
}

QWidget* quoteM3Holdings()
{
    quoteM3DemoSession();
    quoteM3Quote(386.10, 386.60);
    auto* screen = new Quote_HoldingQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    // These are the holdings of the market-open tab with MAR added: 390.20 * 2 * 10 gives 7804 and
    // so 78.04, and 5300.00 * 3 * 10 gives 159000 and so 1590.00.
    screen->holdingsAnswered(quotegallery::reply<Quote_HoldingQueryResponseVO, Quote_HoldingQueryRequestVO>(
        QStringLiteral("holding_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
                       "<REC><CO_I>XAU300</CO_I><TY>2</TY><QTY>2</QTY><O_A>390.20</O_A><A_H>390.20</A_H><MAR>78.04</MAR></REC>"
                       "<REC><CO_I>AG100</CO_I><TY>1</TY><QTY>3</QTY><O_A>5300.00</O_A><A_H>5300.00</A_H><MAR>1590.00</MAR></REC>"
                       "</RESULTLIST>")));
    // Reloads the table by hand once the answer is in, so its rows are drawn from these holdings.
    screen->holdingQueryTableView()->reloadData();
    return window;
}

// The holding details with the panels of two holdings open at once.
QWidget* quoteM3HoldingDetails()
{
    quoteM3DemoSession();
    quoteM3Quote(386.10, 386.60);
    auto* screen = new Quote_HoldingDetailsQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    // The same two holdings as on the designated-close tab, here with H_ID 10 first and without
    // T_N.
    screen->holdingsAnswered(quotegallery::reply<Quote_HoldingDetailQueryResponseVO, Quote_HoldingDetailQueryRequestVO>(
        QStringLiteral("holding_detail_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
                       "<REC><H_ID>10</H_ID><CO_I>XAU300</CO_I><TY>1</TY><O_QTY>2</O_QTY><C_QTY>2</C_QTY><PR>380.50</PR>"
                       "<H_P>381.00</H_P><OR_T>2026-12-14 10:02:11</OR_T><MAR>76.10</MAR><STOP_LOSS>375.00</STOP_LOSS>"
                       "<STOP_PROFIT>395.00</STOP_PROFIT></REC>"
                       "<REC><H_ID>9</H_ID><CO_I>AG100</CO_I><TY>2</TY><O_QTY>1</O_QTY><C_QTY>1</C_QTY><PR>5330.00</PR>"
                       "<H_P>5330.00</H_P><OR_T>2026-12-14 09:41:05</OR_T><MAR>533.00</MAR><STOP_LOSS>0</STOP_LOSS>"
                       "<STOP_PROFIT>0</STOP_PROFIT></REC></RESULTLIST>")));
    // Rows are unfolded by position, 0 and 1, while the panels below are chosen by H_ID. The stop
    // panel opens on "10", which has stops to show, and the close panel on "9". Two different
    // holdings are used so that both panels stay open together.
    screen->list().buttonShowLongCellClick(0);
    screen->list().buttonShowLongCellClick(1);
    screen->togglePanel(QStringLiteral("10"), QuoteTrade_HoldingDetailCard::StopPanel);
    screen->togglePanel(QStringLiteral("9"), QuoteTrade_HoldingDetailCard::ClosePanel);
    return window;
}

QWidget* quoteM3Orders()
{
    quoteM3DemoSession();
    auto* screen = new Quote_OrderQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    // No quotations are stored for this screen: the order reply brings the prices it lists.
    screen->ordersAnswered(quotegallery::reply<Quote_OrderQueryResponseVO, Quote_OrderQueryRequestVO>(
        QStringLiteral("my_order_query"), kQuoteM3GalleryOrders));
    return window;
}

QWidget* quoteM3Trades()
{
    quoteM3DemoSession();
    auto* screen = new Quote_TradeQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    // The two deals differ in SE_F, and only one has a result: LIQPL is 210.00, which is (5321.00
    // - 5300.00) * 10 for one lot, with 5300.00 being the AG100 price in the sample holdings. The
    // other has 0.
    screen->dealsAnswered(quotegallery::reply<Quote_TradeQueryResponseVO, Quote_TradeQueryRequestVO>(
        QStringLiteral("tradequery"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC><REW>1</REW></RESULT><RESULTLIST>"
                       "<REC><TR_N>40002</TR_N><OR_N>70004</OR_N><TI>10:12:44</TI><TY>1</TY><SE_F>2</SE_F><CO_I>AG100</CO_I>"
                       "<PR>5321.00</PR><QTY>1</QTY><LIQPL>210.00</LIQPL><COMM>15.96</COMM><HL_N>50001</HL_N><TR_T>2</TR_T></REC>"
                       "<REC><TR_N>40001</TR_N><OR_N>70000</OR_N><TI>09:58:10</TI><TY>1</TY><SE_F>1</SE_F><CO_I>XAU300</CO_I>"
                       "<PR>390.20</PR><QTY>2</QTY><LIQPL>0</LIQPL><COMM>2.34</COMM><HL_N>50002</HL_N><TR_T>1</TR_T></REC>"
                       "</RESULTLIST>")));
    return window;
}

} // namespace

void registerQuoteM3Gallery()
{
    // All entries share this group name. The lambdas only run when the gallery asks for a screen,
    // so registering builds nothing and leaves the shared memory untouched.
    const QString lib = QStringLiteral("QuoteM3");
    Gallery::add({lib, QStringLiteral("Quote_MainViewController"), [] { return quoteM3MainFrame(); }});
    Gallery::add({lib, QStringLiteral("Quote_SearchViewController"), [] { return quoteM3Search(); }});
    Gallery::add({lib, QStringLiteral("Quote_SJJC_ViewController"), [] { return quoteM3OpenTab(false); }});
    // An entry may stand for a panel inside a screen: this one uses the builder of the entry
    // above, with the panel open.
    Gallery::add({lib, QStringLiteral("Quote_SJPC_HoldingOrderView"), [] { return quoteM3OpenTab(true); }});
    Gallery::add({lib, QStringLiteral("Quote_ZJJC_ViewController"), [] { return quoteM3LimitTab(); }});
    Gallery::add({lib, QStringLiteral("Quote_ZDPC_ViewController"), [] { return quoteM3DesignatedCloseTab(0); }});
    // The next two entries name the panels of the designated-close tab; each passes the panel to
    // open, where the plain entry passes 0.
    Gallery::add({lib, QStringLiteral("Quote_ZDPC_OrderView"),
                  [] { return quoteM3DesignatedCloseTab(QuoteTrade_ZDPC_HoldingCell::StopPanel); }});
    Gallery::add({lib, QStringLiteral("Quote_SJPC_OrderView"),
                  [] { return quoteM3DesignatedCloseTab(QuoteTrade_ZDPC_HoldingCell::ClosePanel); }});
    Gallery::add({lib, QStringLiteral("Quote_OrderCancelVC"), [] { return quoteM3CancelTab(); }});
    Gallery::add({lib, QStringLiteral("Quote_OneOrderViewController"), [] { return quoteM3QuickScreen(0, false); }});
    // The suffix keeps this entry apart from the one above, which shows the same class with the
    // other side and without the click.
    Gallery::add({lib, QStringLiteral("Quote_OneOrderViewController-sellClose"), [] { return quoteM3QuickScreen(1, true); }});
    Gallery::add({lib, QStringLiteral("Query_EnquiryViewController"), [] { return quoteM3QueryMenu(); }});
    Gallery::add({lib, QStringLiteral("Quote_FirmInfoVC"), [] { return quoteM3Funds(); }});
    Gallery::add({lib, QStringLiteral("Quote_QueryCommodityVC"), [] { return quoteM3CommodityQuery(); }});
    Gallery::add({lib, QStringLiteral("Quote_HoldingQueryVC"), [] { return quoteM3Holdings(); }});
    Gallery::add({lib, QStringLiteral("Quote_HoldingDetailsQueryVC"), [] { return quoteM3HoldingDetails(); }});
    Gallery::add({lib, QStringLiteral("Quote_OrderQueryVC"), [] { return quoteM3Orders(); }});
    Gallery::add({lib, QStringLiteral("Quote_TradeQueryVC"), [] { return quoteM3Trades(); }});
}

} // namespace qorv
