#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "stage/io/Plist.h"

namespace stage {

// Walks a list of dictionaries read from a file (a layout list, a map file): calls `fn` with each
// dictionary and its index in list order; an entry of another kind is skipped with a log line
// naming `where` and the index. Returns the number of dictionaries handed to `fn`.
size_t forEachDictionary(const Array& list, const std::string& where,
                         const std::function<void(const Dictionary& entry, size_t index)>& fn);

}  // namespace stage
