#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace desktop {

// The desktop's gallery: a folder that keeps every photo the game takes, one file per photo
// named by the time it was taken ("Seaside Words 2027-01-04 21-42-11.png", local time; a
// second photo in the same second gets " 2", " 3", ...). The game overwrites its own photo
// file each time, so the album keeps copies.
class PhotoAlbum {
  public:
    explicit PhotoAlbum(std::string folder);

    // The user's pictures folder (XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs or
    // ~/.config/user-dirs.dirs, else ~/Pictures) with a folder of the game's name in it.
    static std::string desktopFolder();
    static constexpr const char* kGameName = "Seaside Words";

    // Copies the photo in, written whole (never over an earlier photo); returns its path, or ""
    // with a log line when the photo cannot be read or the copy cannot be written.
    std::string add(const std::string& photoPath, std::time_t when);
    // Full paths of the album's photos, the newest first.
    std::vector<std::string> newestFirst() const;

    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
};

}  // namespace desktop
