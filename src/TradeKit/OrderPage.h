#pragma once
// The buy or sell page of a trade template, apart from its holdings: one table of three
// sections, the side's order form (kept for the page's life, taken back from the table's
// pool), the column titles of the holdings and the holdings themselves, with a no-data
// band while there are none. The page shown last of a module is its current page, the one
// that answers the module's broadcasts. A holding's tap hands its commodity to both forms;
// its quotation button opens the commodity's quotation; the first visit to either page
// shows the two-step guide.
//
// It is a part of the page screen, not a screen: each template's page derives from its own
// module screen and from this, calls the steps below from its own appearing and leaving,
// and supplies the form, the holdings and their rows through the hooks.
#include "TradeKit/ModuleProfile.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/OrderPageSupport.h"
#include "TradeKit/OrderSideTable.h"
#include "TradeKit/PageQuery.h"
#include "platform/ui/TableView.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace qorv {

class ModuleBaseVC;
class OrderFormCell;
class ProtocolTradeManagerCommunicate;

class OrderPage : public TableViewDataSource {
public:
    // How the holdings section looks while it is empty, and its header otherwise.
    struct Look {
        NoDataView::Shape band;
        qreal headerWithHoldings = 0.01;
    };

    OrderPage(ModuleBaseVC* screen, ModuleProfile module, QString randomKeyService, OrderSide side, Look look);
    ~OrderPage() override;

    const OrderSideTable& sideTable() const { return side_; }
    // The module's order page shown last.
    static OrderPage* currentOrderPage(const ModuleProfile& module);
    bool isCurrentOrderPage() const { return currentOrderPage(module_) == this; }

    // Out of line: the form's class is only declared here, and a QPointer reads as a
    // pointer only where the class is complete.
    OrderFormCell* form() const;
    TableView* gridBackgroundView() const { return table_; }
    // The empty band under the form while there are no holdings.
    QWidget* noDataView() const { return noData_; }
    QWidget* guideView() const { return guide_.view(); }
    // The picture of the guide step shown (empty when none or without a picture).
    QString guidePicture() const { return guide_.shownPicture(); }
    void tapGuide() { guide_.tap(); }

    // What the trader does.
    virtual void searchCommodity() = 0;
    void holdingTapped(int row);
    void goQuotationClicked(int row);
    // The holdings asked again for a change: after the query in flight, if one is.
    void queryHoldings() { askHoldings(true); }
    // Whether a holdings query of the page is on its way.
    bool isQueryingHoldings() const { return holdingQuery_.inFlight(); }

    int numberOfSectionsInTableView(TableView*) override { return 3; }
    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView* table, int section) override;
    QWidget* viewForHeaderInSection(TableView* table, int section) override;
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    // Where a quotation opens: the module's trade management and market.
    struct QuotationTarget {
        ProtocolTradeManagerCommunicate* manager = nullptr;
        QString marketID;
    };

    // ---- the steps the page calls
    void loadTable();      // from viewDidLoad
    // From viewWillAppear, before the page asks its holdings: the form appears (a form made
    // since the page last appeared has just run its appearing steps and keeps them, unless a
    // holding handed over to the page still waits), the guide shows, the page becomes
    // current and the table scrolls to its top.
    void appearing();
    void disappearing();   // from viewWillDisappear
    void layoutTable();    // from resizeEvent
    // Reloads the table; a reload asked for while one runs (the form announcing its height
    // as the table builds it) comes after it instead.
    void reload();
    // A commodity chosen in the search, for the trader.
    void searchChosen(const QString& commodityID, const QString& traderID) const;

    // ---- hooks
    virtual OrderFormCell* makeForm() = 0;
    virtual int holdingCount() const = 0;
    virtual QString holdingCommodityID(int row) const = 0;
    virtual QWidget* holdingTitleCell(TableView* table) = 0;
    virtual QWidget* holdingCell(TableView* table, int row) = 0;
    // None while the module has no session.
    virtual std::optional<QuotationTarget> quotationTarget() const = 0;
    // Whether a holding handed over to the module's order form still waits to be taken. A
    // form made when the page loaded (a frame that makes its pages at once) ran its
    // appearing steps before the hand-over, so it runs them again on the first appearance.
    virtual bool holdingHandOverWaiting() const { return false; }
    // The picture of the guide's first step, read each time the page shows (none: the
    // guide keeps the one it has).
    virtual std::optional<QString> guideFirstPicture() const { return std::nullopt; }

    const ModuleProfile& pageModule() const { return module_; }
    // Asks the holdings for a showing (joins the query in flight) or for a change.
    void askHoldings(bool afresh);
    // The transport the page's holdings query leaves on (null: no session to ask on), and
    // the query itself.
    virtual std::shared_ptr<const void> holdingsTransport() const = 0;
    virtual void sendHoldingQuery() = 0;
    // The page's holdings query, one in flight: a showing takes the answer on its way, a
    // change asks once more after it, a failure is told only while the page shows.
    PageQuery& holdingQuery() { return holdingQuery_; }
    const PageQuery& holdingQuery() const { return holdingQuery_; }

private:
    ModuleBaseVC* const screen_;
    const ModuleProfile module_;
    const QString randomKeyService_;
    const OrderSideTable& side_;
    const Look look_;
    TableView* table_;
    QPointer<OrderFormCell> form_;
    bool formFresh_ = false;
    QPointer<QWidget> noData_;
    OrderPageGuide guide_;
    bool reloading_ = false;
    PageQuery holdingQuery_;
};

} // namespace qorv
