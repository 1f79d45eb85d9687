// libFuzzer entry: see ModuleReplyHarnesses.h.
#include "ModuleReplyHarnesses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Input without a line break is all class name and leaves the body part empty.
    qorv::fuzz::moduleReply(data, size);
    return 0;
}
