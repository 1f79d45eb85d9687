/*
 * Feeds the listing board of a sale module from the module's store and profile, and decides
 * whether a typed pick quantity may go out. session() fills a Listing_BoardSession with closures
 * that read the store when they are called, so the board gets the current trader, session and
 * commodities, not copies taken at opening. The closures hold the store weakly and the profile by
 * plain pointer: the profile must outlive the session, while a store that is gone yields empty
 * values.
 */
#include "IssueSaleTemplate/Sale/IssueSale_SaleBoard.h"

#include "HttpTrade/ReplyFigure.h"
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/Queries/IssueSale_SearchViewController.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleModule.h"

#include <cmath>

namespace qorv {

QString IssueSale_SaleBoard::halvesMode(bool haveBuy)
{
    return haveBuy ? QStringLiteral("0") : QStringLiteral("2");
}

std::optional<qint64> IssueSale_SaleBoard::pickStep(const std::optional<QString>& step)
{
    // A missing or blank step is 0, not nothing, and pickRefusal keeps the two apart: a step of 0
    // refuses the count, an unreadable one lets it through.
    if (!step || step->trimmed().isEmpty()) return 0;
    return ReplyFigure::wholeQuantity(*step);
}

QString IssueSale_SaleBoard::pickRefusal(const QString& count, const std::optional<QString>& step)
{
    const std::optional<double> wanted = AmountFormat::typedNumber(count);
    if (!wanted || *wanted == 0) return QStringLiteral("tfQuantityIsNil");
    const std::optional<qint64> unit = IssueSale_SaleBoard::pickStep(step);
    // A step that does not read bounds nothing, as no unread bound does: the centre checks.
    if (!unit) return QString();
    // A whole count is divided from its digits: through a double, one past 2^53 would be
    // rounded onto a multiple of the step.
    const Figure counted = Figure::read(count);
    // The zero test stands first because it also keeps the remainder from dividing by zero. With a
    // step of 10, "20" leaves 0 and passes, while "15" leaves 5 and is refused.
    if (*unit == 0 || !counted.isWhole() || *counted.whole() % *unit != 0)
        return QStringLiteral("tfQuityIsErrorWithSpread");
    return QString();
}

const ResponseResultVO* IssueSale_SaleBoard::pickOrderResult(const ResponseVO& reply)
{
    // The result stays owned by reply, so the pointer is good only while reply lives. An order
    // reply that carries no result gives null too.
    const auto* order = dynamic_cast<const IssueSale_OrderSubmitResponseVO*>(&reply);
    return order ? order->result.get() : nullptr;
}

Listing_BoardSession IssueSale_SaleBoard::session(const IssueSaleProfile& profile,
                                                  const std::shared_ptr<IssueSale_MemoryData>& memory,
                                                  std::function<std::shared_ptr<const void>()> holdQuotes)
{
    Listing_BoardSession s;
    // Assigns just the base part in place; the board's own fields follow below. memory is
    // dereferenced here, so it must not be null.
    static_cast<Listing_Session&>(s) = IssueSale_SaleListing::session(profile, *memory);
    const IssueSaleProfile* p = &profile;
    s.transportFailure = [p](const AlertCause& cause, const QorvError& error, const QString& text) {
        IssueSale_ProcessErrorTool(*p).processNSError(cause, &error, text);
    };
    s.hooks = IssueSale_BaseViewController::sessionHooks(profile);
    const std::weak_ptr<IssueSale_MemoryData> weak = memory;
    s.commodities = [weak] {
        QList<Listing_Commodity> out;
        if (const auto m = weak.lock())
            for (const auto& c : *m->snapshot(IssueSale_MemoryData::kAllCommodities))
                out.append({c->commodityID, c->commodityName, c->status, QString(), QString()});
        return out;
    };
    s.directFirm = [] { return QStringList(); };
    // The halves follow the trader's buy right, not the market's listing mode.
    s.listingMode = [weak] {
        const auto m = weak.lock();
        // A store that is gone counts as no buy right and gives "2".
        return halvesMode(m && m->session()->mainTrader.isHaveBuy);
    };
    s.traderID = [weak] {
        const auto m = weak.lock();
        return m ? m->traderID() : QString();
    };
    s.sessionID = [weak] {
        const auto m = weak.lock();
        return m ? m->session()->sessionText() : QString();
    };
    s.isReLogonCode = [p](qint64 code) { return p->isReLogonCode(code); };
    s.presentSearch = [p](ViewController* opener, std::function<void(const QString&)> chosen) -> CommoditySearchVC* {
        // A search that ends without an info record reports a null text, so chosen has to accept
        // one.
        return IssueSale_SearchViewController::presentOver(opener, *p, [chosen](IssueSale_SearchViewController::Info c) {
            if (chosen) chosen(c ? c->commodityID : QString());
        });
    };
    // The board and the order forms share the session's one quotation poller.
    s.holdQuotes = std::move(holdQuotes);
    return s;
}

} // namespace qorv
