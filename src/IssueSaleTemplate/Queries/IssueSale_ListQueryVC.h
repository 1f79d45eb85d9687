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
//   highest first. The commodity field above the list picks among the commodities the
//   trader holds (as the last unrestricted reply listed them), and the query then asks for
//   that commodity alone; while he holds nothing to pick, the field takes typed text
//   instead and narrows the rows as the search screen matches (the text within the
//   commodity's key of code and name initials), without asking the server.
#include "IssueSaleTemplate/Queries/IssueSaleQueryRows.h"
#include "IssueSaleTemplate/Queries/IssueSale_QueryCard.h"
#include "IssueSaleTemplate/Queries/IssueSale_QueryScreen.h"
#include "TradeKit/FilterPopup.h"
#include "TradeKit/OlderPages.h"
#include "platform/ui/PickerView.h"

#include <QHash>

#include <QPointer>

namespace qorv {

class Button;
class TextField;

class IssueSale_ListQueryVC : public IssueSale_QueryScreen,
                              public TableViewDataSource,
                              public Timebargain_LCSetViewDelegate,
                              public PickerViewDataSource {
    Q_OBJECT
public:
    enum class Kind { Orders, Deals, HoldingDetails };
    using Details = QList<std::shared_ptr<const IssueSale_HoldingDetailsInfo>>;

    struct Member {
        Kind kind = Kind::Orders;
        QString titleKey;
        QStringList notifications;          // names under the module's prefix
        QStringList hostNotifications;      // trade management's, named as they are
        QString cellRole;                   // the row's class role ("OrderQueryVCCell")
        SuccessRule success = SuccessRule::ZeroOnly;
        // Orders the list leaves out (a module that lists some order types only).
        std::function<bool(const IssueSale_OrderInfo&)> orderFilter;
        // Deals the list leaves out (a module that lists the deals of some order types only).
        std::function<bool(const IssueSale_TradeInfo&)> dealFilter;
        // Whether the side filter is offered to the session's trader; unset: always.
        std::function<bool(const IssueSale_MemoryData&)> offersSideFilter;
        // Deal paging: the request's elements for the deal number and the count.
        QString pageNumberElement = QStringLiteral("LTI");
        QString pageCountElement = QStringLiteral("RECCNT");
        int pageSize = 20;
        // Deals: the card's height, and the opened card's.
        qreal dealShortHeight = 103;
        qreal dealLongHeight = 260;
        // Deals: the card's fields (short or opened) and how a deal fills them, for a list
        // whose cards differ from the module's deal query. Unset: the module's deal row views.
        std::function<ListCard::Layout(bool longCard)> dealLayout;
        std::function<IssueSaleCellFill(const IssueSale_TradeInfo& deal, const IssueSale_FormatColItemInfoTool& format,
                                        const IssueSaleQueryCells::NameLookup& names)>
            dealFill;
        // Holding details: a commodity's key from its code followed by its name, as the
        // module's search screen keys it; unset: the pinyin initials.
        std::function<QString(const QString&)> searchKeyFunction;
        // Holding details: the searched commodity goes out in the query (COMMODITY_ID) and the
        // commodity field offers no commodities of its own; otherwise the field's pick goes out
        // and the search narrows on this side alone.
        bool asksSearchedCommodity = false;
        // Holding details: whether a row's quotation jump hides, for the commodity's record
        // (none: the day does not list it) and the session.
        std::function<bool(const IssueSale_CommodityQueryInfo* record, const IssueSale_MemoryData& memory)>
            hidesDetailQuotation = [](const IssueSale_CommodityQueryInfo* r, const IssueSale_MemoryData&) {
                // A status that does not read offers no more than a suspended one.
                return r && r->statusValue() != 0 && r->statusValue() != 2;
            };
        // Holding details: the row's label that stands beside the quotation jump and hides
        // with it (empty: none); it reads the bundle text of its own name.
        QString detailQuotationLabel;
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
    // Whether the pull-up row under the deals offers "加载更多": only while an older page may
    // still hold deals.
    bool offersMore() const { return older_.mayFollow(); }
    QString getFirstTradeID() const;
    QString getLastTradeID() const;
    // Holding details: the commodity the query asks for (empty: all).
    QString askedCommodity() const;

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
    // Holding details: the commodity field, its picker rows (the "all" item first) and the
    // row in force; whether the field picks (it has commodities) or takes typed text.
    TextField* commodityTF() const { return commodityTF_; }
    PickerView* commodityPicker() const { return picker_; }
    Button* queryButton() const { return queryButton_; }
    const SelectItems& commoditySelectItems() const { return commodityItems_; }
    const SelectItem& currentCommodityItem() const { return currentCommodity_; }
    bool commodityFieldPicks() const { return commodityItems_.size() > 1 && !typing_; }
    // A picker row taken (on the end of the field's editing); a new one queries again.
    void chooseCommodityRow(int row);
    // Ends the field's editing and queries again.
    void btnSearchClicked();
    void buttonTap();

    int numberOfRowsInComponent(PickerView*, int) override { return static_cast<int>(commodityItems_.size()); }
    QString titleForRow(PickerView*, int row, int) override { return commodityItems_.value(row).displayText; }

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(rowCount()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 150; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SelectItems filterItems() const;
    void setButtonTitle();
    // The shown rows again from the unfiltered ones.
    void filterdata();
    void dealsFromCache();
    // The deal card's fields: the member's, else the module's deal row views'.
    ListCard::Layout dealLayout(bool longCard) const;
    // The deals' page the store's deal list asks: the newest page with no number when it
    // asks whole, else newer than the newest cached deal, or older than the oldest.
    void sendDealPage(bool older);
    void offerMore(bool olderPage, qsizetype pageRows);
    void addCommodityField();
    // The picker's rows from the commodities of an unrestricted reply, and the field's mode.
    void holdingCommoditiesFrom(const Details& rows);
    void updateCommodityField();
    // The received rows narrowed by the search's and the typed commodity, sorted.
    void narrowDetails();
    bool matchesTyped(const QString& commodityID);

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
    Details received_;
    TextField* commodityTF_ = nullptr;
    PickerView* picker_ = nullptr;
    Button* queryButton_ = nullptr;
    SelectItems commodityItems_;
    SelectItem currentCommodity_;
    bool typing_ = false;
    bool endingForQuery_ = false;
    QHash<QString, QString> searchKeys_;   // commodity ID -> its key, made once
    OlderPages older_{member_.pageSize};
};

} // namespace qorv
