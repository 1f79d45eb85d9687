#pragma once
// Quotation's facade as the shell reaches it. Until the quotation data service and its
// screens join the client, the quotation tabs show plain placeholders and no connection
// to the quotation server is made.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "Quotation/Quotation_DataModel.h"
#include "platform/ui/NavigationController.h"

#include <QJsonArray>
#include <memory>
#include <optional>

namespace qorv {

// The navigation controller of quotation's list screens; its own class, so the tab bar
// can tell it from the placeholder it replaces.
class Quotation_NavigationController : public NavigationController {
    Q_OBJECT
public:
    using NavigationController::NavigationController;
};

// A quotation list screen that shows one trade-type group at a time.
class Quotation_TradeModeScreen : public PlaceholderViewController {
    Q_OBJECT
public:
    using PlaceholderViewController::PlaceholderViewController;
    int index() const { return index_; }
    void setIndex(int index);
    void changeTradeMode(int index);

private:
    int index_ = 0;
};

class QuotationCommunicate : public ProtocolQuotationCommunicate {
public:
    // Copies the start record into quotation's memory data and answers the new facade;
    // no record raises IllegalArgumentException.
    static std::shared_ptr<QuotationCommunicate> QuotationCommunicateInitByQuotationStartVO(
        const QuotationStartVO* startVO, const std::shared_ptr<ProtocolFrameWorkCommunicate>& frameWorkCommunicate);

    NavigationController* gotoQuoteView() override;
    NavigationController* gotoMyCommodityView() override;
    ViewController* getTimeLineView(const CommodityVO& commodity) override;
    void logout() override;

    // True while the commodity detail screen shows.
    static bool quotationInCommodityDetailVC();
    // Shows the last trade-type group whose ID is tradeMode (the first when none).
    static void setTradeMode(ViewController* screen, const QString& tradeMode, bool isMyCommodity, bool isFirstLoad);
    // Deletes the cached K-line history files; true when the folder is gone.
    static bool cleanHistoryKLineData();

    // The user's display settings. The shell names the user first: every stored setting
    // belongs to the current user.
    static void setUserID(const QString& userID);
    // Refresh interval in whole seconds; -1 when the server pushes, 86400 on request only.
    static qint64 getCurrentRefreshTime();
    // Stores the interval and makes it the running one at once.
    static void setRefreshDataTime(float seconds);
    static qint64 getCurrentStyle();
    // Stores a page style 0..5 and installs its colour scheme; other values change nothing.
    static void setPageStyle(qint64 style);

    // The settings as the platform server keeps them; none when no trade type has a
    // displayed market, as there is then nothing worth saving.
    static std::optional<QuotationSyncWithServerVO> getSyncToServerVO();
    // Applies settings fetched from the platform server for the current user.
    static void parseSyncFromServerWithVO(const QuotationSyncWithServerVO& vo);

    // The server code of the stored interval.
    static QString getRefreshTimeFromSandbox();
    // The displayed markets of the three trade types as JSON; none when all are empty.
    static QString getDisplayMarketJSON();
    // The own commodities of the three trade types as JSON, grouped by market.
    static QString getMyCommodityJSON();
    // Own commodities grouped by market, in the order each market first appears.
    static QList<Quotation_MyCommodity_MarketVO> setOrderedMarketCommodityArrayWithArray(
        const QList<Quotation_MyCommodityQuote>& commodities);
    // The same groups as the JSON objects "marketId" / "commodityIdList".
    static QJsonArray setCurrentTradeModeCommodityArrayWithCommodityArray(
        const QList<Quotation_MyCommodityQuote>& commodities);
    // Back from the JSON groups to a flat list of own commodities.
    static QList<Quotation_MyCommodityQuote> getTradeModeMyCommodityArrayWithArray(const QJsonArray& groups);

    // The refresh-interval codes of the server copy, both ways.
    static QString refreshTimeCode(qint64 seconds);
    static qint64 refreshTimeFromCode(const QString& code);

    static void registerScreens();
    static QString bundleName() { return QStringLiteral("YR_QuotationBundle.bundle"); }
    // How long getTimeLineView waits for the connection, in steps of 100 ms.
    static void setConnectionWaitSteps(int steps);
};

} // namespace qorv
