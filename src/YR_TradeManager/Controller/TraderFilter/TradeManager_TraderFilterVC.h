#pragma once
// The trader chooser laid over the current screen when several traders fit a request's
// market: a dimmed surround (tag 1000) around a list of the given traders, sorted by
// trader ID as text before every appearance (IDs 20, 100, 3 list as 100, 20, 3). A tap on
// a row dismisses the chooser and hands the record to returnTraderBlock, once; a tap on
// the surround dismisses it without calling the block; a tap elsewhere on the list does
// nothing. The logon-again alert dismisses it as the surround does.
//
// The two screens the jump opens differ only in their storyboard identifiers and cell
// classes.
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <QMap>
#include <functional>
#include <memory>

namespace qorv {

class Button;
class ImageView;
class Label;
class MarketVO;

// One row: the market's logo and name, the trader ID; the two state marks stay hidden.
class TradeManager_TraderFilterCell : public QWidget {
    Q_OBJECT
public:
    ImageView* memberLogo = nullptr;
    Label* memberName = nullptr;
    Label* traderID = nullptr;
    Button* stateBtn = nullptr;
    Label* bindingStateBtn = nullptr;

protected:
    TradeManager_TraderFilterCell(const char* reuseIdentifier, QWidget* parent);
    void resizeEvent(QResizeEvent*) override;
};

class TradeManager_MemberTradeFilterCell : public TradeManager_TraderFilterCell {
    Q_OBJECT
public:
    explicit TradeManager_MemberTradeFilterCell(QWidget* parent = nullptr);
};

class TradeManager_QuotationAndSubscribeTraderFilterCell : public TradeManager_TraderFilterCell {
    Q_OBJECT
public:
    explicit TradeManager_QuotationAndSubscribeTraderFilterCell(QWidget* parent = nullptr);
};

class TradeManager_TraderFilterVC : public TradeManagerBaseVC {
    Q_OBJECT
public:
    using Trader = std::shared_ptr<TradeManager_BaseTraderInfoVO>;

    // Set by the opener before presentation.
    QList<Trader> tradersDataArray;
    std::function<void(Trader)> returnTraderBlock;

    // The rows as shown.
    QList<TradeManager_TraderFilterCell*> cells() const { return cells_; }
    // The surround that cancels (tag 1000) and the list.
    QWidget* surround() const { return surround_; }
    QWidget* tableView() const { return table_; }

    // A tap on the row at index.
    void didSelectRowAtIndexPath(int row);
    // The tap recogniser's action.
    void event_(QWidget* touched);

protected:
    TradeManager_TraderFilterVC(const char* identifier, QWidget* parent);
    virtual TradeManager_TraderFilterCell* makeCell(QWidget* parent) const = 0;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reloadData();
    void layoutRows();

    QMap<QString, std::shared_ptr<MarketVO>> marketInfoDic_;
    QWidget* surround_ = nullptr;
    QWidget* table_ = nullptr;
    QWidget* rows_ = nullptr;
    QList<TradeManager_TraderFilterCell*> cells_;
    bool chosen_ = false;
};

class TradeManager_MemberTradeFilterVC : public TradeManager_TraderFilterVC {
    Q_OBJECT
public:
    explicit TradeManager_MemberTradeFilterVC(QWidget* parent = nullptr);

protected:
    TradeManager_TraderFilterCell* makeCell(QWidget* parent) const override;
};

class TradeManager_QuotationAndSubscribeTraderFilterVC : public TradeManager_TraderFilterVC {
    Q_OBJECT
public:
    explicit TradeManager_QuotationAndSubscribeTraderFilterVC(QWidget* parent = nullptr);

protected:
    TradeManager_TraderFilterCell* makeCell(QWidget* parent) const override;
};

// Registers both screens with "TradeManager_TraderFilterStoryboard".
void registerTraderFilterScreens();

} // namespace qorv
