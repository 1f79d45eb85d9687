#pragma once
// A list the client asks again only for what changed: since an update stamp (orders,
// condition orders, declarations, holdings), or from the number of its newest cached row
// (deals). What such a list holds describes the centre that answered it. A centre that
// restarts counts its stamps and numbers again from wherever it starts, and no later answer
// says whether a held stamp still means anything there: once its counter has passed the
// held stamp, a question "what changed since" lists nothing the restarted centre took
// before that point, and the cached rows keep orders it no longer knows.
//
// So the stamp and the rows of a list belong to the session whose answer they are:
// - ask(): the whole list (stamp 0, no number: what the centres read as "everything")
//   until an answer asked in the running session has been taken, after the trader's
//   refresh (askWhole()), and after an answer whose stamp ran behind the held one; the
//   held stamp otherwise. A stamp restored from a file, or kept from a logon or a trade
//   day before, is never sent.
// - answer(): the answer to a whole ask replaces the cached rows (the rows it lists, none
//   when it lists none); an answer to a change with rows is merged and its stamp held; one
//   without rows changes nothing; an answer asked in another session is dropped; a change
//   whose stamp runs behind the held one forgets the stamp, and the asker asks again.
//
// One list is shared by the screens that show it (the order query and the withdraw page
// ask the same orders) and may be asked from polling threads: every member is locked.
#include "TradeKit/SessionStore.h"

#include <QMutex>
#include <QString>
#include <utility>

namespace qorv {

class StampedList {
public:
    using Epoch = SessionStore::Epoch;

    // Stamped: asked since an update stamp, a held stamp of 0 asks whole. Paged: asked from
    // the newest cached row's number, which the asker reads from its rows; the list only
    // tells whether that number is the running session's.
    enum class Kind { Stamped, Paged };
    // name: the list's name in the log.
    explicit StampedList(Kind kind = Kind::Stamped, QString name = QStringLiteral("list"))
        : kind_(kind), name_(std::move(name))
    {
    }

    // What one request asks, kept with it until its answer.
    struct Ask {
        Epoch epoch = 0;    // the session the request was sent in
        bool whole = true;  // the whole list; otherwise what changed since `held`
        QString held;       // the stamp held, as received (empty with a whole ask)
        qint64 since = 0;   // the same read as a number (0 with a whole ask)
        // The stamp as the number-stamped requests carry it ("%lld": "0" asks whole).
        QString stampText() const { return QString::number(since); }
    };

    // What an answer does to the list.
    enum class Take {
        Dropped,    // asked in a session that has ended: nothing changes
        AskAgain,   // its stamp ran behind the held one: ask again (the next ask is whole)
        Replace,    // the whole list: it replaces the cached rows
        Merge,      // changed rows: merged into the cached ones
        Unchanged,  // no changed rows
    };

    // The next request's ask in the running session; wholeAnyway forces a whole ask (a
    // screen that always shows the whole day).
    Ask ask(Epoch running, bool wholeAnyway = false);
    // The trader's refresh: the next ask is whole.
    void askWhole();
    // The list holds nothing of any session (a session or a trade day starts): the next ask
    // is whole.
    void forget();

    // What the answer to ask does, read in the running session; replied is the answer's
    // stamp as received (empty for lists without stamps), hasRows whether it lists any row.
    // Replace and Merge make the list the running session's, holding the replied stamp.
    Take answer(const Ask& ask, Epoch running, const QString& replied, bool hasRows);

    // Holds stamp as the running session's (an answer taken by other means).
    void hold(qint64 stamp, Epoch running);
    void hold(const QString& stamp, Epoch running);

    // The stamp held (0: none), for the buffer file and the log.
    qint64 stamp() const;
    // The same as received (empty: none); some centres stamp with text.
    QString heldText() const;
    // Whether the next ask, in the running session, would be whole.
    bool asksWhole(Epoch running) const;

private:
    bool wholeLocked(Epoch running) const;

    const Kind kind_;
    const QString name_;
    mutable QMutex mutex_;
    QString stamp_;          // as received; empty, or a number reading 0: none
    Epoch heldIn_ = 0;       // the session whose answer the list holds; 0: none
    bool refreshDue_ = false;
};

// Takes an answer into the store's table of the list: a whole answer replaces it with
// merge(empty table, rows), a change merges merge(cached table, rows), both under the ask's
// session (an answer of an ended session changes no table). Answers what was done; the
// asker asks again on AskAgain.
template <typename Rows, typename Merge>
StampedList::Take takeAnswer(SessionStore& store, const StoreKey<Rows>& table, StampedList& list,
                             const StampedList::Ask& ask, const QString& replied, const Rows& rows, Merge&& merge)
{
    const StampedList::Take take = list.answer(ask, store.epoch(), replied, !rows.isEmpty());
    if (take == StampedList::Take::Replace)
        store.update(table, ask.epoch, [&](const Rows&) { return merge(Rows(), rows); });
    else if (take == StampedList::Take::Merge)
        store.update(table, ask.epoch, [&](const Rows& cache) { return merge(cache, rows); });
    return take;
}

} // namespace qorv
