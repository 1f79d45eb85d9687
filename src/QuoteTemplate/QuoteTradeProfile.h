#pragma once
// Everything that makes one quote-trading module what it is, as a plain runtime value. The
// quote template's roles (entry, memory, polling threads, tools, base and main screens)
// are written once and read every module-specific name, code, key and difference from
// here; a module is its profile plus thin classes carrying its names.
#include "HttpTrade/RecordCore.h"
#include "TradeKit/ModuleProfile.h"
#include "TradeKit/SessionStore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace qorv {

class QuoteTrade_MemoryData;
class QuoteTrade_HoldingInfo;
class QuoteTrade_FirmInfoResponseResultVO;
class QuoteTrade_CommodityQueryInfo;
class QuoteTrade_QuotationItem;
class QuoteTrade_HoldingDetailQueryRequestVO;
class QuoteTrade_HoldingQueryRequestVO;
class QuoteTrade_OrderSSubmitRequestVO;
class QuoteTrade_HoldingDetailsInfo;
class QuoteTrade_OrderInfo;
class ViewController;
class TickPoller;

// How a market-order form writes the price it sends: "%f" (six decimals), the number's
// shortest text (3421, 3421.5), or the text its price label shows.
enum class QuotePriceText { SixDecimals, Shortest, Label };

// The form an "orders" document comes from: the open form, a holding row's one-tap close,
// a close panel's close and its reverse order, the quick order screen.
enum class QuoteOrderSender { OpenForm, QuickClose, ClosePanel, Reverse, QuickScreen };

// One field of a quotation item on the wire, in the order a module's server writes them.
enum class QuoteItemField {
    CommodityID,   // text
    HighPrice,     // double
    LowPrice,      // double
    CurPrice,      // double
    BuyPrice,      // double
    SellPrice,     // double
    Time,          // text
    ExtraDouble,   // a double the template does not name (kept in the item's extras, in order)
    ExtraText,     // a text the template does not name (kept the same way)
    ExtraLong,     // a signed 64-bit count the template does not name (kept the same way)
};

// The byte-coded requests of a module: their protocol types and the quotation item's layout.
struct QuoteTradeBinaryCodec {
    qint16 quotationType = 1;
    qint16 tradeTimeType = 2;
    QList<QuoteItemField> itemLayout = {QuoteItemField::CommodityID, QuoteItemField::HighPrice,
                                        QuoteItemField::LowPrice,    QuoteItemField::CurPrice,
                                        QuoteItemField::BuyPrice,    QuoteItemField::SellPrice,
                                        QuoteItemField::Time};
    // The names an item's description prints its extras under, in order (none: the
    // extras are not printed).
    QStringList extraNames;
    // The quotation exchange carries an update time both ways: the request sends the time
    // of the last reply after the session (beside two empty agency texts) and the reply
    // starts with its own time and counts its items in 32 bits; the server then answers
    // only the quotations changed since. Off: no time, an 8-bit item count.
    bool quotationSince = false;
};

// What a module's own trade-time exchange answered (QuoteTradeProfile::tradeTimeExchange).
struct QuoteTradeTimeAnswer {
    bool transportFailed = false;
    QString failureText;    // the transport's text, or the refusal's message
    qint64 retCode = 0;     // the server's code (0: accepted)
    QString tradeDay, nowDate;
    bool accepted() const { return !transportFailed && retCode == 0; }
};

struct QuoteTradeProfile {
    // Storyboard name and identifier of one screen.
    struct Screen {
        QString storyboard;
        QString identifier;
    };
    // One tab or menu entry: the title's string key and the screen shown.
    struct Page {
        QString titleKey;
        Screen screen;
    };

    ModuleProfile module;       // class prefix, trade mode, notification prefix, bundle, file prefix
    QString entryClassName;     // "QuoteM6Trade": the registry's name of the entry

