#pragma once
// The M6 template's query screens: the trade kit's send-and-route over the module's
// session (requests stamped with its trader and session, sent through its trade
// transport, refusals and failures taken by the module's error tool).
#include "M6TradeTemplate/Lists/M6Trade_RefreshRule.h"
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "TradeKit/QueryScreen.h"

#include <memory>

namespace qorv {

class NoDataView;

class M6Trade_QueryScreen : public QueryScreen {
    Q_OBJECT
public:
    explicit M6Trade_QueryScreen(M6TradeProfile profile, QWidget* parent = nullptr);

    const M6TradeProfile& profile() const { return profile_; }
    std::shared_ptr<M6Trade_MemoryData> memory() const { return M6Trade_MemoryData::forProfile(profile()); }

    // The module's record of a role, with U and SI of the session.
    template <typename Request>
    std::shared_ptr<Request> sessionRequest(const QString& role) const
    {
        auto request = profile().makeRecord<Request>(role);
        const auto s = memory()->session();
        request->userID = s->traderID;
        request->sessionID = s->sessionID;
        return request;
    }

protected:
    // The trade servlet's transport, unless a screen talks to another.
    std::shared_ptr<HttpTrade> transport() const override { return memory()->httpTrade(); }
    // Trade management's quotation screen of the commodity, pushed over this one; nothing
    // is pushed when no screen comes back (quotation not connected).
    void goToQuotation(const QString& commodityID);

private:
    const M6TradeProfile profile_;
};

} // namespace qorv
