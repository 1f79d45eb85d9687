#pragma once
// React's spot market, the first two tabs of its frame and the screens they open:
// - the repurchasable board: every commodity as a buy row and a sell row (server order),
//   compact or detailed, with the trader's favourites per trader and market; one row
//   expanded in the compact list. A quotation tick updates the labels of the rows whose
//   figures changed and never reloads the table (it repeats every second);
// - market and limit delisting: one delisting role (quote, open hands, hands bounded by the
//   commodity's largest order and the side's open hands, stepper, part-trade choice, the
//   lock that holds the form until its own order's outcome, the result alert closing the
//   screen), the market and the limit screen adding their fields and documents;
// - the listing detail, repurchasable or immediate by its mode text, its quantity following
//   the quotation or the spot listings;
// - the immediate listings: one query when the page loads, then each list the spot poller
//   posts (an empty one empties the page); the pull asks again.
// Every screen opened from a row works on the memory's chosen commodity, set just before.
#include "QuoteTemplate/QuoteTrade_QuotationChanges.h"
#include "ReactM6/ReactM6_Classes.h"
#include "ReactM6/ReactM6_SpotRules.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/KeyboardLift.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace qorv {

class Button;
class ImageView;
class Label;
class TextField;

namespace ReactM6SpotScreens {
inline const char* const kStoryboard = "ReactM6_MainTrade";
inline const char* const kMarketDelisting = "ReactM6_SJZPViewController";
inline const char* const kLimitDelisting = "ReactM6_ZJZPViewController";
inline const char* const kListingDetail = "ReactM6_ZPXQViewController";
inline const char* const kDeliveryDelisting = "ReactM6_GDBJSViewController";
inline const QString kTradeStatus = QStringLiteral("broadcast_trade_status");
inline const QString kSpotListings = QStringLiteral("broadcast_zhaipaiBingJiaoshou");
// Presents a delisting screen for the side over host, as the board and the detail do.
void presentDelisting(ViewController* host, const char* identifier, bool buy,
                      ReactM6_MemoryData::Listing listing = nullptr);
// Pushes the listing detail (repurchasable when listing is null).
void pushDetail(ViewController* host, bool buy, const QString& lastCount, ReactM6_MemoryData::Listing listing);
// Each listing of the spot poller's posts, moved to the GUI thread while receiver lives.
void followListings(QObject* receiver, std::function<void(const ReactM6_MemoryData::ListingList&)> arrived);
// The spot screens' labels and buttons (a background makes a filled button).
Label* spotLabel(QWidget* parent, const QString& name, int size = 14, const QColor& colour = QColor(51, 51, 51));
Button* spotButton(QWidget* parent, const QString& name, const QString& title, const QColor& background = QColor());
// A check box drawn by the module's two pictures alone (unticked, ticked by the selected
// state), at the size a finger finds: no glyph beside the picture.
Button* spotCheckBox(QWidget* parent, const QString& name);
} // namespace ReactM6SpotScreens

// ------------------------------------------------------------------------------ board

class ReactM6_RepurchaseCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ReactM6_RepurchaseCell(QWidget* parent = nullptr) : ReactM6_RepurchaseCell(false, parent) {}

    void matchData(ReactM6Spot::Commodity info, bool isbuy);
    // The figures of a tick; labels change only where they differ.
    void applyFigures(const ReactM6Spot::RowFigures& figures);
    void setOtherID(const QString& otherID);
    ReactM6Spot::Commodity info() const { return info_; }
    bool isbuy() const { return isbuy_; }
    QColor shownPriceColour() const;
    bool isDetailed() const { return detailed_; }

    Label* commodityName() const { return commodityName_; }
    Label* commodityID() const { return commodityID_; }
    Label* buyOrSell() const { return buyOrSell_; }
    Label* lastCount() const { return lastCount_; }
    Label* price() const { return price_; }
    Label* otherID() const { return otherID_; }
    Label* tradeKuanXianDay() const { return tradeKuanXianDay_; }
    Label* tradePrepareDay() const { return tradePrepareDay_; }
    Label* updateTime() const { return updateTime_; }
    Button* guapaiXiangqingButton() const { return detailButton_; }
    Button* zhijiaZhaipaiButton() const { return limitButton_; }
    Button* shijiaZhaipaiButton() const { return marketButton_; }
    Button* addBundle() const { return star_; }
    void setButtonsTag(int tag);

