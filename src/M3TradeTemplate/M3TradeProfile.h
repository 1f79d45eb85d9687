#pragma once
// Everything that makes one M3 trade module what it is, as a plain runtime value. The M3
// trade roles (entry, memory, heartbeat, tools, frames) are written once and read every
// module-specific name, code, key and hook from here; a module is its profile plus thin
// classes carrying its names.
#include "FrameworkInterface/ModuleEntries.h"
#include "HttpTrade/RecordCore.h"
#include "M3TradeTemplate/Orders/M3OrderKind.h"
#include "TradeKit/FilterPopup.h"
#include "TradeKit/ModuleProfile.h"
#include "TradeKit/ModuleScreen.h"
#include "TradeKit/SelectItem.h"
#include "TradeKit/TradeHeartbeat.h"
#include "TradeKit/TradePermission.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

class QWidget;

namespace qorv {

class M3Trade_CommodityQueryRepRecVO;
class M3Trade_MemoryData;
class HttpTrade;
class ResponseResultVO;
class ResponseVO;
class TickPoller;
struct M3QueryHooks;

struct M3TradeProfile {
    // Storyboard name and identifier of one screen; a frame's page.
    using Screen = ModuleScreen;
    using Page = ModulePage;

    // What a failed session set-up does: hand a re-logon code to the host and show the
    // alert for anything else, or show the alert for every failure.
    enum class SetUpFailure { ReLogonToHost, AlertAlways };
    // What the entry hands trade management: the template's trade entry, or a frame entry
    // whose one frame serves every key.
    enum class EntryShape { TradeEntry, FrameEntry };

    ModuleProfile module;      // class prefix, trade mode, notification prefix, bundle, file and setting prefix
    QString entryClassName;    // the registry's name of the entry class
    EntryShape entryShape = EntryShape::TradeEntry;

    // Frames and their pages; all come from one storyboard.
    QString storyboard;
    Screen mainFrame;
    Screen deliveryFrame;
    Screen quickPanel;
    QList<Page> mainPages;       // index = function key = page
    QList<Page> deliveryPages;   // first page = function key - deliveryKeyOffset
    int deliveryKeyOffset = 5;
    // A holdings screen asks the main frame for a page (buy or sell) under this name; the
    // name is shared with another generation's frame, so posts name their module.
    QString changePageNotification;
    // The first page of the main frame for a function key; empty: the key itself.
    std::function<qint64(quint64 functionKey)> firstPageForKey;
    qint64 mainPageForKey(quint64 functionKey) const;
    // The delivery frame's first page for a function key (may lie outside its pages, which
    // then shows none).
    qint64 deliveryPageForKey(quint64 functionKey) const { return static_cast<qint64>(functionKey) - deliveryKeyOffset; }

    // The return codes after which the trader must log on again.
    QList<qint64> reLogonCodes;
    bool isReLogonCode(qint64 code) const { return reLogonCodes.contains(code); }
    SetUpFailure setUpFailure = SetUpFailure::ReLogonToHost;

    // Whether a reply's result is a success. A result with an absent or empty RETCODE (or
    // no result) is never one: an answer that says nothing has not said yes. Empty rule: code 0 alone.
    std::function<bool(qint64 code)> successCode;
    bool isSuccess(const ResponseResultVO* result) const;

    // String keys of the empty-list view and of the first-use guide.
    QString noDataKey;
    QString guideKey;
    // The empty-list view's text: the module's own key, the kit's "noData" where it names none.
    QString noDataText() const;

    // Stored settings, each qualified by the module's setting prefix (never shared with a
    // twin module): the update stamps of the cached lists and the last broadcast ID.
    QString orderUpdateTimeKey() const { return module.settingKey(QStringLiteral("OrderLastUpdateTimeKey")); }
    QString conditionOrderUpdateTimeKey() const { return module.settingKey(QStringLiteral("ConditionOrderLastUpdateTimeKey")); }
    QString delayOrderUpdateTimeKey() const { return module.settingKey(QStringLiteral("DelayOrderLastUpdateTimeKey")); }
    QString lastBroadcastIDKey() const { return module.settingKey(QStringLiteral("LastBroadcastIDKey")); }
    QString randomKeyService;    // SecureStore service of the per-user random keys

    // Item tables: for each picker, its items in order, by table name: the code as the
    // server sends it and the string key of its text (a text the bundle does not know, an
    // operator sign, shows as it stands).
    struct ItemTable {
        QString name;
        SelectItems items;   // key: the code; displayText: the string key
    };
    QList<ItemTable> itemTables;
    QStringList itemKeys(const QString& table) const;
    // The tables every M3 trade module shows alike (sides, order kinds 1 and 2, order and
    // condition states, condition kinds and signs, delay kinds): a module replaces or adds
    // its own with setItemTable.
    static QList<ItemTable> commonItemTables();
    void setItemTable(const QString& name, std::initializer_list<std::pair<const char*, const char*>> rows);

