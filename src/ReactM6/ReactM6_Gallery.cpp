/*
 * Builds filled-in sample screens of the module for the screen gallery, using hand-made records
 * and canned reply bodies in place of a server's answers. Registration stores one lambda per
 * entry, and opening an entry runs its builder. A typical builder publishes the demo session and
 * market into the shared memory singleton, creates the screen, puts it in a window and then hands
 * the sample answer to the screen's own answer method. The order matters: shared data must be
 * there before the screen reads it, and answers need a loaded view. The singleton and the stored
 * user settings outlive a builder, so each builder sets again the values it varies.
 */
#include "ReactM6/ReactM6_Gallery.h"

#include "ReactM6/ReactM6_Classes.h"
#include "ReactM6/ReactM6_DeliveryScreens.h"
#include "ReactM6/ReactM6_LogoTableViewController.h"
#include "ReactM6/ReactM6_Records.h"
#include "ReactM6/ReactM6_SpotScreens.h"
#include "ReactM6/ReactM6_TradeScreens.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Gallery.h"
#include "QuoteTemplate/QuoteTradeGallery.h"
#include "QuoteTemplate/Queries/QuoteTrade_HoldingDetailsQueryVC.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace {

// A demo session of one trader: no server is asked.
void reactM6DemoSession()
{
    // The singleton is shared between builders, so a session set for one entry is still there when
    // the next opens. Setting the same values again keeps the result independent of the order in
    // which entries are opened.
    const auto memory = ReactM6_MemoryData::GetInstance();
    QuoteTradeSession session;
    session.tradeModelID = QStringLiteral("11");
    session.marketID = QStringLiteral("61");
    session.marketName = QStringLiteral("示范现货市场");
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = 1;
    memory->setSession(session);
}

// The demo session's commodities and quotes: silver's market orders may trade in part.
void reactM6DemoMarket()
{
    // The session comes first, so that the rows, the quotation and the epoch read below all belong
    // to the demo trader's session.
    reactM6DemoSession();
    const auto memory = ReactM6_MemoryData::GetInstance();
    QuoteTrade_MemoryData::CommodityRows rows;
    // The columns are the ID, the name, the spread and a flag. Besides filling both part-trade
    // fields, the flag picks the quality text and the form of the deferral fee, so AG10 with "1"
    // and CU20 with "0" show both forms.
    const char* const names[][4] = {{"AG10", "白银", "1", "1"}, {"CU20", "电解铜", "0.5", "0"}};
    for (const auto& n : names) {
        auto row = std::make_shared<ReactM6_CommodityQueryInfo>();
        row->commodityID = QString::fromLatin1(n[0]);
        // The name is the table's one column with Chinese text and has to be decoded as UTF-8;
        // Latin-1 would turn each byte into a character of its own.
        row->commodityName = QString::fromUtf8(n[1]);
        row->spread = QString::fromLatin1(n[2]);
        row->sjdPartTrans = QString::fromLatin1(n[3]);
        row->ctrtSize = QStringLiteral("10");
        row->pMinOrder = QStringLiteral("1");
        row->pMaxOrder = QStringLiteral("100");
        row->userQuoteDotDiffMIN = QStringLiteral("0");
        row->userQuoteDotDiffMAX = QStringLiteral("10");
        row->userQuoteDotDiffDefault = QStringLiteral("5");
        row->limitOpenBuyDotDiff = QStringLiteral("2");
        row->buyPriceDotDiff = QStringLiteral("1");
        row->stopLossPoint = QStringLiteral("5");
        row->stopProfitPoint = QStringLiteral("5");
        row->effectiveDays = QStringLiteral("5");
        row->zjdPartTrans = QString::fromLatin1(n[3]);
        row->commodityUnit = QString::fromUtf8("千克");
        row->buyDeliveryDays = QStringLiteral("T+3");
        row->sellDeliveryDays = QStringLiteral("T+5");
        row->buyDeliveryPrepareDays = QStringLiteral("2");
        row->sellDeliveryPrepareDays = QStringLiteral("1");
        // Runs once the text figures above are filled in. A figure assigned after this call does
        // not pass through it, so the deferral values below go through sampleFigure one at a time.
        quotegallery::figuresAsSent(*row);
        row->quantityStand = QString::fromUtf8(n[3][0] == '1' ? "国标一级" : "");
        if (n[3][0] == '1') {
            // Silver's deferral fee grows with the days held.
            row->deferAmountList = std::make_shared<QuoteTrade_DeferAmountList>();
            // Each step fills steplow, stepValue, teYanType and yanValue in this column order:
            // first 1, 5, type 1 and 0.5, then 6, 10, type 2 and 100. The types differ, so a
            // screen that lists the steps has to show both.
            const char* const steps[][4] = {{"1", "5", "1", "0.5"}, {"6", "10", "2", "100"}};
            for (const auto& st : steps) {
                auto step = std::make_shared<QuoteTrade_DeferAmountInfo>();
                step->steplow = GalleryExchange::sampleFigure(QLatin1String(st[0]));
                step->stepValue = GalleryExchange::sampleFigure(QLatin1String(st[1]));
                step->teYanType = QLatin1String(st[2]);
                step->yanValue = GalleryExchange::sampleFigure(QLatin1String(st[3]));
                row->deferAmountList->deferAmountArray.append(step);
            }
        } else {
            // Without the flag the row gets no step list, just one type and one value. Code that
            // reads a row must therefore cope with either form.
            row->deferAmountType = QStringLiteral("2");
            row->deferAmountValue = GalleryExchange::sampleFigure(QStringLiteral("100"));
        }
        rows.append(row);
    }
    // Both keys get the same list of shared records, AG10 first and CU20 second, so the two
    // published orders agree.
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    memory->publish(QuoteTrade_MemoryData::kCommodityServerOrder, rows);
    // Only silver gets a quotation here. Copper is published without one, so lists also show a
    // commodity for which this demo supplies no price.
    auto silver = std::make_shared<QuoteTrade_QuotationItem>();
    silver->commodtityID = QStringLiteral("AG10");
    silver->buyPrice = 5321;
    silver->sellPrice = 5319;
    silver->time = QStringLiteral("10:30:05");
    // The open hands of each side follow the template's fields.
    silver->extras = {QVariant::fromValue<qint64>(24), QVariant::fromValue<qint64>(16)};
    // Names and values are matched by position: 24 belongs to the profile's first extra name and
    // 16 to its second. Changing the order of one list alone would put the figures under the wrong
    // side.
    silver->extraNames = reactM6Profile().codec.extraNames;
    // The epoch is read at the moment of storing, after the session was set. If setting a session
    // moves the epoch, a value taken earlier would mark this quotation as belonging to the
    // previous one.
    memory->storeQuotations({silver}, memory->epoch());
    // The lookup depends on the rows published above, so it has to come after them. It makes
    // silver the current commodity for screens that open without being told which one to show.
    memory->setCommodityInfo(memory->getCommodityInfoWith(QStringLiteral("AG10")));
}

