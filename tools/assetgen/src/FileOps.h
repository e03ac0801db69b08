#pragma once
#include <string>

namespace assetgen {

// Creates the folders above `path`.
bool makeParentDirs(const std::string& path);
// Writes `data` to `path` through a temporary file and a rename, so readers never see half a file.
bool writeFileAtomic(const std::string& path, const std::string& data);
bool readFile(const std::string& path, std::string& data);
// 64-bit FNV-1a of `data` as 16 hex digits.
std::string hashText(const std::string& data);

}  // namespace assetgen
