/*
 * Filters a list down to its dictionaries, keeping the original positions.
 */
#include "stage/io/DictionaryList.h"

#include "stage/base/Log.h"

namespace stage {

size_t forEachDictionary(const Array& list, const std::string& where,
                         const std::function<void(const Dictionary& entry, size_t index)>& fn) {
    size_t visited = 0;
    for (size_t i = 0; i < list.count(); ++i) {
        const PlistValue& entry = list.at(i);
        if (!entry.isDict()) {
            log("%s: entry %zu is not a dictionary; skipped", where.c_str(), i);
            continue;
        }
        // The index is the position in the list, so it can have gaps: for dictionary, text,
        // dictionary, fn gets 0 and 2.
        fn(entry.dictValue(), i);
        ++visited;
    }
    return visited;
}

}  // namespace stage
