// Property lists (layouts, sprite sheets, particle files) as the pack or a broken download
// would hand them to the reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "stage/io/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    bool ok = false;
    const stage::PlistValue root =
        stage::Plist::parse(std::string(reinterpret_cast<const char*>(data), size), "input", &ok);
    // Walk what was read the way the layout readers do.
    const stage::Dictionary& dict = root.dictValue();
    for (const auto& [key, value] : dict.entries()) {
        (void)value.intValue();
        (void)value.floatValue();
        (void)value.boolValue();
        for (const stage::PlistValue& item : value.arrayValue()) (void)item.dictValue().count();
        (void)dict.valueForKey(key);
    }
    if (ok) (void)stage::Plist::toXml(root);
    return 0;
}
