#pragma once
// Everything that makes one issue or sale module what it is, as a plain runtime value. The
// issue/sale roles (entry, session store, pollers, error tool, item tables, formats,
// containers) are written once and read every module-specific name, code, path and rule
// from here; a module is its profile plus thin classes carrying its names.
#include "FrameworkInterface/ModuleEntries.h"
#include "IssueSaleTemplate/IssueSaleServiceClass.h"
#include "HttpTrade/RecordCore.h"
#include "TradeKit/ModuleProfile.h"
#include "TradeKit/ModuleRecordClass.h"
#include "TradeKit/TradeHeartbeat.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace qorv {

class IssueSale_CommodityQueryInfo;
class IssueSale_FirmInfoResponseResultVO;
class IssueSale_HoldingInfo;
struct IssueSaleOrderHooks;
struct IssueSaleRowViews;
class ViewController;

struct IssueSaleProfile {
    // Storyboard name and identifier of one screen.
    struct Screen {
        QString storyboard;
        QString identifier;
    };
    // One tab of a container: its title as shown and the screen below it.
    struct Page {
        QString title;
        Screen screen;
    };
    // Tabs a container shows instead of its full list when applies() holds for the record
    // the module was opened with (a trader without buying rights sees no buy tab).
    struct RightsPages {
        std::function<bool(const TraderVO&)> applies;
        QList<Page> pages;
    };
    // One tab container: its own screen and its tabs in order; the first list of byRights
    // that applies replaces pages.
    struct Container {
        Screen screen;
        QList<Page> pages;
        QList<RightsPages> byRights;
    };
    // The three doors trade management opens the module by, each with its servlet.
    enum class Door { Trade, Subscribe, Bill };
    // What a failed session start shows.
    enum class SetUpFailure {
        OneButtonAlert,        // an alert with the reason and one button
        ConfirmThenLogout,     // confirm hands the reason to the host and logs out; cancel does nothing
        HostMessageOnly,       // the reason goes to the host, no alert
    };
    // Which return codes a protocol's reply counts as answered.
    enum class SuccessRule {
        ZeroOnly,      // 0 only; any other code is a refusal
        NotNegative,   // 0 and the positive codes (a positive code carries a count or a notice)
    };
    // What a re-logon code of the error tool does after the one call to the host.
    enum class ReLogonEnd {
        EndSession,   // the session store is disposed
        KeepStore,    // the store stays (the M3 generation)
    };

    ModuleProfile module;        // class prefix, trade mode, notification prefix, bundle, files, settings
    QString entryClassName;      // "IssueM6_Trade": the registry's name of the entry

    // Servlet of each door; the communicate URL trade management hands over already names
    // the door's servlet, the record's trade URL names the trade servlet.
    QString tradeServletPath;
    QString subscribeServletPath;
    QString deliveryServletPath;
    // An optional third transport beside the door's and the trade servlet's: the communicate
    // URL up to the first billBaseMarker, then billServletPath (the whole URL when the
    // marker is absent). No path, no third transport.
    QString billServletPath;
    QString billBaseMarker;

    // The trade mode the store records: the profile's mode, or the record's modelID.
    bool modeFromRecord = false;
    // A generation whose market has one communicate servlet: every request, the address
    // probe's included, goes to the URL trade management hands over; the record's trade
    // URL is not read.
    bool oneTransport = false;

    // Containers: the trading one first; subscribeContainers names the container of each
    // key the subscription door takes, billContainer the bill door's.
    QList<Container> containers;
    int tradeContainer = 0;
    QHash<quint64, int> subscribeContainers;
    int billContainer = -1;
    // Which container a key hands over (and which page is then shown) at the trade door
    // and the subscription hand-over; the function key's tab (index = key); a key past the
    // table keeps the container's current tab.
    QList<int> keyTabs;
    quint64 subscribeHandOverKey = 6;
    int subscribeHandOverContainer = -1;
    // A subscription door of one container: every key opens it, at the key's tab
    // (subscribeContainers is not read). -1: the key chooses the container.
    int subscribeDoorContainer = -1;

    // A holdings page asks the trading container for an order page and a commodity.
    QString changeChildNotification;
    // What the entry's refresData() posts (full name, naming the module as poster); empty:
    // the module's trade notification.
    QString refreshNotification;
    // A key past keyTabs: -1 keeps the container's tab, else the tab it selects.
    int keyPastTableTab = -1;
    // Whether the change-child request chooses its page by what the page is: the key's tab
    // is read in the container's full list and that page is shown wherever the trader's
    // list has it (a list without it changes nothing). Otherwise the tab index is used in
    // the list shown, whatever page is there.
    bool changeChildSelectsPage = false;
    // The tabs of a container as shown to the trader of this record.
    QList<Page> pagesFor(int container, const TraderVO& trader) const;
    // A container's page just made, before it loads: what a page reads from the tab it
    // sits in (a board's second tab lists the favourites) is set here. Unset: nothing.
    std::function<void(int container, int tab, ViewController* page)> pageMade;

