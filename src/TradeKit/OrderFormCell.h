#pragma once
// The order form at the top of a trade template's buy and sell page: one class for both
// sides and for the M6 and M3 templates, driven by the side table and by the template's
// hooks. The trader picks a commodity (a picker as the commodity field's input view),
// opens or closes (any holding, by holding time, by holding price), types price and
// quantity (the quantity keypad is the quantity field's input view) and sees the
// commodity's limits, its quotation, up to five levels a side and the maximum quantity the
// server allows for the order as typed.
//
// Each shown form owns a quotation poller for its commodity: made when the form is about
// to appear (a poller still held from an earlier showing is stopped and replaced, so the
// quotation never freezes), stopped when it goes. Quotations of other commodities (other
// forms' pollers share the notification) are ignored; they are handled on the GUI thread.
//
// Requests go through the module's transport without the GUI thread ever waiting for
// them; replies arrive on the main queue. An order keeps the form locked and busy until its
// own reply or failure (InFlightLock): a quantity reply never unlocks it, and a second tap
// sends nothing. Only the latest quantity query's answer is shown. A failure after the
// order went out says the outcome is unknown and has the order lists queried again, never
// inviting a second order. An order's outcome is told even once the trader has left the
// form (its success alert, a refusal, the unknown outcome) and the module's lists hear of
// it; the form's own widgets are touched only while the form exists. With an empty
// commodity table the form stays empty: no poller, no quantity query, and submission stops
// at its first check.
//
// On a listing market the hooks change the form: a quote area (the best listed prices)
// takes the place of the quotation and depth, the market decides between the submit and
// the pick button, an order carries its order mode ("1" submit, "2" pick), and an open
// order may ask the maximum quantity only once it has a price.
//
// The template's part (records, poller, requests, checks, error road) comes through the
// hooks below. A subclass calls setUp() at the end of its constructor: the appearing steps
// call hooks, which a base constructor cannot reach.
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/RecordCore.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/ModuleProfile.h"
#include "TradeKit/OrderSideTable.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class Button;
class ImageView;
class Label;
class ProgressHUD;
class QuantityKeypad;
class TextField;
class TickPoller;

