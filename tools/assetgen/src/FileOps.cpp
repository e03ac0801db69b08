/*
 * Small helpers for whole-file reading and writing and for text hashes, reporting failure through
 * their return value rather than by exceptions of their own.
 */
#include "FileOps.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {

bool makeParentDirs(const std::string& path) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no folder to make, which counts as success.
    if (parent.empty()) return true;
    std::filesystem::create_directories(parent, ec);
    return !ec;
}

bool writeFileAtomic(const std::string& path, const std::string& data) {
    if (!makeParentDirs(path)) return false;
    // The temporary file lies beside the target, so the rename stays within one folder. The block
    // below closes the stream before that rename.
    const std::string tmp = path + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool readFile(const std::string& path, std::string& data) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    data = ss.str();
    return true;
}

std::string hashText(const std::string& data) {
    unsigned long long h = 1469598103934665603ULL;
    for (unsigned char c : data) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char buf[17];
    // Zero padding keeps the length at 16 digits; the 17th byte holds the terminator.
    std::snprintf(buf, sizeof buf, "%016llx", h);
    return buf;
}

}  // namespace assetgen
