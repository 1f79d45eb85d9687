#pragma once
// The in/out flow tab: the trader's transfers between banks and pools between two dates,
// all of them or one direction, twenty at a time. The dates go back to today and the
// direction to all each time the tab comes into view; the rows listed stay until the
// next search. A pull-up continues the search that made the list. Once searched, money
// moved on another screen has it search again.
#include "BankM6/BankM6_BaseVC.h"
#include "BankM6/BankM6_Records.h"
#include "TradeKit/DateRangeList.h"
#include "platform/ui/TableView.h"

#include <QVariantMap>

namespace qorv {

class BankM6_FlowQueryVC : public BankM6_BaseVC, private TableViewDataSource {
    Q_OBJECT
public:
    static inline const QString kQueryInfoNum = QStringLiteral("20");

    explicit BankM6_FlowQueryVC(QWidget* parent = nullptr);

    // The row a record shows (keys "BankFlow..."): codes as texts; a missing value "--".
    static QVariantMap flowRow(const BankM6_InoutFundsFlowQueryRepRecVO& record, const QString& siftType);
    static QString statusText(const QString& status);
    static QString operatorTypeText(const QString& operaterType);
    static QString operateTypeText(const QString& operateType);

    DateRangeList* list() const { return list_; }
    // The search button's action and the pull-up's.
    bool searchBtnClicked() { return list_->search(); }
    bool queryMore() { return list_->loadMore(); }

protected:
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool queryFundsFlow(const DateRangeList::Criteria& criteria);
    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(list_->rows().size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override;
    qreal heightForHeaderInSection(TableView*, int section) override { return section == 0 ? 0 : 10; }

    DateRangeList* list_;
    bool searched_ = false;
};

} // namespace qorv
