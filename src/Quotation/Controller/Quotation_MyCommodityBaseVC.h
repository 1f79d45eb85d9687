#pragma once
// An own-commodity page: the user's own commodities of one trade type, grouped by market
// (a header per market when every market of the centre is quoted), each row with its
// latest quote in columns that scroll sideways together. A tapped column title sorts
// inside each market (ascending first, then toggling; the user's order does not come
// back), a tapped row opens the commodity's detail.
//
// The container hands the page its list and merges replies into it, on the GUI thread;
// the page groups, sorts and asks: one quote request for the whole list, and a property
// request for each commodity whose property is not known yet, spaced by a timer.
//
// The three trade types' pages are one class under a profile.
#include "Quotation/Controller/Quotation_MyCommodityList.h"
#include "Quotation/Controller/Quotation_QuoteListPageVC.h"

#include <QSet>

namespace qorv {

class Label;
class Quotation_PropertyAsker;
class Quotation_MyCommodityRowPainter;

struct Quotation_MyCommodityPageProfile : Quotation_QuoteListPageProfile {
    QString syncName;          // strip position notification, both ways
    // The profile of a trade type; none for another ID.
    static const Quotation_MyCommodityPageProfile* forTradeMode(const QString& tradeModeID);
};

class Quotation_MyCommodityBaseVC : public Quotation_QuoteListPageVC {
    Q_OBJECT
public:
    explicit Quotation_MyCommodityBaseVC(const Quotation_MyCommodityPageProfile& profile, QWidget* parent = nullptr);
    ~Quotation_MyCommodityBaseVC() override;

    const Quotation_MyCommodityPageProfile& profile() const { return profile_; }

    // ---- what the container uses ----
    const QList<Quotation_MyCommodityQuote>& dataList() const { return dataList_; }
    void setDataList(QList<Quotation_MyCommodityQuote> list) { dataList_ = std::move(list); }
    // Groups dataList by market.
    void setDisplayArray();
    // Sorts inside each group by the chosen column; dataList follows the sorted groups.
    void sortItems();
    // Shows the groups as they are now.
    void reloadContent();
    // The list hidden leaves the empty-list note in view.
    void setListHidden(bool hidden);
    bool isListHidden() const;
    // One quote request for the list (nothing when it is empty).
    void askForDataOnTimer() override;
    // The quote request, then a spaced property request per commodity without one.
    void askForDataOnce();

    // ---- the list ----
    const QList<Quotation_MyCommodityGroup>& marketCommodityNumArray() const { return groups_; }
    bool isDescend() const { return descend_; }
    // The table's rows: a market header's row answers true.
    bool isHeaderRow(int row) const { return headerRows_.contains(row); }
    QString marketOfHeaderRow(int row) const;

    Label* noMycommodityLabel() const { return empty_; }
    Quotation_PropertyAsker* propertyAsker() const { return asker_; }

protected:
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    // Market headers open nothing.
    const Quotation_Sort* recordToOpen(int row) const override;
    bool isSortDescending() const override { return descend_; }
    void applySort(bool descending) override;

private:
    Quotation_MyCommodityPageProfile profile_;
    QList<Quotation_MyCommodityQuote> dataList_;
    QList<Quotation_MyCommodityGroup> groups_;
    // What the table shows: the groups' rows, each group after its header row when the
    // headers are shown (a header row carries only its market).
    QList<Quotation_MyCommodityQuote> shown_;
    QSet<int> headerRows_;
    bool descend_ = false;
    Quotation_MyCommodityRowPainter* painter_;
    Label* empty_;
    Quotation_PropertyAsker* asker_;
};

} // namespace qorv
