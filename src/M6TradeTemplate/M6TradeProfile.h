#pragma once
// Everything that makes one M6 trade module what it is, as a plain runtime value. The M6
// trade roles (entry, memory, threads, tools, code tables, base screen, title-tab frame)
// are written once and read every module-specific name, path, code and key from here;
// a module is its profile plus thin classes carrying its names.
#include "FrameworkInterface/ModuleEntries.h"
#include "HttpTrade/RecordCore.h"
#include "TradeKit/ModuleProfile.h"
#include "TradeKit/ModuleScreen.h"
#include "TradeKit/ModuleRecordClass.h"
#include "TradeKit/OrderSideTable.h"
#include "TradeKit/TradePermission.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace qorv {

class M6Trade_MemoryData;
class M6Trade_SystemTimeThread;
struct M6Trade_BuySellPositionInfoVO;
class TickPoller;
class HttpTrade;
class ResponseVO;

// The send buttons an order form offers (the trade kit's form reads them).
using M6OrderButtons = OrderFormButtons;

struct M6TradeProfile {
    // Storyboard name and identifier of one screen; a frame's page.
    using Screen = ModuleScreen;
    using Page = ModulePage;

    ModuleProfile module;        // class prefix, trade mode, notification prefix, bundle, file prefix
    QString entryClassName;      // "TimebargainM6_TradeInterface": the registry's name of the entry

    // Servlets. The trade servlet URL comes from trade management; the delivery URL is
    // derived from it by urlRule.
    QString tradeServletPath;
    QString deliveryServletPath;
    // (trade URL, delivery URL) for the URL trade management hands over. Empty: every
    // trade path in the URL replaced by the delivery path for the delivery servlet.
    std::function<QPair<QString, QString>(const M6TradeProfile&, const QString& url)> urlRule;
    QPair<QString, QString> servletURLs(const QString& url) const;

    // Screens and frames.
    Screen mainFrame;
    Screen settlementFrame;
    Screen quickPanel;
    QList<Page> mainPages;          // index = function key = page
    QList<Page> settlementPages;
    QString changePageNotification; // a holdings screen asks the main frame for an order page
    // The query menu's entries, in entry order (title key, screen), the sizes of its
    // sections (entries in order, section by section), and the commodity search screen.
    QList<Page> queryPages;
    QList<int> querySections;
    Screen commoditySearch;
    // Trade management's news of new trade messages (not under the module's prefix).
    QString tradeMessageNotification;

    // Hooks of the modules whose main frame follows the market (the listing modules: its
    // listing mode decides the pages). Each reads the memory after the set-up; empty:
    // mainPages, and the function key itself as first page.
    std::function<QList<Page>(const M6Trade_MemoryData&)> mainPagesFor;
    std::function<std::optional<qint64>(const M6Trade_MemoryData&, quint64 functionKey)> firstPageForKey;
    QList<Page> mainPagesOf(const M6Trade_MemoryData* memory) const;
    // Whether the main frame makes all its pages when it loads (pages that must listen
    // from the start, such as a page that hands over to another).
    bool mainPagesMadeAtLoad = false;
    // The listing board frame a pick opens, and its first page for a function key (nothing
    // for a key outside it). An empty identifier: the module has no board.
    Screen boardFrame;
    std::function<std::optional<qint64>(quint64 functionKey)> boardFirstPage;
    // The delivery frame's first page for a function key; empty: the key itself, within
    // settlementPages.
    std::function<std::optional<qint64>(quint64 functionKey)> settlementFirstPage;
    // Opening the trade view from a quotation: the page and the side handed to the order
    // form ("Trade_Buy", "Trade_Sell" or nil). Empty: buy (0) the first page, sell (1) the
    // second, with their sides.
    struct TradeViewOpening {
        qint64 page = 0;
        QString handOff;
    };
    std::function<TradeViewOpening(const M6Trade_MemoryData&, qint64 buyOrSell)> tradeViewOpening;
    // Trade management's question for the market's listing mode (blocking). Empty: "0".
    std::function<PendingOrderMode(const QString& url)> pendingOrderMode;

    // The order form's differences on a listing market; each empty member keeps the
    // template's form.
    struct OrderForm {
        // What shows the commodity's prices in place of the quotation labels and the depth
        // box: its view and the call that switches it to a commodity.
        struct QuoteArea {
            QWidget* view = nullptr;
            std::function<void(const QString& commodityID)> show;
        };
        // priceTapped: the price a tap on the area offers (empty: none, nothing to copy).
        std::function<QuoteArea(const std::shared_ptr<M6Trade_MemoryData>&, QWidget* parent,
                                std::function<void(const QString& price)> priceTapped)>
            makeQuoteArea;
        // The poller a shown form keeps running for its commodity; empty: the template's
        // commodity quotation thread.
        std::function<std::shared_ptr<TickPoller>(const std::shared_ptr<M6Trade_MemoryData>&)> makeQuotationThread;
        // The send buttons for the market and side; empty: the submit button alone.
        std::function<M6OrderButtons(const M6Trade_MemoryData&, OrderSide)> buttons;
        // Whether an open order asks the reference quantity only once it has a price (a
        // close asks it always).
        bool openQuantityNeedsPrice = false;
        // The quantity key of a holdings page's hand-over; empty: the side table's.
        QString holdingQuantityKey;
        // Success texts by order mode: a pick's own text; empty: "orderSuccess" for all.
        QString pickSuccessKey;
        // The pause between two deletions of a held delete key on the quantity keypads
        // (form and quick panel); 0: the keypad's own.
        qint64 deleteRepeatMs = 0;
    } orderForm;

