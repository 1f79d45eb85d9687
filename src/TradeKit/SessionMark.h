#pragma once
// Which session a module ran at one moment, kept to tell later whether that session still
// runs. A module's session is its store (SessionStore::forProfile): it runs from the
// store's making until its dispose, or until it is dropped for a fresh start; a store made
// later is another session.
//
// Requests carry the marks of the moment they left (SendOrigin, installed here): while an
// answer is delivered, ofOrigin() answers the module's session when its request left, so
// what the answer raises goes with that session and never speaks in a later one.
#include <QString>

namespace qorv {

class SessionMark {
public:
    // The module's session now (a profile's module key).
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

private:
    friend class SessionMarks;
    QString module_;
    quint64 made_ = 0;       // stores the module had made by then
    quint64 start_ = 0;      // the fresh start the mark was taken in
    bool hadStore_ = false;
};

} // namespace qorv
