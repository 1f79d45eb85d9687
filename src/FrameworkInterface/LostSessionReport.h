#pragma once
// A lost session met outside any module's session: a quick order panel works on the
// session its hand-over carried alone, so a module with no screen open has no session to
// end and no road of its own to trade management. The panel reports the refusal here with
// the trader it was handed, and trade management asks the trader to log on again as it
// does for a module's report (one alert, whichever tab is selected). Trade management lays
// the road while its facade lives; without one (a module run alone), or for a trader that
// is not the current one (the alert would log the current trader on again), a report is
// not taken and its sender tells the message itself. GUI thread.
#include <QString>
#include <functional>

namespace qorv {

class LostSessionReport {
public:
    // True when the report is taken.
    using Road = std::function<bool(const QString& message, const QString& marketID, const QString& traderID)>;
    // The road, laid by owner; clearRoad(owner) lifts it only while owner's is the one laid.
    static void setRoad(const void* owner, Road road);
    static void clearRoad(const void* owner);
    // True when trade management took the report.
    static bool report(const QString& message, const QString& marketID, const QString& traderID);
};

} // namespace qorv
