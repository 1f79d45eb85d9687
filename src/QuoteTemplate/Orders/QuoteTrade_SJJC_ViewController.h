#pragma once
// The market-open tab: the order form on top and the trader's holdings below, one row per
// commodity and side.
//
// The form opens a position in the commodity chosen on the main screen at its quoted price,
// within an optional deviation, after a confirmation (or at once with the direct box). It
// stays locked from the order's sending until that order's own reply or failure; a holdings
// reply meanwhile does not unlock it. No order leaves without a positive quote.
//
// The holdings are merged from incremental replies by commodity and side (a closed line
// removed, -202 a success, an empty reply changing nothing) under the memory's update mark;
// the screen's first query asks for the whole list, so a screen made later in the session
// does not miss lines an earlier one had seen. The list asks again on the refresh
// notification and after each of the trader's own accepted actions (an opening here, a
// close on any screen). One market-close panel is open at a time.
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/QuoteTrade_MainViewController.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/StampedList.h"
#include "TradeKit/HoldingList.h"
#include "TradeKit/InFlightLock.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace qorv {

class Button;
class Label;
class TextField;
class QuoteTrade_HoldingCell;

class QuoteTrade_SJJC_OrderCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 126;

    QuoteTrade_SJJC_OrderCell(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_SJJC_OrderCell() override;

    // The ranges and fields of the chosen commodity (every reload of the tab).
    void changePriceView();
    void resetFields();

    // ---- actions
    void btnBuyClick();
    void btnSellClick();
    void btnAddClick();
    void btnSubClick();
    void btnAllowMassage();
    void btnOneOderClick();
    // The failing key of the form, or empty.
    QString formFailure() const;
    void submitOrder();
    bool isOrderInFlight() const { return lock_.isLocked(); }
    qint64 buyOrSell() const { return buyOrSell_; }
    double orderPrice() const { return orderPrice_; }

    TextField* txHands() const { return txHands_; }
    TextField* txMaxDiffer() const { return txMaxDiffer_; }
    Button* btnAllowMassageBox() const { return btnAllow_; }
    Button* btnDirect() const { return btnDirect_; }
    Button* btnBuy() const { return btnBuy_; }
    Button* btnSell() const { return btnSell_; }
    Label* labelHandsRange() const { return labelHandsRange_; }
    Label* labelDifferRange() const { return labelDifferRange_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(const QString& key) const;
    void place(qint64 side);
    void oneOrderSelect();

    const QuoteTradeProfile profile_;
    qint64 buyOrSell_ = 1;
    double orderPrice_ = 0;
    InFlightLock lock_;
    TextField *txHands_, *txMaxDiffer_;
    Button *btnAllow_, *btnDirect_, *btnBuy_, *btnSell_, *btnAdd_, *btnSub_;
    Label *labelHandsRange_, *labelDifferRange_, *handsTitle_, *differTitle_, *directTitle_;
};

class QuoteTrade_SJJC_ViewController : public QuoteTrade_BaseVC,
                                       public TableViewDataSource,
                                       public QuoteTrade_CommodityFollower {
    Q_OBJECT
public:
    using Holding = std::shared_ptr<const QuoteTrade_HoldingInfo>;

    explicit QuoteTrade_SJJC_ViewController(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_SJJC_ViewController() override;

    void queryHoldingCommodityData();
    // The answer to a query that asked ask, taken by the list's rule (StampedList): the
    // answer to a whole ask replaces the list, a change is merged. Without an ask: the whole
    // list as the running session's centre gives it (what a gallery sample hands in).
    void holdingsAnswered(const QuoteTrade_HoldingQueryResponseVO& reply, const StampedList::Ask& ask);
    void holdingsAnswered(const QuoteTrade_HoldingQueryResponseVO& reply);
    const QList<Holding>& holdings() const { return holdings_.lines(); }
    // The stamp the next change is asked since, as received (empty: none).
    QString heldStamp() const { return holdingList_.heldText(); }
    // The section whose close panel is open (-1: none).
    int openSection() const { return openSection_; }
    void shiJiaPingCangBtnClick(QuoteTrade_HoldingCell* cell);
    void togglePanel(int section);
    void cancelGuidePage();
    QWidget* guideOverlay() const { return guide_; }

    TableView* tableView() const { return table_; }
    QuoteTrade_SJJC_OrderCell* orderCell() const;
    QuoteTrade_HoldingCell* holdingCell(int index) const;

    void commodityChosen() override;

    // TableViewDataSource
    int numberOfSectionsInTableView(TableView*) override;
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int section) override { return section == 0 ? 0.1 : 3; }
    void didSelectRowAtIndexPath(TableView*, const IndexPath&) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    HoldingList<Holding> holdings_;
    // The list's stamp, of the session whose answer the tab shows: the tab's first ask in a
    // session is whole.
    StampedList holdingList_{StampedList::Kind::Stamped, QStringLiteral("sjholdings")};
    bool keepFormOnReload_ = false;
    int openSection_ = -1;
    quint64 query_ = 0;
    TableView* table_ = nullptr;
    QPointer<QuoteTrade_SJJC_OrderCell> form_;
    QPointer<QWidget> guide_;
};

} // namespace qorv
