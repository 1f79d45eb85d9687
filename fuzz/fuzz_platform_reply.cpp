// libFuzzer entry: see PlatformHarnesses.h.
#include "PlatformHarnesses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte modulo seven picks the request: 9 gives index 2,
    // Rurariv_ChickManagerRequestVO.
    qorv::fuzz::platformReply(data, size);
    return 0;
}
