// libFuzzer entry: see QuotationHarnesses.h.
#include "QuotationHarnesses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // "a", 0x1F, "b" sets style and refreshTime and leaves selectMarket and myCommodity null.
    qorv::fuzz::settingsSync(data, size);
    return 0;
}
