#pragma once
// The buy page and the sell page of the main trade frame: one class for both, driven by
// M6OrderSideTable; the trade kit's order page with the trader's holding lines (merged by
// commodity and side; HoldingList) in its third section. The page keeps the lines current
// on the module's broadcasts, but only while it is the buy or sell page shown last: the
// other one stays quiet.
//
// The buy page asks for changes since its update stamp; the sell page always asks for the
// full list, so each of its replies replaces the lines (closed holdings never linger). A
// trade-day change empties the stamp of every loaded page.
//
// The first visit to either page shows a two-step guide over the window; dismissing it
// once dismisses it for both.
#include "TradeKit/StampedList.h"
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/HoldingList.h"
#include "TradeKit/OrderPage.h"
#include "M6TradeTemplate/M6PositionLines.h"
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "M6TradeTemplate/OrderEntry/M6OrderRules.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/TableView.h"

#include <QHash>
#include <QPointer>

namespace qorv {

class Button;
class Label;
class M6Trade_MemoryData;
class M6Trade_OrderCell;
class M6Trade_SearchVC;

// One holding line's row.
class M6Trade_PositionSummaryCell : public TableViewCell {
    Q_OBJECT
public:
    M6Trade_PositionSummaryCell(const M6TradeProfile& profile, const QString& identifier, QWidget* parent = nullptr);
    void matchaDataWithVO(const M6Trade_BuySellPositionInfoVO& line);

    Label* buySellSignLabel() const { return sign_; }
    Label* commodityName() const { return name_; }
    Label* margin() const { return margin_; }
    Label* orderProfit() const { return profit_; }
    Label* profitLossRatio() const { return ratio_; }
    Label* contractTransferLabel() const { return quantity_; }
    Label* averagePriceLabel() const { return average_; }
    Button* goQuotation() const { return quote_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    const Bundle bundle_;
    Label *sign_, *name_, *margin_, *profit_, *ratio_, *quantity_, *average_;
    Button* quote_;
};

// The column titles over the holding lines, laid out in the same columns as the lines
// whenever the table gives the row its width (a row made before the table had its width
// would otherwise keep titles cut to nothing).
class M6Trade_PositionTitleCell : public TableViewCell {
    Q_OBJECT
public:
    M6Trade_PositionTitleCell(const M6TradeProfile& profile, const QString& identifier, QWidget* parent = nullptr);
    QList<Label*> titleLabels() const { return titles_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QList<Label*> titles_;
};

class M6Trade_OrderPage : public M6Trade_BaseVC, public OrderPage, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    using Line = M6Trade_BuySellPositionInfoVO;

    M6Trade_OrderPage(M6TradeProfile profile, M6OrderSide side, QWidget* parent = nullptr);
    ~M6Trade_OrderPage() override;

    // The buy or sell page shown last, of the module.
    static M6Trade_OrderPage* currentBuySellVC(const M6TradeProfile& profile);

    M6Trade_OrderCell* orderCell() const;
    const QList<Line>& positionInfoArray() const { return lines_.lines(); }
    // The holdings' stamp as received (empty: the next query asks the whole list).
    QString maxUpdateTime() const { return holdings_.heldText(); }

    // What the trader does.
    void searchCommodity() override;
    // The search screen's answer (none: nothing changes).
    void searchFinished(const std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>& commodity);

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError& error) override;
    // A whole answer handed in without a server (the screen gallery's sample), taken as the
    // answer to a whole ask of the running session.
    void takeWholeAnswer(const std::shared_ptr<ResponseVO>& responseVO);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

    OrderFormCell* makeForm() override;
    int holdingCount() const override { return int(lines_.lines().size()); }
    QString holdingCommodityID(int row) const override { return lines_.lines()[row].commodityID; }
    QWidget* holdingTitleCell(TableView* table) override;
    QWidget* holdingCell(TableView* table, int row) override;
    std::optional<QuotationTarget> quotationTarget() const override;
    bool holdingHandOverWaiting() const override;
    // The first step pictures the market's listing mode where the module has one.
    std::optional<QString> guideFirstPicture() const override;

private:
    std::shared_ptr<M6Trade_MemoryData> memory() const;
    void recvBcast(const QString& name);
    std::shared_ptr<const void> holdingsTransport() const override;
    void sendHoldingQuery() override;
    // Whether this page's query carries its stamp and its replies merge.
    bool keepsStamp() const;
    // A quotation of a commodity held: the lines' profit follows the market, so the shown
    // page asks for its holdings again (one question at a time).
    void quotationArrived(const QString& commodityID, const QString& lastPrice);

    HoldingList<Line> lines_;
    // The holdings, asked by stamp: whole in each session's first ask (StampedList).
    StampedList holdings_{StampedList::Kind::Stamped, QStringLiteral("holdings")};
    StampedList::Ask holdingAsk_;   // the ask of the query on its way
    QHash<QString, QString> lastPrices_;   // commodity ID -> last price that asked
    QList<NotificationCenter::ObserverId> observers_;
};

} // namespace qorv
