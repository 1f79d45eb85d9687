#pragma once
// The trader chooser of the main trade page: a panel over a 40 % black veil listing the
// bound traders and the other traders of this device, the current one checked. A
// logged-on trader becomes current at once (the page is then told with nothing); any
// other choice goes back to the page to be logged on; a bound one that is not logged on
// asks for the protection password first when it is not known in this run.
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"
#include "platform/ui/TableView.h"

#include <QMap>
#include <functional>
#include <optional>

namespace qorv {

class Button;
class ImageView;
class Label;
class MarketVO;

class TradeManager_ChangeTraderCell : public TableViewCell {
    Q_OBJECT
public:
    explicit TradeManager_ChangeTraderCell(QWidget* parent = nullptr);
    Label* marketName;
    ImageView* memberLogo;
    Label* isbindingLabel;
    Button* currentShowTrader;
    Label* traderID;
    // The accessory: a checkmark for the trader shown now.
    Label* checkmark;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class TradeManager_ChangeTraderVC : public TradeManagerBaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    using Record = std::shared_ptr<TradeManager_BaseTraderInfoVO>;
    explicit TradeManager_ChangeTraderVC(QWidget* parent = nullptr);

    QList<QList<Record>> dataArray;
    std::optional<QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>>> bindingArray;
    QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> hisOrunbindArray;
    QMap<QString, std::shared_ptr<MarketVO>> marketInfoDic;
    std::function<void(const Record&)> returnTraderBlock;
    std::function<void()> addNewTraderblock;
    TableView* tableView = nullptr;
    int viewHeight = 0;
    QWidget* panel = nullptr;
    Button* addButton = nullptr;

    void addNewTrader();
    // A tap on the veil (tag 1000) around the panel.
    void event_();

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(dataArray.size()); }
    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 60; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool bindingInUse() const { return bindingArray.has_value(); }
    Record recordAt(const IndexPath& indexPath) const;
    // Makes a logged-on trader current; false when the record's trader is not logged on.
    bool makeCurrentIfLoggedOn(const Record& record);
    void choose(const Record& record);
    void askProtectionPassword(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record);

    QWidget* veil_ = nullptr;
};

} // namespace qorv
