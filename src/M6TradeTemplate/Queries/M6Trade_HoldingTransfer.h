#pragma once
// Closing one holding bill at a chosen price: the popup shown in the module's custom alert
// sheet (price editable; quantity and bill number fixed; the day's price range), the
// checks of the price, and the "order" that closes the bill by its number on the side
// opposite the holding.
//
// The order asks for the quantity still held (HQ), the figure the popup shows: asking for
// the bill's opened quantity would, for a bill partly closed before, close more than is
// held.
#include "M6TradeTemplate/Queries/M6Trade_QueryScreen.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace qorv {

class Label;
class M6Trade_CustomAlertVC;
class TextField;

namespace M6Trade_HoldingTransfer {

// The bundle key of what is wrong with the price, or null when it may be sent: a text
// that is no number, or a price outside the day's limits ("tfPriceIsError"), a price off
// the tick ("tfPriceIsErrorWithSpread"), a commodity whose trade mode does not let this
// bill be closed ("unAbleTrade"). A bill whose commodity the session does not list has no
// limits to keep to and is refused every price.
QString priceProblem(const QString& price, const M6Trade_CommodityInfoResponseRecVO* commodity, const QString& billSign,
                     const QStringList& directFirmIDs);

// The quantity an order closing the bill asks for: what is still held, a positive whole
// number; nothing when the bill's figure did not read ("NaN", a word, left out), is no
// whole number or holds nothing, for then any quantity sent would be made up.
std::optional<qint64> heldQuantity(const M6Trade_PositionDetailResponseRecVO& bill);

// The order closing the bill at price (every other field as the request leaves it); false,
// with the order untouched, when the bill has no held quantity to ask for.
bool fillOrder(M6Trade_OrderSubmitRequestVO& order, const M6Trade_PositionDetailResponseRecVO& bill, const QString& price);

} // namespace M6Trade_HoldingTransfer

class M6Trade_TransferPopupView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 135;

    M6Trade_TransferPopupView(const M6TradeProfile& profile, const M6Trade_PositionDetailResponseRecVO& bill,
                              std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> commodity, QStringList directFirmIDs,
                              QWidget* parent = nullptr);

    TextField* priceTF() const { return price_; }
    TextField* quantityTF() const { return quantity_; }
    TextField* assignedBillNumTF() const { return bill_; }
    Label* priceRangeLabel() const { return range_; }
    // The text to show when the order may not be sent (a bill without a held quantity to
    // ask for, a price that may not be sent), or null.
    QString validateForm() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const M6TradeProfile profile_;
    const QString billSign_;
    const std::optional<qint64> held_;
    const std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> commodity_;
    const QStringList directFirmIDs_;
    TextField* price_;
    TextField* quantity_;
    TextField* bill_;
    Label* range_;
    QList<Label*> captions_;
};

// Offers the transfer of bill over screen: the popup in the custom alert sheet; a valid
// confirmation sends the order through screen's session and closes the sheet; an invalid
// one leaves it open behind an alert with the reason. Answers the sheet.
M6Trade_CustomAlertVC* presentHoldingTransfer(M6Trade_QueryScreen* screen,
                                              std::shared_ptr<const M6Trade_PositionDetailResponseRecVO> bill);

} // namespace qorv
