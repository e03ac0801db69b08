#pragma once

#include <string>

// One program per writable folder: each program keeps its settings in memory and writes the
// file whole, so a second one on the same folder would silently undo the first one's changes.
// The lock is an flock on "seaside.lock" in the folder, held while the object lives and let go
// by the system however the program ends.
class FolderLock {
  public:
    static constexpr const char* kFileName = "seaside.lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // True once this program holds `folder`; false, with a sentence for the user in `why`
    // (naming the other program's process when it is known), when another program holds it or
    // the lock file cannot be made.
    bool lock(const std::string& folder, std::string* why);

  private:
    int fd_ = -1;
};
