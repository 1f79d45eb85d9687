#pragma once
// Older K-lines come as numbered, compressed files on the quotation server's HTTP port:
// <httpURLPath>/<market>/<commodity>/day/<n>.zip and .../5min/<n>.zip, n counting down
// to 1 (the oldest). Each file is a zlib or gzip stream of a big-endian count and
// 52-byte records (date, open, high, low, close, balance price, amount, money, holding;
// note open before high, unlike the socket's bars). Files are cached under
// "KlineHistory" by the download cache and never expire.
//
// Everything here is plain functions: the history thread strings them together, the
// fuzz target and the tests call them directly.
#include "Quotation/Quotation_DataModel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace qorv {

namespace QuotationSettingKeys {
// The most bytes one history file may inflate to; a file beyond it counts as corrupt. A
// few kilobytes of a hostile file could otherwise inflate to gigabytes.
inline constexpr const char* kHistoryMaxInflatedBytes = "quotation/historyMaxInflatedBytes";
inline constexpr qint64 kHistoryMaxInflatedBytesDefault = 64LL * 1024 * 1024;
} // namespace QuotationSettingKeys

struct Quotation_HistoryFile {
    enum class Kind { Day, FiveMinute };
    static constexpr int kRecordBytes = 52;

    // The file's address; the IDs are percent-encoded as path segments, so an ID with a
    // "/" or "?" can neither change the path nor be cut at a query.
    static QString url(const QString& httpURLPath, Kind kind, const QString& marketID, const QString& commodityID,
                       int fileNo);

    // The inflated bytes of a zlib or gzip stream (the header kind is detected), the
    // input unchanged when it is empty, or none when the stream is corrupt, cut short or
    // would inflate beyond maxOutput bytes.
    static std::optional<QByteArray> uncompressZippedData(const QByteArray& bytes, qint64 maxOutput);
    // The cap in force (the setting, or its default).
    static qint64 maxInflatedBytes();

    // The records of inflated file content, each flagged with the file's number. The count
    // says how many records follow, but only the whole records present are read: the count
    // comes from outside and never sizes an allocation. None when not even the count is
    // there.
    static std::optional<QList<Quotation_KLineData>> readRecords(const QByteArray& inflated, qint32 fileNo);

    // The records of the file at url: from the cache, else downloaded into it first. An
    // empty list when there are no bytes (then *downloaded is false: the download failed),
    // none when they do not inflate or hold no count. The records' flag is the number the
    // file is named by.
    static std::optional<QList<Quotation_KLineData>> getHistoryData(const QString& url, bool* downloaded = nullptr);

    // Gives every bar without a balance price one: money over amount when it traded,
    // else the bar before it's (the first bar its own close).
    static void fillBalancePrices(QList<Quotation_KLineData>& bars);
};

} // namespace qorv