    // A holdings line handed to the order page that transfers it: the record stored and
    // posted for the main frame, or the string key of a refusal (no page for it). Empty:
    // the template's hand-over (the page opposite the line, its commodity).
    struct HoldingHandOver {
        QVariantMap record;
        QString refusalKey;
    };
    std::function<HoldingHandOver(const M6Trade_MemoryData&, const M6Trade_BuySellPositionInfoVO&)> holdingHandOver;

    // The quick order panel's differences on a listing market; each empty member keeps the
    // template's panel.
    struct QuickOrder {
        // Whether the panel's own transport sends unset elements as empty ones.
        bool sendsBlankElements = true;
        // What the panel asks first, on a worker and its own transport, before it is
        // arranged and starts its loads: the send buttons for the side. A refusal comes back
        // for the module's error tool (the buttons are then those of a market unknown).
        using SetUp = QuickPanelSetUp;
        std::function<SetUp(HttpTrade& transport, OrderSide side)> setUp;
    } quickOrder;

    // The order pages' holdings: whether the sell page keeps its stamp and merges as the buy
    // page does (else it asks the whole list each time), whether trade management's news of
    // trades makes the next query a whole one as a new trade day does, and whether a page
    // asks at once on its own form's refresh (else a second later, as on every other notice).
    struct OrderPages {
        bool sellPageMerges = false;
        bool tradeNewsForgetsStamp = false;
        bool ownRefreshAtOnce = false;
    } orderPages;
    // The order pages' first guide step shows a picture chosen by the market (empty
    // answer: the text alone). Empty: no picture.
    std::function<QString(const M6Trade_MemoryData&)> orderGuidePicture;
    // Holding lines carry the average price and the P/L to two decimals and the trade mode
    // as a whole number, as the holdings pages show them (else as received).
    bool holdingLinesFormatted = false;
    // The withdraw page shows an order's time whole (else the time of day alone).
    bool withdrawShowsWholeOrderTime = false;
    // The holdings page shows a one-step guide on its first visit, stored per module.
    bool holdingsPageGuide = false;
    // The holding bills of the query menu: whether an opened bill offers the transfer popup,
    // whether a search closed without a choice lists every commodity again (else the list
    // keeps its commodity), and whether bills stand by holding number as a number, the
    // highest first (else by commodity, buy before sell).
    struct HoldingBills {
        bool transferPopup = true;
        bool searchCancelClearsFilter = false;
        bool byNumberDescending = false;
    } holdingBills;
    // The deal summary lists its rows by commodity ID, full- and half-width forms alike
    // (else in reply order).
    bool dealSummaryByCommodityID = false;
    // The name keys of the funds screen's 26 figures, in figure order, where a market names
    // them in its own terms; empty: M6Trade_AccountTexts::fundNameKeys().
    QStringList fundNameKeys;
    // The bottom window the delivery frame's delist panel rises in. Empty: the storyboard
    // "<prefix>BottomWindowStoryboard", identifier "<prefix>BottomWindowVC".
    Screen bottomWindow;

    // The return codes after which the trader must log on again.
    QList<qint64> reLogonCodes;
    bool isReLogonCode(qint64 code) const { return reLogonCodes.contains(code); }

    // Stored settings and secrets.
    QString orderUpdateTimeKey;     // the order cache's update stamp, kept with the order buffer
    QString randomKeyService;       // SecureStore service of the per-user random keys

    // Session start hooks: a module that asks the server more at log-on (the direct-sell
    // client configuration) adds it after the commodities; it may raise
    // IllegalArgumentException like the start's own requests.
    std::function<void(M6Trade_MemoryData&)> afterCommodityQuery;
    // The commodity start: whether suspended commodities (CS "1") stay out of the listed
    // commodities (they stay in the lookup by ID either way), and whether a reply without
    // commodities empties the list (else the lists keep what they held).
    bool listsSuspendedCommodities = true;
    bool emptyCommodityReplyEmptiesList = false;
    // A notification on which the memory reads the commodities again (posted by the
    // module's board pollers); empty: none.
    QString commodityReloadNotification;

    // Default trade-servlet URL of the placeholder transport a set-up starts with (a site
    // setting; the entry replaces it at once).
    QString defaultTradeURL;

    // Records are made as the module's twins ("TimebargainM6_" + role) when the module
    // declares them, else as the template's ("M6Trade_" + role), so descriptions, logs
    // and archives carry the module's names.
    static constexpr const char* kTemplatePrefix = "M6Trade_";
    const FieldTable* recordClass(const QString& role) const;
    template <typename T>
    std::shared_ptr<T> makeRecord(const QString& role) const
    {
        return makeModuleRecord<T>(recordClass(role));
    }

    // Makes the module's memory data (its own subclass, so its class names it). Empty:
    // the template's class.
    std::function<std::shared_ptr<M6Trade_MemoryData>()> makeMemory;
    // Makes the module's system-time thread for a memory. Empty: the template's class.
    std::function<std::shared_ptr<M6Trade_SystemTimeThread>(std::weak_ptr<M6Trade_MemoryData>)> makeSystemTimeThread;

    // Notification names of the module (the prefix is shared with the M3 twin).
    QString tradeDayChangedNotification() const { return module.notificationName(QStringLiteral("broadcast_change_tradeday")); }
    QString commodityQuotationNotification() const { return module.notificationName(QStringLiteral("broadcast_commodity_hq")); }
};

} // namespace qorv