    // Hooks. Each is optional; empty means the template's own behaviour.
    // Requests the set-up makes after the commodities (a configuration of its own).
    std::function<void()> afterCommodityQuery;
    // Which commodities the module lists, and in which order (by commodity ID).
    std::function<bool(const QString& commodityID)> commodityFilter;
    std::function<bool(const QString& left, const QString& right)> commodityOrder;
    // The heartbeat's text of one trade-back message (order number, quantity, commodity ID
    // and name). Empty: the module bundle's "trade_back_message" format; the notification
    // titles are its "broadcast_message" and "tradeBack_message".
    // The quantity comes as its text ("--" when it did not read).
    std::function<QString(const QString& orderNO, const QString& quantity, const QString& commodityID,
                          const QString& commodityName)>
        tradeBackText;

    // Records are made as the module's own classes when it declares them (by the class
    // names of recordPrefixes, in order: requests and replies, then results and rows),
    // else as the template's ("M3Trade_" + role), so descriptions, logs and archives carry
    // the module's names.
    static constexpr const char* kTemplatePrefix = "M3Trade_";
    QStringList recordPrefixes;
    const FieldTable* recordClass(const QString& role) const;
    template <typename T>
    std::shared_ptr<T> makeRecord(const QString& role) const
    {
        const FieldTable* table = recordClass(role);
        auto made = table ? std::dynamic_pointer_cast<T>(table->make()) : nullptr;
        return made ? made : std::make_shared<T>();
    }

    // The order pages' holding rows caption today's holdings ("historyOrToday" "1") with the
    // close keys "rotBuy" and "rotSell" in place of "CommodityBuy" and "CommoditySell".
    bool holdingTimeCaptions = false;

    // How the query screens' funnel popup lays out its rows.
    FilterPopup::Shape filterPopup = FilterPopup::Shape::underStrip();

    // The commodity search the order pages present (empty: the template's own screen).
    Screen searchScreen;

    // The query screens' menu and differences (none: the menu is empty).
    std::shared_ptr<const M3QueryHooks> queries;

    // ---- A listing market (a frame-trade entry, M3Trade_FrameInterface). Each hook is
    // optional; empty keeps the fixed frame of the template.
    // The main frame's pages for the session's market (empty: mainPages).
    std::function<QList<Page>(const M3Trade_MemoryData&)> mainPagesFor;
    QList<Page> mainPagesOf(const M3Trade_MemoryData* memory) const;
    // The main frame's first page for a function key in the session's market; nothing: no
    // page (empty: mainPageForKey within mainPages).
    std::function<std::optional<qint64>(const M3Trade_MemoryData&, quint64 functionKey)> mainFirstPageFor;
    // The page a change-page request for page `asked` shows in the session's frame
    // (empty: the page asked).
    std::function<qint64(const M3Trade_MemoryData&, qint64 asked)> changePageFor;
    // Opening the trade view from a quotation: the page shown and the side handed to the
    // order pages ("Trade_Buy", "Trade_Sell", null for none). Empty: buy 0 opens page 0,
    // sell 1 page 1.
    struct TradeViewOpening {
        qint64 page = 0;
        QString handOff;
    };
    std::function<TradeViewOpening(const M3Trade_MemoryData&, qint64 buyOrSell)> tradeViewOpening;
    // The listing board's frame and its first page for a function key (nothing: no page).
    Screen boardFrame;
    std::function<std::optional<qint64>(quint64 functionKey)> boardFirstPage;
    // The delivery frame's first page for a key (empty: deliveryPageForKey).
    std::function<std::optional<qint64>(quint64 functionKey)> deliveryFirstPage;
    // The market's listing mode, asked on a transport of its own (blocking).
    std::function<PendingOrderMode(const QString& url)> pendingOrderMode;

    // ---- The session start's commodities. Each is optional.
    // Which rows the module lists (empty: commodityFilter by ID).
    std::function<bool(const M3Trade_CommodityQueryRepRecVO& row)> listsCommodity;
    // A failed commodity query goes to the module's error tool and the start goes on
    // (otherwise it fails the start).
    bool commodityFailureReported = false;
    // The string key of the notice shown when the market lists no commodity (empty: none).
    QString noCommodityNoticeKey;
    // Requests the start makes after the commodities, with the session's memory.
    std::function<void(M3Trade_MemoryData&)> afterCommodities;
    // Posted (by the module's own board pollers) to have the memory read its commodities
    // again, on the posting thread (empty: never).
    QString commodityReloadNotification;
    // The heartbeat's text of one trade-back message, the message's order mode included
    // (empty: tradeBackText).
    std::function<QString(const TradeHeartbeat::TradeMessage&)> tradeMessageText;

    // Notification names of the module (the prefix is shared with another generation).
    QString tradeDayChangedNotification() const { return module.notificationName(QStringLiteral("broadcast_change_tradeday")); }

