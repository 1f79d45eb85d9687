#pragma once
// The M6 bank card: five bank pages of the M6 bank module by function key (0 funds in
// and out, 1 bank contract, 2 funds transfer, 3 funds flow, 4 user centre) and the
// fund-password page. When the mode's server preparation names a web bank for the
// market, the bank buttons open the web bank inside the client instead and only the
// first of them shows.
//
// initView asks for the preparation on a worker (it names the web bank) and lays the
// rows out when it returns; the page does not wait for it. Each tap decides again from
// the web bank its own preparation left.
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"

namespace qorv {

class TradeManager_TradeMainBankM6View : public TradeManager_TradeMainCardView {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainBankM6View(QWidget* parent = nullptr);

    void showWithOperation(const QString& operation) override;
    void initView();

    void bankButtonClick(Button* sender);
    void setBtnClick(Button* sender);
    // Pushes the web screen at the address (nothing for an empty one).
    void gotoWKWebViewWithURL(const QString& url);

    // The web bank address for a trader: query values percent-encoded, so a trader ID
    // or session cannot add parameters of its own. maskSession: the form for the log.
    static QString webBankAddress(const QString& webBankUrl, const TradeManager_CurrentTraderInfoVO& trader,
                                  bool maskSession = false);

    // Rows 1 to 5: the bank buttons tagged 0 to 4.
    QList<Button*> bankButtons() const { return bank_; }
    Button* setBtn() const { return setBtn_; }

private:
    void layOutRows(bool webBank);
    QList<Button*> bank_;
    Button* setBtn_ = nullptr;
};

} // namespace qorv
