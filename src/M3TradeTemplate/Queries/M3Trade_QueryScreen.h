#pragma once
// The M3 template's query screens: the trade kit's send-and-route over the module's
// session. Requests carry the session's trader and session number and go through its
// transport; a reply succeeds only with return code 0 (the module's rule), any other goes
// to the module's error tool, as does a transport failure.
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/Queries/M3QueryHooks.h"
#include "TradeKit/QueryScreen.h"

#include <memory>

namespace qorv {

class M3Trade_QueryScreen : public QueryScreen {
    Q_OBJECT
public:
    explicit M3Trade_QueryScreen(M3TradeProfile profile, QWidget* parent = nullptr);

    const M3TradeProfile& profile() const { return profile_; }
    std::shared_ptr<M3Trade_MemoryData> memory() const { return M3Trade_MemoryData::forProfile(profile_); }
    // The module's hooks (null when it declares none).
    const M3QueryHooks* hooks() const { return profile_.queries.get(); }

    // The module's record of a role ("FirmInfoRequsetVO"), with U and S_I of the session.
    template <typename Request>
    std::shared_ptr<Request> sessionRequest(const QString& role) const
    {
        auto request = profile_.makeRecord<Request>(role);
        const auto s = memory()->session();
        request->userID = s->traderID;
        request->sessionID = s->sessionID;
        return request;
    }

protected:
    std::shared_ptr<HttpTrade> transport() const override { return memory()->httpTrade(); }
    // Trade management's quotation screen of the commodity (trade mode of the module),
    // pushed over this one; nothing is pushed when none comes back.
    void goToQuotation(const QString& commodityID);
    // The module's notification names of events ("broadcast_trade").
    QStringList notifications(std::initializer_list<const char*> events) const;

private:
    const M3TradeProfile profile_;
};

} // namespace qorv