    // The condition order form's kind buttons, in order: a side and whether it opens.
    // Empty: buy and sell, each to open and to close.
    struct ConditionKind {
        OrderSide side = OrderSide::Buy;
        bool opening = true;
        bool operator==(const ConditionKind& o) const { return side == o.side && opening == o.opening; }
    };
    QList<ConditionKind> conditionKinds;
    // The withdraw page's cards mark an order's kind (open or close) beside its side.
    bool withdrawCardShowsKind = false;
    // The string keys of the withdrawal alerts a module names for itself; the defaults are
    // the time-bargain keys.
    struct WithdrawalTexts {
        QString orderWithdrawn = QStringLiteral("cancelOrderSuccess");            // withdraw page, success
        QString conditionSure = QStringLiteral("orderCancelSure");                // condition page, asking
        QString conditionWithdrawn = QStringLiteral("cancelOrderSuccess");        // condition page, success
    } withdrawalTexts;
    // A kind button empties the condition price, the price and the quantity: what was typed
    // for one side and kind is not carried to another.
    bool conditionKindClearsFields = false;
    // The event the condition form's own quotation poller posts its replies under, with the
    // module's prefix. Empty: "broadcast_commodity_hq", the order forms' (a module whose
    // order forms hear another poller under that name gives the condition form its own).
    QString conditionQuotationEvent;
    QString conditionQuotationNotification() const
    {
        return module.notificationName(conditionQuotationEvent.isEmpty() ? QStringLiteral("broadcast_commodity_hq")
                                                                         : conditionQuotationEvent);
    }
    // Delivery declarations of a module whose declarations are priced: the "delayorder"
    // element the price fills (the module's request record declares it) and the string key
    // of the forms' price field and of its confirmation row. Empty: unpriced declarations.
    QString delayPriceElement;
    QString delayPriceKey;
    // The order form's differences in a module; each empty member keeps the time-bargain
    // form. The hooks that read the memory are called with the module's memory of the
    // session the form sends on.
    struct OrderForm {
        // What each choice of the form sends; empty: M3OrderKindTable::timeBargain().
        M3OrderKinds kinds;
        const M3OrderKinds& kindTable() const { return kinds.isEmpty() ? M3OrderKindTable::timeBargain() : kinds; }
        // The quantity must be a whole number of the commodity's quantity step (MQ).
        bool checksQuantityStep = false;
        // The form's order and quantity replies succeed on any code of 0 or more (a server
        // that answers an order with a positive code has taken it); else on successCode.
        bool acceptsPositiveCodes = false;
        bool isSuccess(const M3TradeProfile& profile, const ResponseResultVO* result) const;
        // The firm's direct-trade list names commodities as well as breeds.
        bool directListNamesCommodities = false;
        // What shows the commodity's prices in place of the quotation labels and the five
        // levels: its view (a child of parent) and the call that switches it to a commodity.
        // priceTapped takes the price a tap on it offers (empty: none).
        struct QuoteArea {
            QWidget* view = nullptr;
            std::function<void(const QString& commodityID)> show;
        };
        std::function<QuoteArea(const std::shared_ptr<M3Trade_MemoryData>&, QWidget* parent,
                                std::function<void(const QString& price)> priceTapped)>
            makeQuoteArea;
        // The form's quotation poller, not started; empty: the template's
        // "commodity_data_query" poller. A listing market's form polls its board instead.
        std::function<std::shared_ptr<TickPoller>(const std::shared_ptr<M3Trade_MemoryData>&)> makeQuotationThread;
        // The send buttons for the market's listing mode and the side; empty: the submit
        // button alone, and orders carry no order mode (OPT).
        std::function<OrderFormButtons(const M3Trade_MemoryData&, OrderSide)> buttons;
        // An open asks the maximum quantity only once it has a price.
        bool openQuantityNeedsPrice = false;
        // The quantity key of a holdings page's hand-over; empty: the side table's.
        QString holdingQuantityKey;
        // The success text of a pick; empty: "orderSuccess" for every order.
        QString pickSuccessKey;
        // Closing the success alert of any order, an open too, asks the maximum again and
        // has the page re-query its holdings; else only that of a close does.
        bool requeryAfterEveryOrder = false;
        // A refused maximum-quantity query goes to the module's error tool (its message, or
        // the re-logon road); else the maximum is only emptied.
        bool quantityRefusalsShown = false;
        // Three kind buttons (open, close today's, close earlier holdings) in place of open
        // and close with close modes; kinds should then answer close mode "2" with each
        // holding time (M3OrderKindTable::turnDate()).
        bool turnOverKind = false;
        // The sell form recomputes its height on every quotation notice.
        bool sellResizesOnEveryQuote = false;
    } orderForm;

    // The quick order panel's differences on a listing market; each empty member keeps the
    // template's panel.
    struct QuickOrder {
        // Whether the panel's own transport sends unset elements as empty ones.
        bool sendsBlankElements = true;
        // The quantity must be a whole number of the commodity's quantity step (MQ), as on
        // the order form.
        bool checksQuantityStep = false;
        // What the panel asks first, on a worker and its own transport, before it is
        // arranged and starts its loads: the send buttons for the side. A refusal comes back
        // for the module's error tool (the buttons are then those of a market unknown).
        // Set: orders carry their order mode (OPT).
        using SetUp = QuickPanelSetUp;
        std::function<SetUp(HttpTrade& transport, OrderSide side)> setUp;
    } quickOrder;
};

} // namespace qorv
