#pragma once
// The refresh threads of the chart pages, quote lists, own-commodity lists and the
// ranking screen. While a page shows, its thread asks it for fresh data every refresh
// interval; the page only queues requests, and answers reach it through the module's
// notifications. The eight kinds differ in a few rules only, kept in one table
// (Quotation_RefreshPolicy) and run by one loop:
//
//   kind                       first ask   interval        where the ask runs   errors
//   chart page                 yes         user, 0 -> 3 s  this thread          dropped
//   issue/quote/time-bargain   no          user, 0 -> 3 s  GUI thread, queued   the page's own
//   own issue/quote/t-bargain  no          user, 0 -> 3 s  this thread          dropped
//   ranking                    no          always 3 s      this thread          dropped
//
// The chart page's thread asks once at the start; with a negative interval (manual
// refresh only) it then has the page re-select its current page and ends. The interval
// is read once, when the thread starts. A thread stops at its next check after
// pleaseStop(), so no ask follows the stop; the page link is weak, so a page released
// while its thread sleeps gets no ask.
#include "platform/PollingThread.h"

#include <QMutex>
#include <QObject>
#include <QPointer>

namespace qorv {

// What a refresh thread asks of its page. A page whose thread asks on the polling thread
// must accept these calls off the GUI thread.
class Quotation_RefreshPage {
public:
    virtual ~Quotation_RefreshPage() = default;
    virtual void askForDataOnTimer() = 0;
    // Chart pages only.
    virtual void askForDataOnce() {}
    virtual int currentPage() const { return 0; }
    virtual void setCurrentPage(int) {}
};

enum class Quotation_RefreshKind {
    ChartPage,
    IssueList,
    QuoteList,
    TimeBargainList,
    MyIssueList,
    MyQuoteList,
    MyTimebargainList,
    MarketSort,
};

struct Quotation_RefreshPolicy {
    const char* threadName;
    bool asksOnceFirst;        // askForDataOnce, and the manual-refresh check, at the start
    bool fixedInterval;        // always kDefaultIntervalMs, the user's interval unread
    bool asksOnGuiThread;      // queued to the GUI thread without waiting
    bool dropsErrors;          // an exception of the ask is caught and dropped
    bool clearsPageOnStop;     // the page link goes at pleaseStop

    static constexpr qint64 kDefaultIntervalMs = 3000;
    static const Quotation_RefreshPolicy& of(Quotation_RefreshKind kind);
};

class Quotation_RefreshThread : public PollingThread {
    Q_OBJECT
public:
    // page: a QObject that is a Quotation_RefreshPage; held weakly.
    template <class Page>
    Quotation_RefreshThread(Quotation_RefreshKind kind, Page* page, std::shared_ptr<Clock> clock = Clock::current())
        : Quotation_RefreshThread(kind, static_cast<QObject*>(page), static_cast<Quotation_RefreshPage*>(page),
                                  std::move(clock))
    {
    }
    ~Quotation_RefreshThread() override;

    Quotation_RefreshKind kind() const { return kind_; }
    const Quotation_RefreshPolicy& policy() const { return Quotation_RefreshPolicy::of(kind_); }
    // Marks the thread cancelled (a chart page's thread first lets go of its page).
    void pleaseStop();

protected:
    void run() override;

private:
    Quotation_RefreshThread(Quotation_RefreshKind kind, QObject* object, Quotation_RefreshPage* page,
                            std::shared_ptr<Clock> clock);
    // The page while it lives; the interface pointer is only used after the weak link
    // said the object is still there.
    Quotation_RefreshPage* page() const;
    void ask();

    const Quotation_RefreshKind kind_;
    mutable QMutex pageMutex_;
    QPointer<QObject> object_;
    Quotation_RefreshPage* page_;
};

// The eight named threads, each one row of the table.
template <Quotation_RefreshKind K>
class Quotation_RefreshThreadOf : public Quotation_RefreshThread {
public:
    template <class Page>
    explicit Quotation_RefreshThreadOf(Page* page, std::shared_ptr<Clock> clock = Clock::current())
        : Quotation_RefreshThread(K, page, std::move(clock))
    {
    }
};
using Quotation_AskDataThread = Quotation_RefreshThreadOf<Quotation_RefreshKind::ChartPage>;
using Quotation_IssueAskDataThread = Quotation_RefreshThreadOf<Quotation_RefreshKind::IssueList>;
using Quotation_QuoteAskDataThread = Quotation_RefreshThreadOf<Quotation_RefreshKind::QuoteList>;
using Quotation_TimeBargainAskDataThread = Quotation_RefreshThreadOf<Quotation_RefreshKind::TimeBargainList>;
using Quotation_MyCommodityIssueAskDataThread = Quotation_RefreshThreadOf<Quotation_RefreshKind::MyIssueList>;
using Quotation_MyCommodityQuoteAskDataThread = Quotation_RefreshThreadOf<Quotation_RefreshKind::MyQuoteList>;
using Quotation_MyCommodityTimebargainAskDataThread = Quotation_RefreshThreadOf<Quotation_RefreshKind::MyTimebargainList>;
using Quotation_MarketSortAskDataThread = Quotation_RefreshThreadOf<Quotation_RefreshKind::MarketSort>;

} // namespace qorv