protected:
    ReactM6_RepurchaseCell(bool detailed, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;

private:
    const bool detailed_;
    ReactM6Spot::Commodity info_;
    bool isbuy_ = true;
    ReactM6Spot::RowFigures shown_;
    Label *commodityName_, *commodityID_, *buyOrSell_, *lastCount_, *price_;
    Label *otherID_ = nullptr, *tradeKuanXianDay_ = nullptr, *tradePrepareDay_ = nullptr, *updateTime_ = nullptr;
    Button *detailButton_, *limitButton_, *marketButton_, *star_;
};

class ReactM6_RepurchaseLongCell : public ReactM6_RepurchaseCell {
    Q_OBJECT
public:
    explicit ReactM6_RepurchaseLongCell(QWidget* parent = nullptr) : ReactM6_RepurchaseCell(true, parent) {}
};

class ReactM6_RepurchaseVC : public ReactM6_BaseVC, public TableViewDataSource, public ReactM6_DetailListPage {
    Q_OBJECT
public:
    using Commodity = ReactM6Spot::Commodity;
    static constexpr qreal kListRowHeight = 53, kExpandedRowHeight = 106, kDetailRowHeight = 164;
    static inline const QString kNoFavourites = QStringLiteral("您还没有添加自选商品");
    static inline const QString kNoData = QStringLiteral("暂无数据");

    explicit ReactM6_RepurchaseVC(QWidget* parent = nullptr);
    ~ReactM6_RepurchaseVC() override;

    void changeDetilView(bool detail) override;
    // The row buttons (tag: the row's section).
    void shijiaZhaiPai(int tag);
    void zhijiaZhaiPai(int tag);
    void guapaiXiangQing(int tag);
    void jiazixuanButtonCilck(Button* sender);
    void selectZiXuanData();
    void showSuccessView(const QString& text);
    // One quotation tick over the rows on show.
    void refreshFigures();

    const QList<Commodity>& dataArray() const { return dataArray_; }
    const QList<Commodity>& zixuanDataArray() const { return zixuanDataArray_; }
    const QStringList& zixuanCommodityArray() const { return zixuanCommodityArray_; }
    const QList<Commodity>& currentList() const { return isZiXuan_ ? zixuanDataArray_ : dataArray_; }
    bool isZiXuan() const { return isZiXuan_; }
    bool isdetil() const { return isdetil_; }
    qint64 indexSelect() const { return indexSelect_; }
    int topViewHight() const { return topViewHight_; }
    TableView* tableView() const { return table_; }
    Button* zixuanButton() const { return zixuanButton_; }
    // The row's cell, made on request when the row is out of view.
    ReactM6_RepurchaseCell* cell(int section) const;
    QWidget* toast() const { return toast_; }
    // How often the table was rebuilt (user actions only, never a tick).
    int reloadCount() const { return reloads_; }

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(currentList().size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int section) override;
    qreal heightForFooterInSection(TableView*, int) override { return 0.00001; }
    void didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initData();
    void rebuildFavourites();
    void reload();
    void showEmptyHeader(bool favourites);
    void fetchOtherID();
    void chooseRow(int tag);

    QList<Commodity> dataArray_, zixuanDataArray_;
    QStringList zixuanCommodityArray_;
    bool isZiXuan_ = false, isdetil_ = false;
    qint64 indexSelect_ = -1;
    int topViewHight_ = 40;
    int reloads_ = 0;
    QString otherID_;
    // The quotation each row last took and the colour it gave the row (kept, so that a new
    // quotation is never taken for it): a row whose cell is made again (scrolled back into
    // view) shows them at once, as a row that kept its cell does. Texts are formatted only
    // for rows with cells.
    QList<QuoteTrade_MemoryData::Quotation> shownQuotes_;
    QList<bool> shownQuotesValid_;
    QList<QColor> shownColours_;
    // The rows of each commodity in the current list, so that a tick goes to the rows of
    // the commodities that moved instead of looking at every row.
    QHash<QString, QList<int>> rowsOf_;
    QuoteTradeQuotationMark seen_;
    bool everyRow_ = true;
    TableView* table_ = nullptr;
    Button* zixuanButton_ = nullptr;
    QPointer<QWidget> toast_;
};

