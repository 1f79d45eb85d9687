#pragma once
// The first screen of the quotation tab: one quote list page per trade type, a bar of the
// markets the user chose to display for the shown trade type, and the choice between the
// server pushing the shown page (refresh interval below 1: SetPage 0, and -100 when
// leaving) and the page polling (interval of 1 s or more). A reconnection rebuilds the
// market bar, so the shown market is selected again and reloaded.
//
// Notifications arrive on the quotation receive thread; their handlers post to the GUI
// thread, which the receive thread never waits for.
#include "Quotation/Controller/Quotation_MultiQuoteBaseVC.h"
#include "Quotation/Controller/Quotation_QuoteContainerVC.h"
#include "Quotation/Quotation_DataModel.h"
#include "Quotation/QuotationCommunicate.h"

#include <QHash>
#include <QList>
#include <memory>

namespace qorv {

class Button;
class Quotation_MarketStrip;

// The navigation container of the quote lists: a red bar with white items.
class Quotation_MultiQuoteNavigationVC : public Quotation_NavigationController {
    Q_OBJECT
public:
    explicit Quotation_MultiQuoteNavigationVC(ViewController* root, QWidget* parent = nullptr);
};

class Quotation_MultiQuoteVC : public Quotation_QuoteContainerVC {
    Q_OBJECT
public:
    explicit Quotation_MultiQuoteVC(QWidget* parent = nullptr);
    ~Quotation_MultiQuoteVC() override;

    void changeTradeMode(qint64 index) override;
    void pageRefreshClickHandle() override;
    // Rebuilds the market bar from the display list and selects a market.
    void initSelectedMarketView();
    // A tap on the market button at position i of the bar.
    void btnSelectMarket_ClickHandle(int i);
    // Opens the displayed-market choice for the shown trade type.
    void selectMarketButtonClickHandle();
    void setServerPush();

    Quotation_MultiQuoteBaseVC* pageVC() const { return pageVC_; }
    // The markets of the bar, in order, and the selected one (-1: none).
    QStringList displayMarketIDs() const;
    int selectedMarketIndex() const { return selected_; }
    QList<Button*> marketButtons() const { return buttons_; }
    // The bar's height: 0 when it is hidden (a single market is quoted).
    int marketBarHeight() const { return barHeight_; }
    // The scrolling strip of market buttons inside the bar.
    Quotation_MarketStrip* selectMarketScrollView() const { return marketStrip_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reloadTableView();
    void layoutContent();
    Quotation_MultiQuoteBaseVC* pageFor(const QString& tradeModeID);

    QHash<QString, Quotation_MultiQuoteBaseVC*> pageVCDic_;
    QPointer<Quotation_MultiQuoteBaseVC> pageVC_;
    QPointer<Quotation_MultiQuoteBaseVC> lastPageVC_;
    QList<std::shared_ptr<const Quotation_MarketData>> displayMarketVO_;
    QList<Button*> buttons_;
    int selected_ = -1;
    int barHeight_ = 30;
    bool inLoad_ = false;
    QWidget* marketBar_;
    Quotation_MarketStrip* marketStrip_;
    Button* marketChoice_;
    QWidget* content_;
    quint64 reloadObserver_ = 0;
    quint64 connectObserver_ = 0;
};

} // namespace qorv
