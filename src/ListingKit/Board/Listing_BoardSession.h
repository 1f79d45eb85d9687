#pragma once
// What the board screens use of their module's session beyond its store and transport:
// the commodity list (ID, name, status, breed, trade mode), the trader's direct-firm list,
// the market's listing mode as it acts, the trader and session of an order, the module's
// search screen and the base-screen hooks. The module fills it from its memory, so the kit
// never names a template.
#include "ListingKit/Listing_ClientConfig.h"
#include "ListingKit/Listing_BoardRecords.h"
#include "ListingKit/Listing_ModeRules.h"
#include "ListingKit/Listing_Session.h"
#include "TradeKit/ModuleBaseVC.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace qorv {

class CommoditySearchVC;
class ViewController;

struct Listing_Commodity {
    QString commodityID, commodityName, status, breedID, tradeMode;
};

struct Listing_BoardSession : Listing_Session {
    ModuleBaseVC::Hooks hooks;
    // The module's commodity list in its order (empty without a session).
    std::function<QList<Listing_Commodity>()> commodities;
    // The commodity and breed IDs the trader's own firm trades directly.
    std::function<QStringList()> directFirm;
    // The listing mode as it acts ("0" both sides, "1" buy only, "2" sell only).
    std::function<QString()> listingMode;
    std::function<QString()> traderID;
    std::function<QString()> sessionID;
    // Whether a refusal's code ends the trader's logon (a poll hands only those on).
    std::function<bool(qint64 code)> isReLogonCode;
    // Presents the module's search screen over opener; chosen gets the chosen commodity's
    // ID, or a null text when the screen closed without a choice. Answers the screen, so the
    // board can hang its mark button on the rows.
    std::function<CommoditySearchVC*(ViewController* opener, std::function<void(const QString& commodityID)> chosen)>
        presentSearch;
    // The module's shared board poller, held by a board list while it is on screen; empty:
    // the list runs a poller of its own.
    std::function<std::shared_ptr<const void>()> holdQuotes;
    // The price-history query sent by the module's query service, which reports a refusal or
    // a transport failure itself and calls back only with an accepted reply (on the GUI
    // thread, dropped once screen has gone); false: nothing went out. Empty: the chart sends
    // on the transport and reports through refusal and transportFailure.
    using PriceHistoryReply = std::shared_ptr<Listing_CommodityHistoryPriceQueryResponseVO>;
    std::function<bool(std::shared_ptr<Listing_CommodityHistoryPriceQueryRequestVO> request,
                       std::function<void(const PriceHistoryReply& reply)> accepted, const QObject* screen)>
        sendPriceHistory;

    // The commodity of the list with that ID, if any.
    std::optional<Listing_Commodity> commodity(const QString& commodityID) const
    {
        if (commodities)
            for (const Listing_Commodity& c : commodities())
                if (c.commodityID == commodityID) return c;
        return std::nullopt;
    }
    QString mode() const { return listingMode ? listingMode() : QStringLiteral("0"); }
};

// The feeds a direct-sell board reads off its module's session store, the same in either
// generation: the commodity table, the direct-firm breeds, the listing mode the market's
// settings give, the trader and the session. Memory is the template's store (its table
// keys, traderID() and sessionID()); the feeds hold it weakly.
template <class Memory>
void feedBoardFromStore(Listing_BoardSession& s, const std::shared_ptr<Memory>& memory)
{
    const std::weak_ptr<Memory> weak = memory;
    s.commodities = [weak] {
        QList<Listing_Commodity> out;
        if (const auto m = weak.lock()) {
            const auto table = m->snapshot(Memory::kCommodityInfoArray);
            // A board rebuild copies the whole list on the GUI thread: once, not by doubling.
            out.reserve(table->size());
            for (const auto& c : *table) out.append({c->commodityID, c->commodityName, c->commodityStatus, c->breedID, c->tradeMode});
        }
        return out;
    };
    s.directFirm = [weak] {
        const auto m = weak.lock();
        return m ? *m->snapshot(Memory::kDirectFirmBreedArray) : QStringList();
    };
    s.listingMode = [weak] {
        const auto m = weak.lock();
        if (!m) return QStringLiteral("0");
        const auto config = Listing_ClientConfigQuery::snapshot(*m);
        return Listing_ModeRules::effectiveMode(config->pendingOrderMode, config->supportBatch);
    };
    s.traderID = [weak] {
        const auto m = weak.lock();
        return m ? m->traderID() : QString();
    };
    s.sessionID = [weak] {
        const auto m = weak.lock();
        return m ? m->sessionID() : QString();
    };
}

} // namespace qorv
