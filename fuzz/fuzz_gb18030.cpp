// libFuzzer entry: see Harnesses.h.
#include "Harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qorv::fuzz::gb18030(data, size);
    return 0;
}
