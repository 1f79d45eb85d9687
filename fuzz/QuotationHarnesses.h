#pragma once
// Harnesses of the quotation module's readers, shared by the fuzz targets and the
// regression test that replays kept inputs. A broken property aborts, so the fuzzer and
// the test both report it.
#include "FuzzFolder.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_HistoryFile.h"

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
