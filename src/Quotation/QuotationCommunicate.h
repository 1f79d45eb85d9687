#pragma once
// Quotation's facade as the shell reaches it: the module start (which connects to the
// quotation server and starts the service threads), the quotation screens, the detail
// screen's settings and the user's quotation settings.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "Quotation/Quotation_DataModel.h"
#include "Quotation/Quotation_TradeModeScreen.h"
#include "platform/ui/NavigationController.h"
#include "FrameworkInterface/HandOffTypes.h"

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

class QuotationCommunicate : public ProtocolQuotationCommunicate {
public:
    // Copies the start record into quotation's memory data, connects to the quotation
    // server and starts the service threads; answers the new facade in every case. A
    // failure of any step (no record, no IP, a port outside 0..65535) is logged as an
    // error and ends the start there: the module then has no connection.
    static std::shared_ptr<QuotationCommunicate> QuotationCommunicateInitByQuotationStartVO(
        const QuotationStartVO* startVO, const std::shared_ptr<ProtocolFrameWorkCommunicate>& frameWorkCommunicate);

    NavigationController* gotoQuoteView() override;
    NavigationController* gotoMyCommodityView() override;
    ViewController* gotoMarketSortView() override;
    // The commodity-detail screen for the request, or none (with an alert) when the
    // connection is not up within twenty polls of 0.1 s or the market has no quotation.
    // Callable from any thread: the screen is made on the GUI thread. The twins differ
    // in where a request without a known quotation market looks for one: the markets'
    // backupsHqi, or their hqi.
    ViewController* getTimeLineView(const CommodityVO& commodity) override;
    ViewController* getTime_KLineView(const CommodityVO& commodity);
    ViewController* getTime_KLineViewWithHQModelID(const CommodityVO& commodity);
    void logout() override;

    // Settings the commodity detail screen reads when it builds its title and bottom bar.
    void setDetailTitle(const QString& title) override;
    void setDetailShareBtn(bool hidden) override;
    void setDetailBottomView(bool hidden) override;
    void setDetailBuyBtn(bool hidden, const QString& title) override;
    void setDetailSellBtn(bool hidden, const QString& title) override;
    void setDetailAddBtn(bool hidden, const QString& title) override;
    void setDetailTradeBtn(bool hidden, const QString& title) override;
    void setDetailTovelBtn(bool hidden, const QString& title) override;
    // Clears the eight detail settings.
    void cleanFlags();
    // Closes a connection silent for more than 20 s (the receive thread then reconnects);
    // true in every case.
    bool continueConnectSocket() override;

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

private:
    ViewController* detailScreen(const CommodityVO& commodity, bool fallbackOnHqi);
};

} // namespace qorv
