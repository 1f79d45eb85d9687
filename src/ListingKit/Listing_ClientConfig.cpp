#include "ListingKit/Listing_ClientConfig.h"

#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyCode.h"
#include "ListingKit/Listing_BoardRecords.h"
#include "TradeKit/AlertCause.h"

namespace qorv::Listing_ClientConfigQuery {

const StoreKey<Listing_ClientConfig>& key()
{
    static const StoreKey<Listing_ClientConfig> config("pendingOrderMode");
    return config;
}

std::shared_ptr<const Listing_ClientConfig> snapshot(const SessionStore& store)
{
    return store.snapshot(key());
}

namespace {

// The configuration is asked again with every reload of the commodities (which a board poll
// may ask for each time): its failures are one repeating alert of the session's loading.
AlertCause sessionLoad()
{
    return AlertCause::repeating(QStringLiteral("session load"));
}

} // namespace

bool load(const Listing_BoardProfile& profile, const Listing_Session& session, SessionStore::Epoch epoch)
{
    const auto store = session.store.lock();
    const auto transport = session.transport ? session.transport() : nullptr;
    if (!store || !transport) return false;
    const auto request =
        profile.makeRecord<Listing_ClientconfigQueryRequestVO>(QStringLiteral("ClientconfigQueryRequestVO"));
    const auto reply = transport->sendSync<Listing_ClientconfigQueryResponseVO>(request.get());
    if (!reply.ok()) {
        const QString text = HttpTrade::errorTextForCode(reply.error->code);
        if (session.transportFailure) session.transportFailure(sessionLoad(), *reply.error, text);
        QORV_LOG_ERROR("###获取商品信息请求出错:%@", text);
        return false;
    }
    const auto& result = reply->result;
    const qint64 code = result ? result->retCode() : 0;
    if (code < 0) {
        if (session.refusal) session.refusal(sessionLoad(), reply.reply.get(), code, result->retMessage);
        return false;
    }
    Listing_ClientConfig config;
    if (result) {
        config.pendingOrderMode = result->pengdingOrderMode;
        // The memory keeps BD as a yes/no flag ("1.0", "Yes" and "T" are set); only the
        // quick panels and the trade management's answer compare its integer with 1.
        config.supportBatch = ReplyCode::flag(result->supportBatch);
    }
    return store->publish(key(), config, epoch);
}

} // namespace qorv::Listing_ClientConfigQuery
