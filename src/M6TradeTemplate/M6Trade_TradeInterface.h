#pragma once
// The door from trade management into an M6 trade module. Every entry that opens a screen
// first runs the session set-up on the caller's thread (a worker for the cards): it checks
// the trader record, fills the module memory, builds the trade and delivery transports and
// runs the session start, which waits for the server. Screens are built, and the failure
// alert shown, on the GUI thread.
//
// A set-up that fails (a bad record, a transport failure of the session start) shows its
// reason in an alert and answers false, and the entry then answers no screen: a frame
// opened on a failed set-up would run on the previous trader's session.
#include "FrameworkInterface/ModuleEntries.h"
#include "M6TradeTemplate/M6TradeProfile.h"

namespace qorv {

class M6Trade_TitleTabFrameVC;

class M6Trade_TradeInterface : public FrameTradeEntry {
public:
    explicit M6Trade_TradeInterface(M6TradeProfile profile);

    const M6TradeProfile& profile() const { return profile_; }

    QString entryClassName() const override { return profile_.entryClassName; }
    void logout() override;
    bool isLogonAgainWithRetCode(qint64 retCode) const override;

    // The set-up; false (after the alert) when the record was refused or the session
    // could not start. A refused record leaves the memory as it was.
    bool setMemoryDataByTraderVO(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* facade);
    // The failure alert, on the GUI thread; returns once it is presented.
    void initDataException(const QString& reason);

    ViewController* gotoMainViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                           ProtocolTradeManagerCommunicate* facade) override;
    // The profile's listing board at its first page for the key; nothing for a module
    // without a board or a key outside it.
    ViewController* gotoPickBillViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                               ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoSettlementViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                                 ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoTradeViewByTraderVO(const OneOrderVO& order, const QString& url,
                                            ProtocolTradeManagerCommunicate* facade) override;
    // No set-up: the panel prepares what it needs.
    ViewController* getQuickTradeViewByTraderVO(const OneOrderVO& order, const QString& url) override;
    // The profile's question to the market; a market without listings answers "0".
    PendingOrderMode queryPendingOrderModeWithUrl(const QString& url) override;

private:
    // The frame of screen, made on the GUI thread (the profile's registered screen, or the
    // template's role), showing firstPage first.
    M6Trade_TitleTabFrameVC* makeFrame(const M6TradeProfile::Screen& screen, bool settlement, qint64 firstPage) const;
    // The board frame (a placeholder naming it while the client has none), on the GUI thread.
    ViewController* makeBoardFrame(qint64 firstPage) const;

    const M6TradeProfile profile_;
};

} // namespace qorv
