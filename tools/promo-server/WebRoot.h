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
    // What goes out for a file: itself or a compressed copy made beside it by the build
    // ("seaside.wasm.br", ".gz"), and its validator.
    struct Body {
        std::filesystem::path path;
        const char* encoding;  // "br", "gzip" or "" for the file as it is
        std::string etag;
    };

    // False, with `error` set, when the folder has no index.html to serve.
    bool open(const std::string& folder, std::string* error);
    bool isOpen() const { return !root_.empty(); }

    // "/" and folders give their index.html; nothing when the path names no file of the root.
    std::optional<File> find(const std::string& requestPath) const;

    // The body for a file to a client that accepts `acceptEncoding` (the request's header): a
    // compressed copy when the client takes it and the copy is at least as new as the file. The
    // entity tag changes with the body's size, time and encoding.
    static Body bodyFor(const File& file, const std::string& acceptEncoding);

    // The media type for a file name, by its extension ("application/octet-stream" if unknown).
    static const char* typeOf(const std::string& fileName);

  private:
    std::filesystem::path root_;
};

}  // namespace promo
