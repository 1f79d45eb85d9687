#pragma once
// What makes one listing market (a sale or direct-sell module's board) what it is, as a
// plain runtime value: the module, the names of its board notifications, the stored key
// of the trader's custom commodities, its board screens and the first function key of
// the board frame. The board roles read every module-specific name from here.
//
// Records: the board families are declared once under "Listing_"; a module names its
// classes a line each (QORV_TWIN), and makeRecord() makes the module's class of a role
// when it declares one, so descriptions, logs and archives carry the module's names.
#include "HttpTrade/RecordCore.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/ModuleProfile.h"
#include "TradeKit/ModuleRecordClass.h"

#include "ListingKit/Listing_BoardRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace qorv {

struct Listing_QuoteBoard;
struct Listing_Commodity;

// What a session's direct-firm list names: commodity and breed IDs, or breed IDs alone (a
// commodity ID equal to some breed's ID must not make its commodity a direct one).
enum class Listing_DirectFirmMatch { CommodityOrBreed, BreedOnly };

struct Listing_BoardProfile {
    struct Screen {
        QString storyboard;
        QString identifier;
    };

    ModuleProfile module;
    // Posted by a board poller after each reply it merged, with the reply as object.
    QString quoteNotification;
    // Posted by a board poller when a changes-only reply asks the commodities again; the
    // module's memory reloads them on its own module's posts.
    QString reloadCommoditiesNotification;
    // Whether that reload request also restarts the poller's board: the reply's rows are
    // not merged, its counter is not taken and the next request asks for the whole board.
    bool reloadRestartsBoard = false;
    // Whether that reload request (of this module) also has the board screen rebuild its rows
    // at the next quote, as after its first one.
    bool reloadRebuildsBoardRows = false;
    // The stored setting of the trader's custom commodities.
    QString customListKey;
    // Whose custom list is shown (the trader and market of the session, as one text): each
    // owner's list is stored under the key followed by "_" and the owner. Unset: one list
    // per device.
    std::function<QString()> customListOwner;
    // The board frame (all and custom commodities) and its first function key: the card's
    // key minus this is the frame's first page.
    Screen boardFrame;
    int firstBoardKey = 0;
    int boardPageCount = 2;
    // Which board family the pollers ask: the best-price board ("commodity_bid_query") or
    // the sale markets' board ("sell_commodity_query", Listing_SaleBoardRecords.h).
    enum class QuoteFamily { BestPrices, SellCommodity };
    QuoteFamily quoteFamily = QuoteFamily::BestPrices;

    // The module's own classes of the board's screens, when it registers them: the board's
    // list page, the commodity detail frame and its listings page. A screen the module does
    // not register is the kit's.
    Screen boardList;
    Screen detailFrame;
    Screen detailPage;
    // Posted after an order or withdrawal (the listings reload), when the trade day changes
    // (board and listings rebuild), and after the pick success alert (the order pages refresh).
    QString orderNotification;
    QString tradeDayNotification;
    QString buyRefreshNotification;

    // The bundle key of the empty board's text.
    QString noDataKey = QStringLiteral("noData");
    // How a custom mark or unmark is confirmed, with the text of its message; empty: an
    // alert with an OK button.
    std::function<void(const QString& text)> markNotice;

    // A pick of a listing as the module sends it.
    struct PickOrder {
        QString traderID, sessionID, commodityID, buySellSign, contractTransferSign, price, quantity, listingNumber;
    };
    // The module's order request for a pick, and the result of its reply (null: not the
    // pick's reply).
    std::function<std::shared_ptr<RequestVO>(const PickOrder& order)> makePickOrder;
    std::function<const ResponseResultVO*(const ResponseVO& reply)> pickOrderResult;
    // Whether the trader may pick (see Listing_PickRules); empty: the trade kit's table.
    std::function<bool(const QString& tradeMode, bool directFirm, bool buy, bool contract)> pickPermission;
    // What the session's direct-firm list names.
    Listing_DirectFirmMatch directFirmMatch = Listing_DirectFirmMatch::CommodityOrBreed;

