#pragma once
// The logon list: the traders bound under the protection password and the history
// traders of this device. A row logs its trader on (a bound one with the protection
// password alone), swipe actions delete or unbind rows, and the list gives way to the
// market-select logon when no trader is left.
#include "FrameworkInterface/HandOffRecords.h"
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"
#include "platform/ui/TableView.h"

#include <QMap>
#include <functional>

namespace qorv {

class Button;
class ImageView;
class Label;
struct TraderLogonOutcome;

// One trader row of the logon and binding lists.
class TradeManager_TraderInfoCell : public TableViewCell {
    Q_OBJECT
public:
    explicit TradeManager_TraderInfoCell(const QString& reuseIdentifier, QWidget* parent = nullptr);
    ImageView* cellImage;
    Label* cellName;
    Label* marketNameAndTradeID;
    Button* bindingBtn;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// What the protection-password keyboard offers the screens that present it: the bound
// record whose password it opens, and the block it calls once with that record's trader
// password (null when the user closed it or it gave up).
class TradeManager_ProtectionPasswordPrompt {
public:
    virtual ~TradeManager_ProtectionPasswordPrompt() = default;
    virtual void setBindingTraderVO(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record) = 0;
    virtual void setReturnBindingPWBlock(std::function<void(const QString& tradePassword)> block) = 0;
};

class TradeManager_LogonListVC : public TradeManagerBaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    explicit TradeManager_LogonListVC(QWidget* parent = nullptr);

    TableView* bindingTableView = nullptr;
    TableView* historyTableView = nullptr;   // tag 2
    Button* bindingBtn = nullptr;
    Button* addTraderButton = nullptr;
    QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> bindingDataArray;
    QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> tradersArray;
    QMap<QString, std::shared_ptr<MarketVO>> allMarketDic;
    QString tempBindingPasswork;
    int contentViewHeight = 0, bindingTableViewHeight = 0, historyTableVeiwHeight = 0;

    void addTrader();
    void bindingBtnClick(int tag);
    void initData();

    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 60; }
    qreal heightForFooterInSection(TableView*, int) override { return 0.1; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    QList<TableRowAction> editActionsForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initView();
    void isHaveLogonTrader();
    void gotoTraderMainPageVC();
    void startBinding();
    void checkCloseBinding(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record, bool deleting);
    void closeBindingAltogether();
    void verfryBindingVO(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record, const QString& message);
    void logOnBound(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record, const QString& password);
    void logonOutcome(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record, const TraderLogonOutcome& outcome);
    // Presents the protection-password keyboard for the record; false when none exists.
    bool presentKeyboard(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record, ViewController* presenter,
                         std::function<void(const QString&)> returned);
    void confirm(const QString& message, std::function<void()> onConfirm);
    void pushBindOrLogon(const std::shared_ptr<TradeManager_BaseTraderInfoVO>& trader, bool isLogon,
                         const QString& bindingPassword);

    QWidget* content_ = nullptr;
};

} // namespace qorv
