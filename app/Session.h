#pragma once

#include <string>

#include "CommandLine.h"
#include "FolderLock.h"

// What both modes set up before the game starts: asset root, writable folder, random seed and
// the promotion server.
class Session {
  public:
    // `defaultWritable` is used when the command line names none.
    Session(const CommandLine& cl, const std::string& defaultWritable);
    const std::string& assets() const { return assets_; }
    const std::string& writable() const { return writable_; }
    // False (with a message on stderr) when the asset folder is missing, or the writable folder
    // cannot be made or is in use by another program (FolderLock).
    bool ok() const { return ok_; }

    // False, with what to do on stderr, when the command line's asset folder is missing.
    static bool assetsPresent(const CommandLine& cl);
    // The play mode's own folder: $XDG_DATA_HOME/seaside-words, else ~/.local/share/...
    static std::string userDataFolder();

  private:
    std::string assets_;
    std::string writable_;
    FolderLock lock_;
    bool ok_ = true;
};
