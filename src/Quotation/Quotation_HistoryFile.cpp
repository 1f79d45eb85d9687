/*
 * Turns the address of one history file into a list of bars. getHistoryData fetches the bytes
 * through the download cache, inflates them under a size cap and decodes the fixed-size records,
 * marking each with the number in the file's name. Missing bytes give an empty list and unreadable
 * ones give none, so a caller can tell the two apart. fillBalancePrices is a separate step that
 * the caller runs over the bars in their order.
 */
#include "Quotation/Quotation_HistoryFile.h"

#include "HttpTrade/NetWorkFile.h"
#include "platform/Settings.h"

#include <QUrl>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace qorv {

namespace {

// Copied with memcpy because a field may lie at an address not aligned for its type. The caller
// makes sure that sizeof(T) bytes are there.
template <class T>
T bigEndianAt(const char* p)
{
    T v;
    std::memcpy(&v, p, sizeof(T));
    return qFromBigEndian(v);
}

// The byte order is turned on the integer, and the bits are then copied into the float: bytes 3F
// 80 00 00 give 1.0.
float floatAt(const char* p)
{
    const quint32 bits = bigEndianAt<quint32>(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double doubleAt(const char* p)
{
    const quint64 bits = bigEndianAt<quint64>(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// The number a file is named by: the leading digits of the URL's last path segment.
qint32 fileNumberOf(const QString& url)
{
    const QString name = QUrl(url).fileName();
    // Stays 0 when the name does not begin with a digit; "12.zip" gives 12.
    qint64 n = 0;
    for (const QChar c : name) {
        // isDigit also accepts the digits of other scripts, for which subtracting '0' would give a
        // wrong value.
        if (!c.isDigit() || c.unicode() > '9') break;
        // Capped at every step, so a long row of digits ends at 2147483647 and cannot overflow the
        // 64-bit sum.
        n = std::min<qint64>(n * 10 + (c.unicode() - '0'), std::numeric_limits<qint32>::max());
    }
    return static_cast<qint32>(n);
}

} // namespace

QString Quotation_HistoryFile::url(const QString& httpURLPath, Kind kind, const QString& marketID,
                                   const QString& commodityID, int fileNo)
{
    // Market 31, commodity A/B and day file 3 thus end in "/31/A%2FB/day/3.zip".
    const auto segment = [](const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); };
    // Joined, not formatted: an encoded ID holds "%2F" and the like, which a later arg()
    // would take for a place marker.
    return httpURLPath + u'/' + segment(marketID) + u'/' + segment(commodityID) + u'/' +
           (kind == Kind::Day ? QStringLiteral("day") : QStringLiteral("5min")) + u'/' + QString::number(fileNo) +
           QStringLiteral(".zip");
}

qint64 Quotation_HistoryFile::maxInflatedBytes()
{
    bool ok = false;
    const qint64 v = Settings::value(QLatin1String(QuotationSettingKeys::kHistoryMaxInflatedBytes),
                                     QuotationSettingKeys::kHistoryMaxInflatedBytesDefault)
                         .toLongLong(&ok); // not a reply figure: setting
    // Unreadable and negative settings fall back to the default. Zero is kept as a real cap.
    return ok && v >= 0 ? v : QuotationSettingKeys::kHistoryMaxInflatedBytesDefault;
}

std::optional<QByteArray> Quotation_HistoryFile::uncompressZippedData(const QByteArray& bytes, qint64 maxOutput)
{
    if (bytes.isEmpty()) return bytes;
    z_stream z{};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = static_cast<uInt>(bytes.size());
    // 15-bit window, +32: a zlib or a gzip header, whichever the file has.
    if (inflateInit2(&z, 47) != Z_OK) return std::nullopt;
    // Room for one byte past the cap, so a stream that reaches it is told from one that
    // ends exactly at it.
    const qint64 limit = maxOutput + 1;
    QByteArray out;
    // Starts at one and a half times the input plus one: 1000 bytes in give a buffer of 1501,
    // unless the limit is lower.
    out.resize(static_cast<qsizetype>(std::min<qint64>(bytes.size() + bytes.size() / 2 + 1, limit)));
    int status = Z_OK;
    bool overCap = false;
    while (status == Z_OK) {
        if (static_cast<qint64>(z.total_out) == out.size()) {
            if (out.size() >= limit) {
                overCap = true;
                break;
            }
            // Doubled, so a file that inflates a thousandfold costs a few copies, not
            // thousands.
            out.resize(static_cast<qsizetype>(std::min<qint64>(static_cast<qint64>(out.size()) * 2, limit)));
        }
        // Worked out anew in each pass, since resize may have moved the buffer; total_out is the
        // place where writing goes on.
        z.next_out = reinterpret_cast<Bytef*>(out.data()) + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - static_cast<qsizetype>(z.total_out));
        // A stream that is cut short makes no more progress and returns an error status, which
        // ends the loop.
        status = inflate(&z, Z_SYNC_FLUSH);
    }
    const qint64 produced = static_cast<qint64>(z.total_out);
    // Reached from the cap's break as well, so zlib's memory is released before any result is
    // returned.
    const bool ended = inflateEnd(&z) == Z_OK;
    if (overCap || status != Z_STREAM_END || !ended || produced > maxOutput) return std::nullopt;
    out.truncate(static_cast<qsizetype>(produced));
    return out;
}

std::optional<QList<Quotation_KLineData>> Quotation_HistoryFile::readRecords(const QByteArray& inflated, qint32 fileNo)
{
    if (inflated.size() < 4) return std::nullopt;
    const char* p = inflated.constData();
    const qint32 count = bigEndianAt<qint32>(p);
    const qint64 present = (inflated.size() - 4) / kRecordBytes;
    // With 554 bytes and a count of 100, ten whole records are present and ten are read. A
    // negative count reads none.
    const qint64 n = std::clamp<qint64>(count, 0, present);
    QList<Quotation_KLineData> records;
    records.reserve(static_cast<qsizetype>(n));
    for (qint64 k = 0; k < n; ++k) {
        const char* r = p + 4 + k * kRecordBytes;
        Quotation_KLineData bar;
        bar.date = bigEndianAt<qint64>(r);
        // The offsets follow from the field sizes: five floats from 8 to 28, then three eight-byte
        // fields, ending at 52, which is kRecordBytes.
        bar.openPrice = floatAt(r + 8);
        bar.highPrice = floatAt(r + 12);
        bar.lowPrice = floatAt(r + 16);
        bar.closePrice = floatAt(r + 20);
        bar.balancePrice = floatAt(r + 24);
        bar.totalAmount = bigEndianAt<qint64>(r + 28);
        bar.totalMoney = doubleAt(r + 36);
        bar.reserveCount = bigEndianAt<qint64>(r + 44);
        bar.flag = fileNo;
        records.append(bar);
    }
    return records;
}

std::optional<QList<Quotation_KLineData>> Quotation_HistoryFile::getHistoryData(const QString& url, bool* downloaded)
{
    const std::optional<QByteArray> bytes = NetWorkFile::getNetWorkCacheFileInputStream(url);
    // Says only that bytes arrived: a corrupt file sets it to true and still gives none.
    if (downloaded) *downloaded = bytes.has_value();
    if (!bytes || bytes->isEmpty()) return QList<Quotation_KLineData>();
    const std::optional<QByteArray> inflated = uncompressZippedData(*bytes, maxInflatedBytes());
    if (!inflated) return std::nullopt;
    return readRecords(*inflated, fileNumberOf(url));
}

void Quotation_HistoryFile::fillBalancePrices(QList<Quotation_KLineData>& bars)
{
    // Goes forward, so the bar before has its price by the time it is copied. Money 5000 over
    // amount 10 gives 500.
    for (qsizetype i = 0; i < bars.size(); ++i) {
        Quotation_KLineData& bar = bars[i];
        if (bar.balancePrice > 0) continue;
        if (bar.totalAmount >= 1)
            bar.balancePrice = static_cast<float>(bar.totalMoney / static_cast<double>(bar.totalAmount));
        else
            bar.balancePrice = i == 0 ? bar.closePrice : bars.at(i - 1).balancePrice;
    }
}

} // namespace qorv
