#pragma once
// Quotation's facade as the shell reaches it. Until the quotation data service and its
// screens join the client, the quotation tabs show plain placeholders and no connection
// to the quotation server is made.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "platform/ui/NavigationController.h"

#include <memory>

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

    static void registerScreens();
    static QString bundleName() { return QStringLiteral("YR_QuotationBundle.bundle"); }
    // How long getTimeLineView waits for the connection, in steps of 100 ms.
    static void setConnectionWaitSteps(int steps);
};

} // namespace qorv