    // ---- where a market's board differs; each default keeps the behaviour described above.
    using BoardQuote = std::shared_ptr<const Listing_CommodityQuoteQueryResponseResultListRecVO>;
    // The rows of a board page (the quote table, the module's commodities, which page, the
    // stored custom IDs); empty: Listing_BoardRows::rows.
    std::function<QList<BoardQuote>(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities,
                                    bool allPage, const QStringList& customIDs)>
        boardRows;
    // The board's two totals cross over: the sell half shows the buy quantity and the buy
    // half the sell quantity (a market that counts what each side can take).
    bool crosswiseTotals = false;
    // The board's row heights, with both halves and with one (Listing_BoardRows::halves),
    // and the gap above every entry but the first.
    struct RowGeometry {
        int full = 173;
        int half = 115;
        qreal gap = 0;
    };
    RowGeometry rowGeometry;
    // A mark confirmed by a passing one-second notice instead of an alert to dismiss.
    bool markConfirmedByNotice = false;
    // A board list stores the custom commodities it holds again when it leaves the screen.
    bool customStoredOnLeave = false;

    // How the listings page asks and reads its listings.
    struct Listings {
        // "pending_order_query" (the default) or the sale markets' "my_pending_order_query".
        enum class Family { PendingOrder, MyPendingOrder };
        Family family = Family::PendingOrder;
        // DA read as UTF-8 (listings that carry Chinese names); otherwise ASCII only.
        bool utf8 = false;
        // The poll sends the last snapshot stamp; without, every query sends "0".
        bool stamped = true;
        // A poll trims the list to the reply's total (the default), or merges over the
        // reply's SN..EN range alone, removing the rows past the last one it delivered:
        // all of them at once (DeliveredRange), or by walking their positions over the
        // list as it shortens (DeliveredRangeWalked: a removal moves the next row into the
        // position just tested, so of two vanished neighbours one poll removes one).
        enum class PollMerge { TrimToTotal, DeliveredRange, DeliveredRangeWalked };
        PollMerge pollMerge = PollMerge::TrimToTotal;
        // Poll and scroll failures are only logged (no alert, no re-logon road).
        bool quietPolls = false;
        // A chart without history tells so by an alert to dismiss instead of a passing notice.
        bool noHistoryByAlert = false;
        // The gap above every listing but the first (0: the listings touch).
        qreal gap = 0;
    };
    Listings listings;

    // How the price-history chart scales.
    struct Chart {
        // The quantity unit is a seventh of the largest quantity as it divides, not rounded
        // up to a whole number (Listing_PriceHistory::quantityScale).
        bool fractionalQuantityUnit = false;
    };
    Chart chart;

    // The pick's entry check (answers the refusal's string key, or a null text); empty:
    // Listing_PickRules::check. remaining and minStep as the listing and quote give them.
    struct PickCheck {
        QString count, remaining, commodityID;
    };
    std::function<QString(const PickCheck& entry)> pickCheck;
    // The pick sheet offers the contract or transfer choice.
    bool pickChoosesKind = true;
    // The pick sheet stays up while its order is out and after a refusal or a failure (the
    // trader corrects and sends again); the success alert's button takes it down. Otherwise
    // the sheet goes before the order is sent.
    bool pickSheetStaysUntilSuccess = false;
    // The pick panel and its confirmation are pages over the whole window (the overlay
    // host) instead of the bottom window: the panel stays up through its confirmation and
    // closes on a press outside it or after the success alert. pickPanel and pickConfirm
    // name the module's classes of the two pages, when it registers them.
    bool pickOnOverlay = false;
    Screen pickPanel;
    Screen pickConfirm;
    // The pick closes when its listings page leaves the screen.
    bool pickClosesWhenPageLeaves = false;
    // The pick's sheet, its confirmation and its order carry the listing's price text as
    // received; otherwise the price read, written with two decimals (Listing_PickRules::pickPrice).
    bool pickPriceAsReceived = false;
    // The quantity step the pick shows, which should be the one its check uses; empty: the
    // board quote's least change.
    std::function<QString(const QString& commodityID)> pickStepText;
    // Refusal codes of a pick after which its listing is gone: the sheet, kept up as above,
    // goes once the refusal's alert has closed.
    QList<qint64> pickClosingCodes;

    static constexpr const char* kTemplatePrefix = "Listing_";
    const FieldTable* recordClass(const QString& role) const
    {
        return moduleRecordClass(module, QLatin1String(kTemplatePrefix), role);
    }
    template <typename T>
    std::shared_ptr<T> makeRecord(const QString& role) const
    {
        return makeModuleRecord<T>(recordClass(role));
    }
};

} // namespace qorv