class OrderFormCell : public TableViewCell,
                      public ProtocolGetReponseVO,
                      public PickerViewDataSource,
                      public TableViewDataSource {
    Q_OBJECT
public:
    using Row = std::shared_ptr<const Record>;

    // A commodity row as the form reads it.
    struct Commodity {
        QString id, name, downLim, upLim;
        double referencePrice = 0;   // the price the quotation's colours compare with
    };
    // One price level.
    struct Level {
        QString buyPrice, buyQuantity, sellPrice, sellQuantity;
    };
    // A quotation reply's first row: its commodity, its row and its levels, best first.
    struct Quote {
        QString commodityID;
        Row row;
        QList<Row> levels;
    };
    // The session the form sends on; transport null while no session runs.
    struct Session {
        QString traderID, sessionID, handedOverCommodity;
        std::shared_ptr<HttpTrade> httpTrade;
        QStringList directFirm;
    };
    // What the template changes in the form's behaviour.
    struct Behaviour {
        bool quantityQueryOnOpen = true;     // an open with a valid price asks the maximum
        qreal closeGap = 35, closeFieldGap = 70;   // the submit button's drop for the close rows
        // Closing the success alert asks the maximum again (and has the page re-query)
        // only after a close, not after an open.
        bool requeryOnlyAfterClose = false;
        // A refused maximum-quantity query also goes to the module's error tool (its
        // message, or the re-logon road); else the maximum is only emptied.
        bool quantityRefusalShown = false;
        // Empty levels a side before the first quotation ("--" in every column).
        int startLevels = 0;
        // An open asks the maximum only once it has a price (a close asks it always).
        bool openQuantityNeedsPrice = false;
        // The quantity key of a holdings page's hand-over; empty: the side table's.
        QString holdingQuantityKey;
        // Three kinds of order in place of open and close with close modes: open ("1"),
        // close today's holdings ("2") and close earlier holdings ("3"), each a button of
        // its own. The kind alone says what a close takes: the close-mode buttons and the
        // holding-time picker stay hidden and reach no request, and a holdings page's
        // hand-over picks the kind by its "historyOrToday" ("1" today's, "2" earlier).
        bool turnOverKind = false;
        // Every quotation notice recomputes the form's height, whichever commodity it is for.
        bool resizeOnEveryQuote = false;
        // The success text of a pick; empty: "orderSuccess" for every order.
        QString pickSuccessKey;
        // The pause between two deletions of a held delete key; 0: the keypad's own.
        qint64 deleteRepeatMs = 0;
        // The reply a quotation notification carries (its poller posts the typed reply);
        // called on the posting thread.
        std::function<std::shared_ptr<const ResponseVO>(const Notification&)> quotationReply;
    };

    static constexpr qreal kFieldTop = 10;
    static constexpr qreal kRowHeight = 30;
    static constexpr qreal kRowGap = 8;
    static constexpr qreal kSubmitHeight = 34;
    static constexpr qreal kQuoteAreaHeight = 200;
    static inline const QColor kPressed{255, 128, 0};
    static inline const QColor kUnpressed{166, 166, 166};
    static inline const QColor kDepthGrey{215, 214, 214};

    OrderFormCell(ModuleProfile module, QString randomKeyService, OrderSide side, Behaviour behaviour,
                  QWidget* parent = nullptr);
    ~OrderFormCell() override;

    const ModuleProfile& moduleProfile() const { return module_; }
    const OrderSideTable& sideTable() const { return side_; }

    // ---- what the page calls
    void VCWillAppear();
    void VCWillDisappear();
    // A form made for a page that is not on screen (a frame makes its pages at load) asks
    // nothing until its page shows: each page that shows has one poller, and a page unseen
    // none. resumePolling() starts one for the form's commodity when none runs.
    void pausePolling();
    void resumePolling();
    qreal cellHeight() const { return cellHeight_; }

    // ---- state
    Row infoRow() const { return info_; }
    QString delegateType() const { return delegateType_; }
    QString cmType() const { return cmType_; }
    int assignType() const { return assignType_; }
    bool isClear() const { return isClear_; }
    const QList<Row>& buyLevelRows() const { return buyLevels_; }
    const QList<Row>& sellLevelRows() const { return sellLevels_; }
    TickPoller* poller() const { return thread_.get(); }
    // The template's quote area, or nullptr when the form shows its own depth.
    QWidget* quoteAreaView() const { return quoteArea_.view; }
    // The order mode of the last order sent ("1" submit, "2" pick).
    QString submitTypeString() const { return submitTypeString_; }

    // ---- actions
    void lowestBtnClicked();
    void highestBtnClicked();
    void reduceQuantity();
    void addQuantity();
    void openClicked();           // rbBuy: / rbSell:
    void closeClicked();          // rotBuy: / rotSell:
    void turnClicked();           // turnBuy: / turnSell: (closes earlier holdings)
    void noFiguer();
    void assignTime();
    void assignPrice();
    void submitOrderClicked();
    void buttonPickUpBillClicked();
    // Builds and sends the order (the confirmation's action) in its order mode.
    void submitOrder(const QString& orderMode = QStringLiteral("1"));
    void searchBSQuanrity();
    void clear();
    void hiddenKeyboard();
    // A level row tapped (section 0 sell levels, 1 buy levels).
    void depthRowTapped(const IndexPath& indexPath);
    // Applies the commodity (fields, poller, limit buttons); a commodity ID from the pages'
    // notification first switches to that commodity with the form cleared.
    void changeCommodity(const QString* notifiedCommodityID = nullptr);
    // A quotation of a poller, on the main thread.
    void updataCommodityData(const std::shared_ptr<const ResponseVO>& reply);

    // ---- outlets
    TextField* commodityTF() const { return commodityTF_; }
    TextField* priceTF() const { return priceTF_; }
    TextField* quantityTF() const { return quantityTF_; }
    TextField* assignPriceTF() const { return assignPriceTF_; }
    TextField* assignTypeTF() const { return assignTypeTF_; }
    Label* ableLabel() const { return ableLabel_; }
    Label* ableTradeLabel() const { return ableTradeLabel_; }
    Label* lastPriceLabel() const { return lastPriceLabel_; }
    Label* highPriceLabel() const { return highPriceLabel_; }
    Label* lowPriceLabel() const { return lowPriceLabel_; }
    Label* chaPriceLabel() const { return chaPriceLabel_; }
    Label* changRatioLabel() const { return changRatioLabel_; }
    Button* openButton() const { return openBtn_; }
    Button* closeButton() const { return closeBtn_; }
    // The third kind's button; shown only on a form with the turn-over kinds.
    Button* turnButton() const { return turnBtn_; }
    Button* noFiguerBtn() const { return modeBtns_[0]; }
    Button* assignTimeBtn() const { return modeBtns_[1]; }
    Button* assignPriceBtn() const { return modeBtns_[2]; }
    Button* lowestPrice() const { return lowestBtn_; }
    Button* highestPrice() const { return highestBtn_; }
    Button* searchBtn() const { return searchBtn_; }
    Button* submitBtn() const { return submitBtn_; }
    Button* pickUpBillButton() const { return pickBtn_; }
    TableView* priceInfoTableView() const { return depthTable_; }
    PickerView* commodityPickerView() const { return commodityPicker_; }
    PickerView* assignPickerView() const { return assignPicker_; }
    QuantityKeypad* priceNumberView() const { return keypad_; }
    QWidget* assignPriceBackgroundView() const { return assignPriceBox_; }
    QWidget* assignTypeBackgroundView() const { return assignTypeBox_; }
    QWidget* priceInfoView() const { return depthBox_; }
    bool isBusy() const;
    // Whether an order of the form is out, waiting for its own outcome.
    bool isOrderInFlight() const { return orderLock_.isLocked(); }
    // Whether a maximum-quantity query of the form is still out.
    bool isQuantityQueryOut() const { return quantityQueriesOut_ > 0; }

    // ---- ProtocolGetReponseVO
    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError& error) override;

    // ---- pickers (tag 1 commodities, tag 2 holding time)
    int numberOfRowsInComponent(PickerView* picker, int component) override;
    QString titleForRow(PickerView* picker, int row, int component) override;
    void didSelectRow(PickerView* picker, int row, int component) override;

    // ---- level table
    int numberOfSectionsInTableView(TableView*) override { return 2; }
    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return depthRowHeight_; }
    qreal heightForFooterInSection(TableView*, int section) override { return section == 0 ? 1 : 0; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    // What shows the commodity's prices in place of the quotation labels and the depth:
    // its view (a child of the form) and the call that switches it to a commodity.
    struct QuoteArea {
        QWidget* view = nullptr;
        std::function<void(const QString& commodityID)> show;
    };

    // ---- hooks of the template
    // The module's commodity rows, in list order (empty without a session).
    virtual QList<Row> commodityRows() const = 0;
    virtual Commodity commodityOf(const Record& row) const = 0;
    virtual Session formSession() const = 0;
    // A poller of the module's quotations for the commodity, not started.
    virtual std::shared_ptr<TickPoller> makePoller(const QString& commodityID) const = 0;
    virtual QString quotationNotification() const = 0;
    // The first row of a quotation reply; nullopt for another reply or one without rows.
    virtual std::optional<Quote> readQuote(const ResponseVO& reply) const = 0;
    virtual Level levelOf(const Record& level) const = 0;
    // The quotation labels for a quotation row; null: every label "--" in black.
    virtual void showQuoteHeader(const Record* quoteRow) = 0;
    // The maximum-quantity request for the form as typed.
    virtual std::shared_ptr<const RequestVO> quantityRequest(const Session& session, const Record& info) const = 0;
    // The quantity a reply allows; nullopt when the reply is a refusal (or not a quantity).
    virtual std::optional<QString> quantityOf(const ResponseVO& reply) const = 0;
    virtual std::shared_ptr<const RequestVO> orderRequest(const Session& session, const Record& info,
                                                          const OrderTicket& ticket) const = 0;
    // How the module reads and tells an order's outcome. It holds nothing of the form (the
    // module's profile at most), so an order's outcome is still told after the trader has
    // left the form.
    struct OrderRoad {
        // Whether an order reply (or its code) is a success.
        std::function<bool(const ResponseVO& reply)> accepted;
        // A refusal: the module's error tool (its message, or the re-logon road).
        std::function<void(const ResponseVO& reply)> refused;
        // A failed request, its message already chosen.
        std::function<void(const QorvError& error, const QString& text)> failed;
    };
    virtual OrderRoad orderRoad() const = 0;
    // The key of the first failing check, empty when the ticket passes.
    virtual QString firstFailure(const OrderTicket& ticket, const Record* info) const = 0;
    // ---- hooks of a listing market (the defaults keep the plain form)
    // The quote area; priceTapped takes the price a tap on it offers (empty: none).
    virtual QuoteArea makeQuoteArea(std::function<void(const QString& price)> priceTapped);
    // The send buttons of the market and side; nullopt: the submit button alone, and
    // orders carry no order mode.
    virtual std::optional<OrderFormButtons> sendButtons() const { return std::nullopt; }

    // Runs the form's set-up through the hooks; the subclass's constructor calls it last.
    void setUp();
    Row findCommodity(const QString& id) const;
    // The firm's direct-trade list as the form took it at set-up.
    const QStringList& directFirmBreedArray() const { return directFirmBreedArray_; }
    QString text(const QString& key) const;
    OrderTicket ticket() const;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString rowID(const Row& row) const { return row ? commodityOf(*row).id : QString(); }
    void buildViews();
    void observe();
    void applyMode();              // changeTrade
    // Whether the form's kind opens a position (every other kind closes).
    bool opening() const { return delegateType_ != QLatin1String("2") && delegateType_ != QLatin1String("3"); }
    void reSetHeight();
    void setHeightForCell();
    void layoutViews();
    void fitLimitButtons();
    void reloadDepth();
    void replacePoller();
    void stopPoller();
    // Points the poller and the quote area at the form's commodity.
    void followCommodity();
    void applyButtons();
    void confirmAndSend(const QString& orderMode);
    void showBusy();
    void hideBusy();
    void showQuantity(const ResponseVO& reply);
    // What an order's outcome needs besides the form, taken when it goes out.
    struct SentOrder {
        ModuleProfile module;
        OrderRoad road;
        QString sender;
        QString successKey;
        QString refreshName;
        bool opening = true;
        bool requeryOnlyAfterClose = false;
    };
    // An order's outcome; form is null once the trader has left it, and then only the
    // module hears of it (its alerts, its lists' notifications).
    static void orderAnswered(const SentOrder& order, OrderFormCell* form, const ResponseVO& reply);
    static void orderFailed(const SentOrder& order, OrderFormCell* form, const QorvError& error);
    void showAlert(const QString& message) const;
    QString commodityFieldText() const;

    const ModuleProfile module_;
    const QString randomKeyService_;
    const OrderSideTable& side_;
    const Behaviour behaviour_;
    Row info_;
    QString delegateType_;
    QString cmType_ = QStringLiteral("1");
    int assignType_ = 1;
    bool isClear_ = false;
    QStringList directFirmBreedArray_;
    QList<Row> buyLevels_, sellLevels_;
    qreal depthRowHeight_ = 20;
    qreal depthBoxHeight_ = 205;
    qreal cellHeight_ = 0;
    qreal tmpHeight_ = 0;
    qreal submitGap_ = 4;
    std::shared_ptr<TickPoller> thread_;
    QuoteArea quoteArea_;
    OrderFormButtons buttons_;
    bool ordersCarryMode_ = false;
    QString submitTypeString_;
    QList<NotificationCenter::ObserverId> observers_;

    TextField *commodityTF_ = nullptr, *priceTF_ = nullptr, *quantityTF_ = nullptr, *assignPriceTF_ = nullptr,
              *assignTypeTF_ = nullptr;
    QWidget *commodityView_, *priceView_, *quantityView_, *assignPriceBox_, *assignTypeBox_;
    ImageView* assignTypeImage_;
    Label *ableLabel_, *ableTradeLabel_, *lastPriceLabel_, *highPriceLabel_, *lowPriceLabel_, *chaPriceLabel_,
        *changRatioLabel_;
    QList<Label*> quoteCaptions_;
    Button *openBtn_, *closeBtn_, *turnBtn_, *lowestBtn_, *highestBtn_, *searchBtn_, *submitBtn_, *pickBtn_, *minusBtn_, *plusBtn_;
    QList<Button*> modeBtns_;
    QWidget* depthBox_;
    TableView* depthTable_;
    PickerView* commodityPicker_ = nullptr;
    PickerView* assignPicker_;
    QuantityKeypad* keypad_;
    QPointer<ProgressHUD> busy_;
    InFlightLock orderLock_;
    quint64 quantityQuery_ = 0;
    int quantityQueriesOut_ = 0;
};

} // namespace qorv
