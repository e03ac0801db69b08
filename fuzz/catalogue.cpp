// The promotion server's catalogue as a broken or hostile server might send it.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "PromoCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    if (const auto addresses = readPromoCatalogue(reinterpret_cast<const char*>(data), size))
        for (const std::string& address : *addresses)
            if (address.size() > size) __builtin_trap();  // every address comes from the body
    return 0;
}