// ------------------------------------------------------------------------------ delisting

class ReactM6_SpotDelistingVC : public ReactM6_BaseVC {
    Q_OBJECT
public:
    ~ReactM6_SpotDelistingVC() override;

    void setIsbuy(bool buy) { isbuy_ = buy; }
    bool isbuy() const { return isbuy_; }
    // The listing a delivery delisting works on (unused by market and limit delisting).
    void setInfo(ReactM6_MemoryData::Listing info) { info_ = std::move(info); }
    qint64 maxCount() const { return maxCount_; }
    bool isOrderInFlight() const { return lock_.isLocked(); }

    // The stepper and the closing buttons.
    void btnSubClick();
    void btnAddClick();
    void disMissSelfButtonClick();

    Label* commodityName() const { return commodityName_; }
    Label* otherID() const { return otherID_; }
    Label* price() const { return price_; }
    Label* lastCount() const { return lastCount_; }
    Label* handsRange() const { return handsRange_; }
    TextField* hands() const { return hands_; }
    Button* btnDirect() const { return btnDirect_; }
    Label* labDirect() const { return labDirect_; }
    Button* submitButton() const { return submit_; }
    ImageView* buySellImage() const { return buySellImage_; }

protected:
    explicit ReactM6_SpotDelistingVC(QWidget* parent = nullptr);
    void viewDidLoad() override;
    // The keyboard's toolbar goes on every field once the screen's own fields exist too.
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The commodity the screen works on (the memory's chosen one).
    ReactM6Spot::Commodity commodity() const;
    const ReactM6_CommodityQueryInfo* reactCommodity() const;
    std::shared_ptr<const QuoteTrade_QuotationItem> quote() const;
    // The quote's price and open hands on the screen's side, in the board's colours.
    void showQuote(bool buy);
    // The form's own rows, laid out under the shared ones from top; returns the height used.
    virtual int layoutForm(QWidget* form, int top, int width) = 0;
    virtual void onQuotation() = 0;
    virtual bool partTradeOffered() const = 0;
    // Accepted: the notifications, then the result alert that closes the screen.
    void orderAccepted(const QString& successKey);
    // orderAccepted on page while it lives; once it has gone, the module's alert of
    // successKey and the trade-status notice.
    static void tellAccepted(ReactM6_SpotDelistingVC* page, const QString& successKey);
    // The stepper's least hands (the commodity's smallest order).
    virtual qint64 smallestHands() const;
    // After the stepper wrote the hands (a programmatic change raises no edit).
    virtual void handsStepped() {}
    // Whether the member line shows the session's counterpart (a listing names its own).
    virtual bool showsCounterpart() const { return true; }
    QString senderName() const { return objectName(); }

    QWidget* form_ = nullptr;
    InFlightLock lock_;
    qint64 maxCount_ = 0;
    bool isbuy_ = true;
    ReactM6_MemoryData::Listing info_;

private:
    ImageView* buySellImage_ = nullptr;
    Label *commodityName_ = nullptr, *otherID_ = nullptr, *price_ = nullptr, *lastCount_ = nullptr,
          *handsRange_ = nullptr, *labDirect_ = nullptr;
    TextField* hands_ = nullptr;
    Button *sub_ = nullptr, *add_ = nullptr, *btnDirect_ = nullptr, *submit_ = nullptr, *cancel_ = nullptr;
    // The form rises onto the keyboard while one of its fields is edited.
    KeyboardLift* keyboardLift_ = nullptr;
    bool keyboardAttached_ = false;
};

class ReactM6_SJZPViewController : public ReactM6_SpotDelistingVC {
    Q_OBJECT
public:
    explicit ReactM6_SJZPViewController(QWidget* parent = nullptr);

