/*
 * Fills the screen gallery with condition-order screens that look alive without a server. Entries
 * pair a name with a function that builds a window, and the condition form and page first load a
 * demo session into the profile's memory. Answers a server would give are made here and handed
 * over after the window exists, through the main queue. The quick order panel skips the demo
 * session and takes its identity from the order it is given. Delayed steps hold the screen weakly,
 * since it may be closed before they run.
 */
#include "TimebargainM3/TimebargainM3_ConditionGallery.h"

#include "M3TradeTemplate/M3DeclarationGallery.h"
#include "M3TradeTemplate/M3TradeGallery.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TimebargainM3/TimebargainM3_Classes.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace timebargainM3ConditionGallery {

// A demo session with three commodities and the module's code tables; no transport, so
// no server is asked.
std::shared_ptr<M3Trade_MemoryData> demoMarket()
{
    // The memory is found by profile, and the screens are built from the same profile. Callers can
    // therefore drop the returned pointer and give the screens no memory object.
    const M3TradeProfile& p = timebargainM3Profile();
    const auto memory = M3Trade_MemoryData::forProfile(p);
    memory->initializeData();
    M3TradeSession session;
    session.marketID = QStringLiteral("m3");
    session.marketName = QStringLiteral("示范交易市场");
    session.traderID = QStringLiteral("demo001");
    session.sessionID = QStringLiteral("1");
    memory->setSession(session);
    M3Trade_MemoryData::CommodityRows rows;
    // The limits lie ten percent either side of the last column, rounded to the 0.05 price step:
    // 301.50 gives 271.35 and 331.65, and 452.30 gives 407.05 and 497.55.
    const struct {
        const char* id;
        const char* name;
        const char* low;
        const char* up;
        const char* settle;
    } commodities[] = {{"410001", "黄金延期", "407.05", "497.55", "452.30"},
                       {"410003", "铂金延期", "196.55", "240.25", "218.40"},
                       {"410004", "钯金延期", "271.35", "331.65", "301.50"}};
    for (const auto& c : commodities) {
        auto row = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
        row->commodityID = QString::fromLatin1(c.id);
        // Names hold Chinese text and need UTF-8; the other columns are ASCII, for which Latin-1
        // will do.
        row->commodityName = QString::fromUtf8(c.name);
        row->downLim = QString::fromLatin1(c.low);
        row->upLim = QString::fromLatin1(c.up);
        // The table's settle column serves as the last price.
        row->lastPrice = QString::fromLatin1(c.settle);
        row->spreadPrice = QStringLiteral("0.05");
        row->spreadQuantity = QStringLiteral("1");
        row->tradeMode = QStringLiteral("0");
        rows.append(GalleryExchange::followFiguresAsWords(row));
    }
    // Published after the session is set, with the epoch read at that moment, so the rows go in
    // under the current epoch and not one noted earlier.
    memory->publish(M3Trade_MemoryData::kCommodityInfoArray, rows, memory->epoch());
    // Follows the commodity rows, so that they are already in the memory it is given.
    M3Trade_SelectItemsUtil(p).initialize(*memory, memory->epoch());
    return memory;
}

// A "conditionorder_query" answer as the server would send it.
std::shared_ptr<M3Trade_ConditionOrderQueryResponseVO> demoConditionOrders(bool pending)
{
    auto reply = std::make_shared<M3Trade_ConditionOrderQueryResponseVO>();
    reply->result = std::make_shared<M3Trade_ConditionOrderQueryRepResultVO>();
    reply->result->retCodeText = QStringLiteral("0");
    reply->result->updateTime = QStringLiteral("1");
    reply->resultList = std::make_shared<M3Trade_ConditionOrderQueryRepResultListVO>();
    // Without pending orders the list object still exists and just gets no records, which gives an
    // empty answer and not a missing one.
    if (pending) reply->resultList->recs = m3gallery::conditionOrders(timebargainM3Profile());
    return reply;
}

using m3gallery::inWindow;

} // namespace timebargainM3ConditionGallery

using namespace timebargainM3ConditionGallery;

