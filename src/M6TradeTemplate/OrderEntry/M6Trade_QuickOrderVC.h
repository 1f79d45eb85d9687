#pragma once
// The M6 quick order panel a quotation screen embeds under a commodity's quotation, over
// the shared QuickPanelBase: one order of the handed-over commodity and direction,
// placed through a transport of its own on the handed-over URL, apart from the module's
// session. At loading it starts four requests on worker threads (the commodity's
// parameters, one level-1 quotation for the price, the available quantity, the
// direct-firm list); they hold the panel weakly, so a panel closed before their replies
// drops them. The quotation screen's tapped prices replace the price as received (padded
// to two decimals at most, like the confirmation); prices are computed as doubles.
//
// Its checks are its own (a sell is bounded by the available quantity, there is no step
// check) on the shared permission and tick rules. The GUI thread never waits: quantity
// queries go out asynchronously (the latest one's answer is shown), and the order goes
// out under the panel's lock, which only its own reply or failure releases. A refusal
// with one of the module's re-logon codes takes the module's re-logon road and closes
// the panel; any other refusal shows its message and keeps it. An accepted order closes
// the panel once the trader confirms the success message; a failure after the order went
// out says its outcome is unknown and has the order lists queried again.
//
// On a listing market the panel first asks what the market allows (on a worker: the GUI
// thread never waits), and only then arranges its two buttons and starts its loads: the
// main button lists or picks, the second picks beside a listing or closes the panel.
// Neither button reacts until price and quantity hold text.
#include "M6TradeTemplate/M6TradeProfile.h"
#include "M6TradeTemplate/OrderEntry/M6OrderRules.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "TradeKit/QuickOrderPanelVC.h"

#include <memory>

namespace qorv {

class M6Trade_OrderReferenceQuantityResponseVO;
class M6Trade_OrderSubmitResponseVO;

class M6Trade_QuickOrderVC : public QuickOrderPanelVC {
    Q_OBJECT
public:
    explicit M6Trade_QuickOrderVC(M6TradeProfile profile, QWidget* parent = nullptr);

    const M6TradeProfile& profile() const { return profile_; }
    std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> rec() const { return rec_; }
    void submitBtnClicked() override;
    void submitOrder(const QString& orderMode = QStringLiteral("1"));
    void searchBSQuanrity() override;

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;

protected:
    void viewDidLoad() override;

private:
    void startRequests() override;
    void confirmOrder(const QString& orderMode) override;
    void showQuantity(const M6Trade_OrderReferenceQuantityResponseVO& reply);

    const M6TradeProfile profile_;
    std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> rec_;
};

} // namespace qorv