// Serves both main frame entries. The choice between detail and list is not passed to the frame
// but stored in the user settings, where the frame can find it while it is being built.
QWidget* reactM6MainFrame(bool detail)
{
    reactM6DemoSession();
    const auto s = ReactM6_MemoryData::GetInstance()->session();
    // The setting is kept per trader and market, so it is written under the demo session's own
    // IDs. False is written too, since a detail entry opened earlier would otherwise still decide
    // the view.
    ReactM6_NSUserDefaultsTools::setDetail(s->traderID, s->marketID, detail);
    return quotegallery::inWindow(new ReactM6_MainViewController);
}

QWidget* reactM6Logon()
{
    // No demo session is published, because this screen stands before a logon. The name field is
    // created in viewDidLoad, so its text can be set only after inWindow has loaded the view.
    auto* screen = new ReactM6_LogoTableViewController;
    QWidget* window = quotegallery::inWindow(screen);
    screen->userName()->setText(QStringLiteral("demo001"));
    return window;
}

// The holding details of the demo trader: a long and a short silver holding, the first
// with both stops.
ReactM6_HoldingDetailQueryResponseVO reactM6HoldingDetails()
{
    // The sample is reply text passed through the reply helper, not a record filled by hand. Its
    // margins are one per cent of price times hands times the contract size of 10: 5300.00 x 2 x
    // 10 x 0.01 = 1060.00 for the long holding and 5330.00 x 1 x 10 x 0.01 = 533.00 for the short
    // one.
    return quotegallery::reply<ReactM6_HoldingDetailQueryResponseVO, ReactM6_HoldingDetailQueryRequestVO>(
        QStringLiteral("holddetail_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>9</UT></RESULT><RESULTLIST>"
                       "<REC><HN>50003</HN><TN>50003</TN><COI>AG10</COI><BS>1</BS><OQ>2</OQ><HQ>2</HQ>"
                       "<OP>5300.00</OP><HP>5300.00</HP><OT>2026-12-14 10:02:11</OT><MAR>1060.00</MAR>"
                       "<SL>5250.00</SL><SP>5400.00</SP></REC>"
                       "<REC><HN>50002</HN><TN>50002</TN><COI>AG10</COI><BS>2</BS><OQ>1</OQ><HQ>1</HQ>"
                       "<OP>5330.00</OP><HP>5330.00</HP><OT>2026-12-14 09:41:05</OT><MAR>533.00</MAR>"
                       "<SL>0</SL><SP>0</SP></REC></RESULTLIST>"));
}

