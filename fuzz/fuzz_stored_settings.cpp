// libFuzzer entry: see StoreHarnesses.h.
#include "StoreHarnesses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The same bytes are planted twice: as the defaults file, then as the secure store's.
    qorv::fuzz::storedSettings(data, size);
    return 0;
}