    // The submit button: checks, then sends at once or through the confirmation card.
    void btnBuyClick();
    void btnAllowMassage();
    void submitOrder();
    Button* btnAllowMassageBox() const { return allow_; }
    TextField* txMaxDiffer() const { return differ_; }
    Label* labelDifferRange() const { return differRange_; }
    Button* oneOrderButton() const { return oneOrder_; }
    double orderPrice() const { return orderPrice_; }

protected:
    void viewDidLoad() override;
    int layoutForm(QWidget* form, int top, int width) override;
    void onQuotation() override;
    bool partTradeOffered() const override;

private:
    void refreshQuote();
    void oneOrderSelect();

    double orderPrice_ = 0;
    Button *allow_ = nullptr, *oneOrder_ = nullptr;
    TextField* differ_ = nullptr;
    Label *differRange_ = nullptr, *oneOrderLabel_ = nullptr, *allowLabel_ = nullptr;
};

class ReactM6_ZJZPViewController : public ReactM6_SpotDelistingVC {
    Q_OBJECT
public:
    enum Tag { kMaxHands = 0, kBuySide = 1, kSellSide = 2, kStopLoss = 3, kStopProfit = 4, kSubmit = 6, kAtOnce = 7,
               kPartTrade = 8 };
    explicit ReactM6_ZJZPViewController(QWidget* parent = nullptr);

    // The tagged buttons' action.
    void btnClick(int tag);
    void clearClicked();
    void priceValueChange();
    void submitOrder();
    // The form as typed (also what the checks see).
    ReactM6Spot::LimitForm form() const;

    int BSFlag() const { return bsFlag_; }
    TextField* tf_price() const { return price_; }
    TextField* tf_stoploss() const { return stopLoss_; }
    TextField* tf_stopprofit() const { return stopProfit_; }
    TextField* theEffective() const { return validity_; }
    Label* tedayLab() const { return oneDay_; }
    Label* label_buyPrice() const { return buyEdge_; }
    Label* label_sellPrice() const { return sellEdge_; }
    Label* label_stoploss() const { return stopLossBound_; }
    Label* label_stopProfit() const { return stopProfitBound_; }
    Button* btn_stopLoss() const { return stopLossBox_; }
    Button* btn_stopprofit() const { return stopProfitBox_; }
    Button* btn_yiSubmitOrder() const { return atOnce_; }
    bool stopLossTicked() const { return stopLossOn_; }
    bool stopProfitTicked() const { return stopProfitOn_; }

protected:
    void viewDidLoad() override;
    int layoutForm(QWidget* form, int top, int width) override;
    void onQuotation() override;
    bool partTradeOffered() const override;

private:
    void changePriceView();
    void recomputeStops();
    void stopRefresh();
    void toggleStop(bool loss);
    void setSide(int flag);
    void showValidity();
    void validateAndSend();

    int bsFlag_ = 1;
    QuoteLimitOrder::Band band_;
    QuoteLimitOrder::References stops_;
    bool stopLossOn_ = false, stopProfitOn_ = false, atOnceOn_ = false;
    TextField *price_ = nullptr, *stopLoss_ = nullptr, *stopProfit_ = nullptr, *validity_ = nullptr;
    Label *buyEdge_ = nullptr, *sellEdge_ = nullptr, *stopLossBound_ = nullptr, *stopProfitBound_ = nullptr,
          *oneDay_ = nullptr, *validityCaption_ = nullptr;
    Button *stopLossBox_ = nullptr, *stopProfitBox_ = nullptr, *atOnce_ = nullptr, *buySide_ = nullptr,
           *sellSide_ = nullptr, *maxHands_ = nullptr, *clear_ = nullptr;
};

// ------------------------------------------------------------------------------ listing detail

// The deferral tiers under their headings' band, on a dashed grid.
class ReactM6_ZPXQView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 30;
    explicit ReactM6_ZPXQView(QWidget* parent = nullptr);
    void matchData(const QList<ReactM6Spot::Tier>& rows);
    const QList<ReactM6Spot::Tier>& dataArray() const { return rows_; }
    QStringList rowTexts(int row) const;
    // The first band names the three columns: day range, fee kind, fee value.
    void setHeadings(const QStringList& headings);
    QStringList headingTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<ReactM6Spot::Tier> rows_;
    QList<Label*> headings_;
    QList<QList<Label*>> labels_;
};

