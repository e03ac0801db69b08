#pragma once

#include <memory>
#include <string>
#include <vector>

namespace stage {
class HttpClient;
struct HttpResponse;
}  // namespace stage

// The promotion catalogue and the icon cache: keeps the folder "imageCache/" of downloaded icon
// pictures, asks the promotion server for its catalogue once per process, downloads the icons
// not cached yet one at a time, and lists the icon files the promotion board may show.
// Rendering thread only: every response handler runs there.
class ZQHttpSingleton : public std::enable_shared_from_this<ZQHttpSingleton> {
  public:
    static constexpr const char* kCacheFolder = "imageCache/";
    static constexpr const char* kCatalogueTarget = "/goods/goodsinfo?platform=2";
    static constexpr const char* kCatalogueTag = "List";

    // Made on first use, which runs the initialiser; lives until the process ends.
    static ZQHttpSingleton* getInstance();
    // Drops the instance and the address override (registered as a singleton reset).
    static void reset();

    // The promotion server ("http://host:port"); the build's SEASIDE_PROMO_SERVER unless set.
    static void setServerAddress(const std::string& address);
    static std::string serverAddress();
    static bool hasServerAddressOverride();

    // MD5 of `text` as 32 lower-case hex digits.
    static std::string md5Hex(const std::string& text);

    bool isNetworkOK();
    static bool isDirectoryExist(const std::string& path);
    void getTheFilesList();
    void downloadTheIcons();
    void httpRequestCompleted(stage::HttpClient* sender, const stage::HttpResponse* response);
    void downloadTheIconsImage();
    void httpRequestImageCompleted(stage::HttpClient* sender, const stage::HttpResponse* response);
    std::vector<std::string> getIconsArray() const { return readyIcons_; }
    std::string getImageIconFullPath(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    void removeTheFiles();

    // The board's position in the ready-icon list; kept here so that it outlives the board.
    int rotationIndex() const { return rotationIndex_; }
    void setRotationIndex(int index) { rotationIndex_ = index; }

    bool isBusy() const { return busy_; }
    const std::vector<std::string>& cachedFiles() const { return cachedFiles_; }
    const std::vector<std::string>& downloadQueue() const { return downloadQueue_; }
    const std::string& cachePath() const { return cachePath_; }

    ZQHttpSingleton() = default;  // use getInstance()

  private:
    void init();
    bool writeIcon(const std::string& name, const std::vector<char>& body);

    std::string writablePath_;
    std::string cachePath_;
    std::vector<std::string> cachedFiles_;
    std::vector<std::string> downloadQueue_;  // front is downloaded first
    std::vector<std::string> readyIcons_;
    bool busy_ = false;
    int rotationIndex_ = 0;
};
