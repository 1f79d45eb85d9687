// The turn-date screens of the query menu, the close form, the quick panel and the
// declaration page in the screen gallery, on the demo session (no server is asked): what
// each screen asks on appearing is answered as the server would.
#include "M3TradeTemplate/M3DeclarationGallery.h"
#include "M3TradeTemplate/M3TradeGallery.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "YR_TurnDate/YR_TurnDate_Classes.h"
#include "YR_TurnDate/YR_TurnDate_Gallery.h"
#include "YR_TurnDate/YR_TurnDate_Records.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace {

using namespace m3gallery;

// Every gallery entry calls this before it builds its screen, because the screens,
// firstCommodity() and the fill callbacks all work on the session of the same profile. The two
// first-visit settings are written on each call, so what a screen shows does not depend on which
// entries were opened before it.
std::shared_ptr<M3Trade_MemoryData> session()
{
    const auto memory = demoMarket(turnDateProfile());
    const M3Trade_NSUserDefaultsTools tools(turnDateProfile());
    tools.setIsFirstGotoHolding(true);
    tools.setIsFirstGotoCommodityInfoQuery(true);
    return memory;
}

// Looks up the commodity that the made-up rows refer to, so session() has to have run. The result
// is an empty string when the array is absent, has no rows, or starts with a row of another type.
QString firstCommodity()
{
    const auto rows = M3Trade_MemoryData::forProfile(turnDateProfile())->snapshot(M3Trade_MemoryData::kCommodityInfoArray);
    const auto* c = rows && !rows->isEmpty() ? dynamic_cast<const M3Trade_CommodityQueryRepRecVO*>(rows->first().get()) : nullptr;
    return c ? c->commodityID : QString();
}

// Holdings of today's and earlier days at a price, one without dates.
QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>> holdingsByPrice()
{
    QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>> out;
    // Columns in order: holdingID, bsFlag, todayOrHistory, price, quantity, deadLine. Only 71
    // counts as today's holding; 72 and 73 are earlier ones.
    const char* rows[][6] = {{"71", "1", "1", "401.00", "3", "2026-02-04"}, {"72", "2", "2", "398.50", "5", ""},
                             {"73", "1", "2", "402.50", "1", "2026-02-01"}};
    for (const auto& r : rows) {
        auto h = std::make_shared<YR_TurnDateHoldPositionByPriceRepRecVO>();
        h->commodityID = firstCommodity();
        h->holdingID = QString::fromLatin1(r[0]);
        h->bsFlag = QString::fromLatin1(r[1]);
        h->todayOrHistory = QString::fromLatin1(r[2]);
        h->price = QString::fromLatin1(r[3]);
        h->quantity = QString::fromLatin1(r[4]);
        h->deadLine = QString::fromLatin1(r[5]);
        // Remaining days go with a deadline: 72 has neither, while 71 and 73 both get the fixed
        // 30, which is not worked out from their dates.
        h->remainDay = h->deadLine.isEmpty() ? QString() : QStringLiteral("30");
        // The same figure for each row: it equals 401.00 x 3 of holding 71 and is not recomputed
        // for the other two.
        h->margin = QStringLiteral("1203.00");
        h->holdDate = QStringLiteral("2026-01-05");
        h->overTopQuantity = QStringLiteral("0");
        out.append(GalleryExchange::followFiguresAsWords(h));
    }
    return out;
}

// Puts an entry under the module's group. The maker holds all the work, including the session()
// call, so registering alone sets up no session and builds no widget.
void add(const QString& name, std::function<QWidget*()> make)
{
    Gallery::add({QStringLiteral("YR_TurnDate"), name, std::move(make)});
}

// `declarations`: the session holds the day's delay quotations and declarations, as the
// declaration pages read them on appearing.
template <typename Screen>
void addScreen(const QString& name, std::function<void(Screen*)> fill, bool declarations = false)
{
    // The maker outlives this call, so it keeps its own copies of the fill and the flag.
    add(name, [fill, declarations] {
        // Session and declarations come before the constructor, so the screen finds them from its
        // first moment on.
        session();
        if (declarations) cacheDeclarations(turnDateProfile());
        auto* screen = new Screen;
        // The callback does not own the screen. If the screen has been deleted by the time it
        // runs, the QPointer reads null and the fill is skipped.
        return inWindow(screen, [guard = QPointer<Screen>(screen), fill] {
            if (!guard) return;
            fill(guard);
            // Also reached with an empty fill: no reply will come to end a query the screen
            // started on appearing, so its activity indicator is taken down here.
            guard->hideActivityIndicatorView();
        });
    });
}

} // namespace