    Screen mainScreen;          // the main trade screen the entry opens
    Screen quickOrder;          // the quick order screen quotation embeds
    QList<Page> mainTabs;       // the main screen's tabs, in order; the function key picks one
    QList<Page> queryMenu;      // the query tab's entries, in order
    QList<int> queryMenuSections;   // how many entries each section of the query tab holds
    Screen searchScreen;        // the module's commodity search screen

    // Return codes after which the trader must log on again: those the entry answers to
    // trade management, and those that make the module's error presenter end the session.
    QList<qint64> entryReLogonCodes;
    QList<qint64> presenterReLogonCodes;
    bool isReLogonCode(qint64 code) const { return entryReLogonCodes.contains(code); }
    bool presenterEndsSession(qint64 code) const { return presenterReLogonCodes.contains(code); }
    // Whether a reply's return code is a success. Empty: 0 or more.
    std::function<bool(qint64)> successRule;
    bool isSuccess(qint64 code) const { return successRule ? successRule(code) : code >= 0; }

    // Whether the module's transports send unset fields as empty elements.
    bool allowBlankLabel = false;

    // Stored names: the recently chosen commodities' file ("%1" market, "%2" trader; the
    // module's file prefix goes in front), and the names of the last broadcast's setting
    // and of the order list's update stamp inside the order buffer (the module's setting
    // prefix goes in front: "QuoteM6" + "LastBroadcastIDKey").
    QString historyFilePattern;
    QString lastBroadcastKey;
    QString orderUpdateTimeKey;

    // Notification names of the template (no module prefix: the quote modules share them;
    // every post names its module).
    QString quotationNotification = QStringLiteral("broadcast_hq");
    QString tradeDayNotification = QStringLiteral("broadcast_change_tradeday");
    QString systemStatusNotification = QStringLiteral("broadcast_change_systemstatus");
    QString refreshNotification = QStringLiteral("broadcast_trade");

    // The byte-coded requests, and the class names their records print.
    QuoteTradeBinaryCodec codec;
    QString quotationItemClass;     // "BinaryM6CommodtityQuotaion"

    // ---- what twins add
    // A second transport (the react spot market's servlet) made beside the trade
    // transport, on the URL this rule derives from the trade URL. Empty: none.
    std::function<QString(const QString& tradeURL)> secondTransportURL;
    // Set-up steps after the commodity list and the trade day; they may raise
    // IllegalArgumentException like the set-up's own requests.
    std::function<void(QuoteTrade_MemoryData&)> extraSetUp;
    // A module whose bad commodity reply is shown in the module alert and leaves the
    // session on what it held, instead of failing the set-up.
    bool badRecordAlerts = false;
    // The main screen shows the commodity line and the quote header (react shows neither,
    // and toggles its market instead).
    bool showsCommodityLine = true;
    // The quote header shows an arrow beside each side's price (else one beside the
    // latest price).
    bool perSideArrows = false;
    // A refused trader record (no market, trader, session or address) is shown in the
    // set-up's failure alert and the entry answers no screen, instead of raising to the
    // caller.
    bool entryRecordAlerts = false;
    // The module's order states, 1 to this (quote: 1 waiting, 2 dealt, 3 withdrawn; react
    // adds 4 and 5, withdrawn after part or no deal): the order-state texts, and which
    // orders the cancel lists leave out (every state but 1 that the module names).
    int orderStates = 3;
    // Runs after each quotation reply the server accepted, before its items are stored,
    // items or none (react keeps the prices the screens showed before).
    std::function<void(QuoteTrade_MemoryData&, SessionStore::Epoch)> quotationAnswered;
    // Runs after each trade-time reply that does not change the trade day, a refusal
    // included (react asks the system status then); never after a transport failure.
    std::function<void(QuoteTrade_MemoryData&, SessionStore::Epoch)> tradeTimeAnswered;
    // Pollers of the module's own, started after the template's when none runs; a new
    // trade day leaves them running, a new session and dispose stop them.
    std::function<QList<std::shared_ptr<TickPoller>>(std::weak_ptr<QuoteTrade_MemoryData>)> sessionPollers;
    // Tables of the module's own that a new trade day keeps: called before the day's
    // tables go, it answers what publishes them again under the new day's session.
    std::function<std::function<void(SessionStore::Epoch)>(QuoteTrade_MemoryData&)> carryOverDay;
    // A module whose trade-time request is its own (a different protocol type and layout
    // with more in its reply): sends it for the memory's session, the set-up's first
    // request or a poll, and keeps what else the reply carries for the session of epoch.
    // The template reads the day from the answer and keeps its cadence. Empty: the
    // template's trade-time records.
    std::function<QuoteTradeTimeAnswer(QuoteTrade_MemoryData&, bool setUp, SessionStore::Epoch)> tradeTimeExchange;
    // The name of a commodity the list does not hold: nil (else the ID itself).
    bool unknownCommodityNameNil = false;
    // The funds summary's floating profit and loss, from the funds record; empty: its
    // closed profit and loss (transferPL).
    std::function<QString(const QuoteTrade_FirmInfoResponseResultVO&)> fundsFloatPL;

