#pragma once
// The buy page and the sell page of the M3 main trade frame: one class for both, driven by
// the side table; the trade kit's order page with the M3 holding summary (M3HoldingSummary,
// one row per commodity held, from full "holding_query" replies) in its third section.
//
// Of the two pages only the one shown last (the module's current page) answers the
// module's trade, delay-order and form-height broadcasts, also while another page of the
// frame is on screen; the other catches up when it is shown again. A holding row's tap
// hands its commodity to both forms; its quotation button opens the commodity's quotation.
// The first visit to either page shows a two-step guide; dismissing it once dismisses it
// for both.
#include "HttpTrade/HttpTrade.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/Orders/M3HoldingSummary.h"
#include "TradeKit/OrderPage.h"
#include "TradeKit/OrderSideTable.h"
#include "platform/ui/Bundle.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace qorv {

class Button;
class Label;
class M3Trade_MemoryData;
class M3Trade_OrderCell;

// One holding summary row (the time-bargain module's Timebargain_CommodityInfoCell).
class M3Trade_CommodityInfoCell : public TableViewCell {
    Q_OBJECT
public:
    M3Trade_CommodityInfoCell(const M3TradeProfile& profile, const QString& identifier, QWidget* parent = nullptr);
    void matchaData(const M3HoldingEntry& entry);

    Label* commodityName() const { return labels_[0]; }
    Label* margin() const { return labels_[1]; }
    Label* orderProfit() const { return labels_[2]; }
    Label* profitLossRatio() const { return labels_[3]; }
    Label* buy() const { return labels_[4]; }
    Label* sell() const { return labels_[5]; }
    Label* buyEvenPrice() const { return labels_[6]; }
    Label* sellEvenPrice() const { return labels_[7]; }
    Label* buyLabel() const { return buyCaption_; }
    Label* sellLabel() const { return sellCaption_; }
    Button* goQuotation() const { return quote_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void layoutSides();
    const Bundle bundle_;
    const bool timeCaptions_;
    QList<Label*> labels_;
    Label *buyCaption_, *sellCaption_;
    Button* quote_;
};

// The column titles over the summary, laid out in the summary's columns whenever the
// table gives the row its width (a row made before the table had one kept titles of no
// width).
class M3Trade_HoldingTitleCell : public TableViewCell {
    Q_OBJECT
public:
    M3Trade_HoldingTitleCell(const M3TradeProfile& profile, const QString& identifier, QWidget* parent = nullptr);
    QList<Label*> titleLabels() const { return titles_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QList<Label*> titles_;
};

class M3Trade_OrderPage : public M3Trade_BaseVC, public OrderPage, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    M3Trade_OrderPage(M3TradeProfile profile, OrderSide side, QWidget* parent = nullptr);
    ~M3Trade_OrderPage() override;

    // The order page shown last, of the module (currentVC).
    static M3Trade_OrderPage* currentVC(const M3TradeProfile& profile);

    M3Trade_OrderCell* orderCell() const;
    const QList<M3HoldingEntry>& dataArray() const { return entries_; }

    // What the trader does.
    void searchCommodity() override;
    // The search screen's answer (none: nothing changes).
    void searchFinished(const std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>& commodity);

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError& error) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

    OrderFormCell* makeForm() override;
    int holdingCount() const override { return int(entries_.size()); }
    QString holdingCommodityID(int row) const override { return entries_[row].commodityID; }
    QWidget* holdingTitleCell(TableView* table) override;
    QWidget* holdingCell(TableView* table, int row) override;
    std::optional<QuotationTarget> quotationTarget() const override;

private:
    std::shared_ptr<M3Trade_MemoryData> memory() const;
    std::shared_ptr<const void> holdingsTransport() const override;
    void sendHoldingQuery() override;

    QList<M3HoldingEntry> entries_;
    QList<NotificationCenter::ObserverId> observers_;
};

} // namespace qorv
