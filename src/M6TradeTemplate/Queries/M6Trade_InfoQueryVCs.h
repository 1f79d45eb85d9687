#pragma once
// The query menu and its account screens that are not card lists: commodity information,
// funds and the deal summary. The menu's entries and their screens come from the module's
// profile; each screen reads the module memory's session and sends through its transport.
#include "M6TradeTemplate/Lists/M6Trade_CardList.h"
#include "M6TradeTemplate/Queries/M6Trade_QueryScreen.h"
#include "TradeKit/FieldGrid.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/OrderPageSupport.h"
#include "TradeKit/QueryMenuVC.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"

#include <QPointer>
#include <QVariantMap>

namespace qorv {

class Label;

using M6Trade_FieldGrid = FieldGrid;

// The module's query menu over the profile's entries and sections.
class M6Trade_QueryListVC : public QueryMenuVC {
    Q_OBJECT
public:
    explicit M6Trade_QueryListVC(const M6TradeProfile& profile, QWidget* parent = nullptr);

    const M6TradeProfile& profile() const { return profile_; }

private:
    const M6TradeProfile profile_;
};

class M6Trade_CommodityInfoVC : public M6Trade_QueryScreen, public TableViewDataSource {
    Q_OBJECT
public:
    explicit M6Trade_CommodityInfoVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_CommodityInfoVC() override;

    const QString& currentCommodityID() const { return currentCommodityID_; }
    void setCurrentCommodityID(const QString& id) { currentCommodityID_ = id; }
    const QVariantMap& dataDictionary() const { return data_; }
    TableView* commodityInfoTableView() const { return table_; }

    void query() override;
    void queryCommodityInfoData() { query(); }
    void reloadCommodityInfoDataWith(const M6Trade_CommodityInfoResponseRecVO& commodity);
    // The search screen over this one; a choice shows that commodity, none changes nothing.
    void searchCommodityInfo();
    void searchFinished(const std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>& commodity);
    // The first-visit guide over the window (nullptr when none shows) and a tap on it.
    QWidget* guideView() const { return guide_.view(); }
    void tapGuide() { guide_.tap(); }

    int numberOfSectionsInTableView(TableView*) override { return 2; }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TableView* table_;
    QString currentCommodityID_ = QStringLiteral("");
    QVariantMap data_;
    OrderPageGuide guide_;
};

class M6Trade_FundInfoVC : public M6Trade_QueryScreen {
    Q_OBJECT
public:
    explicit M6Trade_FundInfoVC(M6TradeProfile profile, QWidget* parent = nullptr);

    // The three grids of tiles: 6, 12 (the last blank) and 9.
    M6Trade_FieldGrid* grid(int index) const { return grids_.value(index); }
    Label* fundInfoCodeLabel() const { return code_; }
    const QStringList& fundInfoContentArray() const { return figures_; }

    void query() override;
    void queryFundInfo() { query(); }
    void reloadFirmInfoWith(const M6Trade_FirmInfoResponseResultVO& result);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFigures();
    // The figures' name keys in figure order, in the market's own terms.
    QStringList fundNameKeys() const;

    Label* code_;
    QList<M6Trade_FieldGrid*> grids_;
    QStringList figures_;
};

class M6Trade_DealSummaryVC : public M6Trade_QueryScreen, public TableViewDataSource {
    Q_OBJECT
public:
    explicit M6Trade_DealSummaryVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_DealSummaryVC() override;

    TableView* dealSummaryTableView() const { return table_; }
    NoDataView* noDataView() const { return noData_; }
    const QList<QVariantMap>& rows() const { return rows_; }

    void query() override;
    void queryDealSummaryData() { query(); }
    void reloadWith(const QList<std::shared_ptr<M6Trade_DealSummaryResponseRecVO>>& records);
    // Records by commodity ID ascending, full- and half-width forms alike, equal IDs kept
    // in reply order.
    static QList<std::shared_ptr<M6Trade_DealSummaryResponseRecVO>> byCommodityID(
        QList<std::shared_ptr<M6Trade_DealSummaryResponseRecVO>> records);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(rows_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 123; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }
    qreal heightForFooterInSection(TableView*, int) override { return 5; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TableView* table_;
    QPointer<NoDataView> noData_;
    QList<QVariantMap> rows_;
};

} // namespace qorv
