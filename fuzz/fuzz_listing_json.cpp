// libFuzzer entry: see ListingHarnesses.h.
#include "ListingHarnesses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qorv::fuzz::listingJson(data, size);
    // Zero lets libFuzzer add the input to its corpus; -1 would keep it out.
    return 0;
}
