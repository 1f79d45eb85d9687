#pragma once
// The transfer flow tab: the trader's transfers between funds pools between two dates,
// twenty at a time. Each time the tab comes into view the next search starts over (the
// rows listed stay until its reply); so do a pull-down and a search whose dates differ
// from those of the last reply. A search with unchanged dates, and a pull-up, continue
// after the last row held, with the dates of the search that made the list. Once searched,
// money moved on another screen has it start over.
#include "BankM6/BankM6_BaseVC.h"
#include "BankM6/BankM6_Records.h"
#include "TradeKit/DateRangeList.h"
#include "platform/ui/TableView.h"

#include <QVariantMap>

namespace qorv {

class BankM6_FundTransferFlowQueryVC : public BankM6_BaseVC, private TableViewDataSource {
    Q_OBJECT
public:
    static inline const QString kQueryInfoNum = QStringLiteral("20");

    explicit BankM6_FundTransferFlowQueryVC(QWidget* parent = nullptr);

    // The row a record shows (keys "TransferFlow..."), codes as texts.
    static QVariantMap transferRow(const BankM6_TransferFundsFlowQueryRepRecVO& record);
    static QString statusText(const QString& status);
    static QString operatorTypeText(const QString& operaterType);

    DateRangeList* list() const { return list_; }
    bool searchBtnClicked();
    bool headerRereshing();
    bool footerRereshing() { return list_->loadMore(); }
    QString lastStartDate() const { return lastStartDate_; }
    QString lastEndDate() const { return lastEndDate_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fundsTransferFlowQuery(const DateRangeList::Criteria& criteria);
    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(list_->rows().size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override;
    qreal heightForHeaderInSection(TableView*, int) override { return 0.5; }
    qreal heightForFooterInSection(TableView*, int section) override
    {
        return section + 1 == list_->rows().size() ? 0.5 : 10;
    }

    DateRangeList* list_;
    bool startOver_ = true;
    bool searched_ = false;
    QString lastStartDate_, lastEndDate_;
};

} // namespace qorv
