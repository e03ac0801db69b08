// The promotion server's catalogue as a broken or hostile server might send it.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "PromoCatalogue.h"
#include "ZQHttpSingleton.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    if (const auto addresses = readPromoCatalogue(reinterpret_cast<const char*>(data), size))
        for (const std::string& address : *addresses) (void)ZQHttpSingleton::md5Hex(address);
    return 0;
}
