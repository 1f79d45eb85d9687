// libFuzzer entry: see CipherHarnesses.h.
#include "CipherHarnesses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bytes belong to libFuzzer and last only for this call.
    qorv::fuzz::serverCiphers(data, size);
    return 0;
}
