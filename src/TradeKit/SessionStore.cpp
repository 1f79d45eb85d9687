#include "TradeKit/SessionStore.h"
#include "TradeKit/SessionMark.h"

#include "platform/NotificationCenter.h"
#include "platform/ResetHooks.h"
#include "platform/SendOrigin.h"
#include "platform/SharedInstance.h"

#include <QMutexLocker>
#include <QVariantMap>
#include <utility>

namespace qorv {

namespace detail {
quint64 allocateStoreKeyId()
{
    static std::atomic<quint64> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace detail

namespace {

// One shared instance per module, with the count of stores it has made: a session mark
// tells by that count whether the store it saw is still the module's latest session.
struct Entry {
    SharedInstance<SessionStore> holder;
    // Guards the count and the latest store; held only to read or set them, never while a
    // store is made (its making may queue work, which takes every module's marks).
    QMutex mutex;
    quint64 made = 0;
    std::weak_ptr<SessionStore> latest;
};

// The holders are never removed: a module that logs out and in again reuses its holder,
// and there are a handful of modules.
struct Registry {
    QMutex mutex;
    QHash<QString, std::shared_ptr<Entry>> entries;
    // The fresh starts of the process (a test's end): marks of an earlier one speak for
    // sessions that are gone, whatever the counts say.
    std::atomic<quint64> start{1};

    std::shared_ptr<Entry> entry(const QString& module, bool create)
    {
        QMutexLocker lock(&mutex);
        auto it = entries.find(module);
        if (it != entries.end()) return *it;
        if (!create) return nullptr;
        return entries.insert(module, std::make_shared<Entry>()).value();
    }
    QList<std::pair<QString, std::shared_ptr<Entry>>> all()
    {
        QMutexLocker lock(&mutex);
        QList<std::pair<QString, std::shared_ptr<Entry>>> out;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) out.append({it.key(), it.value()});
        return out;
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

// The module whose store this thread is making: its holder is locked by the making, and
// what the making does (queue work, raise an alert) belongs to the store being made.
thread_local const Entry* entryBeingMade = nullptr;

// A module's store now, with the count of stores it has made and whether it runs.
struct Latest {
    std::shared_ptr<SessionStore> store;
    quint64 made = 0;
    bool running = false;
};

Latest latestOf(Entry& entry)
{
    if (&entry == entryBeingMade) {
        QMutexLocker lock(&entry.mutex);
        return {nullptr, entry.made, true};
    }
    // The holder first, then the count: a store is counted before the holder hands it out,
    // so a store read here is the latest counted unless one was made in between.
    for (int tries = 0;; ++tries) {
        std::shared_ptr<SessionStore> store = entry.holder.existing();
        QMutexLocker lock(&entry.mutex);
        if (!store || store == entry.latest.lock() || tries == 2) {
            const bool running = store && !store->isDisposed();
            return {std::move(store), entry.made, running};
        }
    }
}

[[maybe_unused]] const bool freshStart = ResetHooks::add("session marks", [] { ++registry().start; });

} // namespace

// The marks of every module at one moment, with the logon current then, the logon of the
// trader the request is for and what left: what a request carries from its sending to its
// answer.
class SessionMarks {
public:
    static SendOrigin::Value takeAll(SendOrigin::Leaving leaving, const SendOrigin::ForValue& madeFor,
                                     const SendOrigin::Value& renewing)
    {
        auto marks = std::make_shared<SessionMarks>();
        marks->start = registry().start.load();
        marks->current = TraderLogon::current();
        // Made for a trader who is not current (his panel's transport, a scope asking for
        // him), or renewing work that was: his logon, whoever is current now.
        marks->madeFor = TraderLogon::ofMadeFor(madeFor);
        // The one taker installed is this one: a renewed origin is marks.
        if (marks->madeFor.isNobody() && renewing)
            marks->madeFor = static_cast<const SessionMarks*>(renewing.get())->madeFor;
        marks->action = leaving == SendOrigin::Leaving::Action;
        for (const auto& [module, entry] : registry().all())
            marks->byModule.insert(module, markOf(module, latestOf(*entry), marks->start));
        return marks;
    }
    static SessionMark markOf(const QString& module, const Latest& latest, quint64 start)
    {
        SessionMark mark;
        mark.module_ = module;
        mark.start_ = start;
        mark.hadStore_ = latest.running;
        mark.made_ = latest.made;
        return mark;
    }
    static SessionMark fresh(const QString& module, quint64 start)
    {
        SessionMark mark;
        mark.module_ = module;
        mark.start_ = start;
        return mark;
    }
    static SessionMark withLogon(SessionMark mark, const TraderLogon& current, const TraderLogon& madeFor, bool action)
    {
        mark.current_ = current;
        mark.logon_ = madeFor.isNobody() ? current : madeFor;
        mark.action_ = action;
        return mark;
    }
    quint64 start = 0;
    TraderLogon current;
    TraderLogon madeFor;
    bool action = false;
    QHash<QString, SessionMark> byModule;
};

namespace {
// Requests take the marks as they leave (SendOrigin is this layer's to fill).
[[maybe_unused]] const bool originTaker = [] {
    SendOrigin::setTaker([](SendOrigin::Leaving leaving, const SendOrigin::ForValue& madeFor,
                            const SendOrigin::Value& renewing) {
        return SessionMarks::takeAll(leaving, madeFor, renewing);
    });
    return true;
}();
} // namespace

SessionMark SessionMark::now(const QString& module)
{
    const quint64 start = registry().start.load();
    const auto entry = registry().entry(module, false);
    const SessionMark mark =
        entry ? SessionMarks::markOf(module, latestOf(*entry), start) : SessionMarks::fresh(module, start);
    return SessionMarks::withLogon(mark, TraderLogon::current(), TraderLogon(), false);
}

SessionMark SessionMark::ofOrigin(const QString& module)
{
    const SendOrigin::Value origin = SendOrigin::current();
    if (!origin) return now(module);
    // The one taker installed is the one above.
    const auto* marks = static_cast<const SessionMarks*>(origin.get());
    const auto found = marks->byModule.constFind(module);
    const SessionMark mark =
        found != marks->byModule.constEnd() ? *found : SessionMarks::fresh(module, marks->start);
    return SessionMarks::withLogon(mark, marks->current, marks->madeFor, marks->action);
}

bool SessionMark::running() const
{
    if (start_ != registry().start.load()) return false;
    const auto entry = registry().entry(module_, false);
    if (!entry) return !hadStore_;
    const Latest latest = latestOf(*entry);
    // No store made since the mark: the marked store, or the marked absence of one, stands.
    if (latest.made != made_) return false;
    return !hadStore_ || latest.running;
}

bool SessionMark::latest() const
{
    if (start_ != registry().start.load()) return false;
    const auto entry = registry().entry(module_, false);
    return !entry || latestOf(*entry).made == made_;
}

SessionStore::SessionStore(ModuleProfile profile) : profile_(std::move(profile)) {}

SessionStore::~SessionStore() = default;

std::shared_ptr<SessionStore> SessionStore::sharedFor(const ModuleProfile& profile,
                                                      const std::function<std::shared_ptr<SessionStore>()>& make)
{
    const auto entry = registry().entry(profile.moduleKey(), true);
    return entry->holder.get([&] {
        {
            QMutexLocker lock(&entry->mutex);
            ++entry->made;
        }
        std::shared_ptr<SessionStore> store;
        {
            struct Making {
                const Entry* outer;
                ~Making() { entryBeingMade = outer; }
            } making{std::exchange(entryBeingMade, entry.get())};
            store = make();
        }
        QMutexLocker lock(&entry->mutex);
        entry->latest = store;
        return store;
    });
}

std::shared_ptr<SessionStore> SessionStore::existing(const ModuleProfile& profile)
{
    const auto entry = registry().entry(profile.moduleKey(), false);
    return entry ? entry->holder.existing() : nullptr;
}

void SessionStore::disposeProfile(const ModuleProfile& profile)
{
    if (const auto store = existing(profile)) store->dispose();
}

QString SessionStore::changedNotificationName() const
{
    return profile_.notificationName(QString::fromLatin1(kStoreChangedNotification));
}

SessionStore::Epoch SessionStore::epoch() const
{
    QMutexLocker lock(&mutex_);
    return disposed_ ? 0 : epoch_;
}

bool SessionStore::isDisposed() const
{
    QMutexLocker lock(&mutex_);
    return disposed_;
}

SessionStore::Epoch SessionStore::beginSession()
{
    QHash<quint64, std::shared_ptr<const void>> dropped;
    Epoch started = 0;
    {
        QMutexLocker lock(&mutex_);
        if (disposed_) return 0;
        dropped.swap(tables_);
        started = ++epoch_;
    }
    // The old tables are released here, outside the lock; readers may still hold them.
    postChanged(QString());
    return started;
}

void SessionStore::dispose()
{
    QHash<quint64, std::shared_ptr<const void>> dropped;
    {
        QMutexLocker lock(&mutex_);
        if (disposed_) return;
        disposed_ = true;
        ++epoch_;
        dropped.swap(tables_);
    }
    // Let the module's shared instance go, when it is still this store: the next session
    // starts from a fresh one.
    // Held until the notification is out, in case the holder had the last reference.
    std::shared_ptr<SessionStore> self;
    if (const auto entry = registry().entry(profile_.moduleKey(), false)) {
        self = entry->holder.existing();
        if (self.get() == this) entry->holder.dispose();
    }
    postChanged(QString());
}

std::shared_ptr<const void> SessionStore::find(quint64 id) const
{
    QMutexLocker lock(&mutex_);
    return tables_.value(id);
}

bool SessionStore::store(quint64 id, std::shared_ptr<const void> value, Epoch epoch)
{
    QMutexLocker lock(&mutex_);
    if (disposed_ || epoch != epoch_) return false;
    // The previous table is released with `value`, outside this lock: readers never wait
    // for a large table to be freed.
    tables_[id].swap(value);
    return true;
}

void SessionStore::postChanged(const QString& table)
{
    QVariantMap info;
    if (!table.isNull()) info.insert(QStringLiteral("table"), table);
    NotificationCenter::defaultCenter().post(changedNotificationName(), static_cast<const SessionStore*>(this), info);
}

} // namespace qorv
