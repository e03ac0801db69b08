/*
 * Maps asset paths to full file paths and remembers failed ones in bad_, so a reported path
 * resolves to "" without another file lookup.
 */
#include "stage/audio/SoundFiles.h"

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"

namespace stage {

std::string SoundFiles::resolve(const std::string& path) {
    if (bad_.count(path)) return "";
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty() || !files->isFileExist(full)) {
        reportOnce(path, "missing sound", nullptr);
        return "";
    }
    return full;
}

bool SoundFiles::reportOnce(const std::string& path, const char* what, const char* detail) {
    // A path is logged once whatever `what` says: a second, different failure stays silent.
    if (bad_.insert(path).second)
        log("AudioEngine: %s \"%s\"%s%s", what, path.c_str(), detail ? ": " : "",
            detail ? detail : "");
    return false;
}

}  // namespace stage
