#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace stage {

// Replaces the file at `path` with `size` bytes, all or nothing: they go to "path.tmp", are
// flushed and synced, and only then renamed over the old file (and the rename synced), so a
// crash, a kill or a full disk leaves the old file or the new one, never part of one. Every
// write, the sync and the close are checked. False, with the reason in `why` (if given) and the
// old file untouched, when any step fails. The folder must exist.
bool writeWholeFile(const std::string& path, const void* data, size_t size, mode_t mode = 0644,
                    std::string* why = nullptr);

inline bool writeWholeFile(const std::string& path, const std::string& data, mode_t mode = 0644,
                           std::string* why = nullptr) {
    return writeWholeFile(path, data.data(), data.size(), mode, why);
}

// The temporary file an interrupted writeWholeFile may leave beside `path`.
inline std::string unfinishedFileFor(const std::string& path) {
    return path + ".tmp";
}

}  // namespace stage
