#pragma once
// The M3 quick order panel a quotation screen embeds under a commodity's quotation, over
// the shared QuickPanelBase: one order of the handed-over commodity and side, placed
// through a transport of its own on the handed-over URL, apart from the module's session.
// At loading it starts four requests on worker threads (the commodity's row, one
// quotation for the price, the maximum quantity, the firm's direct breeds); they hold the
// panel weakly, so a panel closed before their replies drops them. The start price is the
// opposite level 1 (the best ask for a buy, the best bid for a sell), else the last price;
// tapped quotation prices replace it. Prices are shown as received, padded to two
// decimals at most, and computed as doubles.
//
// Its checks are its own (no commodity check; a sell is bounded by the maximum quantity)
// on the shared price and permission rules; the trade mode is judged against the firm's
// breeds. The GUI thread never waits: quantity queries go out asynchronously (the latest
// answer is shown), and the order goes out under the panel's lock, released only by its
// own reply or failure. A close carries close mode "1"; a module with three kinds sends
// each kind's fields from its kind table. A refusal with one of the
// module's re-logon codes takes the module's re-logon road and closes the panel; any
// other shows its message and keeps it. An accepted order closes the panel once the
// trader confirms the success message.
//
// On a listing market (the profile's quickOrder.setUp) the panel first asks what the
// market allows, on a worker, and only then arranges its two buttons and starts its
// loads: the main button lists or picks, the second picks beside a listing or closes the
// panel; orders carry their order mode and a pick has its own confirmation and success
// text.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "TradeKit/QuickOrderPanelVC.h"
#include "TradeKit/TradePermission.h"

#include <memory>

namespace qorv {

class Button;
class M3Trade_OrderSubmitResponseVO;
class M3Trade_QueryBuyOrSellQuantityResponseVO;

class M3Trade_QuickOrderVC : public QuickOrderPanelVC {
    Q_OBJECT
public:
    explicit M3Trade_QuickOrderVC(M3TradeProfile profile, QWidget* parent = nullptr);

    const M3TradeProfile& profile() const { return profile_; }
    std::shared_ptr<const M3Trade_CommodityQueryRepRecVO> rec() const { return rec_; }

    void submitBtnClicked() override;
    void confirmOrder(const QString& orderMode) override;
    void submitOrder(const QString& orderMode = QStringLiteral("1"));
    void searchBSQuanrity() override;

    // A module with three kinds (open, close today's, close earlier holdings: the order
    // form's turnOverKind) has a third kind button; kindClicked chooses kind 1, 2 or 3.
    Button* turnBtn() const { return turnBtn_; }
    void kindClicked(int kind);
    int orderKind() const { return views_.opening() ? 1 : kind_; }

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startRequests() override;
    void refuse(const ResponseVO* reply, const ResponseResultVO* result);
    void showQuantity(const M3Trade_QueryBuyOrSellQuantityResponseVO& reply);

    // The order form's ticket of what is typed and chosen.
    OrderTicket ticket() const;
    // The kind buttons in the chosen kind's colours, and the caption of its quantity.
    void paintKinds();

    const M3TradeProfile profile_;
    std::shared_ptr<const M3Trade_CommodityQueryRepRecVO> rec_;
    Button* turnBtn_ = nullptr;
    int kind_ = 2;   // the close kind while not opening
};

} // namespace qorv
