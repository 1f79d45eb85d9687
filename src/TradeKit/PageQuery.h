#pragma once
// One query of a kind in flight for a page that asks on every showing (its holdings). While
// the centre is slow each showing would send one more request, and each would hold a worker
// of the module's transport until its time-out: a page shown thirty times in a few seconds
// fills the module's query lane, and what else the module asks waits behind them.
//
// - ask(): a showing. Sends when the page has no such query in flight; otherwise the page
//   takes the answer of the one in flight, which is what this showing would have read.
// - askAfresh(): a change the answer in flight may predate (an accepted order, a trade
//   notice). Sends when none is in flight; otherwise one more query leaves once the one in
//   flight has ended, however many such asks came meanwhile.
// - answered(): the query's answer or failure has reached the page; a fresh query that is
//   due leaves now.
// - A query is in flight on the transport it went out on: a transport that has gone, or
//   another one than the page asks on now (a new session), never answers the page for it,
//   so it holds back no later ask. Without a transport nothing is counted in flight.
// - tellsFailure(): a failed query is told over the window only while the page that asked
//   is shown. One of a page the trader has left is logged and not told: it would rise over
//   whatever page he went to, long after he left it.
//
// GUI thread only.
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace qorv {

class ViewController;

class PageQuery {
public:
    using Send = std::function<void()>;

    // page: the screen that asks and tells; name: the query's name in the log.
    PageQuery(const ViewController* page, QString name);

    // A showing's ask on transport `on`: true when send ran, false when the page takes the
    // answer in flight.
    bool ask(const std::shared_ptr<const void>& on, const Send& send);
    // A change's ask: true when send ran now; false when it runs once the query in flight
    // has ended.
    bool askAfresh(const std::shared_ptr<const void>& on, const Send& send);
    // The answer or the failure of the query in flight reached the page.
    void answered();
    bool inFlight() const;

    // Whether the failure of the page's query is told over the window: while the page is
    // shown. Otherwise logs what failed (what) and answers false.
    bool tellsFailure(const QString& what) const;
    // The same rule for a page's query that is not asked through a PageQuery (a list that
    // asks on its own refresh rule): name is the query's name in the log.
    static bool tellsFailureOf(const ViewController* page, const QString& name, const QString& what);

private:
    bool flying(const std::shared_ptr<const void>& on) const;
    void send(const std::shared_ptr<const void>& on, const Send& send);

    QPointer<const ViewController> page_;
    const QString name_;
    bool inFlight_ = false;
    std::weak_ptr<const void> on_;   // the transport the query in flight went out on
    Send again_;                     // the fresh query due once the one in flight ends
    std::weak_ptr<const void> againOn_;
};

} // namespace qorv
