#pragma once
// The stop-loss and take-profit panel of one holding detail (one opened position, known by
// its holding number). The designated-close card and the long row of the holding-details
// query embed it with a frame and the detail.
//
// The panel shows the bound each stop must lie beyond, recomputed on every quotation of
// the commodity (the quotation thread only posts the update to the GUI thread and never
// waits for it, so a log-out joining that thread cannot hang on an open panel). It checks
// the ticked prices, asks for confirmation and sends "set_loss_profit" under its lock,
// which only that request's reply or failure gives back. An accepted stop posts the
// module's stop notifications in the profile's order.
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/InFlightLock.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace qorv {

class Button;
class Label;
class TextField;

class QuoteTrade_StopPanel : public QWidget {
    Q_OBJECT
public:
    QuoteTrade_StopPanel(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_StopPanel() override;

    // Sets the panel up for a holding detail inside frame.
    void creatWithFrame(const QRect& frame, std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> detail);
    std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> holdingDetailsInfo() const { return detail_; }

    // ---- actions
    void btnStopLossClick();
    void btnStopProfitClick();
    // Checks and asks for confirmation.
    void button();
    QuoteStopOrder::Form form() const;
    // The failing key, or empty.
    QString validateFailure() const;
    void submitOrder();
    // Sends a confirmed stop order for detail; self, when still there, keeps its lock.
    static void send(const QuoteTradeProfile& profile, std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> detail,
                     const QuoteStopOrder::Form& form, const QString& sender, QPointer<QuoteTrade_StopPanel> self);
    void changePriceView();
    bool isSending() const { return lock_.isLocked(); }

    TextField* tfStopLoss() const { return tfStopLoss_; }
    TextField* tfStopProfit() const { return tfStopProfit_; }
    Button* btnStopLoss() const { return btnStopLoss_; }
    Button* btnStopProfit() const { return btnStopProfit_; }
    Label* labelStopLoss() const { return labelStopLoss_; }
    Label* labelStopProfit() const { return labelStopProfit_; }
    Label* labelStopLossType() const { return labelStopLossType_; }
    Label* labelStopProfitType() const { return labelStopProfitType_; }
    Button* btnYiSubmitOrder() const { return btnSubmit_; }
    // The pointer triangle's right offset (a host may set it).
    void setSanjiaoRight(int offset);

    // The panel a holding-detail card opens inside itself: 1 this panel, 2 the
    // market-close panel by holding number; set up in frame under host.
    enum Kind { NoPanel = 0, StopKind = 1, CloseKind = 2 };
    static QWidget* embed(const QuoteTradeProfile& profile, int kind, QWidget* host, const QRect& frame,
                          std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> detail, int sanjiaoRight = 0);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(const QString& key) const;
    void toggle(Button* box, TextField* field);

    const QuoteTradeProfile profile_;
    std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> detail_;
    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> commodity_;
    InFlightLock lock_;
    int sanjiaoRight_ = 0;
    Button *btnStopLoss_, *btnStopProfit_, *btnSubmit_;
    TextField *tfStopLoss_, *tfStopProfit_;
    Label *labelStopLossType_, *labelStopProfitType_, *labelStopLoss_, *labelStopProfit_, *titleLoss_, *titleProfit_,
        *sanjiao_;
};

} // namespace qorv