// The designated-close tab listing the demo trader's holdings.
QWidget* reactM6DesignatedClose()
{
    reactM6DemoMarket();
    auto* screen = new ReactM6_ZDPC_ViewController;
    QWidget* window = quotegallery::inWindow(screen);
    // The answer is given once the screen is in its window, so the list has a loaded view to fill.
    // It is the same answer that the holding details entries use.
    screen->holdingsAnswered(reactM6HoldingDetails());
    return window;
}

// The search before typing: the commodities the trader chose before, the last first.
QWidget* reactM6Search()
{
    reactM6DemoMarket();
    // Both IDs are among the rows just published, so each can be matched with its commodity's
    // name. An ID added here needs a row in reactM6DemoMarket as well.
    return quotegallery::searchBeforeTyping<ReactM6_SearchViewController>(*ReactM6_MemoryData::GetInstance(),
                                                {QStringLiteral("CU20"), QStringLiteral("AG10")});
}

// Builds a trade screen that needs nothing beyond the demo market. Screen must have a constructor
// without arguments and be of a type that inWindow accepts.
template <typename Screen>
QWidget* reactM6Trading()
{
    reactM6DemoMarket();
    // Stored before the screen is created, so a check made while the view loads already finds it
    // set.
    ReactM6_NSUserDefaultsTools().setIsSJJCTappedInCommodityInfo(true);
    return quotegallery::inWindow(new Screen);
}

// The market-open tab over the demo trader's silver holdings, as its query answers them.
QWidget* reactM6OpenTab()
{
    reactM6DemoMarket();
    ReactM6_NSUserDefaultsTools().setIsSJJCTappedInCommodityInfo(true);
    auto* screen = new ReactM6_SJJC_ViewController;
    QWidget* window = quotegallery::inWindow(screen);
    // The two rows sum up the holdings of reactM6HoldingDetails, 2 long hands at 5300.00 and 1
    // short hand at 5330.00, so the tabs agree with one another. Change both samples together.
    screen->holdingsAnswered(
        quotegallery::reply<ReactM6_HoldingQueryResponseVO, ReactM6_HoldingQueryRequestVO>(
            QStringLiteral("hold_query"),
            QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>7</UT></RESULT><RESULTLIST>"
                           "<REC><COI>AG10</COI><BS>1</BS><HQ>2</HQ><OA>5300.00</OA><AH>5300.00</AH></REC>"
                           "<REC><COI>AG10</COI><BS>2</BS><HQ>1</HQ><OA>5330.00</OA><AH>5330.00</AH></REC>"
                           "</RESULTLIST>")));
    return window;
}

// The limit-open tab with the demo trader's pending limit order on silver.
QWidget* reactM6LimitTab()
{
    reactM6DemoMarket();
    auto* screen = new ReactM6_ZJJC_ViewController;
    QWidget* window = quotegallery::inWindow(screen);
    // One order with a stop-loss and no stop-profit, so both cases stand side by side. Its FM
    // follows the same one per cent rule as the holdings' margins: 5280.00 x 2 x 10 x 0.01 =
    // 1056.00.
    screen->ordersAnswered(quotegallery::reply<ReactM6_OrderQueryResponseVO, ReactM6_OrderQueryRequestVO>(
        QStringLiteral("my_order_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>9</UT></RESULT><RESULTLIST>"
                       "<REC><ON>70012</ON><OS>1</OS><BS>1</BS><OC>1</OC><OTY>2</OTY><COI>AG10</COI><OP>5280.00</OP>"
                       "<FM>1056.00</FM><FF>3.17</FF><OQ>2</OQ><SL>5230.00</SL><SP>0</SP></REC></RESULTLIST>")));
    return window;
}

