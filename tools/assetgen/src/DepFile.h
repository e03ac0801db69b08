#pragma once
#include <string>
#include <vector>

namespace assetgen {

// A make-style rule "target: dep dep ...", as Ninja and Make read depfiles: a space, '#' or '$'
// in a path is escaped, so that a folder name with a space stays one path.
std::string depfileText(const std::string& target, const std::vector<std::string>& deps);

}  // namespace assetgen
