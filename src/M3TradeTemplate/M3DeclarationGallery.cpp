/*
 * Builds sample delay quotations, declarations and condition orders from the commodities in a
 * session's memory, and hands replies straight to pages that are already built. The commodity list
 * has to be published first: without it cacheDeclarations caches nothing and conditionOrders
 * returns no rows. cacheDeclarations writes into the memory, while conditionOrders leaves it alone
 * and only returns its rows. answerHoldings and openDelayForm go through didReceiveResponseVO, the
 * entry the pages take their replies by.
 */
#include "M3TradeTemplate/M3DeclarationGallery.h"

#include "M3TradeTemplate/Delivery/M3Trade_DelayVC.h"
#include "M3TradeTemplate/M3TradeGallery.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderPage.h"
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/MainQueue.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <QWidget>

namespace qorv::m3gallery {

namespace {

// The session's first three commodities, in the order the market lists them (the first
// again where it lists fewer).
QList<std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>> firstCommodities(const M3TradeProfile& profile)
{
    // The result holds exactly three entries or none, so a caller that has checked isEmpty() may
    // index 0 to 2. A session listing A and B gives A, B, A.
    QList<std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>> out;
    for (const auto& c : *M3Trade_MemoryData::forProfile(profile)->snapshot(M3Trade_MemoryData::kCommodityInfoArray)) {
        if (out.size() == 3) break;
        out << c;
    }
    while (!out.isEmpty() && out.size() < 3) out << out.first();
    return out;
}

// A price `factor` times the commodity's reference price, so samples fall inside its limits
// whatever the module lists; `fallback` where the session names no reference price.
QString near(const M3Trade_CommodityQueryRepRecVO& c, double factor, double fallback)
{
    // Text that is empty or no number leaves `ok` false, and a reference of 0 is refused as well,
    // so either case takes the fallback. A reference of "400.00" with factor 1.0035 gives
    // "401.40".
    bool ok = false;
    const double reference = c.lastPrice.toDouble(&ok); // not a reply figure: gallery sample
    return QString::number(ok && reference > 0 ? reference * factor : fallback, 'f', 2);
}

} // namespace

// Replaces nothing when the session has no commodities: the return comes before either cache call,
// so both caches stay as they were.
void cacheDeclarations(const M3TradeProfile& profile)
{
    const auto memory = M3Trade_MemoryData::forProfile(profile);
    const auto commodities = firstCommodities(profile);
    if (commodities.isEmpty()) return;

    // Buy and sell interest waiting per commodity; the second has more sell than buy, so
    // its neutral side ("1") takes the difference.
    M3Trade_MemoryData::Rows quotations;
    const struct {
        const char *buy, *sell, *today;
        double factor, fallback;
        const char *neutralFlag, *neutral;
    } quotes[] = {{"25", "18", "340", 1.0035, 401.50, "0", "2"}, {"96", "120", "515", 1.006, 5030, "1", "14"},
                  {"6", "9", "82", 1.002, 200.40, "0", "0"}};
    // The bound 3 is both the length of `quotes` and the padded length of `commodities`; a fourth
    // quotation needs both to grow. Where the session lists one commodity, all three rows carry
    // its ID.
    for (int i = 0; i < 3; ++i) {
        const auto row = profile.makeRecord<M3Trade_DelayHqQueryRepRecVO>(QStringLiteral("DelayHqQueryRepRecVO"));
        row->commodityID = commodities.at(i)->commodityID;
        row->buyQuantity = QString::fromLatin1(quotes[i].buy);
        row->sellQuantity = QString::fromLatin1(quotes[i].sell);
        row->todayQuantity = QString::fromLatin1(quotes[i].today);
        row->tradeQuantity = QStringLiteral("12");
        row->todayPrice = near(*commodities.at(i), quotes[i].factor, quotes[i].fallback);
        row->neutralFlag = QString::fromLatin1(quotes[i].neutralFlag);
        row->neutralQuantity = QString::fromLatin1(quotes[i].neutral);
        quotations.append(GalleryExchange::followFiguresAsWords(row));
    }
    memory->cacheDelayHQArray(quotations);

    // Statuses "1" resting and "2" partly done can still be withdrawn; "3" is done.
    M3Trade_MemoryData::Rows declarations;
    // `commodity` is an index into the padded list and must stay within 0 to 2. `left` is what
    // remains of `quantity`: 3003 declared 10 and has 4 left, so 6 are done. The rows run from the
    // newest to the oldest, in number and in time.
    const struct {
        const char *number, *status, *side, *type;
        int commodity;
        const char *quantity, *left, *time;
    } rows[] = {{"3004", "1", "1", "1", 0, "5", "5", "10:40:12"},
                {"3003", "2", "2", "1", 1, "10", "4", "10:31:47"},
                {"3002", "1", "1", "2", 2, "3", "3", "10:12:05"},
                {"3001", "3", "2", "1", 0, "2", "0", "09:58:30"}};
    // The trade day may be absent or have an empty date, and the pointer is tested before the date
    // is read. The fixed day then stands in, giving times such as "2026-01-05 10:40:12".
    const auto tradeDay = memory->tradeDay();
    const QString day = tradeDay && !tradeDay->nowDateStr.isEmpty() ? tradeDay->nowDateStr : QStringLiteral("2026-01-05");
    for (const auto& r : rows) {
        const auto row = profile.makeRecord<M3Trade_DelayOrderQueryRepRecVO>(QStringLiteral("DelayOrderQueryRepRecVO"));
        row->orderNumber = QString::fromLatin1(r.number);
        row->orderStatus = QString::fromLatin1(r.status);
        row->bsFlag = QString::fromLatin1(r.side);
        row->orderType = QString::fromLatin1(r.type);
        row->commodityID = commodities.at(r.commodity)->commodityID;
        row->quantity = QString::fromLatin1(r.quantity);
        row->noQuantity = QString::fromLatin1(r.left);
        row->orderTime = day + u' ' + QLatin1String(r.time);
        // The declarations belong to whoever the session names, so the session must be set before
        // this runs; after demoMarket that is "demo001".
        row->traderID = memory->traderID();
        declarations.append(GalleryExchange::followFiguresAsWords(row));
    }
    memory->cacheDelayOrderArray(declarations);
}

// The rows are returned for the caller to put into a reply; the memory is only read for its
// commodities.
QList<std::shared_ptr<M3Trade_ConditionOrderQueryRepRecVO>> conditionOrders(const M3TradeProfile& profile)
{
    QList<std::shared_ptr<M3Trade_ConditionOrderQueryRepRecVO>> out;
    // A buy when the price falls to a level, a sell when it rises, a sell on the second
    // commodity's move; each waits until its expiry.
    const struct {
        // `price` and `condition` are factors on the reference price, not prices. With a reference
        // of 400.00 the first order asks 398.00 once 398.40 is reached. A commodity without a
        // reference uses 400 as its base, whichever commodity it is.
        const char *number, *side, *basis;
        int commodity;
        double price, condition;
        const char *type, *op, *time;
    } orders[] = {{"7003", "1", "1", 0, 0.995, 0.996, "1", "-2", "10:05:00"},
                  {"7002", "2", "2", 1, 1.012, 1.010, "3", "2", "09:52:41"},
                  {"7001", "2", "1", 2, 1.0075, 1.006, "2", "1", "09:40:18"}};
    const auto commodities = firstCommodities(profile);
    for (const auto& o : orders) {
        // Has to come before at(), which needs an entry to exist; an empty session therefore ends
        // with an empty list.
        if (commodities.isEmpty()) break;
        const M3Trade_CommodityQueryRepRecVO& c = *commodities.at(o.commodity);
        const auto row =
            profile.makeRecord<M3Trade_ConditionOrderQueryRepRecVO>(QStringLiteral("ConditionOrderQueryRepRecVO"));
        row->orderNumber = QString::fromLatin1(o.number);
        row->orderStatus = QStringLiteral("1");
        row->bsFlag = QString::fromLatin1(o.side);
        row->orderType = QString::fromLatin1(o.basis);
        row->commodityID = c.commodityID;
        // Each order watches the same commodity that it trades.
        row->conditionID = row->commodityID;
        row->price = near(c, o.price, 400 * o.price);
        row->quantity = QStringLiteral("2");
        row->conditionType = QString::fromLatin1(o.type);
        row->conditionOperator = QString::fromLatin1(o.op);
        row->conditionPrice = near(c, o.condition, 400 * o.condition);
        // These dates are fixed text and do not follow the session's trade day, unlike the times
        // in cacheDeclarations.
        row->emDate = QStringLiteral("2026-01-05");
        row->expireDate = QStringLiteral("2026-01-09");
        row->orderTime = QStringLiteral("2026-01-05 ") + QLatin1String(o.time);
        out.append(GalleryExchange::followFiguresAsWords(row));
    }
    return out;
}

// The work is posted, so it happens after this call has returned. `times` is copied into the task
// but `profile` is held by reference, so the profile must still exist when the task runs. The
// window is watched through a QPointer, and the task does nothing if it has gone by then. One
// holdings reply is shared by all the order pages found, while each page with an order cell gets a
// five-level quotation of its own.
void answerHoldings(QWidget* window, const M3TradeProfile& profile, const QStringList& times)
{
    MainQueue::post(window, [guard = QPointer<QWidget>(window), &profile, times] {
        if (!guard) return;
        const auto reply = holdings(profile, times);
        for (auto* page : guard->findChildren<M3Trade_OrderPage*>()) {
            if (page->orderCell()) page->orderCell()->updataCommodityData(quotation(5));
            page->didReceiveResponseVO(reply);
        }
    });
}

// The click comes first because it selects the row and asks for the trade status; the reply built
// here then answers that question by hand. `row` must be a section the page already shows, so the
// quotations have to be cached beforehand.
void openDelayForm(M3Trade_DelayVC* page, int row, const char* status, const char* quantity)
{
    page->delayBtnClicked(row);
    auto reply = std::make_shared<M3Trade_DelayTradeStatusQueryResponseVO>();
    reply->result = std::make_shared<M3Trade_DelayTradeStatusQueryRepResultVO>();
    reply->result->retCodeText = QStringLiteral("0");
    reply->result->status = QLatin1String(status);
    page->didReceiveResponseVO(reply);
    // The two forms are unrelated pointer types, so both sides are cast to their common base for
    // the conditional to compile. With status "0" the delivery form is taken, with "1" the neutral
    // one; if neither opened, nothing is typed.
    M3Trade_DelayForm* form = page->pSubmitView() ? static_cast<M3Trade_DelayForm*>(page->pSubmitView())
                                                  : static_cast<M3Trade_DelayForm*>(page->zSubmitView());
    if (form) form->quantityField()->insertText(QLatin1String(quantity));
}

} // namespace qorv::m3gallery