// The quick order screen over a detail's lower part, for silver, whose market orders may
// trade in part.
QWidget* reactM6QuickScreen()
{
    // The quick order screen covers only part of its window, so a plain controller fills the
    // window and the screen becomes its child. The demo market is not published here: the screen
    // gets its order, record and price directly.
    auto* host = new ViewController;
    auto* window = new MainWindow;
    window->setRootViewController(host);
    OneOrderVO order;
    order.traderID = QStringLiteral("880000000001");
    order.sessionID = QStringLiteral("1");
    order.marketName = QStringLiteral("示范现货市场");
    order.commodityID = QStringLiteral("AG10");
    auto* screen = new ReactM6_OneOrderViewController;
    // The order and the address are set before loadViewIfNeeded, so the view loads with both
    // known.
    screen->setOneOrder(order);
    // No server: the start tasks fail quietly and the record and price are handed in.
    screen->setCommunicateURL(QStringLiteral("http://127.0.0.1:9/gallery"));
    host->addChildViewController(screen);
    // Under Qt's rules the host now owns the widget, and the geometry that follows is relative to
    // the host: from y 500 with a height of 260 it ends at 760.
    screen->setParent(host);
    screen->setGeometry(0, 500, 390, 260);
    // Loaded by hand, so that the record and the price handed in below find the view's controls in
    // place.
    screen->loadViewIfNeeded();
    // Repeats part of the silver record of reactM6DemoMarket, with the same 1 to 100 hands and a
    // distance of 0 to 10 that starts at 5. The start value has to stay within its limits.
    auto info = std::make_shared<ReactM6_CommodityQueryInfo>();
    info->commodityID = QStringLiteral("AG10");
    info->commodityName = QStringLiteral("白银");
    info->pMinOrder = QStringLiteral("1");
    info->pMaxOrder = QStringLiteral("100");
    info->userQuoteDotDiffMIN = QStringLiteral("0");
    info->userQuoteDotDiffMAX = QStringLiteral("10");
    info->userQuoteDotDiffDefault = QStringLiteral("5");
    info->sjdPartTrans = QStringLiteral("1");
    quotegallery::figuresAsSent(*info);
    // The record goes in before the price, so the commodity's limits are known when the first
    // price is shown. The prices are those of the demo quotation.
    screen->commodityArrived(info);
    screen->priceArrived(5321, 5319);
    return window;
}

// The spot board, on its first tab's own screen.
QWidget* reactM6Board(bool detail, bool favourites)
{
    reactM6DemoMarket();
    const auto s = ReactM6_MemoryData::GetInstance()->session();
    // Favourites are stored per trader and market, so the empty list is written as well; otherwise
    // silver would remain a favourite after the favourites entry had been opened.
    ReactM6_NSUserDefaultsTools::setFavourites(s->traderID, s->marketID,
                                               favourites ? QStringList{QStringLiteral("AG10")} : QStringList{});
    auto* board = new ReactM6_RepurchaseVC;
    QWidget* window = quotegallery::inWindow(board);
    board->changeDetilView(detail);
    // In list mode the first row is selected through the method that handles a row's tap, after
    // the mode has been switched. In detail mode no row is selected.
    if (!detail) board->didSelectRowAtIndexPath(board->tableView(), {0, 0});
    return window;
}

// A delisting screen over the board's row of silver on the side.
template <typename Screen>
QWidget* reactM6Delisting(bool buy)
{
    reactM6DemoMarket();
    auto* host = new ViewController;
    QWidget* window = quotegallery::inWindow(host);
    auto* screen = new Screen;
    // The side is set before the screen is presented, since presenting loads the view and the form
    // depends on which side it is for.
    screen->setIsbuy(buy);
    // Presented without animation, so the screen is in its final place when the builder returns.
    // The host is already in a window, which gives the presentation something to appear over.
    host->presentViewController(screen, false);
    return window;
}

// Makes a new listing on each call, always under the same member. The arguments are read as
// Latin-1, so they must be plain ASCII; a Chinese text would need another conversion.
ReactM6_MemoryData::Listing reactM6DemoListing(const char* id, const char* side, const char* quantity, const char* price)
{
    auto l = std::make_shared<ReactM6_SpotPendingOrderQueryResponseResultListRecVO>();
    l->commodityID = QLatin1String(id);
    l->isBuySell = QLatin1String(side);
    l->listingQuantity = QLatin1String(quantity);
    l->listingPrice = QLatin1String(price);
    l->listingMemberID = QStringLiteral("M0203");
    return l;
}

