#pragma once
// Harness of the listing market's JSON inside replies: the listings a
// "pending_order_query" reply carries in DA, applied to a detail page as a page, a poll
// or a refresh at rest, and the sale markets' DA read into listing rows. The reply's
// other fields come from the input too: a server decides the positions and the totals.
// A broken property aborts.
#include "FuzzFolder.h"
#include "ListingKit/Board/Listing_Listing.h"
#include "ListingKit/Listing_SaleBoardRecords.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qorv::fuzz {

[[noreturn]] inline void listingBroken(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The input: a byte of switches, then the parts SN, EN, T, IC, ST and DA between 0x1F
// bytes (a missing part is nil). The switches pick the kind of reply and the page's
// reading: bits 0-1 page / poll / rest, bit 2 UTF-8, bit 3 the delivered range alone,
// bit 4 the shortening walk, bit 5 a drag in progress, bits 6-7 how many listings the
// page held before (0, 3, 20 or 45).
inline void listingJson(const uint8_t* data, size_t size)
{
    privateDataFolder();
    if (size == 0) return;
    const quint8 switches = data[0];
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)).split('\x1f');
    auto part = [&parts](int i) { return i < parts.size() ? QString::fromUtf8(parts.at(i)) : QString(); };

    Listing_PendingOrderQueryResponseResultVO reply;
    reply.retCodeText = QStringLiteral("0");
    reply.startNum = part(0);
    reply.endNum = part(1);
    reply.totalRecordNum = part(2);
    reply.isDataChanged = part(3);
    reply.snapshootTime = part(4);
    reply.orderInfo = part(5);

    Listing_ListingPage page;
    page.commodityID = QStringLiteral("AG100");
    page.commodityName = QStringLiteral("白银");
    page.utf8 = switches & 0x04;
    page.deliveredRange = switches & 0x08;
    page.walkShortened = switches & 0x10;
    static const int kHeld[] = {0, 3, 20, 45};
    for (int i = 0; i < kHeld[switches >> 6]; ++i) {
        Listing_Listing l;
        l.commodityID = page.commodityID;
        l.commodityName = page.commodityName;
        l.orderNum = QString::number(9000 + i);
        page.listings.append(l);
    }
    if (!page.listings.isEmpty()) page.start = page.listings.size() + 1;

    const qsizetype before = page.listings.size();
    const qsizetype delivered = Listing_ListingPage::rows(reply.orderInfo, page.utf8).size();
    switch (switches & 0x03) {
    case 0: {
        (void)page.takePage(reply);
        // The next page starts within one past the list (a poll that trims the list may
        // leave it further: the next page's reply brings it back).
        if (page.start < 1 || page.start > page.listings.size() + 1) listingBroken("the next page starts outside the list");
        break;
    }
    case 1: (void)page.takePoll(reply, switches & 0x20); break;
    default: {
        (void)page.takeRest(reply, static_cast<int>(switches >> 6) * 7 - 3);
        if (page.listings.size() != before) listingBroken("a refresh at rest added or removed listings");
        break;
    }
    }
    // A reply adds at most the listings it delivers, whatever its positions and totals say.
    if (page.listings.size() > before + delivered) listingBroken("a reply added more listings than it delivered");
    for (const Listing_Listing& l : page.listings)
        if (l.commodityID != page.commodityID || l.commodityName != page.commodityName)
            listingBroken("a listing shows another commodity than its page");

    // The sale markets' reading of the same text: one row per object of the array.
    const auto rows = Listing_SaleListings::read(reply.orderInfo, page.commodityID, page.commodityName);
    if (rows) {
        const QJsonDocument doc = QJsonDocument::fromJson(reply.orderInfo.toUtf8());
        if (rows->size() > doc.array().size()) listingBroken("the sale listings hold more rows than the array");
        for (const auto& row : *rows) {
            if (row->commodityID != page.commodityID) listingBroken("a sale listing shows another commodity");
            (void)row->description();
        }
    }
}

} // namespace qorv::fuzz
