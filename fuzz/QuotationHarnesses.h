#pragma once
// Harnesses of the quotation module's readers, shared by the fuzz targets and the
// regression test that replays kept inputs. A broken property aborts, so the fuzzer and
// the test both report it.
#include "FuzzFolder.h"
#include "HttpTrade/Streams.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_HistoryFile.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "FrameworkInterface/HandOffTypes.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace qorv::fuzz {

// Arbitrary bytes as a history file: inflated under a small cap and read, and read as
// already inflated content.
inline void historyFile(const uint8_t* data, size_t size)
{
    constexpr qint64 kCap = 1 << 20;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto check = [](const QByteArray& content, qint32 fileNo) {
        auto records = Quotation_HistoryFile::readRecords(content, fileNo);
        if (!records) {
            if (content.size() >= 4) std::abort();   // a count is there: it must be read
            return;
        }
        // Never more records than whole 52-byte records present, whatever the count says.
        if (records->size() > (content.size() - 4) / Quotation_HistoryFile::kRecordBytes) std::abort();
        for (const Quotation_KLineData& bar : *records)
            if (bar.flag != fileNo) std::abort();
        Quotation_HistoryFile::fillBalancePrices(*records);
    };
    if (const auto inflated = Quotation_HistoryFile::uncompressZippedData(bytes, kCap)) {
        if (inflated->size() > kCap) std::abort();
        check(*inflated, 7);
    }
    check(bytes, 1);
}

// Bytes from the quotation socket, read message by message as the receive thread reads
// them and handed to the processing, into a fresh memory data. Only the reader's own
// refusals (a body cut short, a stream out of step) may end a run; anything else is a bug.
//
// Kept fast for the fuzzer: the memory data is not initialised (no threads, no socket)
// and the host names its markets without market entries, so no input writes a log line
// (the entries are logged as a market list rewrites them; a line per input would cost
// more than the input).
inline void quotationStream(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    NSDataInputStream source(bytes);
    DataInputStream in(source);
    auto memory = Quotation_MemoryData::getInstance();
    memory->setHqMarketIDSet({QStringLiteral("11"), QStringLiteral("41")});
    memory->setCurMarketID(QStringLiteral("41"));
    try {
        while (source.remaining() > 0) {
            const quint8 type = in.readByte();
            Quotation_ResponseProcessing::processResponseVO(*memory, Quotation_ResponseVO::getResponseVOByProtocolType(type, in));
        }
    } catch (const TruncatedDataException&) {
        // A body cut short: the receive thread closes the connection here.
    } catch (const Quotation_StreamOutOfStepException&) {
        // An unknown type or a count over its cap: the same.
    }
    // The tables hold what the market list allows, whatever the bytes said.
    if (memory->marketDataIDs().size() > QuotationWireCaps::kMarkets) std::abort();
    if (memory->commodityDataCount() > Quotation_MemoryData::kMaxHeldCommodities) std::abort();
    for (const auto& p : memory->commodityProperties())
        if (!memory->marketData(p->marketID)) std::abort();
    memory.reset();
    Quotation_MemoryData::dispose();
}

// The settings a user synchronised to the platform, as a download hands them back: the
// style and refresh code, then the display markets and own commodities as JSON texts
// (the input's parts between 0x1F bytes; a missing part is nil).
inline void settingsSync(const uint8_t* data, size_t size)
{
    privateDataFolder();
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\x1f');
    auto part = [&parts](int i) { return i < parts.size() ? QString::fromUtf8(parts.at(i)) : QString(); };
    QuotationSyncWithServerVO vo;
    vo.style = part(0);
    vo.refreshTime = part(1);
    vo.selectMarket = part(2);
    vo.myCommodity = part(3);
    QuotationCommunicate::parseSyncFromServerWithVO(vo);
}

} // namespace qorv::fuzz
