#pragma once
// A query screen of expandable cards under a direction filter: the order query and the
// deal detail (and, later, the declaration query). It keeps every record of its last load
// unfiltered (stationArray) and shows those that pass the filter as cards; choosing
// another direction in the funnel popup rebuilds the cards from that copy without asking
// the server. A pull on the list, its notifications and the refresh rule query again.
#include "M6TradeTemplate/Lists/M6Trade_CardList.h"
#include "M6TradeTemplate/Lists/M6Trade_LCSetView.h"
#include "M6TradeTemplate/Queries/M6Trade_QueryScreen.h"
#include "TradeKit/NoDataView.h"
#include "M6TradeTemplate/Queries/M6Trade_QueryRows.h"

#include <QPointer>
#include <functional>

namespace qorv {

class Button;

class M6Trade_CardQueryVC : public M6Trade_QueryScreen, public Timebargain_LCSetViewDelegate {
    Q_OBJECT
public:
    struct Spec {
        QString titleKey;
        QString shortIdentifier, longIdentifier;
        qreal shortHeight = 123, longHeight = 163;
        M6Trade_ListCard::Layout shortLayout, longLayout;
        QStringList notifications;   // names under the module's prefix
        // A listing market's queries each show one order mode (OPT) of the shared cache;
        // empty: every row.
        QString orderMode;
        // Whether the screen offers the direction filter, asked once at load (a listing
        // market offers it only in its listing mode "0"); empty: always. Without it every
        // row passes.
        std::function<bool(const M6Trade_MemoryData&)> offersSideFilter;
        // The order query asks the whole day ("0") while the order cache is empty, whatever
        // stamp is held (else it always sends the stamp).
        bool emptyCacheAsksWholeDay = false;
        // Whether a short card opens into a long one (the long card is still laid out).
        bool expands = true;
        // The memory's list the screen shows, which the pull on the list (刷新) asks whole.
        StampedList M6Trade_MemoryData::*list = nullptr;
    };

    M6Trade_CardQueryVC(M6TradeProfile profile, Spec spec, QWidget* parent = nullptr);
    ~M6Trade_CardQueryVC() override;

    const Spec& cardSpec() const { return spec_; }

    TableView* tableView() const { return table_; }
    M6Trade_ExpandableCardList& cardList() { return *list_; }
    M6Trade_LCSetView* lcSetView() const { return lcSetView_; }
    Button* leftBarBtn() const { return leftBarBtn_; }
    NoDataView* noDataView() const { return noData_; }
    const M6Trade_SelectItemVO& currentBuySignSelectItem() const { return current_; }
    const M6Trade_QueryRows::Rows& stationArray() const { return station_; }

    void buttonShowLcSetViewClick();
    void lcSetViewWithDidSelectRow(const IndexPath& indexPath) override;

    // Keeps rows as the unfiltered copy and shows those that pass the filter. Cards of
    // records the last reload showed are kept: a reply costs the rows it changed.
    void reloadWith(const M6Trade_QueryRows::Rows& rows);
    // The rows of the screen's order mode, in their order (all rows without one).
    M6Trade_QueryRows::Rows ofOrderMode(const M6Trade_QueryRows::Rows& rows) const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

    // The cards of the rows that pass the filter key, with the index of each card's row
    // appended to *sources.
    virtual QList<M6Trade_CardRow> buildRows(const M6Trade_QueryRows::Rows& rows, const QString& filterKey,
                                             QList<qsizetype>* sources) = 0;
    // Ends the pull on the list (after any reply).
    void endRefreshing();
    M6Trade_QueryRows::NameLookup commodityNames() const;

private:
    // The no-data view and the refresh rule, then the first query.
    void finishLoad();
    M6Trade_SelectItems filterChoices() const;
    void setButtonTitle();

    const Spec spec_;
    TableView* table_;
    std::unique_ptr<M6Trade_ExpandableCardList> list_;
    QPointer<M6Trade_LCSetView> lcSetView_;
    Button* leftBarBtn_ = nullptr;
    QPointer<NoDataView> noData_;
    M6Trade_SelectItemVO current_;
    M6Trade_QueryRows::Rows station_;
    KeptCards kept_;
};

// The day's orders, the highest order number first (8.114).
class M6Trade_OrderInfoVC : public M6Trade_CardQueryVC {
    Q_OBJECT
public:
    explicit M6Trade_OrderInfoVC(M6TradeProfile profile, QWidget* parent = nullptr);
    M6Trade_OrderInfoVC(M6TradeProfile profile, Spec spec, QWidget* parent = nullptr);
    static Spec spec();
    void query() override;
    void queryOrderInfoData() { query(); }

protected:
    QList<M6Trade_CardRow> buildRows(const M6Trade_QueryRows::Rows& rows, const QString& filterKey,
                                     QList<qsizetype>* sources) override;

};

// The day's deals, newest first, fetched twenty after the newest cached one (8.112).
class M6Trade_DealDetailVC : public M6Trade_CardQueryVC {
    Q_OBJECT
public:
    explicit M6Trade_DealDetailVC(M6TradeProfile profile, QWidget* parent = nullptr);
    M6Trade_DealDetailVC(M6TradeProfile profile, Spec spec, QWidget* parent = nullptr);
    static Spec spec();
    void query() override;
    void queryDealDetailData() { query(); }
    // The newest cached deal's number; null with no cached deal.
    QString getFirstSubmitID() const;

protected:
    QList<M6Trade_CardRow> buildRows(const M6Trade_QueryRows::Rows& rows, const QString& filterKey,
                                     QList<qsizetype>* sources) override;
};

} // namespace qorv
