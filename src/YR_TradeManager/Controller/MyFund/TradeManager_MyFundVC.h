#pragma once
// The funds page: the funds of every bound trader, and the totals over the traders the
// user joined. A refresh logs the bound traders on as needed with their stored
// passwords (which takes the protection password), at most once a minute; the last
// list is kept in the user's fund file and shown at once on the next opening.
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"
#include "YR_TradeManager/Utils/TradeManager_FundItemVO.h"
#include "platform/ui/TableView.h"

#include <QMap>
#include <memory>

namespace qorv {

class Button;
class DispatchQueue;
class ImageView;
class Label;
class MarketVO;
class PollingThread;

using FundItems = QMap<QString, std::shared_ptr<TradeManager_FundItemVO>>;

// The totals over the joined items; the texts are "--" when none is joined.
struct FundTotals {
    int joined = 0;
    double allProfit = 0, holdfunds = 0, currentCapital = 0;
    QString allProfitText, profitLossRatioText, currentCapitalText;
};
FundTotals fundTotals(const FundItems& items);
// The refresh button's text with n seconds left ("同步" when none).
QString refreshCountdownText(qint64 secondsLeft);

class TradeManager_FundCell : public TableViewCell {
    Q_OBJECT
public:
    explicit TradeManager_FundCell(QWidget* parent = nullptr);
    ImageView* memberImage;
    Label* tradeID;
    Label* marketName;
    Label* currentCapital;
    Label* allProfit;
    Label* profitLossRatio;
    Button* buttonjoinFund;

    void matchaDataWithFundItem(const TradeManager_FundItemVO& item);
    // Title and colours of a joined or left trader.
    void styleJoinButton(bool joined);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class TradeManager_MyFundVC : public TradeManagerBaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    explicit TradeManager_MyFundVC(QWidget* parent = nullptr);
    ~TradeManager_MyFundVC() override;

    TableView* tableView = nullptr;
    Label* totalCurrentCapital = nullptr;
    Label* allProfit = nullptr;
    Label* profitLossRatio = nullptr;
    Button* refreshBtn = nullptr;
    int refreshBtnWidth = 46;
    Label* refreshLabel = nullptr;
    Button* bindingTradeBtn = nullptr;
    QWidget* backgroundView = nullptr;
    FundItems fundDic;
    QMap<QString, std::shared_ptr<MarketVO>> marketDIC;
    QList<std::shared_ptr<TradeManager_FundItemVO>> dataArray;

    void initData();
    void refreshBtnClick();
    void senderData();
    void CalculatedTotalFund();
    void buttonJoinFundClick(int row);
    void timeCountdown();
    void bindingTradeBtnClick();
    // The countdown thread while it runs (tests wait on its clock).
    PollingThread* countdown() const { return timer_.get(); }
    // Ends any countdown and waits for its thread.
    void stopCountdown();
    // The refresh button's width, whether it takes taps, and its text.
    void setRefreshState(int width, bool enabled, const QString& text);

    int numberOfRowsInSection(TableView*, int) override { return static_cast<int>(dataArray.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 96; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }
    qreal heightForFooterInSection(TableView*, int) override { return 0.1; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Refreshed {
        bool success = false;
        FundItems items;
    };
    // The refresh itself, off the GUI thread; joined tells which traders the user joined.
    static Refreshed refresh(const QMap<QString, bool>& joined);
    void showAlertControlWithSuccess(bool success);
    void deleteFundFile(bool logFailure);

    std::unique_ptr<DispatchQueue> refreshQueue_;
    std::unique_ptr<PollingThread> timer_;
    QWidget* header_ = nullptr;
    QWidget* totalsGround_ = nullptr;
};

} // namespace qorv
