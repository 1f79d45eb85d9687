#pragma once
// The designated-close tab: every open holding detail (one opened position, known by its
// holding number) in a card of its own, with its floating and total profit kept live from
// the module's quotations, its stops shown and cancellable, a stop panel or a market-close
// panel opening inside it, and a jump to the commodity's quotation.
//
// The list is merged from incremental "holddetail_query" replies under the memory's
// stamp (the tab's first query asks for the whole list), one line per holding number, a
// line of no quantity removed, the newest (largest number) first. Each query leaves a
// pause after it is asked, on the injectable clock; the GUI thread never blocks for it.
//
// Row actions act on the holding a card showed when the trader tapped: a reply that
// reorders the list before a confirmation cannot redirect a cancel, and a card writes its
// figures only for the holding it shows. One panel is open at a time, kept by holding
// number; a reply closes it (unless the module keeps panels per holding).
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/StampedList.h"
#include "TradeKit/HoldingList.h"
#include "TradeKit/InFlightLock.h"
#include "platform/ui/TableView.h"

#include <QHash>
#include <QPointer>

namespace qorv {

class Button;
class ClockDelay;
class ImageView;
class Label;
class QuoteTrade_ClosePanel;
class QuoteTrade_StopPanel;

// Cancelling a holding's stop-loss (type "1") or take-profit ("2") with
// "withdraw_loss_profit", after the trader confirms. The holding is the one given at the
// tap. A refusal shows the server's message; a re-logon code ends the session through the
// module's error presenter. An accepted cancel posts the hold-status notification (poster
// as its object) and shows the success text. The lock is the poster's (a card's) own; the
// outcome is told even when the poster is gone by then.
class QuoteTrade_StopWithdrawal {
public:
    enum Type { StopLoss = 1, StopProfit = 2 };
    static void confirm(const QuoteTradeProfile& profile, InFlightLock& lock, QObject* poster,
                        std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> holding, Type type,
                        std::function<void()> accepted = {});
    static bool submit(const QuoteTradeProfile& profile, InFlightLock& lock, QObject* poster,
                       const QuoteTrade_HoldingDetailsInfo& holding, Type type, std::function<void()> accepted = {});
};

class QuoteTrade_ZDPC_HoldingCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 158;
    static constexpr int kOpenHeight = 293;
    enum Panel { NoPanel = 0, StopPanel = 1, ClosePanel = 2 };

    QuoteTrade_ZDPC_HoldingCell(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_ZDPC_HoldingCell() override;

    void matchaData(std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> detail);
    std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> holdingDetailsInfo() const { return detail_; }
    void changePriceView();
    // The panel of a kind for the holding shown (any other panel goes first).
    void showPanel(Panel kind);
    void removePanel();
    QWidget* orderView() const { return orderView_; }
    QuoteTrade_StopPanel* stopPanel() const;
    QuoteTrade_ClosePanel* closePanel() const;

    // The cancel buttons: a confirmation, then the cancel of the holding shown now.
    void chexiaozhisunBtnClick();
    void chexiaozhiyingBtnClick();
    bool isWithdrawing() const { return lock_.isLocked(); }

    Label* commodityName() const { return commodityName_; }
    Label* commodityID() const { return commodityID_; }
    Label* floatProfit() const { return floatProfit_; }
    Label* allProfit() const { return allProfit_; }
    Label* quantity() const { return quantity_; }
    Label* price() const { return price_; }
    Label* pingCangPrice() const { return pingCangPrice_; }
    Label* stopLoss() const { return stopLoss_; }
    Label* stopup() const { return stopup_; }
    ImageView* buySellImageView() const { return buySellImageView_; }
    Button* btnQuotation() const { return btnQuotation_; }
    Button* marketPosition() const { return marketPosition_; }
    Button* stopLossbtn() const { return stopLossbtn_; }
    Button* chexiaozhiying() const { return chexiaozhiying_; }
    Button* chexiaozhisun() const { return chexiaozhisun_; }
    // The module's own row action (none: hidden).
    Button* extraAction() const { return extraAction_; }

signals:
    void panelAsked(QuoteTrade_ZDPC_HoldingCell* cell, int kind);
    void quotationAsked(const QString& commodityID);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(const QString& key) const;

    const QuoteTradeProfile profile_;
    std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> detail_;
    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> commodity_;
    InFlightLock lock_;
    QPointer<QWidget> orderView_;
    ImageView* buySellImageView_;
    Label *commodityName_, *commodityID_, *floatProfit_, *allProfit_, *quantity_, *price_, *pingCangPrice_, *stopLoss_,
        *stopup_;
    QList<Label*> titles_;
    Button *btnQuotation_, *marketPosition_, *stopLossbtn_, *chexiaozhiying_, *chexiaozhisun_, *extraAction_;
};

class QuoteTrade_ZDPC_ViewController : public QuoteTrade_BaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    using Detail = std::shared_ptr<const QuoteTrade_HoldingDetailsInfo>;

    explicit QuoteTrade_ZDPC_ViewController(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_ZDPC_ViewController() override;

    // Asks for the list after the module's pause.
    void queryHoldingCommodityData();
    // The answer to a query that asked ask, taken by the list's rule (StampedList): the
    // answer to a whole ask replaces the list, a change is merged. Without an ask: the whole
    // list as the running session's centre gives it (what a gallery sample hands in).
    void holdingsAnswered(const QuoteTrade_HoldingDetailQueryResponseVO& reply, const StampedList::Ask& ask);
    void holdingsAnswered(const QuoteTrade_HoldingDetailQueryResponseVO& reply);
    const QList<Detail>& holdingDataArray() const { return holdings_.lines(); }
    // The stamp the next change is asked since, as received (empty: none).
    QString heldStamp() const { return holdingList_.heldText(); }
    // Holding number -> the panel open on its card (at most one entry).
    const QHash<QString, int>& selectDic() const { return selectDic_; }
    // Opens the panel of a kind on a holding's card, or closes it when it is open already.
    void togglePanel(const QString& holdingID, int kind);
    int queriesSent() const { return queriesSent_; }

    TableView* tableView() const { return table_; }
    QuoteTrade_ZDPC_HoldingCell* holdingCell(int index) const;

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(holdings_.lines().size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int section) override { return section == 0 ? 0.1 : 3; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sendQuery();
    void finishQuery();

    HoldingList<Detail> holdings_;
    QHash<QString, int> selectDic_;
    // The list's stamp, of the session whose answer the tab shows: whole in the tab's first
    // ask of a session and after the pull.
    StampedList holdingList_{StampedList::Kind::Stamped, QStringLiteral("zdholdings")};
    int queriesSent_ = 0;
    TableView* table_ = nullptr;
    ClockDelay* delay_ = nullptr;
};

} // namespace qorv