void registerTimebargainM3ConditionGallery()
{
    // The order matches the index given to kindClicked(), so a name and the form it shows agree: 2
    // is "buyClose".
    const char* kinds[] = {"buyOpen", "sellOpen", "buyClose", "sellClose"};
    for (int k = 0; k < 4; ++k) {
        // k is captured by value, as the loop is over by the time a stored function may run.
        Gallery::add({QStringLiteral("TimebargainM3"), QStringLiteral("Timebargain_ConditionOrderCell-") + QLatin1String(kinds[k]),
                      [k] {
                          demoMarket();
                          auto* holder = new ViewController;
                          QWidget* window = inWindow(holder);
                          auto* form = new Timebargain_ConditionOrderCell(holder);
                          form->setGeometry(0, 0, 390, int(M3Trade_ConditionOrderCell::kHeight));
                          // The kind is chosen before the sample figures are written, so a change
                          // of kind cannot overwrite them.
                          form->kindClicked(k);
                          form->conditionPriceTF()->setText(QStringLiteral("449.5"));
                          form->priceTF()->setText(QStringLiteral("450.00"));
                          form->quantityTF()->setText(QStringLiteral("2"));
                          return window;
                      }});
    }
    // The page with and without pending orders under its form.
    for (bool pending : {false, true}) {
        // Two entries come from this loop: false gives the name ending in "-empty", true the one
        // ending in "-pending".
        Gallery::add({QStringLiteral("TimebargainM3"),
                      QStringLiteral("YR_TimebargainConditionOrderVC") + (pending ? QStringLiteral("-pending") : QStringLiteral("-empty")),
                      [pending] {
                          demoMarket();
                          auto* page = new YR_TimebargainConditionOrderVC;
                          QWidget* window = inWindow(page);
                          // The server's answer to what the page asked on appearing.
                          const QPointer<YR_TimebargainConditionOrderVC> guard(page);
                          // Posted and not called directly, so the page is in its window and has
                          // asked its question before the answer comes. The guard covers a page
                          // closed in between.
                          MainQueue::post(window, [guard, pending] {
                              if (guard) guard->takeWholeAnswer(demoConditionOrders(pending));
                          });
                          return window;
                      }});
    }
    // The values are quint64 because they go straight into buyOrSell, where 0 names the buy entry
    // and 1 the sell entry.
    for (quint64 side : {quint64(0), quint64(1)}) {
        Gallery::add({QStringLiteral("TimebargainM3"),
                      QStringLiteral("YR_TimebargainBuyAndSellInterfaceForQuotationVC-") +
                          (side == 0 ? QStringLiteral("buy") : QStringLiteral("sell")),
                      [side] {
                          auto* host = new ViewController;
                          QWidget* window = inWindow(host);
                          auto* panel = new YR_TimebargainBuyAndSellInterfaceForQuotationVC;
                          OneOrderVO order;
                          order.traderID = QStringLiteral("demo001");
                          order.sessionID = QStringLiteral("1");
                          order.marketName = QStringLiteral("示范交易市场");
                          order.commodityID = QStringLiteral("410001");
                          order.buyOrSell = side;
                          // The order is set before the panel is attached and shown, so the panel
                          // knows its commodity and side by the time it appears.
                          panel->setOneOrderVO(order);
                          // No server: the start requests fail at once, and what they would
                          // bring is filled in as the server would.
                          panel->setCommodityURL(QString());
                          host->addChildViewController(panel);
                          // The controller link and the widget parent are set separately.
                          // setParent() leaves a widget hidden in Qt, hence the show() after the
                          // geometry is set.
                          panel->setParent(host);
                          panel->setGeometry(0, 300, 390, M3Trade_QuickOrderVC::kHeight);
                          panel->show();
                          const QPointer<YR_TimebargainBuyAndSellInterfaceForQuotationVC> guard(panel);
                          // The wait of 300 lets the failing start requests finish first. Their
                          // alerts are dismissed even if the panel is gone, and the labels are
                          // filled only if it is still there.
                          MainQueue::after(300, window, [guard, side] {
                              AlertController::dismissPresentedAlerts();
                              if (!guard) return;
                              guard->commdityNameLabel()->setText(QStringLiteral("黄金延期  410001"));
                              // The highest and lowest prices repeat the limits of 410001 in
                              // demoMarket(); change them together to keep the screens consistent.
                              guard->highestBtn()->setTitle(QStringLiteral("497.55"));
                              guard->lowestBtn()->setTitle(QStringLiteral("407.05"));
                              // The two sides differ by one price step: 452.35 to buy, 452.30 to
                              // sell.
                              guard->priceTF()->setText(side == 0 ? QStringLiteral("452.35") : QStringLiteral("452.30"));
                              guard->canTradeLabel()->setText(QStringLiteral("12"));
                              guard->quantityTF()->setText(QStringLiteral("2"));
                              guard->resize(guard->size());
                              // One pixel is added to the bottom edge, so the size really changes
                              // and Qt delivers a resize event.
                              guard->setGeometry(guard->geometry().adjusted(0, 0, 0, 1));
                          });
                          return window;
                      }});
    }
}

} // namespace qorv