    // Return codes after which the trader must log on again; the quotation poller stops on
    // them too (after their report).
    QList<qint64> reLogonCodes;
    bool isReLogonCode(qint64 code) const { return reLogonCodes.contains(code); }
    // The rule of each protocol ("systime_query", ...); a protocol not listed answers with 0 only.
    // The quotation answers a positive code with its rows.
    QHash<QString, SuccessRule> successRules{{QStringLiteral("commodity_data_query"), SuccessRule::NotNegative}};
    bool isSuccess(const QString& protocol, qint64 code) const
    {
        return successRules.value(protocol, SuccessRule::ZeroOnly) == SuccessRule::NotNegative ? code >= 0 : code == 0;
    }
    // How the trading replies (an order, a withdrawal, the holdings) read a positive code:
    // the issue module's server answers a count there, the M3 server only refuses.
    SuccessRule tradeReplyRule = SuccessRule::NotNegative;
    bool tradeReplyAccepted(qint64 code) const { return tradeReplyRule == SuccessRule::NotNegative ? code >= 0 : code == 0; }
    SetUpFailure setUpFailure = SetUpFailure::OneButtonAlert;
    ReLogonEnd reLogonEnd = ReLogonEnd::EndSession;

    // Who keeps the session's clock: this template's poller ("systime_query" on the trade
    // servlet; the day and a reload on a new day), or the trade server's heartbeat of the
    // generation that has one ("sys_time_query" on the door's servlet, TradeHeartbeat: the
    // day, broadcasts, trade counts and trade-back messages besides). Either polls every
    // systemTimeTicks.
    enum class SystemTimeRole { Poller, Heartbeat };
    SystemTimeRole systemTimeRole = SystemTimeRole::Poller;
    // The prefixes the heartbeat's records are named under; empty: the class prefix. With
    // the heartbeat the session load asks the same "sys_time_query" (as logging on).
    QStringList heartbeatRecordPrefixes;
    // The text of one trade notice of the heartbeat; unset: TradeHeartbeat's.
    std::function<QString(const TradeHeartbeat::TradeMessage&)> heartbeatTradeText;

    // Caches a module keeps beyond orders and deals (a sale module's quotations): each a
    // table of the module's rows, one per value of its key element in first-seen order.
    // They belong to one trader: a refill drops them, and so does a new trade day unless
    // keptOverTradeDay.
    struct ExtraCache {
        QString name;
        QString keyElement;
        bool keptOverTradeDay = false;
    };
    QList<ExtraCache> extraCaches;

    // What the bill door asks before it opens. StatusOnly: the system status, only logged
    // when it fails; the native bill container opens. DeliveryAddress: the module's
    // delivery-type reply names a web delivery page ("url"); an http or https address
    // opens webDeliveryScreen at it instead of the bill container, anything else is
    // ignored.
    enum class AddressProbe { StatusOnly, DeliveryAddress };
    AddressProbe addressProbe = AddressProbe::StatusOnly;
    // Whether the bill door checks the trader record before it sends the probe (a refused
    // record then asks the server nothing); otherwise the probe goes first.
    bool recordCheckedBeforeProbe = false;
    Screen webDeliveryScreen;
    // The web delivery page's titles (bundle keys) and the fixed texts it shows when the
    // site fails, for the bill door's page (trade) and the store-bill page.
    struct WebDeliveryTexts {
        QString tradeTitleKey, storeTitleKey;
        QString tradeFailure, storeFailure;
    };
    WebDeliveryTexts webDeliveryTexts;

    // Poller cadences in ticks of one second.
    int systemTimeTicks = 300;
    int quotationTicks = 3;

