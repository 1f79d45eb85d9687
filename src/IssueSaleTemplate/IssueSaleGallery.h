#pragma once
// What the issue/sale modules' gallery sessions share: the day's commodities and one
// holding published in the module's session store, so order pages show a form and a row
// without a server.
#include <initializer_list>
#include <memory>

namespace qorv {

class IssueSale_MemoryData;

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

// Publishes the commodities (tick 0.01, status "0") in their order and the holding.
void publishDemoDay(const std::shared_ptr<IssueSale_MemoryData>& memory, std::initializer_list<DemoCommodity> commodities,
                    const DemoHolding& holding);

} // namespace issueSaleGallery
} // namespace qorv
