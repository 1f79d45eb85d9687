#pragma once
// The history thread: fetches one history K-line file at a time (see
// Quotation_HistoryFile), merges its bars into the commodity's day or 5-minute list and
// has the K-line page repainted when it shows that commodity. At most one request waits
// behind the one in progress: fast repeated scrolling to the chart's edge replaces the
// waiting request instead of piling up downloads.
//
// A commodity's file counter (preDayKLineFileNo, preMin5KLineFileNo) names the next file
// to fetch, counting down to 1; 0 means not yet known (the next K-line message of that
// kind sets it) and -1 no more files. A file that could not be read (no download, corrupt,
// no records) has its cached copy removed; a failed download is asked for again on the
// next request instead of being counted down, other failures are skipped.
#include "Quotation/Thread/Quotation_BoundedQueue.h"
#include "Quotation/Thread/Quotation_ServiceThreads.h"

#include <QString>
#include <memory>

namespace qorv {

class Quotation_HttpRequestVO {
public:
    static constexpr int kDayLine = 100;
    static constexpr int kFiveMinLine = 101;

    virtual ~Quotation_HttpRequestVO() = default;
    virtual int getProtocolType() const = 0;

    QString marketID;
    QString commodityID;
};

class Quotation_DayLineHttpRequestVO : public Quotation_HttpRequestVO {
public:
    int getProtocolType() const override { return kDayLine; }
};

class Quotation_FiveMinLineHttpRequestVO : public Quotation_HttpRequestVO {
public:
    int getProtocolType() const override { return kFiveMinLine; }
};

class Quotation_HttpThread : public Quotation_ServiceThread {
    Q_OBJECT
public:
    static constexpr int bufferMaxCount = 1;

    Quotation_HttpThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock);
    ~Quotation_HttpThread() override;

    // Queues a request from any thread (the K-line page asks from the GUI thread); a
    // request already waiting is dropped for it.
    void askForData(std::shared_ptr<const Quotation_HttpRequestVO> request);
    QList<std::shared_ptr<const Quotation_HttpRequestVO>> queuedRequests() const;
    void wake();

    // One request of each kind, run on the calling thread.
    void getDayLine(const Quotation_HttpRequestVO& request);
    void get5MinLine(const Quotation_HttpRequestVO& request);

protected:
    void run() override;

private:
    enum class Outcome { Merged, Unreadable, NotDownloaded };
    void fetch(const Quotation_HttpRequestVO& request, bool day);
    void repaintIfShown(const Quotation_CommodityInfo& key) const;

    Quotation_BoundedQueue<std::shared_ptr<const Quotation_HttpRequestVO>> queue_;
};

} // namespace qorv