YR_TurnDateFirmInfoResponseResultVO turnDateFirmDay()
{
    YR_TurnDateFirmInfoResponseResultVO r;
    // Goes first: the assignments below replace whatever it put into right and useFunds.
    m3gallery::fillFirmDay(r);
    // 12.40 of turn-date fees: 1,002,338.10 equity and 844,987.85 free.
    r.turndateFee = QStringLiteral("12.4");
    // Equity and free funds are written out, not derived from the fee, so the three figures have
    // to be changed together.
    r.right = QStringLiteral("1002338.1");
    r.useFunds = QStringLiteral("844987.85");
    r.turnSafety = QStringLiteral("87.5");
    return r;
}

// Each fill hands its screen, through the screen's own methods, the data a reply would have
// brought.
void registerTurnDateQueryGallery()
{
    addScreen<YR_TurnDateMainListsVC>(QStringLiteral("YR_TurnDateMainListsVC"), [](auto*) {});
    addScreen<YR_TurnDateFirmInfoQueryVC>(QStringLiteral("YR_TurnDateFirmInfoQueryVC"), [](auto* s) {
        YR_TurnDateFirmInfoResponseResultVO r = turnDateFirmDay();
        s->reloadFirmInfoWith(GalleryExchange::followFiguresAsWords(r));
    });
    addScreen<YR_TurnDateTradeQueryVC>(QStringLiteral("YR_TurnDateTradeQueryVC"), [](auto* s) {
        M3Trade_MemoryData::Rows trades;
        for (const char* number : {"52", "51"}) {
            // The module's own record type is needed here, because the template's trade has no
            // turnDateFee.
            auto t = std::make_shared<YR_TurnDateQueryTradeResponseRecVO>();
            t->tradeNumber = QString::fromLatin1(number);
            t->commodityID = firstCommodity();
            t->bsFlag = QStringLiteral("1");
            t->orderType = QStringLiteral("1");
            t->price = QStringLiteral("401.00");
            t->quantity = QStringLiteral("2");
            t->tradeFee = QStringLiteral("3.62");
            t->turnDateFee = QStringLiteral("1.20");
            t->tradeTime = QStringLiteral("2026-01-05 10:31:02");
            trades.append(GalleryExchange::followFiguresAsWords(t));
        }
        s->filterdata(trades);
        // Opens the first row's long cell, which exists only once filterdata has brought the rows.
        s->cardList().buttonShowLongCellClick(0);
    });
    addScreen<YR_TurnDateOrderQueryVC>(QStringLiteral("YR_TurnDateOrderQueryVC"), [](auto* s) {
        // Publishing comes first: the next line reads the same array back from the session and
        // dereferences the snapshot directly.
        publishOrders(s->memory());
        s->filterdata(*s->memory()->snapshot(M3Trade_MemoryData::kOrderArray));
    });
    // The holding summary per age filter (all, today's, earlier).
    for (int choice : {0, 1, 2}) {
        // The suffix keeps the three entries of one screen class apart. Its index is also the row
        // picked in the filter below, so both must keep the same order.
        static const char* const names[] = {"", "-today", "-earlier"};
        addScreen<YR_TurnDateHoldingCollectQueryVC>(
            QStringLiteral("YR_TurnDateHoldingCollectQueryVC") + QLatin1String(names[choice]), [choice](auto* s) {
                // "1" and "2" are the two values of H_T, today's and earlier, so the age filters
                // have both kinds to choose from.
                const auto reply = holdings(turnDateProfile(), {QStringLiteral("1"), QStringLiteral("2")});
                M3HoldingSummary::Holdings rows;
                for (const auto& r : reply->resultList->recs) rows.append(r);
                s->reloadWith(rows);
                // The filter is applied through the handler for a picked row, after the rows are
                // loaded; choice 2, for example, picks row 2 of section 0.
                s->lcSetViewWithDidSelectRow(IndexPath{0, choice});
                // Filtering can leave the list empty, and then there is no first row to open.
                if (!s->dataArray().isEmpty()) s->cardList().buttonShowLongCellClick(0);
            });
    }
    addScreen<YR_TurnDateHoldingDetailVC>(QStringLiteral("YR_TurnDateHoldingDetailVC"),
                                          [](auto* s) { s->reloadWith(holdingsByPrice()); });
    addScreen<YR_TurnDateHoldingDetailVC>(QStringLiteral("YR_TurnDateHoldingDetailVC-closeForm"), [](auto* s) {
        s->reloadWith(holdingsByPrice());
        // Opens the close form through the button's own handler, so the rows must be loaded
        // already. The price is entered afterwards, so that it replaces anything the handler put
        // in the field.
        s->cellSellOrTurnButtonClick(1);
        s->orderView()->quotationPriceTextField()->setText(QStringLiteral("401.5"));
    });
    // Registered with add() because the constructor takes arguments, which addScreen cannot pass;
    // hence its own session() call. The empty last callback means that confirming submits nothing.
    add(QStringLiteral("YR_TurnDateAlertViewController"), [] {
        session();
        auto* sheet = new YR_TurnDateAlertViewController(
            QStringLiteral("转卖确认"),
            {{QStringLiteral("商品名称"), QStringLiteral("黄金调期")}, {QStringLiteral("委托价格"), QStringLiteral("401.50")},
             {QStringLiteral("委托数量"), QStringLiteral("3")}, {QStringLiteral("持仓单号"), QStringLiteral("71")}},
            QStringLiteral("取消"), QStringLiteral("转卖"), QColor(70, 145, 241), [] {});
        return inWindow(sheet);
    });
    addScreen<YR_TurnDateConditionOrderVC>(QStringLiteral("YR_TurnDateConditionOrderVC"), [](auto*) {});
    addScreen<YR_TurnDateConditionOrderQueryVC>(QStringLiteral("YR_TurnDateConditionOrderQueryVC"), [](auto* s) {
        const auto orders = conditionOrders(turnDateProfile());
        s->filterdata(M3Trade_MemoryData::Rows(orders.cbegin(), orders.cend()));
    });
    // The parameters of the session's first commodity, as its query answers them.
    addScreen<YR_TurnDateCommodityInfoQueryVC>(QStringLiteral("YR_TurnDateCommodityInfoQueryVC"), [](auto* s) {
        const auto rows = M3Trade_MemoryData::forProfile(turnDateProfile())->snapshot(M3Trade_MemoryData::kCommodityInfoArray);
        const auto* listed = rows && !rows->isEmpty() ? dynamic_cast<const M3Trade_CommodityQueryRepRecVO*>(rows->first().get())
                                                      : nullptr;
        // Works on a copy, so filling the gaps leaves the session's own row unchanged. With no
        // listed commodity it starts blank and takes every value from the defaults below.
        M3Trade_CommodityQueryRepRecVO c;
        if (listed) c = *listed;
        // A value the session already has wins; only an empty field takes the default.
        const auto fill = [](QString& field, const char* value) {
            if (field.isEmpty()) field = QString::fromUtf8(value);
        };
        fill(c.commodityStatus, "0");
        fill(c.settleDate, "2026-01-05");
        fill(c.lastPrice, "402.00");
        // The default limits lie 10% either side of the default last price: 402.00 x 0.9 = 361.80
        // and 402.00 x 1.1 = 442.20. Each field is filled on its own, so a last price from the
        // session does not move them.
        fill(c.downLim, "361.80");
        fill(c.upLim, "442.20");
        fill(c.spreadPrice, "0.5");
        fill(c.tradeUnit, "1000");
        fill(c.spreadQuantity, "1");
        fill(c.marginAlgorithm, "1");
        fill(c.buyMargin, "10");
        fill(c.sellMargin, "10");
        fill(c.tradeMode, "0");
        fill(c.settleWay, "1");
        fill(c.tradeFeeAlgorithm, "2");
        fill(c.buyTradeFee, "1.5");
        fill(c.sellTradeFee, "1.5");
        for (QString* fee : {&c.buyHistoryTradeFee, &c.sellHistoryTradeFee, &c.buyTodayTradeFee, &c.sellTodayTradeFee,
                             &c.buyForceTradeFee, &c.sellForceTradeFee})
            fill(*fee, "1.5");
        fill(c.settleFeeAlgorithm, "1");
        fill(c.settleBuyFee, "0.03");
        fill(c.settleSellFee, "0.03");
        s->showParameters(GalleryExchange::followFiguresAsWords(c));
    });
    // The declaration pages over the session's delay quotations and declarations.
    addScreen<YR_TurnDateDelayVC>(QStringLiteral("YR_TurnDateDelayVC"), [](auto*) {}, true);
    // The page with the first row's delivery form open, its price under the quantity.
    addScreen<YR_TurnDateDelayVC>(QStringLiteral("YR_TurnDateDelayVC-delivery"),
                                  [](auto* s) { openDelayForm(s, 0, "0", "5"); }, true);
    addScreen<YR_TurnDateDelayCancelVC>(QStringLiteral("YR_TurnDateDelayCancelVC"), [](auto*) {}, true);
    addScreen<YR_TurnDateDelayQueryVC>(QStringLiteral("YR_TurnDateDelayQueryVC"), [](auto*) {}, true);
    // The quick panel per side, its earlier-holdings kind chosen.
    for (quint64 side : {quint64(0), quint64(1)}) {
        add(QStringLiteral("YR_TurnDateBuyAndSellInterfaceForQuotationVC-") +
                (side == 0 ? QStringLiteral("buy") : QStringLiteral("sell")),
            [side] {
                // Needed before firstCommodity() below, which reads the session's commodity list.
                session();
                // The panel is shown as a child of a plain host page, so it gets its own maker
                // instead of addScreen.
                auto* host = new ViewController;
                QWidget* window = inWindow(host);
                auto* panel = new YR_TurnDateBuyAndSellInterfaceForQuotationVC;
                OneOrderVO order;
                order.traderID = QStringLiteral("demo001");
                order.sessionID = QStringLiteral("1");
                order.marketName = QStringLiteral("示范交易市场");
                order.commodityID = firstCommodity();
                order.buyOrSell = side;
                // The order, with its side and commodity, and the empty address are both set
                // before the panel is attached and shown.
                panel->setOneOrderVO(order);
                // No server: the start requests fail at once; what they would bring is
                // filled in as the server would.
                panel->setCommodityURL(QString());
                host->addChildViewController(panel);
                panel->setParent(host);
                panel->setGeometry(0, 300, 390, M3Trade_QuickOrderVC::kHeight);
                panel->show();
                const QPointer<YR_TurnDateBuyAndSellInterfaceForQuotationVC> guard(panel);
                // The wait lets the failed start requests finish first, so that their alerts are
                // there to dismiss and their outcome does not overwrite the figures set here.
                MainQueue::after(300, window, [guard] {
                    // Comes before the guard check, so the alerts are closed even if the panel is
                    // already gone.
                    AlertController::dismissPresentedAlerts();
                    if (!guard) return;
                    guard->commdityNameLabel()->setText(QStringLiteral("黄金调期  930001"));
                    guard->highestBtn()->setTitle(QStringLiteral("500.60"));
                    guard->lowestBtn()->setTitle(QStringLiteral("409.60"));
                    // Halfway between the two limits: (500.60 + 409.60) / 2 = 455.10.
                    guard->priceTF()->setText(QStringLiteral("455.10"));
                    guard->kindClicked(3);
                    // Tradable amount and quantity are set after the kind, so anything that
                    // choosing it changes in them is replaced. The quantity of 2 stays within the
                    // 12 shown.
                    guard->canTradeLabel()->setText(QStringLiteral("12"));
                    guard->quantityTF()->setText(QStringLiteral("2"));
                    // One pixel of extra height makes Qt send a resize event, so the panel can lay
                    // itself out again with the new texts; setting an unchanged geometry would
                    // send none.
                    guard->setGeometry(guard->geometry().adjusted(0, 0, 0, 1));
                });
                return window;
            });
    }
}

} // namespace qorv