class ReactM6_ZPXQViewController : public ReactM6_BaseVC {
    Q_OBJECT
public:
    explicit ReactM6_ZPXQViewController(QWidget* parent = nullptr);
    ~ReactM6_ZPXQViewController() override;

    void setIsBuy(bool buy) { isBuy_ = buy; }
    void setVcType(const QString& type) { vcType_ = type; }
    void setLastCountQuote(const QString& count) { lastCountQuote_ = count; }
    void setInfo(ReactM6_MemoryData::Listing info) { info_ = std::move(info); }
    bool isRepurchase() const { return vcType_ == ReactM6Spot::kRepurchaseMode; }

    void shijiaZhaiPai();
    void zhijiaZhaiPai();
    void zhaipaiJiaoshouClick();

    Label* label(const QString& outlet) const { return labels_.value(outlet); }
    ReactM6_ZPXQView* onleFundView() const { return tiers_; }
    bool isTierTableShown() const;
    bool areFlatFeeRowsShown() const;
    QWidget* buttonBar() const { return repurchaseBar_ && isRepurchase() ? repurchaseBar_ : deliveryBar_; }
    Button* shijiaButton() const { return marketButton_; }
    Button* zhijiaButton() const { return limitButton_; }
    Button* zhaipaiButton() const { return deliveryButton_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initView();
    void listingsArrived(const ReactM6_MemoryData::ListingList& listings);

    bool isBuy_ = true;
    QString vcType_, lastCountQuote_;
    ReactM6_MemoryData::Listing info_;
    QHash<QString, Label*> labels_;
    QList<Label*> captions_;
    QWidget* fundView_ = nullptr;
    Label* fundLable_ = nullptr;
    ReactM6_ZPXQView* tiers_ = nullptr;
    QWidget *repurchaseBar_ = nullptr, *deliveryBar_ = nullptr;
    Button *marketButton_ = nullptr, *limitButton_ = nullptr, *deliveryButton_ = nullptr;
    bool flatFeeShown_ = true;
};

// ------------------------------------------------------------------------------ immediate listings

class ReactM6_ExpireCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 110;
    explicit ReactM6_ExpireCell(QWidget* parent = nullptr);
    void matchData(ReactM6_MemoryData::Listing info, const QString& commodityName);
    ReactM6_MemoryData::Listing info() const { return info_; }

    Label* commodityName() const { return commodityName_; }
    Label* commodityID() const { return commodityID_; }
    Label* buyOrSell() const { return buyOrSell_; }
    Label* lastCount() const { return lastCount_; }
    Label* price() const { return price_; }
    Label* otherID() const { return otherID_; }
    Button* guapaiJiaoShouButton() const { return deliveryButton_; }
    Button* guapaiXiaoQingButton() const { return detailButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ReactM6_MemoryData::Listing info_;
    Label *commodityName_, *commodityID_, *buyOrSell_, *lastCount_, *price_, *otherID_;
    QList<Label*> captions_;
    Button *deliveryButton_, *detailButton_;
};

class ReactM6_ExpireVC : public ReactM6_BaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    using Listing = ReactM6_MemoryData::Listing;
    explicit ReactM6_ExpireVC(QWidget* parent = nullptr);
    ~ReactM6_ExpireVC() override;

    void querySpotListings();
    // The row buttons (tag: the row's section).
    void zhaipaiJiaoshouClick(int tag);
    void guapaiXiangqingClick(int tag);

    // Null until a list has come; an empty list is a list.
    const std::optional<QList<Listing>>& dataArray() const { return dataArray_; }
    TableView* tableView() const { return table_; }
    ReactM6_ExpireCell* cell(int section) const;

    int numberOfSectionsInTableView(TableView*) override { return dataArray_ ? int(dataArray_->size()) : 0; }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return ReactM6_ExpireCell::kHeight; }
    qreal heightForHeaderInSection(TableView*, int section) override { return section == 0 ? 0.1 : 8; }
    qreal heightForFooterInSection(TableView*, int) override { return 0.00001; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showList(std::optional<QList<Listing>> list);
    void updateHeader();
    Listing listingAt(int tag) const;

    std::optional<QList<Listing>> dataArray_;
    bool answered_ = false;
    TableView* table_ = nullptr;
};

} // namespace qorv