    // ---- market orders
    // Each form's price text.
    struct PriceTexts {
        QuotePriceText openForm = QuotePriceText::SixDecimals;
        QuotePriceText quickClose = QuotePriceText::SixDecimals;
        QuotePriceText closePanel = QuotePriceText::Shortest;
        QuotePriceText quickScreen = QuotePriceText::Label;
    };
    PriceTexts priceTexts;
    // The message key of an accepted opening.
    QString orderSuccessKey = QStringLiteral("tradeSuccess");
    // The same for the quick order screen.
    QString quickSuccessKey = QStringLiteral("tradeSuccess");
    // Whether the open form's deviation box starts ticked.
    bool deviationStartsOn = false;
    // A pause of the cancel tab before it queries after a notification (ms; 0: none).
    int cancelTabPauseMs = 0;
    // Adds the module's own elements to an "orders" document (react's part-trade choice),
    // told which form sends it and whether the trader asked for part trades.
    std::function<void(QuoteTrade_OrderSSubmitRequestVO&, QuoteOrderSender sender, bool partTrade)> completeOrder;
    // Whether the quick order screen offers the part-trade choice for its commodity (empty:
    // never).
    std::function<bool(const QuoteTrade_CommodityQueryInfo&)> quickPartTradeOffered;
    // Notifications the order screens post and observe.
    QString orderStatusNotification = QStringLiteral("broadcast_order_status");
    QString holdStatusNotification = QStringLiteral("broadcast_hold_status");
    // What has the holdings under the open form queried again (react: trade management's
    // new-trade notification).
    QString holdingsRefreshNotification = QStringLiteral("broadcast_trade");
    // Holding rows: whether the system's state lets a row close (empty: always), and one
    // more row action (a title key and what it does for the row's holding).
    std::function<bool()> holdingRowsTradable;
    // Whether a holding of a commodity the module's list lacks may still be closed at its
    // quote (the centre decides on the order); the quotations of the commodities the
    // trader holds are then kept beside those of the list. Off: such a holding is refused
    // as one without a quote.
    bool closesUnlistedHoldings = false;
    struct RowAction {
        QString titleKey;
        std::function<void(const QuoteTrade_HoldingInfo&, ViewController* host)> run;
    };
    RowAction extraHoldingAction;
    // The same for the rows of holding details (the designated-close tab and the holding
    // details query).
    struct DetailRowAction {
        QString titleKey;
        std::function<void(const QuoteTrade_HoldingDetailsInfo&, ViewController* host)> run;
        // Whether a row offers the action (none: every row does).
        std::function<bool(const QuoteTrade_HoldingDetailsInfo&)> offeredFor;
    };
    DetailRowAction extraDetailAction;
    // How the system's state shows on the profit-and-loss rows of the designated-close tab
    // and the holding queries: the close price as zero, and also the floating figure (and
    // a ratio) as zero in the even colour. Read when a row writes its figures; empty: the
    // figures as computed.
    struct HoldingRowState {
        bool closePriceZero = false;
        bool floatingZero = false;
    };
    std::function<HoldingRowState()> holdingRowState;
    HoldingRowState rowState() const { return holdingRowState ? holdingRowState() : HoldingRowState{}; }
    // Notifications screens re-query on beside the template's own (each may be posted on
    // any thread, by the module's own code or by trade management).
    struct AlsoObserved {
        QStringList designatedClose;
        QStringList holdingQueries;   // the holdings and the holding details queries
        QStringList cancelTab;
    };
    AlsoObserved alsoObserved;
    // Whether holdings replies are whole lists without an update mark (each reply replaces;
    // -202 is an empty list).
    bool holdingsWithoutUpdateMark = false;
    // The market-open tab lists holdings in the order the server sent them (else sorted by
    // commodity).
    bool holdingsInReplyOrder = false;
    // A holding detail's close panel reports each order on its own (a refusal or failure
    // to the module's error presenter, an acceptance in its own alert, the quantity
    // emptied) instead of one alert with a line per order.
    bool detailPanelReportsEach = false;
    // Narrows the quick order screen's holdings query to its commodity. Empty: the
    // holdings of every commodity are asked.
    std::function<void(QuoteTrade_HoldingQueryRequestVO&, const QString& commodityID)> quickHoldingsFilter;

