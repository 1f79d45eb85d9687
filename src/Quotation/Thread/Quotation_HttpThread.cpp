#include "Quotation/Thread/Quotation_HttpThread.h"

#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_DetailScreenHook.h"
#include "Quotation/Quotation_HistoryFile.h"
#include "Quotation/Quotation_MemoryData.h"

#include "HttpTrade/NetWorkFile.h"
#include "HttpTrade/QorvLog.h"

namespace qorv {

Quotation_HttpThread::Quotation_HttpThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock)
    : Quotation_ServiceThread(memory, std::move(clock), "Quotation_HttpThread"), queue_(bufferMaxCount)
{
}

Quotation_HttpThread::~Quotation_HttpThread()
{
    pleaseStop();
    queue_.wake();
    stopAndWait();
}

void Quotation_HttpThread::askForData(std::shared_ptr<const Quotation_HttpRequestVO> request)
{
    if (request) queue_.push(std::move(request));
}

QList<std::shared_ptr<const Quotation_HttpRequestVO>> Quotation_HttpThread::queuedRequests() const
{
    return queue_.snapshot();
}

void Quotation_HttpThread::wake()
{
    queue_.wake();
}

void Quotation_HttpThread::run()
{
    while (!isCancelled()) {
        // Asleep until a request or the stop comes.
        if (!queue_.waitForItems([this] { return isCancelled(); })) continue;
        countTurn();
        const auto taken = queue_.takeNow();
        if (!taken) continue;
        const auto held = holdMemory();
        // The queue's lock is not held here: queueing never waits for a download.
        try {
            switch ((*taken)->getProtocolType()) {
            case Quotation_HttpRequestVO::kDayLine: getDayLine(**taken); break;
            case Quotation_HttpRequestVO::kFiveMinLine: get5MinLine(**taken); break;
            default: break;
            }
        } catch (const std::exception& e) {
            QORV_LOG_WARN("history file not read: %@", QString::fromUtf8(e.what()));
        }
    }
    queue_.close();
}

void Quotation_HttpThread::getDayLine(const Quotation_HttpRequestVO& request)
{
    fetch(request, true);
}

void Quotation_HttpThread::get5MinLine(const Quotation_HttpRequestVO& request)
{
    fetch(request, false);
}

void Quotation_HttpThread::fetch(const Quotation_HttpRequestVO& request, bool day)
{
    const Quotation_CommodityInfo key(request.marketID, request.commodityID);
    const auto held = memory_.getCommodityDataWithCommodityInfo(key);
    if (!held) return;
    const qint16 n = day ? held->preDayKLineFileNo : held->preMin5KLineFileNo;
    if (n < 1) {
        // A day counter not yet known stops the page asking; the 5-minute one waits for
        // the next 5-minute message to set it.
        if (day) memory_.updateCommodityData(key, [](Quotation_CommodityData& d) { d.preDayKLineFileNo = -1; }, false);
        return;
    }
    const QString url = Quotation_HistoryFile::url(memory_.httpURLPath(),
                                                   day ? Quotation_HistoryFile::Kind::Day
                                                       : Quotation_HistoryFile::Kind::FiveMinute,
                                                   key.marketID, key.commodityID, n);
    bool downloaded = false;
    // The download runs outside the record's lock: the receive thread keeps storing.
    const auto records = Quotation_HistoryFile::getHistoryData(url, &downloaded);
    const bool read = records && !records->isEmpty();
    if (!read) NetWorkFile::deleteErrorZipWithUrl(url);
    // A file the server did not deliver is asked for again next time; one that arrived
    // unreadable would arrive unreadable again and is skipped.
    if (!read && !downloaded) return;
    memory_.updateCommodityData(
        key,
        [&](Quotation_CommodityData& d) {
            qint16& counter = day ? d.preDayKLineFileNo : d.preMin5KLineFileNo;
            // Another request of the same file may have moved the counter meanwhile.
            if (counter != n) return;
            counter = static_cast<qint16>(n - 1);
            // The oldest day file is done: the page stops asking. The 5-minute counter
            // stays 0, so the next 5-minute message sets it and the files are walked
            // again, from the cache.
            if (day && counter == 0) counter = -1;
            if (read) {
                QList<Quotation_KLineData>& bars = day ? d.dayKLine : d.min5KLine;
                bars = Quotation_CommonTools::CopyKLineData(*records, bars);
                if (!day) Quotation_HistoryFile::fillBalancePrices(bars);
            }
        },
        false);
    repaintIfShown(key);
}

void Quotation_HttpThread::repaintIfShown(const Quotation_CommodityInfo& key) const
{
    const auto host = memory_.commodityDetailVC();
    if (host && host->currentPage() == Quotation_CommodityDetailHook::kKLinePage && memory_.curCommodityInfo() == key)
        host->repaint();
}

} // namespace qorv
