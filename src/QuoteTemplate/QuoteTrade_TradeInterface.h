#pragma once
// The door from trade management into a quote module. The screen entries first run the
// session set-up on the caller's thread (a worker for the cards): the entry class's
// checks (checkEntryArguments; a refused record raises IllegalArgumentException to the
// caller, or shows it in the failure alert where the profile says so, and changes nothing), then the memory is filled with the trader and the
// transport and the session start runs, waiting for the server. Screens are built, and
// the failure alert shown, on the GUI thread.
//
// A session start that fails shows its reason in an alert ("confirm" tells trade
// management and logs the module out; "cancel" only closes it), except a refusal with one
// of the presenter's re-logon codes: that goes to trade management alone, whose logon-again
// alert is the one the trader answers, and ends the session. Either way the entry answers no
// screen: a screen over a failed start would work on nothing, or on what an earlier
// trader left. The quick order screen needs no session and leaves the memory alone.
#include "FrameworkInterface/ModuleEntries.h"
#include "QuoteTemplate/QuoteTradeProfile.h"

namespace qorv {

class QuoteTrade_MainViewController;

class QuoteTrade_TradeInterface : public QuoteEntry {
public:
    explicit QuoteTrade_TradeInterface(QuoteTradeProfile profile);

    const QuoteTradeProfile& profile() const { return profile_; }

    QString entryClassName() const override { return profile_.entryClassName; }
    void logout() override;
    bool isLogonAgainWithRetCode(qint64 retCode) const override;

    // The set-up; raises for a refused record, answers false (after the alert) when the
    // session could not start.
    bool isAllowLogin(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* facade);
    // The failure alert, on the GUI thread; returns once it is presented.
    void initDataException(const QString& reason);

    ViewController* gotoTradeViewByTradeVO(const OneOrderVO& order, qint64 functionKey, const QString& url,
                                           ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoMainTradeViewByTradeVO(const TraderVO& trader, qint64 functionKey, const QString& url,
                                               ProtocolTradeManagerCommunicate* facade) override;
    ViewController* getQuickTradeViewByTradeVO(const OneOrderVO& order, const QString& url) override;
    std::optional<FundVO> getFundByTrader(const TraderVO& trader, const QString& url) override;
    // Posts the module's refresh notification.
    void refresData() const;

private:
    QuoteTrade_MainViewController* makeMainScreen(qint64 functionKey, const QString& commodityID) const;

    const QuoteTradeProfile profile_;
};

} // namespace qorv