    // Buffers: kinds in the file names, the count of rows below which a cache is not
    // written (it is simply queried again), the stamp key inside the order buffer.
    QString commodityBufferKind = QStringLiteral("IssuecommodityBuffer");
    QString tradeBufferKind = QStringLiteral("tradeBuffer");
    QString orderBufferKind = QStringLiteral("orderBuffer");
    int smallestSavedCache = 6;
    QString orderUpdateTimeKey;
    QString lastBroadcastIDKey;
    // The elements the order and deal caches key their rows by (numbers, compared as such).
    QString orderKeyElement = QStringLiteral("ON");
    QString tradeKeyElement = QStringLiteral("TN");
    // The order states a filter offers: each state's code on the wire and its text's key.
    QList<QPair<QString, QString>> orderStates{{QStringLiteral("1"), QStringLiteral("orderstate1")},
                                               {QStringLiteral("2"), QStringLiteral("orderstate2")},
                                               {QStringLiteral("3"), QStringLiteral("orderstate3")},
                                               {QStringLiteral("4"), QStringLiteral("orderstate5")},
                                               {QStringLiteral("5"), QStringLiteral("orderstate6")}};

    // Whether a commodity is offered for trading (the rest stay in the dictionary only).
    std::function<bool(const IssueSale_CommodityQueryInfo&)> isTradable;
    // Whether the tradable commodities are listed by code (plain text order) rather than in
    // the server's order.
    bool sortTradableByCode = false;
    // Whether a holding row is kept by the holding snapshot.
    std::function<bool(const IssueSale_HoldingInfo&)> keepsHolding;

    // Column formats by type: an amount with prefix and decimals, or a printf-style
    // decimal form, or the number's plain text; zeroDash shows "--" for 0.
    struct ColumnFormat {
        enum class Kind { Amount, Fixed, Plain };
        Kind kind = Kind::Plain;
        QString prefix;
        int decimals = 2;
        bool zeroDash = false;
    };
    QHash<int, ColumnFormat> columnFormats;

    // How the module's order entry differs from the issue module's (unset: the same).
    std::shared_ptr<const IssueSaleOrderHooks> orderHooks;
    // How the generation's trade rows show (unset: the issue module's rows).
    std::shared_ptr<const IssueSaleRowViews> rowViews;

    // The funds summary from the firm's funds and the holdings (both answered); unset, the
    // holdings' market values are added up and nothing else is filled.
    std::function<FundVO(const IssueSale_FirmInfoResponseResultVO&, const QList<std::shared_ptr<IssueSale_HoldingInfo>>&)>
        fundsFormula;

    // Records are made as the module's twins ("IssueM6_" + role) when the module declares
    // them, else as the template's, so descriptions, logs and archives carry the module's
    // names. A role named in classNameExceptions is made under that name instead.
    static constexpr const char* kTemplatePrefix = "IssueSale_";
    QHash<QString, QString> classNameExceptions;
    const FieldTable* recordClass(const QString& role) const;
    template <typename T>
    std::shared_ptr<T> makeRecord(const QString& role) const
    {
        return makeModuleRecord<T>(recordClass(role));
    }

    // The feature service classes (subscription, allotment, custody, bills) and where the
    // module's senders differ from the template's.
    QList<IssueSaleServiceClass> serviceClasses;
    IssueSaleSenderHooks senderHooks;
    // The class whose table has a sender for the request role, or nullptr.
    const IssueSaleServiceClass* serviceClassFor(const QString& requestRole) const
    {
        for (const IssueSaleServiceClass& c : serviceClasses)
            if (c.sender(requestRole)) return &c;
        return nullptr;
    }

    // Notification names of the module.
    QString notificationName(const char* name) const { return module.notificationName(QLatin1String(name)); }
    QString tradeDayChangedNotification() const { return notificationName("broadcast_change_tradeday"); }
    QString commodityQuotationNotification() const { return notificationName("broadcast_commodity_hq"); }
    QString tradeNotification() const { return notificationName("broadcast_trade"); }
    QString initDataFinishedNotification() const { return notificationName("MemoryData_InitDataFinsh"); }

    // The communicate URL of a door, from the trader's trade URL.
    QString doorURL(Door door, const QString& tradeURL) const;
    // The third transport's URL from the communicate URL; empty when the module has none.
    QString billURL(const QString& communicateURL) const;
};

// The default column formats (types 2 to 13) every issue/sale module shows.
QHash<int, IssueSaleProfile::ColumnFormat> standardIssueSaleColumnFormats();
// The M3 generation's (types 2 to 12): its types 6 to 12 are the default's 7 to 13, and
// its money text without a sign keeps two decimals.
QHash<int, IssueSaleProfile::ColumnFormat> issueSaleM3ColumnFormats();
// The M3 generation's funds line: the firm's current funds and equity; margins, floating
// profit and market value added up over the holdings.
std::function<FundVO(const IssueSale_FirmInfoResponseResultVO&, const QList<std::shared_ptr<IssueSale_HoldingInfo>>&)>
issueSaleM3FundsFormula();

} // namespace qorv
