#pragma once
// The total funds of the bank card's key 4: one card per funds pool (balance, available
// and frozen funds as the server sent them) and, at the top, the sum of the balances with
// two decimals. The page asks once, when it loads; a failure keeps what was shown.
#include "BankM6/BankM6_BaseVC.h"
#include "BankM6/BankM6_Records.h"
#include "platform/ui/TableView.h"

namespace qorv {

class Label;

class BankM6_FundQueryVC : public BankM6_BaseVC, private TableViewDataSource {
    Q_OBJECT
public:
    explicit BankM6_FundQueryVC(QWidget* parent = nullptr);

    // The sum of the rows' balances, "%.2f": a balance left out counts 0, a grouped one
    // ("12,000.00") as the number it shows; one that does not read ("12abc", a word, "NaN")
    // makes the sum "--".
    static QString totalOfBalances(const QList<std::shared_ptr<BankM6_TotalFundsQueryRepRecVO>>& rows);

    bool queryFundInfo();

    const QList<std::shared_ptr<BankM6_TotalFundsQueryRepRecVO>>& fundInfoArray() const { return fundInfoArray_; }
    Label* allFundsLabel;
    Label* allFundsCaption;
    TableView* fundContentTableView;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(fundInfoArray_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override;
    qreal heightForHeaderInSection(TableView*, int) override { return 10; }

    QList<std::shared_ptr<BankM6_TotalFundsQueryRepRecVO>> fundInfoArray_;
};

} // namespace qorv
