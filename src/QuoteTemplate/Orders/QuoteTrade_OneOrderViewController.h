#pragma once
// The quick order screen a quotation detail shows over its lower part for a commodity of a
// quote market: one market order on the side chosen there, opening or closing, apart from
// the module's session. It runs four tasks of its own at start, on workers that hold it
// weakly: the commodity's record, the price loop (a quotation request, then two seconds
// of the injected clock, while the screen shows), the trader's holdings of the commodity
// (the closable quantity per side) and the counterpart member. A reply or a price that
// arrives after the screen has gone is dropped. It never observes tapped prices: its price
// is its own loop's.
//
// Nothing is sent before the commodity's record and the first price have arrived; the
// confirmation shows the price text the order carries. The order goes out under the
// screen's lock; an accepted one closes the screen on the alert's button, a refusal with a
// re-logon code takes the module's re-logon road (the message, without a module session)
// and closes it, any other refusal shows its message and keeps it.
#include "FrameworkInterface/ModuleEntries.h"
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/QuickPanelBase.h"

#include <memory>

namespace qorv {

class Button;
class Label;
class TextField;
class QuoteTrade_QuickPriceLoop;

class QuoteTrade_OneOrderViewController : public QuoteTrade_BaseVC {
    Q_OBJECT
public:
    explicit QuoteTrade_OneOrderViewController(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_OneOrderViewController() override;

    // Set by the entry before the view loads.
    void setOneOrder(const OneOrderVO& order) { oneOrder_ = order; }
    void setCommunicateURL(const QString& url) { communicateURL_ = url; }
    const OneOrderVO& oneOrder() const { return oneOrder_; }
    bool isBuy() const { return oneOrder_.buyOrSell == 0; }

    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> info() const { return info_; }
    bool isClosing() const { return isSJJCorSJPC_; }
    bool hasPrice() const { return hasPrice_; }
    // How many holdings replies (or refusals) the screen has taken in.
    int holdingsAnswers() const { return holdingsAnswers_; }
    // The closable quantity of the screen's side.
    qint64 closable() const;
    bool isOrderInFlight() const { return base_.orderLock().isLocked(); }
    bool isClosed() const { return base_.isClosed(); }

    // ---- actions
    void SJJCButtonClick();
    void ZJJCButtonClick();
    void subtractsButtonClick();
    void addButtonClick();
    void btnAllowMassage();
    void btnSJJCorSJPCClick();
    void btnCancelButtonCilck();
    // The part-trade box (shown only where the module offers the choice for the commodity).
    void btnOneOderClick();
    bool partTradeOffered() const { return partTradeOffered_; }
    // The failing key of the form, or empty.
    QString formFailure() const;
    // Whether the screen closes a holding whose commodity record never came (the list no
    // longer carries it) as the module's close panels do.
    bool closesWithoutRecord() const;
    void submitOrder();

    // ---- what the start tasks deliver (GUI thread)
    void commodityArrived(std::shared_ptr<const QuoteTrade_CommodityQueryInfo> info);
    void priceArrived(double buyPrice, double sellPrice);
    void holdingsArrived(qint64 code, const QList<std::shared_ptr<QuoteTrade_HoldingInfo>>& rows);
    void counterpartArrived(const QString& eMemberID);

    Label* labCommodityinfo() const { return labCommodityinfo_; }
    Label* UserCommondID() const { return userLine_; }
    Label* labPrice() const { return labPrice_; }
    Label* labelHandsRange() const { return labelHandsRange_; }
    Label* labelDifferRange() const { return labelDifferRange_; }
    TextField* txHands() const { return txHands_; }
    TextField* txMaxDiffer() const { return txMaxDiffer_; }
    Button* btnAllowMassageBox() const { return btnAllow_; }
    Button* btnMarkOrSell() const { return btnSubmit_; }
    Button* btnCancel() const { return btnCancel_; }
    Button* SJJCbtn() const { return sjjc_; }
    Button* ZJJCbtn() const { return zjjc_; }
    Button* btnDirect() const { return btnDirect_; }
    Label* labDirect() const { return labDirect_; }

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initView();
    void startTasks();
    void startHoldingQuery();
    void stopLoop();
    void showOrderVC();
    void changeSubmitButton();
    void showClosableRange(bool afterQuery);
    QString sideKey() const { return isBuy() ? QStringLiteral("BUY") : QStringLiteral("SELL"); }

    OneOrderVO oneOrder_;
    QString communicateURL_;
    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> info_;
    QHash<QString, qint64> holdNumberDic_;
    QString otherFirm_;
    bool hasOtherFirm_ = false;
    bool isSJJCorSJPC_ = false;
    bool hasPrice_ = false;
    bool partTradeOffered_ = false;
    int holdingsAnswers_ = 0;
    std::shared_ptr<QuoteTrade_QuickPriceLoop> loop_;

    Label *labCommodityinfo_, *userLine_, *labPrice_, *labelHandsRange_, *labelDifferRange_;
    TextField *txHands_, *txMaxDiffer_;
    Button *btnAdd_, *btnSub_, *btnAllow_, *btnSubmit_, *btnCancel_, *sjjc_, *zjjc_;
    Button* btnDirect_;
    Label* labDirect_;
    // Last: made after the views, gone before them.
    QuickPanelBase base_;
};

} // namespace qorv
