#pragma once
// The door from trade management into an M3 trade module. Every entry that opens a frame
// first runs the session set-up on the caller's thread (a worker for the cards and the
// dispatch): it checks the trader record, starts a new session in the module memory with
// the module's one transport and runs the session start, which waits for the server.
// Frames are built, and failures shown, on the GUI thread.
//
// A set-up that fails opens nothing: after one host call or one alert (the profile's
// set-up failure policy), the entry answers no frame. A frame opened on a failed set-up
// would run on the previous trader's session, or on none.
#include "FrameworkInterface/ModuleEntries.h"
#include "M3TradeTemplate/M3TradeProfile.h"

#include <optional>

namespace qorv {

class M3Trade_MainVC;

class M3Trade_TradeInterface : public M3TradeEntry {
public:
    explicit M3Trade_TradeInterface(M3TradeProfile profile);

    const M3TradeProfile& profile() const { return profile_; }

    QString entryClassName() const override { return profile_.entryClassName; }
    void logout() override;
    bool isLogonAgainWithRetCode(qint64 retCode) const override;

    // The set-up; false when the record was refused or the session did not start (the
    // failure has been reported). A refused record leaves the memory as it was.
    bool setMemoryDataByTraderVO(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* facade);
    // A failed start, reported on the GUI thread by the profile's policy; returns once the
    // host has been called or the alert presented.
    void initDataException(const QString& reason, std::optional<qint64> retCode,
                           ProtocolTradeManagerCommunicate* facade);

    ViewController* gotoMainTradeViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                                ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoMainDelayTradeViewByTraderVO(const TraderVO& trader, const QString& url,
                                                     quint64 functionKey) override;
    ViewController* gotoTradeViewByTraderVO(const OneOrderVO& order, const QString& url,
                                            ProtocolTradeManagerCommunicate* facade) override;
    // No set-up: the panel prepares what it needs.
    ViewController* getQuickTradeViewByTraderVO(const OneOrderVO& order, const QString& url) override;
    // Firm funds and the holdings' value, on a transport of its own; nothing (after a log
    // line) when either query fails. The module memory is not touched.
    std::optional<FundVO> getFundByTraderVO(const TraderVO& trader, const QString& url) override;

protected:
    // The frame of screen (the registered screen, or the template's role), made on the
    // GUI thread, showing firstPage first.
    ViewController* makeFrame(const M3TradeProfile::Screen& screen, bool delivery, qint64 firstPage) const;

private:

    const M3TradeProfile profile_;
};

} // namespace qorv
