// libFuzzer entry: see QuoteTradeHarnesses.h.
#include "QuoteTradeHarnesses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A first byte of 0x10 is even and reads quotations; 0x11 reads the system time.
    qorv::fuzz::quoteM3Binary(data, size);
    return 0;
}
