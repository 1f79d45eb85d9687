#pragma once
// The market's listing mode and batch support as the module's session knows them, one
// value in its store. Until a configuration reply arrives (or after one failed) the value
// is empty: no mode, no batch support, which the mode rules read as both sides.
#include "ListingKit/Listing_BoardProfile.h"
#include "ListingKit/Listing_Session.h"

namespace qorv {

struct Listing_ClientConfig {
    QString pendingOrderMode;   // PS as received
    bool supportBatch = false;  // BD read as a flag (ReplyCode::flag)
};

namespace Listing_ClientConfigQuery {

const StoreKey<Listing_ClientConfig>& key();
std::shared_ptr<const Listing_ClientConfig> snapshot(const SessionStore& store);

// Asks "clientconfig_query" on the session's transport (blocking) and publishes the answer
// for the epoch. A transport failure is logged and goes to the session's failure handler,
// a refusal to its refusal handler; the value then stays as it was. True when published.
bool load(const Listing_BoardProfile& profile, const Listing_Session& session, SessionStore::Epoch epoch);

} // namespace Listing_ClientConfigQuery

} // namespace qorv
