#pragma once

namespace web {

// The writable folder kept in the browser's IndexedDB (IDBFS), so settings survive a reload.
class BrowserStorage {
  public:
    static constexpr const char* kFolder = "/persist";
    // Mounts the folder and reads it back from IndexedDB, then calls `ready` (also when the
    // browser has no IndexedDB: the game then runs with settings for this visit only).
    static void load(void (*ready)());
    // Copies the folder to IndexedDB; saves that come while a copy runs are taken by one more.
    static void save();
};

}  // namespace web
