#pragma once
// What the issue/sale modules' gallery sessions share: the day's commodities and one
// holding published in the module's session store, so order pages show a form and a row
// without a server.
#include "ListingKit/Board/Listing_Listing.h"
#include "ListingKit/Board/Listing_PriceHistory.h"

#include <QString>
#include <initializer_list>
#include <memory>

namespace qorv {

class IssueSale_MemoryData;
class IssueSale_TrustplanOrderplanVC;
class IssueSale_ReissueCommoditySureVC;

namespace issueSaleGallery {

// A commodity of the day: ID, name, upper and lower limit and the previous settlement.
struct DemoCommodity {
    const char* id;
    const char* name;
    const char* upper;
    const char* lower;
    const char* prevClear;
};
// The one holding: commodity, quantity, price, holding fund and market value.
struct DemoHolding {
    const char* id;
    const char* name;
    const char* quantity;
    const char* price;
    const char* fund;
    const char* value;
};

// Publishes the commodities (tick 0.01, status "0") in their order, the holding, and the
// commodities as the trader's search history (the last first), as a trader who chose them before.
void publishDemoDay(const std::shared_ptr<IssueSale_MemoryData>& memory, std::initializer_list<DemoCommodity> commodities,
                    const DemoHolding& holding);

// A sale module's demo listings of one commodity by four members, and a year of daily
// prices ending today, for the listings page and its chart.
QList<Listing_Listing> demoListings(int count, const char* commodityID, const char* commodityName);
QList<Listing_PriceHistory::Day> demoYear();

// The custody application form as a trader fills it: once the warehouses are listed, the
// first is picked, and the first of the bills it lists is chosen.
void pickFirstWarehouseAndBill(IssueSale_TrustplanOrderplanVC* form);

// The two commodities of the day the gallery's sample replies are about, and whether the
// market is a sale market (its orders and deals name their listing or pick mode, and it keeps
// delivery addresses).
struct SampleBook {
    DemoCommodity a;
    DemoCommodity b;
    bool saleMarket = false;
};
// The trader's holding of a book's commodity in the sample replies, in whole cents: how many,
// bought at what, and the settlement price it is worth.
struct SampleHolding {
    qint64 quantity = 0;
    qint64 costCents = 0;
    qint64 priceCents = 0;
    qint64 costOfAllCents() const { return quantity * costCents; }
    qint64 worthCents() const { return quantity * priceCents; }
    qint64 profitCents() const { return worthCents() - costOfAllCents(); }
};
// The holding of the book's first commodity (first) or of its second.
SampleHolding sampleHolding(const DemoCommodity& commodity, bool first);
// Cents as an amount of the replies ("-12.60").
QString money(qint64 cents);
// The fee the sample replies charge on an amount worth that many cents (a subscription, a
// placement, a deal), in cents.
qint64 feeCents(qint64 worthCents);
// publishDemoDay with the book's commodities and its first commodity's holding, as the
// sample replies state it.
void publishDemoDay(const std::shared_ptr<IssueSale_MemoryData>& memory, const SampleBook& book);

// The take-up screens as the trader reaches them from the first row of the sample placements:
// the M6 ratio placement of the book's first commodity (880, 100 offered, from yesterday to
// five days on), and the M3 placement of 300 at its price and fee, registered yesterday.
void fillRatioTakeUp(IssueSale_ReissueCommoditySureVC& sure, const SampleBook& book);
void fillPlacementTakeUp(IssueSale_ReissueCommoditySureVC& sure, const SampleBook& book);

// The sample reply (the inside of REP) of an M6 issue or sale servlet to protocol: a day of
// orders, deals, holdings, subscriptions and bills of the book's commodities; an empty
// success for a protocol without a sample.
QString m6SampleReply(const QString& protocol, const SampleBook& book);
// The same day as an M3 issue or sale servlet states it.
QString m3SampleReply(const QString& protocol, const SampleBook& book);
// Answers every request to url (a prefix) with the generation's sample reply, in front of
// the exchange in place.
void installM6Samples(const QString& url, const SampleBook& book);
void installM3Samples(const QString& url, const SampleBook& book);

} // namespace issueSaleGallery
} // namespace qorv
