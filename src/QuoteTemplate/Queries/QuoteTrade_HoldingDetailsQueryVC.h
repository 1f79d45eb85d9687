#pragma once
// The holding-details query: every open holding detail (one opened position) newest first,
// optionally of one commodity, picked from a wheel or found by the commodity search. Each
// is a short card; one at a time opens into a long card with every detail, live profit
// figures and its actions: quotation, the stop-loss and take-profit panel or the
// market-close panel inside the card, and the cancel of a set stop.
//
// Each reply rebuilds the list (no stamp is sent). The long card is a position: a reply
// keeps it open on whatever holding then stands there. The panel inside it is kept by
// holding number and closed by every reply and by a new filter. Cards write their live
// figures only for the holding they show; the cancel acts on the holding of the card
// tapped.
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/InFlightLock.h"
#include "platform/ui/PickerView.h"

#include <QHash>
#include <memory>

namespace qorv {

class Button;
class TextField;
class QuoteTrade_ClosePanel;
class QuoteTrade_StopPanel;

class QuoteTrade_HoldingDetailCard : public QuoteTrade_QueryCard {
    Q_OBJECT
public:
    using Detail = std::shared_ptr<const QuoteTrade_HoldingDetailsInfo>;
    enum Panel { NoPanel = 0, StopPanel = 1, ClosePanel = 2 };
    // What the card asks of its screen: the detail of a holding number and the panel open
    // on it.
    struct Host {
        std::function<Detail(const QString& holdingID)> detail;
        std::function<int(const QString& holdingID)> panel;
    };

    QuoteTrade_HoldingDetailCard(QuoteTradeProfile profile, bool longCard, Host host, QWidget* parent = nullptr);
    ~QuoteTrade_HoldingDetailCard() override;

    void matchDataWith(const CardRow& row) override;
    Detail detail() const { return detail_; }
    // The live figures from the module's latest quote.
    void handleData();
    QWidget* orderView() const { return orderView_; }
    QuoteTrade_StopPanel* stopPanel() const;
    QuoteTrade_ClosePanel* closePanel() const;
    InFlightLock& withdrawalLock() { return lock_; }

    Button* zhiSunZhiYingBtn() const { return zhiSunZhiYing_; }
    Button* shiJiaPingCangBtn() const { return shiJiaPingCang_; }
    Button* cheXiaoZhiYingBtn() const { return cheXiaoZhiYing_; }
    Button* cheXiaoZhiSunBtn() const { return cheXiaoZhiSun_; }
    Button* hangQingBtn() const { return hangQing_; }
    // The profile's own row action (react's delivery application); null where it has none.
    Button* extraActionBtn() const { return extraAction_; }

signals:
    void panelAsked(QuoteTrade_HoldingDetailCard* card, int kind);
    void withdrawAsked(QuoteTrade_HoldingDetailCard* card, int type);
    void quotationAsked(const QString& commodityID);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPanel(int kind);

    const QuoteTradeProfile profile_;
    const Host host_;
    Detail detail_;
    InFlightLock lock_;
    QPointer<QWidget> orderView_;
    Button *zhiSunZhiYing_ = nullptr, *shiJiaPingCang_ = nullptr, *cheXiaoZhiYing_ = nullptr, *cheXiaoZhiSun_ = nullptr,
           *hangQing_ = nullptr, *extraAction_ = nullptr;
};

class QuoteTrade_HoldingDetailsQueryVC : public QuoteTrade_BaseVC, public PickerViewDataSource {
    Q_OBJECT
public:
    using Detail = QuoteTrade_HoldingDetailCard::Detail;
    // What the wheel shows first: all commodities.
    static inline const QString kPlaceholder = QStringLiteral("请选择");

    explicit QuoteTrade_HoldingDetailsQueryVC(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_HoldingDetailsQueryVC() override;

    void queryHoldingDetailsCommodityData();
    void holdingsAnswered(const QuoteTrade_HoldingDetailQueryResponseVO& reply);
    const QList<Detail>& dataArray() const { return dataArray_; }
    const QHash<QString, int>& selectDic() const { return selectDic_; }
    QString currentCommodityID() const { return currentCommodityID_; }
    ExpandableCardList& list() { return *list_; }
    QuoteTrade_HoldingDetailCard* card(int section) const;

    // The filter: a wheel row chosen (0 the placeholder), or the search's choice (none:
    // every commodity).
    void chooseCommodityRow(int row);
    void searchCommodity();
    void searchFinished(const std::shared_ptr<const QuoteTrade_CommodityQueryInfo>& chosen);
    void togglePanel(const QString& holdingID, int kind);

    TextField* commodityTF() const { return commodityTF_; }
    Button* searchButton() const { return searchButton_; }
    // The wheel's first row (all commodities) as the module names it; set before load.
    void setPlaceholder(const QString& placeholder) { placeholder_ = placeholder; }
    const QString& placeholder() const { return placeholder_; }

    int numberOfRowsInComponent(PickerView*, int) override { return static_cast<int>(commodityArray_.size()) + 1; }
    QString titleForRow(PickerView*, int row, int) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild(const QList<Detail>& received);
    void finishQuery();

    QList<Detail> dataArray_;
    QList<std::shared_ptr<const QuoteTrade_CommodityQueryInfo>> commodityArray_;
    QHash<QString, int> selectDic_;
    QString currentCommodityID_;
    QString placeholder_ = kPlaceholder;
    std::unique_ptr<ExpandableCardList> list_;
    TableView* table_ = nullptr;
    TextField* commodityTF_ = nullptr;
    Button* searchButton_ = nullptr;
    PickerView* picker_ = nullptr;
};

} // namespace qorv
