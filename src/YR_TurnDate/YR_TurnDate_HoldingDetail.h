#pragma once
// The turn-date holding detail: the template's detail of holdings by price on one card
// kind, where each card also closes its holding. The close button of a card opens a form
// under it (reference range, a price, the quantity preset to what is held); its checks
// come in one alert; a confirmation sheet shows what goes out; "order_submit_no" closes
// that one holding by its number, on the opposite side, as a close of today's holdings
// (kind "2") or of earlier ones (kind "3").
//
// The form belongs to its holding, by holding number, not to a card position: a reply
// that reorders the cards keeps it under its holding with what was typed, one that drops
// the holding closes it. The form stays locked while its close order is out, until that
// order's own reply or failure; the GUI thread never waits for it. Success posts the
// module's order notice, then the success alert, whose button closes the form and asks
// again; a refusal keeps the form as typed.
#include "M3TradeTemplate/Queries/M3Trade_HoldingQueryVCs.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/InFlightLock.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace qorv {

class Button;
class Label;
class TextField;
class YR_TurnDateOrderSubmitNoRequestVO;

namespace YR_TurnDateCloseRules {

// The string keys of the failed checks, in order: the price ("tfPriceIsError" outside
// the limits or not a positive decimal, else "tfPriceIsErrorWithSpread" off the tick; a
// tick of 0 checks none), the quantity ("tfQuantityIsNil" empty or 0). The held quantity
// is the server's to judge.
QStringList failures(const QString& price, const QString& quantity, const QString& downLim, const QString& upLim,
                     const QString& tick);
// The close order of a holding: the opposite side, kind "2" with time flag "1" for today's
// holding ("T_F" "1"), kind "3" with time flag "2" for any other, close mode "2", the
// holding's number; no holding price.
void fill(YR_TurnDateOrderSubmitNoRequestVO& request, const M3Trade_HoldPositionByPriceRepRecVO& holding,
          const QString& price, const QString& quantity);
// The string key of a holding's close button by side and age; empty for a holding whose
// side is neither "1" (buy) nor "2" (sell): it gets no close button, as a close in a
// direction made up from it could open a position instead.
QString closeTitleKey(const M3Trade_HoldPositionByPriceRepRecVO& holding);
// What the form shows and presets for a holding: the reference range of the commodity's
// limits ("参考：10.00-20.00"; "参考：--" when a limit does not read), the range of the quantity
// ("范围：1-5"; "范围：--" when the held quantity does not read or was left out), and the
// quantity preset to what is held, empty when that does not read: no quantity the trader
// could send is made up.
struct FormLimits {
    QString priceText, quantityText, quantity;
};
FormLimits formLimits(const QString& downLim, const QString& upLim, const QString& held);

} // namespace YR_TurnDateCloseRules

// The form under an open card.
class YR_TurnDate_CloseForm : public QWidget {
    Q_OBJECT
public:
    explicit YR_TurnDate_CloseForm(const Bundle& bundle, QWidget* parent = nullptr);
    Label* canKaoPriceLabel() const { return reference_; }
    Label* canKaoQuotationLabel() const { return range_; }
    TextField* quotationPriceTextField() const { return price_; }
    TextField* quotationTextField() const { return quantity_; }
    Button* orderButton() const { return order_; }
    void setLocked(bool locked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Label *reference_, *range_, *priceCaption_, *quantityCaption_;
    TextField *price_, *quantity_;
    Button* order_;
};

// The confirmation sheet of a close: the shared order card, one column.
class YR_TurnDateAlertViewController : public UtilTradeOrderAlertViewController {
    Q_OBJECT
public:
    YR_TurnDateAlertViewController(const QString& title, const UtilAlertDemoList& rows, const QString& cancelTitle,
                                   const QString& confirmTitle, const QColor& colour, Block okBlock,
                                   QWidget* parent = nullptr);
};

class YR_TurnDateHoldingDetailVC : public M3Trade_HoldingDetailVC {
    Q_OBJECT
public:
    explicit YR_TurnDateHoldingDetailVC(QWidget* parent = nullptr);
    ~YR_TurnDateHoldingDetailVC() override;

    // The holding whose form is open; empty with none.
    const QString& openHoldingID() const { return openHoldingID_; }
    YR_TurnDate_CloseForm* orderView() const { return form_; }
    bool isOrderInFlight() const { return lock_.isLocked(); }
    // The sheet on screen, if any.
    YR_TurnDateAlertViewController* confirmation() const { return sheet_; }

    // A card's close button (tag: the card): opens the form there, or closes it when open there.
    void cellSellOrTurnButtonClick(int tag);
    // The form's button: the checks, then the sheet.
    void orderButtonClick();
    void submitOrderHolding();

    // The open holding's section has a second row: the form.
    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void holdingsReplaced() override;

private:
    std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO> openHolding() const;
    bool isOpenSection(int section) const;
    std::shared_ptr<const M3Trade_CommodityQueryRepRecVO> commodityOf(const QString& commodityID) const;
    void initOrderView(const M3Trade_HoldPositionByPriceRepRecVO& holding);
    void cleanOrderView();
    // Takes the form off any card (cards are reused and deleted by the table).
    void parkForm();
    // The close's answer, also once page (null then) has gone.
    static void closeAnswered(const M3TradeProfile& profile, YR_TurnDateHoldingDetailVC* page, const ResponseVO* reply,
                              const ResponseResultVO* result);

    QString openHoldingID_;
    QPointer<YR_TurnDate_CloseForm> form_;
    QPointer<YR_TurnDateAlertViewController> sheet_;
    InFlightLock lock_;
};

} // namespace qorv
