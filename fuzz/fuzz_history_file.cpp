// libFuzzer entry: arbitrary bytes as a downloaded history K-line file.
#include "QuotationHarnesses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qorv::fuzz::historyFile(data, size);
    return 0;
}
