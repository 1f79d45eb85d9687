#pragma once
// The order, deal and holding-detail queries of the query menu: one screen role, three
// members of a table. Each asks on opening, on its notifications (at once, also marking
// the screen for its next appearance) and when it comes back after 21 whole seconds away,
// and on a pull; one row per section; the no-data view by the rows shown.
// - Orders and deals are the store's caches, into which every reply merges; the screen
//   shows the cache through a side filter chosen in the funnel popup, which filters again
//   without asking the server. Deals page as the M6 template pages them: the newest cached
//   deal's number with "20" on a query, the oldest's with "-20" on a pull-up; a deal that
//   comes again is listed once with its latest content; one row at a time is opened.
// - Holding details are the screen's own: a commodity chosen in the search narrows every
//   later reply to it for the life of the screen; rows sort by holding number as a number,
//   highest first.
#include "IssueSaleTemplate/Queries/IssueSaleQueryRows.h"
#include "IssueSaleTemplate/Queries/IssueSale_QueryCard.h"
#include "IssueSaleTemplate/Queries/IssueSale_QueryScreen.h"
#include "TradeKit/FilterPopup.h"

#include <QPointer>

namespace qorv {

class Button;
class TextField;

class IssueSale_ListQueryVC : public IssueSale_QueryScreen, public TableViewDataSource, public Timebargain_LCSetViewDelegate {
    Q_OBJECT
public:
    enum class Kind { Orders, Deals, HoldingDetails };
    using Details = QList<std::shared_ptr<const IssueSale_HoldingDetailsInfo>>;

    struct Member {
        Kind kind = Kind::Orders;
        QString titleKey;
        QStringList notifications;          // names under the module's prefix
        QString cellRole;                   // the row's class role ("OrderQueryVCCell")
        SuccessRule success = SuccessRule::ZeroOnly;
        // Orders the list leaves out (a module that lists some order types only).
        std::function<bool(const IssueSale_OrderInfo&)> orderFilter;
        // Whether the side filter is offered to the session's trader; unset: always.
        std::function<bool(const IssueSale_MemoryData&)> offersSideFilter;
        // Deal paging: the request's elements for the deal number and the count.
        QString pageNumberElement = QStringLiteral("LTI");
        QString pageCountElement = QStringLiteral("RECCNT");
        int pageSize = 20;
    };
    static Member orderMember();
    static Member dealMember();
    static Member holdingDetailsMember();

    IssueSale_ListQueryVC(IssueSaleProfile profile, Member member, SearchOpener search = {}, QWidget* parent = nullptr);
    ~IssueSale_ListQueryVC() override;

    const Member& member() const { return member_; }
    void query() override;
    // The deals older than the oldest cached one.
    void moreTradeData();
    QString getFirstTradeID() const;
    QString getLastTradeID() const;

    // What the list shows, by member.
    const IssueSaleQueryRows::Orders& orders() const { return orders_; }
    const IssueSaleQueryRows::Deals& deals() const { return deals_; }
    const Details& details() const { return details_; }
    qsizetype rowCount() const;
    ExpandableCardList* cardList() const { return cards_.get(); }

    // The side filter.
    Button* filterButton() const { return filterButton_; }
    FilterPopup* filterPopup() const { return popup_; }
    const SelectItem& currentItem() const { return current_; }
    void favoriteBtnItem();
    void lcSetViewWithDidSelectRow(const IndexPath& indexPath) override;
    // Holding details: the search and the commodity it narrows to.
    void searchBtnClick();
    void chooseCommodity(const Commodity& commodity);
    Commodity searchedCommodity() const { return searched_; }
    void goQuotation(int section);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(rowCount()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 150; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    SelectItems filterItems() const;
    void setButtonTitle();
    // The shown rows again from the unfiltered ones.
    void filterdata();
    void dealsFromCache();
    void sendDealPage(const QString& number, int count);

    const Member member_;
    const SearchOpener search_;
    IssueSaleQueryRows::Orders stationOrders_, orders_;
    IssueSaleQueryRows::Deals stationDeals_, deals_;
    Details details_;
    std::unique_ptr<ExpandableCardList> cards_;
    Button* filterButton_ = nullptr;
    QPointer<FilterPopup> popup_;
    SelectItem current_;
    Commodity searched_;
};

} // namespace qorv
