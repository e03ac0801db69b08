#pragma once

#include <string>
#include <vector>

namespace stage {

// Asset lookup under one asset root, plus the writable folder for settings, photos and caches.
// Relative paths are asset paths; absolute paths (e.g. into the writable folder) pass through.
class FileUtils {
  public:
    static FileUtils* getInstance();
    // Drops the instance: asset root and writable folder return to their defaults.
    static void reset();

    // A relative root is taken from the working folder now; getAssetRoot() is absolute.
    void setAssetRoot(const std::string& root);
    const std::string& getAssetRoot() const { return assetRoot_; }

    // Absolute path of an asset path, or of an absolute path unchanged. Returns "" (with a log
    // line) for an empty path or a relative path that would climb out of the asset root.
    std::string fullPathForFilename(const std::string& path) const;
    // True for an existing regular file.
    bool isFileExist(const std::string& path) const;
    // Whole file; empty on failure (with a log line naming the file).
    std::vector<unsigned char> getFileData(const std::string& path) const;
    // Same, as text; `ok` (if given) tells an empty file from a failure.
    std::string getStringFromFile(const std::string& path, bool* ok = nullptr) const;

    // Asset paths of the files under asset folder `folder` (any depth), sorted; empty when the
    // folder does not exist.
    std::vector<std::string> listFiles(const std::string& folder) const;

    // The writable folder; created on demand. getWritablePath() always ends in "/".
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

    // Creates `dir` and its parents; true if it exists afterwards.
    static bool createDirectories(const std::string& dir);

  private:
    FileUtils();
    std::string assetRoot_;
    std::string writablePath_;
};

}  // namespace stage
