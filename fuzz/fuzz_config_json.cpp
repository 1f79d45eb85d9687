// libFuzzer entry: see PlatformHarnesses.h.
#include "PlatformHarnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qorv::fuzz::configurationDocument(data, size);
    return 0;
}