// The listing detail of silver: repurchasable from the board, or of a member's listing.
QWidget* reactM6Detail(bool immediate)
{
    reactM6DemoMarket();
    auto* detail = new ReactM6_ZPXQViewController;
    // One flag sets the whole case. True gives the selling side, the immediate mode, a count of 7
    // and a listing; false gives the buying side, the repurchase mode, a count of 24 and no
    // listing. Everything is set before inWindow loads the view.
    detail->setIsBuy(!immediate);
    detail->setVcType(immediate ? QString::fromUtf8("现货即期") : ReactM6Spot::kRepurchaseMode);
    // The counts repeat figures shown elsewhere: 7 is the quantity of the listing set below, and
    // 24 is the first open-hands value of the demo quotation.
    detail->setLastCountQuote(immediate ? QStringLiteral("7") : QStringLiteral("24"));
    if (immediate) detail->setInfo(reactM6DemoListing("AG10", "2", "7", "5310.5"));
    return quotegallery::inWindow(detail);
}

// The immediate listings as the spot poller last posted them.
QWidget* reactM6Listings()
{
    reactM6DemoMarket();
    auto* page = new ReactM6_ExpireVC;
    QWidget* window = quotegallery::inWindow(page);
    // The page is created and shown before the post, so it is already there to receive it; a post
    // sent earlier would find no page. The payload holds one listing of each side, and one for
    // each demo commodity.
    ModuleNotifications::post(reactM6Profile().module, ReactM6SpotScreens::kSpotListings,
                              ReactM6_MemoryData::ListingList{reactM6DemoListing("AG10", "1", "7", "5320"),
                                                              reactM6DemoListing("CU20", "2", "12", "48210.5")});
    return window;
}

// Fills just the number and the quantity, the two values that the callers vary. The quantity is in
// units of the commodity, not in hands, as the ticked sums in the callers show.
ReactM6Delivery::Receipt reactM6DemoReceipt(const char* id, const char* quantity)
{
    auto r = std::make_shared<ReactM6_DeliveryBillQueryResponseResultListRecVO>();
    r->orderID = QLatin1String(id);
    r->orderQuantity = QLatin1String(quantity);
    return r;
}

// The delisting with delivery of a member's silver listing: the buyer's form, or the
// seller's with receipts offered and two ticked.
QWidget* reactM6DeliveryDelisting(bool buy)
{
    reactM6DemoMarket();
    auto* host = new ViewController;
    QWidget* window = quotegallery::inWindow(host);
    auto* screen = new ReactM6_GDBJSViewController;
    screen->setIsbuy(buy);
    // The listing is copied into a new record so that the extra quantity can be set on it. The
    // side code follows the form: "1" for the buyer's and "2" for the seller's.
    auto listing = std::make_shared<ReactM6_SpotPendingOrderQueryResponseResultListRecVO>(
        *reactM6DemoListing("AG10", buy ? "1" : "2", "7", "5310.5"));
    // The 5 lies below the listed 7, and the 2 hands entered further down lie within both, so the
    // form shows an order that fits.
    listing->reDeListingQuantity = QStringLiteral("5");
    screen->setInfo(listing);
    host->presentViewController(screen, false);
    screen->hands()->setText(QStringLiteral("2"));
    // In Qt, setText emits textChanged but not textEdited, which is kept for typing. Calling the
    // update directly brings the amounts in line with the 2 hands whichever signal the form
    // listens to.
    screen->changePriceView();
    if (!buy) {
        // The receipts are set before they are ticked, since addbuttonClick takes a position in
        // this list. Ticking the first two gives 10 + 10 = 20 units, which is what 2 hands at a
        // contract size of 10 need.
        screen->receiptList()->setReceipts({reactM6DemoReceipt("WR2026120101", "10"), reactM6DemoReceipt("WR2026120102", "10"),
                                            reactM6DemoReceipt("WR2026120103", "20")});
        screen->receiptList()->addbuttonClick(0);
        screen->receiptList()->addbuttonClick(1);
    }
    return window;
}

// A delivery application of a three-hand silver holding.
QWidget* reactM6DeliveryApplication(bool buy)
{
    reactM6DemoMarket();
    auto* host = new ViewController;
    QWidget* window = quotegallery::inWindow(host);
    QuoteTrade_HoldingDetailsInfo holding;
    holding.holdingID = QStringLiteral("50012");
    holding.commodityID = QStringLiteral("AG10");
    holding.holdingQuantity = QStringLiteral("3");
    holding.isBuySell = buy ? QStringLiteral("1") : QStringLiteral("2");
    // The two classes are different pointer types, so one side is cast to the shared base class to
    // give the conditional a common type. The holding can then be set and the screen presented in
    // one way for both.
    ReactM6_DeliveryApplyVC* screen = buy ? static_cast<ReactM6_DeliveryApplyVC*>(new ReactM6_BuyApplyViewController)
                                          : new ReactM6_SellAppleViewController;
    screen->setInfo(holding);
    host->presentViewController(screen, false);
    // The cast gives null for the buyer's screen, so only the seller's gets receipts. They arrive
    // after presenting, when the view is loaded.
    if (auto* seller = qobject_cast<ReactM6_SellAppleViewController*>(screen)) {
        seller->receiptsArrived({reactM6DemoReceipt("WR2026120101", "10"), reactM6DemoReceipt("WR2026120104", "20"),
                                 reactM6DemoReceipt("WR2026120105", "5")});
        // The two ticked receipts cover the whole holding: 10 + 20 = 30 units, equal to 3 hands at
        // a contract size of 10. The third, of 5 units, stays unticked.
        seller->addbuttonClick(0);
        seller->addbuttonClick(1);
    }
    return window;
}

