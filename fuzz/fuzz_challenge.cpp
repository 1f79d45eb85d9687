// libFuzzer entry: see Harnesses.h.
#include "Harnesses.h"

#include <cstddef>
#include <cstdint>

// C linkage keeps the name unmangled, so libFuzzer's driver can link to it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qorv::fuzz::challenge(data, size);
    return 0;
}
