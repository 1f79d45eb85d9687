#include "FrameworkInterface/TraderLogon.h"

#include "platform/ResetHooks.h"

#include <QMutex>
#include <QMutexLocker>
#include <memory>

namespace qorv {

namespace {

struct Current {
    QMutex mutex;
    TraderLogon logon;
    QList<TraderLogon> loggedOn;
};

Current& state()
{
    static Current c;
    return c;
}

// The one kind of For this layer makes: a trader's logon.
struct LogonFor : SendOrigin::For {
    explicit LogonFor(TraderLogon l) : logon(std::move(l)) {}
    const TraderLogon logon;
};

// The next test starts with nobody logged on.
[[maybe_unused]] const bool freshLogon = ResetHooks::add("trader logon", [] {
    TraderLogon::setCurrent({});
    TraderLogon::setLoggedOn({});
});

} // namespace

TraderLogon TraderLogon::current()
{
    Current& c = state();
    QMutexLocker lock(&c.mutex);
    return c.logon;
}

void TraderLogon::setCurrent(const TraderLogon& logon)
{
    Current& c = state();
    QMutexLocker lock(&c.mutex);
    c.logon = logon;
}

void TraderLogon::setLoggedOn(const QList<TraderLogon>& logons)
{
    Current& c = state();
    QMutexLocker lock(&c.mutex);
    c.loggedOn = logons;
}

TraderLogon TraderLogon::loggedOn(const QString& marketID, const QString& traderID)
{
    if (traderID.isEmpty()) return {};
    Current& c = state();
    QMutexLocker lock(&c.mutex);
    for (const TraderLogon& logon : std::as_const(c.loggedOn))
        if (logon.marketID == marketID && logon.traderID == traderID) return logon;
    return {};
}

SendOrigin::ForValue TraderLogon::madeFor() const
{
    if (isNobody()) return nullptr;
    return std::make_shared<const LogonFor>(*this);
}

TraderLogon TraderLogon::ofMadeFor(const SendOrigin::ForValue& madeFor)
{
    const auto* held = dynamic_cast<const LogonFor*>(madeFor.get());
    return held ? held->logon : TraderLogon();
}

} // namespace qorv