// The application list with one application per kind of action, the second expanded.
QWidget* reactM6ApplicationList()
{
    reactM6DemoMarket();
    auto* list = new ReactM6_TradeApplyVC;
    QWidget* window = quotegallery::inWindow(list);
    // The columns are the application ID, the delivery status, the side and the trade type.
    // Between them the rows cover three statuses and both sides.
    const char* const rows[][4] = {{"1009", "0", "1", "2"}, {"1010", "2", "2", "1"}, {"998", "6", "1", "1"}};
    QList<ReactM6Delivery::Application> applications;
    for (const auto& r : rows) {
        auto a = std::make_shared<ReactM6_DeliveryQueryResponseResultListRecVO>();
        a->applyID = QLatin1String(r[0]);
        a->commodityID = QStringLiteral("AG10");
        a->deliveryQuantity = QStringLiteral("3");
        a->isBuySell = QLatin1String(r[2]);
        a->deliveryPrice = QStringLiteral("5320.00");
        a->holdNum = QStringLiteral("50012");
        // With status 0 neither money nor fee is set yet. Otherwise the money is 5320.00 x 3 hands
        // x 10 = 159600.00, and the margin of 15960.00 is a tenth of it.
        a->deliveryMoney = QLatin1String(r[1][0] == '0' ? "0" : "159600.00");
        a->deliveryMargin = QStringLiteral("15960.00");
        a->deliveryFee = QLatin1String(r[1][0] == '0' ? "0.00" : "15.00");
        a->deliveryTax = QStringLiteral("0");
        a->applyTime = QStringLiteral("2026-12-14 10:30:05");
        a->deliveryStatus = QLatin1String(r[1]);
        a->tradeType = QLatin1String(r[3]);
        applications << a;
    }
    list->applicationsArrived(applications);
    // Positions count from zero, so this opens application 1010. It must follow
    // applicationsArrived, because before that the list has no rows to expand.
    list->upDownButtonClick(1);
    return window;
}

// The query tab's pages on the demo session, each with the answer a trader with a silver
// holding and a day of trading gets (the commodity page's guide already seen).
QWidget* reactM6Funds()
{
    reactM6DemoMarket();
    auto* screen = new ReactM6_FirmInfoVC;
    QWidget* window = quotegallery::inWindow(screen);
    // The figures add up and should be changed together: EQT is 50000.00 + 2000.00 - 46.00 =
    // 51954.00, and UF is that sum less 1593.00, 534.00 and 1.60, which gives 49825.40.
    screen->reloadFirmInfoWith(quotegallery::reply<ReactM6_FirmInfoResponseVO, ReactM6_FirmInfoRequestVO>(
        QStringLiteral("firm_info"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><IF>50000.00</IF><IOF>2000.00</IOF>"
                       "<CM>0.00</CM><CDM>0.00</CDM><TDM>0.00</TDM><CD>1.60</CD><RM>1593.00</RM><RF>-46.00</RF>"
                       "<ORFM>534.00</ORFM><ORFF>1.60</ORFF><UF>49825.40</UF><FEE>4.74</FEE><PL>120.00</PL>"
                       "<EQT>51954.00</EQT><US>N</US></RESULT>")));
    return window;
}

QWidget* reactM6Holdings()
{
    reactM6DemoMarket();
    auto* screen = new ReactM6_HoldingQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    // These are the rows of the market-open tab with MAR added. 1060.00 and 533.00 sum to the
    // 1593.00 that reactM6Funds gives as RM.
    screen->holdingsAnswered(quotegallery::reply<ReactM6_HoldingQueryResponseVO, ReactM6_HoldingQueryRequestVO>(
        QStringLiteral("hold_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>7</UT></RESULT><RESULTLIST>"
                       "<REC><COI>AG10</COI><BS>1</BS><HQ>2</HQ><OA>5300.00</OA><AH>5300.00</AH><MAR>1060.00</MAR></REC>"
                       "<REC><COI>AG10</COI><BS>2</BS><HQ>1</HQ><OA>5330.00</OA><AH>5330.00</AH><MAR>533.00</MAR></REC>"
                       "</RESULTLIST>")));
    // Asks the table to rebuild itself right after the answer, so the window does not depend on a
    // later refresh to show both rows.
    screen->holdingQueryTableView()->reloadData();
    return window;
}

