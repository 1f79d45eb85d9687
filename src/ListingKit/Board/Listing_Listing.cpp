#include "ListingKit/Board/Listing_Listing.h"

#include "HttpTrade/ReplyFigure.h"
#include "ListingKit/Listing_JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace qorv {

namespace {

void take(const QJsonObject& row, const char* key, QString& field)
{
    const auto it = row.constFind(QLatin1String(key));
    if (it != row.constEnd()) field = listingJsonText(*it);
}

qint64 number(const QString& text)
{
    return ReplyFigure::whole(text).value_or(0);
}

// A position as the server sends it (SN, EN), held within what any list can reach: a
// position far past the list must neither drive a walk to it nor overflow the sums below.
qint64 position(const QString& text)
{
    constexpr qint64 kFarthest = qint64(1) << 40;
    return qBound(-kFarthest, number(text), kFarthest);
}

} // namespace

void Listing_Listing::fill(const QJsonObject& row)
{
    take(row, "ON", orderNum);
    take(row, "OP", orderPrice);
    take(row, "OQ", orderCount);
    take(row, "SQ", surplusOrderCount);
    take(row, "BI", pengdingOrderCode);
    take(row, "OT", orderTime);
}

void Listing_ListingPage::reset()
{
    listings.clear();
    start = 1;
    stamp = QStringLiteral("0");
    lastPageFull = false;
}

QList<QJsonObject> Listing_ListingPage::rows(const QString& da, bool utf8)
{
    if (!utf8)
        for (const QChar c : da)
            if (c.unicode() > 0x7f) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(utf8 ? da.toUtf8() : da.toLatin1());
    if (!doc.isArray()) return {};
    QList<QJsonObject> out;
    for (const QJsonValue& v : doc.array()) out.append(v.toObject());
    return out;
}

Listing_Listing Listing_ListingPage::listingFrom(const QJsonObject& row) const
{
    Listing_Listing l;
    l.commodityID = commodityID;
    l.commodityName = commodityName;
    l.fill(row);
    return l;
}

bool Listing_ListingPage::takePage(const Reply& reply)
{
    if (reply.isDataChanged != QLatin1String("1")) return false;
    if (start == 1) listings.clear();
    const QList<QJsonObject> got = rows(reply.orderInfo, utf8);
    for (const QJsonObject& row : got) listings.append(listingFrom(row));
    lastPageFull = got.size() >= kPageSize;
    start += kPageSize;
    if (start > listings.size() + 1) start = listings.size() + 1;
    return true;
}

bool Listing_ListingPage::takePoll(const Reply& reply, bool dragging)
{
    if (reply.isDataChanged != QLatin1String("1")) return false;
    stamp = reply.snapshootTime;
    if (dragging) return false;
    const QList<QJsonObject> got = rows(reply.orderInfo, utf8);
    if (deliveredRange) return mergeDelivered(reply, got);
    const qint64 total = number(reply.totalRecordNum);
    while (listings.size() > total && !listings.isEmpty()) listings.removeLast();
    const qint64 first = position(reply.startNum), last = position(reply.endNum);
    // Only delivered rows change the list, however far the range reaches.
    for (qint64 i = 0; i < got.size() && first + i <= last; ++i) {
        const qint64 p = first + i;
        if (p < 1) continue;
        if (listings.size() < p) listings.append(listingFrom(got.at(i)));
        else listings[p - 1] = [&] {
            Listing_Listing l = listings.at(p - 1);
            l.commodityID = commodityID;
            l.commodityName = commodityName;
            l.fill(got.at(i));
            return l;
        }();
    }
    return true;
}

bool Listing_ListingPage::mergeDelivered(const Reply& reply, const QList<QJsonObject>& got)
{
    const qint64 first = position(reply.startNum), last = position(reply.endNum);
    if (first < 1) return true;
    const qint64 lastDelivered = first + got.size() - 1;
    for (qint64 p = first; p <= last && p <= lastDelivered; ++p) {
        const QJsonObject& row = got.at(p - first);
        if (listings.size() < p) {
            listings.append(listingFrom(row));
        } else {
            Listing_Listing& l = listings[p - 1];
            l.commodityID = commodityID;
            l.commodityName = commodityName;
            l.fill(row);
        }
    }
    if (walkShortened) {
        // Each position is tested once against the list as the earlier removals left it.
        // The list only shortens: past its end the walk finds nothing more to remove.
        for (qint64 p = std::max<qint64>(lastDelivered + 1, first); p <= last && p <= listings.size(); ++p)
            listings.removeAt(p - 1);
        return true;
    }
    // Positions past the last delivered one up to EN are gone on the server; the rows
    // after them move up, as the server numbers them now.
    const qint64 from = std::max<qint64>(lastDelivered, first - 1);
    const qint64 to = std::min<qint64>(last, listings.size());
    if (to > from) listings.erase(listings.begin() + from, listings.begin() + to);
    return true;
}

bool Listing_ListingPage::takeRest(const Reply& reply, int firstRow)
{
    if (reply.retCode() < 0) return false;
    stamp = reply.snapshootTime;
    if (reply.isDataChanged != QLatin1String("1") || listings.isEmpty()) return false;
    const QList<QJsonObject> got = rows(reply.orderInfo, utf8);
    for (int i = 0; i < got.size(); ++i) {
        const int at = firstRow + i;
        if (at < 0 || at >= listings.size()) continue;
        listings[at].commodityID = commodityID;
        listings[at].commodityName = commodityName;
        listings[at].fill(got.at(i));
    }
    return true;
}

} // namespace qorv
