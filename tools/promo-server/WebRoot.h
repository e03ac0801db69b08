#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace promo {

// A folder served as static files: maps a request path to a file inside it and names the file's
// media type. Nothing outside the folder is ever reached: no "..", no hidden names, no symbolic
// link that leads out.
class WebRoot {
  public:
    struct File {
        std::filesystem::path path;
        const char* type;
    };

    // False, with `error` set, when the folder has no index.html to serve.
    bool open(const std::string& folder, std::string* error);
    bool isOpen() const { return !root_.empty(); }

    // "/" and folders give their index.html; nothing when the path names no file of the root.
    std::optional<File> find(const std::string& requestPath) const;

    // The media type for a file name, by its extension ("application/octet-stream" if unknown).
    static const char* typeOf(const std::string& fileName);

  private:
    std::filesystem::path root_;
};

}  // namespace promo