QWidget* reactM6Orders()
{
    reactM6DemoMarket();
    auto* screen = new ReactM6_OrderQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    // Orders 70003 and 70001, with OS 2, have their deals in reactM6Deals. Order 70002, with OS 1,
    // has none and appears again among the pending orders of the cancel tab.
    screen->ordersAnswered(quotegallery::reply<ReactM6_OrderQueryResponseVO, ReactM6_OrderQueryRequestVO>(
        QStringLiteral("my_order_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>9</UT></RESULT><RESULTLIST>"
                       "<REC><ON>70003</ON><OS>2</OS><BS>2</BS><OC>1</OC><OTY>1</OTY><COI>AG10</COI><OP>5330.00</OP>"
                       "<FM>533.00</FM><FF>1.60</FF><OQ>1</OQ><SL>0</SL><SP>0</SP><HN>0</HN><OBD>1</OBD></REC>"
                       "<REC><ON>70002</ON><OS>1</OS><BS>2</BS><OC>1</OC><OTY>2</OTY><COI>AG10</COI><OP>5340.00</OP>"
                       "<FM>534.00</FM><FF>1.60</FF><OQ>2</OQ><SL>5390.00</SL><SP>0</SP><HN>0</HN><OBD>3</OBD></REC>"
                       "<REC><ON>70001</ON><OS>2</OS><BS>1</BS><OC>1</OC><OTY>1</OTY><COI>AG10</COI><OP>5300.00</OP>"
                       "<FM>1060.00</FM><FF>3.18</FF><OQ>2</OQ><SL>0</SL><SP>0</SP><HN>0</HN><OBD>1</OBD></REC>"
                       "</RESULTLIST>")));
    return window;
}

QWidget* reactM6Deals()
{
    reactM6DemoMarket();
    auto* screen = new ReactM6_TradeQueryVC;
    QWidget* window = quotegallery::inWindow(screen);
    // Each deal refers to other samples by number: ON names an order of reactM6Orders and HN a
    // holding of reactM6HoldingDetails. TC has to match the number of records, here 2.
    screen->dealsAnswered(quotegallery::reply<ReactM6_TradeQueryResponseVO, ReactM6_TradeQueryRequestVO>(
        QStringLiteral("trade_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>2</TC><REW>1</REW></RESULT><RESULTLIST>"
                       "<REC><TN>40002</TN><ON>70003</ON><TT>10:12:44</TT><BS>2</BS><OC>1</OC><COI>AG10</COI>"
                       "<TP>5330.00</TP><TQ>1</TQ><CPL>0</CPL><TF>1.60</TF><HN>50002</HN><TRT>1</TRT><OI>M3086001</OI></REC>"
                       "<REC><TN>40001</TN><ON>70001</ON><TT>09:58:10</TT><BS>1</BS><OC>1</OC><COI>AG10</COI>"
                       "<TP>5300.00</TP><TQ>2</TQ><CPL>0</CPL><TF>3.18</TF><HN>50003</HN><TRT>1</TRT><OI>M3086001</OI></REC>"
                       "</RESULTLIST>")));
    return window;
}

QWidget* reactM6CommodityQuery()
{
    reactM6DemoMarket();
    // The guide is marked as seen before the screen is created, so that it does not cover the page
    // when the view loads.
    ReactM6_NSUserDefaultsTools().setIsGuidePageTappedInCommodityInfo(true);
    auto* screen = new ReactM6_QueryCommodityVC;
    QWidget* window = quotegallery::inWindow(screen);
    screen->commodityAnswered(quotegallery::reply<ReactM6_CommodityQueryResponseVO, ReactM6_CommodityQueryRequestVO>(
        QStringLiteral("commodity_query"), quotegallery::silverCommodityQueryBody()));
    return window;
}

} // namespace

