#pragma once
// The binding list: every history trader with a button that binds it under the
// protection password just set (or entered again). Two bound traders complete binding;
// cancelling unbinds everything.
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"
#include "platform/ui/TableView.h"

#include <QMap>
#include <QSet>

namespace qorv {

class Button;
class MarketVO;

class TradeManager_BindingListVC : public TradeManagerBaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    explicit TradeManager_BindingListVC(QWidget* parent = nullptr);

    QString bindingPassword;
    QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> historyDataArray;
    QSet<QString> boundKeys;
    QMap<QString, std::shared_ptr<MarketVO>> marketDic;
    TableView* tableView = nullptr;
    Button* completeBindingBtn = nullptr;
    Button* cancelButton = nullptr;
    // The screen height less the buttons below the list.
    int tableViewHeight() const;

    void initData();
    void bindingBtnClick(int tag);
    void completeBinding();
    void cancelBtnClick();

    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 60; }
    qreal heightForFooterInSection(TableView*, int) override { return 1; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether the main trade page is the first screen of this navigation stack.
    bool startedFromMainPage() const;
};

} // namespace qorv
