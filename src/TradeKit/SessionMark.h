#pragma once
// Which session a module ran at one moment, and whose logon it was, kept to tell later
// whether that session still runs. A module's session is its store
// (SessionStore::forProfile): it runs from the store's making until its dispose, or until
// it is dropped for a fresh start; a store made later is another session. Below the
// module's sessions lies the trader's logon at the centre (TraderLogon): leaving and
// re-opening a module's screens ends a module session but no logon.
//
// Requests carry the marks of the moment they left (SendOrigin, installed here): while an
// answer is delivered, ofOrigin() answers the module's session, the logon current then,
// the logon of the trader the request was for (a quick panel opened for a trader who is not
// current is his: TraderLogon::madeFor) and whether the request was an action, as they were
// when the request left. An action's outcome belongs to the trader it was for whatever
// module sessions came and went; everything else goes with the module's session and the
// logon current when it left, and never speaks in a later one.
#include "FrameworkInterface/TraderLogon.h"

#include <QString>

namespace qorv {

class SessionMark {
public:
    // The module's session now (a profile's module key), with the current logon; not an
    // action.
    static SessionMark now(const QString& module);
    // The module's session when the work in force on this thread began: the request whose
    // answer is being delivered, or now when there is none.
    static SessionMark ofOrigin(const QString& module);

    // Whether the marked session still runs: its store is still the module's and not
    // disposed, and no store has been made since. Marked while the module had none, it
    // runs while the module still has none and has made none since: work sent between
    // two sessions belongs to neither.
    bool running() const;
    // Whether no session has started since the marked one: it runs, or it has ended and
    // the module has made no store since. A notice that the session has ended stands
    // while this holds.
    bool latest() const;

    // Whether the mark was taken as a request that acts at the centre (an order, a
    // cancel, a money movement): what its answer raises is that trader's outcome.
    bool isAction() const { return action_; }
    // The logon of the trader the request was for: the current one when the mark was
    // taken, unless it was made for another (empty without trade management).
    const TraderLogon& logon() const { return logon_; }
    // Whether the logon current when the mark was taken is still the current one: the
    // same trader in the same centre session.
    bool logonCurrent() const { return TraderLogon::current() == current_; }
    // Whether the trader the request was for is current, in whichever logon.
    bool traderCurrent() const { return TraderLogon::current().sameTrader(logon_); }

private:
    friend class SessionMarks;
    QString module_;
    quint64 made_ = 0;       // stores the module had made by then
    quint64 start_ = 0;      // the fresh start the mark was taken in
    bool hadStore_ = false;
    TraderLogon current_;    // current when the mark was taken
    TraderLogon logon_;      // the trader the request was for
    bool action_ = false;
};

} // namespace qorv