// Entries hold lambdas, so registering creates no screen and leaves the shared memory untouched
// until one is opened. The second text is the screen's class name; a suffix after a hyphen keeps
// several entries of one class apart.
void registerReactM6Gallery()
{
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_GDBJSViewController"), [] { return reactM6DeliveryDelisting(true); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_GDBJSViewController-seller"),
                  [] { return reactM6DeliveryDelisting(false); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_BuyApplyViewController"),
                  [] { return reactM6DeliveryApplication(true); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_SellAppleViewController"),
                  [] { return reactM6DeliveryApplication(false); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_TradeApplyVC"), [] { return reactM6ApplicationList(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_MainViewController"), [] { return reactM6MainFrame(false); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_MainViewController-detail"),
                  [] { return reactM6MainFrame(true); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_LogoTableViewController"), [] { return reactM6Logon(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_SJJC_ViewController"), [] { return reactM6OpenTab(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_ZJJC_ViewController"), [] { return reactM6LimitTab(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_ZDPC_ViewController"),
                  [] { return reactM6DesignatedClose(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_SearchViewController"), [] { return reactM6Search(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_EnquiryViewController"),
                  [] { return reactM6Trading<ReactM6_EnquiryViewController>(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_OneOrderViewController"), [] { return reactM6QuickScreen(); }});
    // The cancel tab with two pending silver orders, one with a stop-loss.
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_OrderCancelVC"), [] {
                      reactM6DemoMarket();
                      auto* screen = new ReactM6_OrderCancelVC;
                      QWidget* window = quotegallery::inWindow(screen);
                      // Both orders carry OS 1, so both can be offered for cancelling. The second
                      // has zero for both stops, which shows a row without them beside the one
                      // with a stop-loss.
                      screen->ordersAnswered(quotegallery::reply<ReactM6_OrderQueryResponseVO, ReactM6_OrderQueryRequestVO>(
                          QStringLiteral("my_order_query"),
                          QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>9</UT></RESULT><RESULTLIST>"
                                         "<REC><ON>70002</ON><OS>1</OS><BS>2</BS><OC>1</OC><OTY>2</OTY><COI>AG10</COI>"
                                         "<OP>5340.00</OP><FM>534.00</FM><FF>1.60</FF><OQ>2</OQ><SL>5390.00</SL><SP>0</SP></REC>"
                                         "<REC><ON>70001</ON><OS>1</OS><BS>1</BS><OC>1</OC><OTY>2</OTY><COI>AG10</COI>"
                                         "<OP>5280.00</OP><FM>528.00</FM><FF>1.58</FF><OQ>1</OQ><SL>0</SL><SP>0</SP></REC>"
                                         "</RESULTLIST>")));
                      return window;
                  }});
    // The holding details: a long and a short silver holding, the first with both stops.
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_HoldingDetailsQueryVC"), [] {
                      reactM6DemoMarket();
                      auto* screen = new ReactM6_HoldingDetailsQueryVC;
                      QWidget* window = quotegallery::inWindow(screen);
                      screen->holdingsAnswered(reactM6HoldingDetails());
                      return window;
                  }});
    // The first holding's long card open: its stops, its number and when it was opened.
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_HoldingDetailsQueryVC-long"), [] {
                      reactM6DemoMarket();
                      auto* screen = new ReactM6_HoldingDetailsQueryVC;
                      QWidget* window = quotegallery::inWindow(screen);
                      screen->holdingsAnswered(reactM6HoldingDetails());
                      // The card is checked for null in case the answer gave no rows. In Qt,
                      // click() runs the connected handlers before it returns when they live on
                      // the same thread, so the card is open by the time the window is handed
                      // back.
                      if (auto* first = screen->card(0)) first->toggleButton()->click();
                      return window;
                  }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_FirmInfoVC"), [] { return reactM6Funds(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_HoldingQueryVC"), [] { return reactM6Holdings(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_OrderQueryVC"), [] { return reactM6Orders(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_TradeQueryVC"), [] { return reactM6Deals(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_QueryCommodityVC"), [] { return reactM6CommodityQuery(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_RepurchaseVC"), [] { return reactM6Board(false, false); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_RepurchaseVC-detail"), [] { return reactM6Board(true, false); }});
    // Favourites are shown in detail mode, so reactM6Board selects no row for this entry; only the
    // first board entry does.
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_RepurchaseVC-favourites"), [] { return reactM6Board(true, true); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_SJZPViewController"),
                  [] { return reactM6Delisting<ReactM6_SJZPViewController>(true); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_ZJZPViewController"),
                  [] { return reactM6Delisting<ReactM6_ZJZPViewController>(false); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_ZPXQViewController"), [] { return reactM6Detail(false); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_ZPXQViewController-immediate"), [] { return reactM6Detail(true); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_ExpireVC"), [] { return reactM6Listings(); }});
}

} // namespace qorv