    // ---- query screens
    // A code table read by the codes' integer values: each code with its text.
    using CodeTexts = QList<QPair<qint64, QString>>;
    struct Queries {
        // The funds screen's firm line from the reply's result and the session; empty:
        // "traderID(tradeName)" of the session.
        std::function<QString(const QuoteTrade_FirmInfoResponseResultVO&, const QString& traderID,
                              const QString& tradeName)>
            firmLine;
        // The issue charge the funds screen shows; empty: initial funds + yesterday's
        // margin + yesterday's settlement margin.
        std::function<double(const QuoteTrade_FirmInfoResponseResultVO&)> issueCharge;
        // The highest risk rate shown; a rate above it shows the cap. No cap when unset.
        bool capsRiskRate = true;
        double riskRateCap = 9999.99;
        // What a holding's ratio shows when its base (unit x average price x quantity) is 0.
        QString zeroBaseRatioText = QStringLiteral("--");
        // The deal query's return codes merged as success; empty: -202 and above.
        std::function<bool(qint64)> dealQuerySucceeded;
        bool dealQueryMerges(qint64 code) const { return dealQuerySucceeded ? dealQuerySucceeded(code) : code >= -202; }
        // Where the deal query's pages go: the memory's trade cache merged page by page
        // (its query flag deciding front or end), instead of the screen's whole list.
        bool dealPagesToCache = false;
        // The commodity query screen's first commodity when none is stored: the first of
        // the sorted list (true) or the main screen's chosen commodity (false).
        bool commodityQueryStartsAtFirst = false;
        // Whether the commodity search keys the commodities in the server's order (else the
        // list sorted by commodity ID); its matches come in that order.
        bool searchesServerOrder = false;
        // Funds lines of the module's own after the template's (outlet names, captions
        // under "firm_" + outlet), and their texts from the funds record; a text for a
        // template outlet replaces the template's.
        QStringList extraFundsOutlets;
        std::function<QList<QPair<QString, QString>>(const QuoteTrade_FirmInfoResponseResultVO&)> extraFundsLabels;
        // The holding details query keeps one panel per holding, several at once, across
        // replies while the holding is listed; a change of commodity closes them all
        // (else one panel at a time, closed by every reply).
        bool detailPanelsPerHolding = false;
        // The order card's long row: one validity text for every order (empty: the order's
        // days as received), the order's agent where the module shows one ("--" for none;
        // unset: no agent line), and whether a holding number of -1 reads "--" like 0 does
        // (else it shows as it is).
        QString orderValidityText;
        // The order query's opened row height.
        qreal orderLongHeight = 200;
        std::function<QString(const QuoteTrade_OrderInfo&)> orderAgent;
        bool orderHoldingMinusOneIsNone = true;
        // The commodity query's fee basis (FEA): by ratio, by trade quantity.
        CodeTexts feeKinds = {{1, QStringLiteral("按比例")}, {2, QStringLiteral("按交易数量")}};
    };
    Queries queries;
    // ---- limit orders, stops and holding details
    // The band a limit price must stay out of: a buy edge a price must reach and a sell
    // edge it must not pass. Empty: the buy price plus the buy band distance in price
    // steps, the sell price minus the sell band distance in steps.
    struct LimitBand {
        double buyEdge = 0, sellEdge = 0;
    };
    std::function<LimitBand(const QuoteTrade_CommodityQueryInfo&, double buyPrice, double sellPrice)> limitBand;
    // The reference prices a limit order's stops must lie beyond, for price P. Empty: the
    // stop distances in price steps from P, shifted against the trader by the buy offset.
    struct StopReferences {
        double stopLoss = 0, stopProfit = 0;
    };
    std::function<StopReferences(const QuoteTrade_CommodityQueryInfo&, bool buy, double price)> limitReferences;
    // Whether a stop-loss reference below 0 shows as "0.00".
    bool limitReferenceClampedAtZero = true;
    // Whether a sell edge of the band below 0 shows as 0 (else as it is).
    bool limitBandClampedAtZero = true;
    // A notification that resets the limit form to the chosen commodity (empty: none).
    QString limitFormResetNotification;
    // Whether limit orders carry a validity in days (else VALIDITY_TYPE is "0").
    bool limitValidity = true;
    // What the stop panel posts after an accepted stop, in this order.
    QStringList stopPanelNotifications = {QStringLiteral("broadcast_hold_status"), QStringLiteral("broadcast_order_status"),
                                          QStringLiteral("broadcast_trade_zhiyingzhisun")};
    QString stopSetNotification = QStringLiteral("broadcast_trade_zhiyingzhisun");
    // What the module's own accepted actions post (orders and closes, cancels, stops):
    // every list of the trader's holdings and orders asks again on each of them.
    QStringList ownActionNotifications() const
    {
        QStringList names = QStringList{orderStatusNotification, holdStatusNotification, stopSetNotification} +
                            stopPanelNotifications;
        names.removeDuplicates();
        return names;
    }
    // The designated-close tab's pause before each holding-details query (ms; 0: none).
    int designatedQueryPauseMs = 600;
    // Sends the holding details' commodity filter to the server (empty ID: all). Empty:
    // the filter is applied to the reply here.
    std::function<void(QuoteTrade_HoldingDetailQueryRequestVO&, const QString& commodityID)> detailFilterRequest;
    // Whether a holding-details reply closes every open panel (else a panel stays while
    // its holding is still listed).
    bool detailReplyClosesPanels = true;
    // Whether the designated-close tab copies its list into the memory's holdings copy.
    bool copiesCommodityHoldings = true;

    // Records are made as the module's twins ("QuoteM6_" + role) when the module declares
    // them, else as the template's ("QuoteTrade_" + role).
    static constexpr const char* kTemplatePrefix = "QuoteTrade_";
    const FieldTable* recordClass(const QString& role) const;
    template <typename T>
    std::shared_ptr<T> makeRecord(const QString& role) const
    {
        const FieldTable* table = recordClass(role);
        auto made = table ? std::dynamic_pointer_cast<T>(table->make()) : nullptr;
        return made ? made : std::make_shared<T>();
    }

    // The history file name for a market and trader (a plain name; the caller joins it to
    // its folder safely).
    QString historyFileName(const QString& marketID, const QString& traderID) const;
};

} // namespace qorv
