#pragma once
// The order form of the issue/sale buy and sell pages: one class for both sides, driven
// by IssueSaleSideTable. It shows the chosen commodity with its limits, a depth of three
// to five levels a side from the session's shared quote thread, and the quote summary;
// takes price and quantity (the quantity keypad is the quantity field's input view); asks
// the maximum quantity the trader may order; checks, confirms and sends "order".
//
// The quote thread is the session store's, shared by both pages' forms: a form about to
// appear points it at its own commodity, so the form shown second keeps the last quote of
// the other commodity frozen until it appears again. Quotes of another commodity change
// nothing. Rows per side start at three, grow with the levels a reply carries (five at
// most: the best five are shown) and never shrink while the form lives.
//
// A module may give the form a quote area of its own in place of the depth and summary, and
// a set of order buttons by its main trader record, each of which may set the order type
// the form holds; a step before the confirmation may fill the picked listings and leave a
// page over the window, which an accepted order removes.
//
// An order keeps the form locked and busy until its own reply or failure (InFlightLock): a
// quantity reply never unlocks it, and a second tap sends nothing. A refused order keeps
// the fields; a transport failure empties price and quantity (after an order went out,
// the text says its outcome is unknown and the pages query the holdings again). An answer
// that comes after the form has gone still reaches the trader, and the lists hear of it
// (IssueSaleOrderRules::tellWithoutScreen).
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/OverlayHost.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/TableView.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace qorv {

class Button;
class IssueSale_BSLInfo;
class IssueSale_BuyOrderNewsView;
class IssueSale_CommodityDataQueryResponseVO;
class IssueSale_CommodityQueryInfo;
class IssueSale_MemoryData;
class IssueSale_OrderSubmitResponseVO;
class IssueSale_QueryBSQuantityResponseVO;
class Label;
class ProgressHUD;
class QuantityKeypad;
class TextField;
struct QorvError;

class IssueSale_OrderFormCell : public TableViewCell, public TableViewDataSource {
    Q_OBJECT
public:
    using Info = std::shared_ptr<const IssueSale_CommodityQueryInfo>;
    using Level = std::shared_ptr<const IssueSale_BSLInfo>;
    static constexpr int kRowHeight = 20;          // a depth row; 40 points a row for both sides
    static constexpr qreal kFormExtra = 98;        // the form's height beyond its depth

    IssueSale_OrderFormCell(IssueSaleProfile profile, IssueSaleSide side, QWidget* parent = nullptr);
    ~IssueSale_OrderFormCell() override;

    const IssueSaleProfile& profile() const { return profile_; }
    const IssueSaleSideTable& sideTable() const { return side_; }
    QString buyOrSellType() const { return side_.sign; }

    // The page's height callback (VCreloadTableView:), with the depth's height.
    void setReloadHeight(std::function<void(qreal)> reload) { reloadHeight_ = std::move(reload); }

    // ---- what the page calls
    void VCviewWillAppear();
    Info info() const { return info_; }
    void setInfo(Info info) { info_ = std::move(info); }
    void changeCommodituTD();
    void searchBSQuanrity();
    void clearClicked();
    void hideKeyBoard();

    // ---- actions
    // The order button (the first of the order buttons).
    void orderSubmitClicked();
    // Order button `index` of orderButtons(): checks, sets its order type, then goes on.
    void orderButtonTapped(int index);
    void submitOrder();
    void subtractsButtonClick();
    void addButtonClick();
    void downstopclick();
    void upstopclick();
    void depthRowTapped(const IndexPath& indexPath);
    // A quote of the quote thread, GUI thread.
    void updataCommodityData(const std::shared_ptr<const IssueSale_CommodityDataQueryResponseVO>& reply);
    // The trade day changed: the commodity is picked again from the new list.
    void tradeDayChanged();

    // ---- state
    int rowsPerSide() const { return rows_; }
    const QList<Level>& sellInfoArray() const { return sellLevels_; }
    const QList<Level>& buyInfoArray() const { return buyLevels_; }
    bool isOrderInFlight() const { return orderLock_.isLocked(); }
    // The order type the form holds (empty: none) and the picked listings its next order
    // names (PN; empty: none).
    QString orderType() const { return orderType_; }
    QString pickNumbers() const { return pickNumbers_; }
    // The page the step before the confirmation left over the window, while it is there.
    OverlayPage* counterpartPage() const { return counterpart_; }
    bool isBusy() const;

    // ---- outlets
    TextField* commodityIDTF() const { return commodityTF_; }
    TextField* labcommodityName() const { return nameTF_; }
    TextField* priceTF() const { return priceTF_; }
    TextField* quantityTF() const { return quantityTF_; }
    Label* bsQuantityLabel() const { return bsQuantityLabel_; }
    Button* lowPriceLable() const { return lowBtn_; }
    Button* hightPriceLable() const { return highBtn_; }
    Button* orderButton() const { return submitBtn_; }
    // Every order button shown, the order button first.
    const QList<Button*>& orderButtons() const { return orderButtons_; }
    // The module's quote area, or null (the depth and summary show instead).
    QWidget* quoteAreaView() const { return quoteArea_.view; }
    TableView* buyOrSellPriceTableView() const { return depthTable_; }
    IssueSale_BuyOrderNewsView* newsView() const { return news_; }
    QuantityKeypad* priceNumberView() const { return keypad_; }

    // ---- depth table
    int numberOfSectionsInTableView(TableView*) override { return 2; }
    int numberOfRowsInSection(TableView*, int) override { return rows_; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return kRowHeight; }
    void didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath) override { depthRowTapped(indexPath); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // One quote of a commodity just handed over, so its depth shows before the shared
    // thread's next poll.
    void askQuote(const QString& commodityID);
    std::shared_ptr<IssueSale_MemoryData> memory() const;
    QString text(const QString& key) const;
    Info storeCommodity(const QString& id) const;
    void showLimits();
    void showQuantity(const IssueSale_QueryBSQuantityResponseVO& reply);
    void orderAnswered(const IssueSale_OrderSubmitResponseVO& reply);
    // What the trader reads of an accepted order of the type the form holds.
    QString successText() const;
    void requestFailed(const QorvError& error, bool order);
    void showBusy();
    void hideBusy();
    void pointThread() const;
    // The level shown in a row: sell rows deepest first, each beside its own caption.
    Level levelAt(const IndexPath& indexPath) const;
    IssueSaleOrderTicket ticket() const;
    void layOutOrderButtons();
    void dropCounterpart();

    const IssueSaleProfile profile_;
    const IssueSaleSideTable& side_;
    Info info_;
    QList<Level> sellLevels_, buyLevels_;
    int rows_ = 0;
    std::function<void(qreal)> reloadHeight_;
    QList<NotificationCenter::ObserverId> observers_;
    InFlightLock orderLock_;
    QString orderType_;
    QString pickNumbers_;
    QList<Button*> orderButtons_;
    QList<QString> buttonTypes_;
    QPointer<OverlayPage> counterpart_;
    IssueSaleQuoteArea quoteArea_;
    quint64 quantityQuery_ = 0;
    quint64 quoteQuery_ = 0;
    QPointer<ProgressHUD> busy_;

    TextField *commodityTF_, *nameTF_, *priceTF_, *quantityTF_;
    Button *lowBtn_, *highBtn_, *minusBtn_, *plusBtn_, *submitBtn_, *clearBtn_;
    Label* bsQuantityLabel_;
    TableView* depthTable_;
    IssueSale_BuyOrderNewsView* news_;
    QuantityKeypad* keypad_;
};

} // namespace qorv
