#pragma once
// The M3 holding queries.
// - Summary ("holding_query", every commodity): one short card per held commodity, one of
//   which opens into a long card with the shortcuts: the commodity's quotation, and the
//   buy or sell order page of the main frame preset from the holding (the hand-off
//   setting and the frame's change-page notification, naming this module). Which
//   shortcuts show follows the commodity's trade mode and direct-firm breed.
// - Detail ("holdpositionbyprice", all commodities or the one picked in the commodity
//   search): one card per holding at a price, the full card with its date area (remaining
//   days, deadline) or, where neither applies, the short one.
// Both query on loading, pulls, the module's trade and delay-order notifications and on
// coming back as the refresh rule says.
#include "M3TradeTemplate/Orders/M3HoldingSummary.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Queries/M3Trade_CardQueryVC.h"
#include "TradeKit/OrderPageSupport.h"

#include <QPointer>
#include <QVariantMap>

namespace qorv {

class Button;

// A holding summary card; the long one carries the shortcuts, shown by layout.
class M3Trade_CollectCard : public ListCard {
    Q_OBJECT
public:
    M3Trade_CollectCard(const Bundle& bundle, const QString& reuseIdentifier, const Layout& layout, bool longCard,
                        QWidget* parent = nullptr);
    Button* goQuotationBtn() const { return quotation_; }
    Button* rotBuyBtn() const { return buy_; }
    Button* rotSellBtn() const { return sell_; }
    // The holding's age caption, shown on a row that carries a known age.
    Label* todayOrHistoryLable() const { return age_; }
    using ListCard::matchDataWith;
    void matchDataWith(const CardRow& row) override;
    // The shortcuts of a layout (M3QueryRows::shortcutLayout); -1 keeps them as they are.
    void resetWithTradeMode(int layout);

signals:
    void quotationTapped(int tag);
    void buyTapped(int tag);
    void sellTapped(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Captions and images of the shortcuts by the row's age ("1" today's, "2" earlier).
    void showAge(const QString& historyOrToday);

    const Bundle bundle_;
    Button* quotation_ = nullptr;
    Button* buy_ = nullptr;
    Button* sell_ = nullptr;
    Label* age_ = nullptr;
};

class M3Trade_HoldingCollectQueryVC : public M3Trade_QueryScreen, public Timebargain_LCSetViewDelegate {
    Q_OBJECT
public:
    explicit M3Trade_HoldingCollectQueryVC(M3TradeProfile profile, QWidget* parent = nullptr);
    ~M3Trade_HoldingCollectQueryVC() override;

    TableView* gridView() const { return table_; }
    ExpandableCardList& cardList() { return *list_; }
    NoDataView* headerView() const { return noData_; }
    // The entries shown (those passing the age filter) and every entry of the last reply.
    const QList<M3HoldingEntry>& dataArray() const { return entries_; }
    const QList<M3HoldingEntry>& stationArray() const { return station_; }
    // The age filter (none where the module has no ages): its funnel, list and choice.
    Button* btnItem() const { return btnItem_; }
    M3Trade_LCSetView* lcSetView() const { return lcSetView_; }
    const SelectItem& curBSFlagSelectedItem() const { return current_; }
    SelectItems filterItems() const;
    void favorite_btnItem();
    void lcSetViewWithDidSelectRow(const IndexPath& indexPath) override;
    // Shows the entries of the last reply that pass the filter in force.
    void filterdata();
    QWidget* holdingFirstLoadView() const { return guide_.view(); }
    void removeImage() { guide_.tap(); }

    void query() override;
    void queryHoldingCollectData() { query(); }
    // The rows of a full reply's holdings (zero holdings left out, by commodity ID).
    void reloadWith(const M3HoldingSummary::Holdings& holdings);
    void goQuotation(int tag);
    void goRotBuy(int tag) { goOrderPage(tag, true); }
    void goRotSell(int tag) { goOrderPage(tag, false); }
    // The card row of an entry.
    static QVariantMap rowOf(const M3HoldingEntry& entry);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void goOrderPage(int tag, bool buy);

    TableView* table_;
    std::unique_ptr<ExpandableCardList> list_;
    QPointer<NoDataView> noData_;
    QList<M3HoldingEntry> entries_, station_;
    QPointer<M3Trade_LCSetView> lcSetView_;
    Button* btnItem_ = nullptr;
    SelectItem current_;
    OrderPageGuide guide_;
};

class M3Trade_HoldingDetailVC : public M3Trade_QueryScreen, public TableViewDataSource {
    Q_OBJECT
public:
    explicit M3Trade_HoldingDetailVC(M3TradeProfile profile, QWidget* parent = nullptr);
    ~M3Trade_HoldingDetailVC() override;

    TableView* gridView() const { return table_; }
    NoDataView* headerView() const { return noData_; }
    const QList<QVariantMap>& dataArray() const { return rows_; }
    // The holdings behind the cards, in card order.
    const QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>>& holdings() const { return holdings_; }
    // The commodity the list is narrowed to; null for all.
    const QString& currentCommodityID() const { return currentCommodityID_; }

    void query() override;
    void queryHoldingDetailData() { query(); }
    // The cards of a reply's holdings, by commodity ID.
    void reloadWith(QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>> holdings);
    void goQuotaion(int tag);
    void searchCommodityInfo();
    // The search's answer: the commodity picked, or none.
    void searchFinished(const std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>& commodity);
    // Whether a row shows on the short card.
    bool isShortRow(const QVariantMap& row) const;

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(rows_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }
    qreal heightForFooterInSection(TableView*, int) override { return 5; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    // After a reply has replaced the cards, before the table reloads (a module that keeps
    // something on a card finds its card again here).
    virtual void holdingsReplaced() {}

private:
    TableView* table_;
    QPointer<NoDataView> noData_;
    QList<QVariantMap> rows_;
    QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>> holdings_;
    QString currentCommodityID_;
};

} // namespace qorv
