/*
 * Turns request paths into files below one canonical folder and picks the form in which each file
 * is sent. open() fixes the root, find() resolves a path against it and attaches a media type, and
 * bodyFor() then chooses between the file and a compressed copy beside it. A path is checked
 * twice: part by part as text, then again after symbolic links have been resolved. The only state
 * is root_, which is empty while no folder is open.
 */
#include "WebRoot.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>
#include <utility>

namespace promo {

namespace {

namespace fs = std::filesystem;

// Both members point at string literals, so the type handed out in a File stays valid for the life
// of the program.
struct MediaType {
    std::string_view extension;
    const char* type;
};

// What the browser build and the promotion board are made of. Browsers compile .wasm streaming
// only when it comes as application/wasm.
constexpr MediaType kMediaTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".json", "application/json; charset=utf-8"},
    {".webmanifest", "application/manifest+json; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".ico", "image/x-icon"},
    {".svg", "image/svg+xml"},
    {".mp4", "video/mp4"},
};

constexpr const char* kUnknownType = "application/octet-stream";

// True when `inside` is `root` or lies below it (both canonical).
bool within(const fs::path& root, const fs::path& inside) {
    // Compares whole path components, not characters: "/srv/web2" is not within "/srv/web",
    // because "web2" and "web" differ, though the text of one begins with the other.
    auto r = root.begin(), i = inside.begin();
    for (; r != root.end(); ++r, ++i)
        if (i == inside.end() || *r != *i) return false;
    return true;
}

}  // namespace

bool WebRoot::open(const std::string& folder, std::string* error) {
    // Cleared first, so a failed open() leaves the object closed instead of serving the previous
    // folder.
    root_.clear();
    std::error_code ec;
    // find() compares canonical paths, so the root has to be free of links and ".." too.
    const fs::path root = fs::canonical(folder, ec);
    if (ec || !fs::is_regular_file(root / "index.html", ec)) {
        *error = "no index.html in " + folder;
        return false;
    }
    root_ = root;
    return true;
}

std::optional<WebRoot::File> WebRoot::find(const std::string& requestPath) const {
    if (root_.empty() || requestPath.empty() || requestPath.front() != '/') return std::nullopt;
    fs::path path = root_;
    size_t start = 1;
    // Walks the parts between slashes and skips empty ones: "/a//b/" yields "a" and "b", and "/"
    // yields none, leaving the root itself. A part never contains a slash, so appending it cannot
    // replace the path with an absolute one.
    while (start <= requestPath.size()) {
        size_t end = requestPath.find('/', start);
        if (end == std::string::npos) end = requestPath.size();
        const std::string_view part(requestPath.data() + start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        // Covers "." and "..", and keeps dot files (build settings, caches) private.
        if (part.front() == '.' || part.find('\0') != std::string_view::npos ||
            part.find('\\') != std::string_view::npos)
            return std::nullopt;
        path /= part;
    }
    std::error_code ec;
    if (fs::is_directory(path, ec)) path /= "index.html";
    // Resolves links before the containment test, and fails for a file that does not exist. This
    // runs after index.html is appended, so a linked index page is checked as well.
    const fs::path real = fs::canonical(path, ec);
    if (ec || !within(root_, real) || !fs::is_regular_file(real, ec)) return std::nullopt;
    return File{real, typeOf(real.filename().string())};
}

namespace {

// True when the Accept-Encoding value lists `coding` without refusing it (q=0).
bool accepts(const std::string& header, const std::string& coding) {
    size_t start = 0;
    while (start < header.size()) {
        size_t end = header.find(',', start);
        if (end == std::string::npos) end = header.size();
        std::string item = header.substr(start, end - start);
        start = end + 1;
        item.erase(std::remove(item.begin(), item.end(), ' '), item.end());
        const size_t semi = item.find(';');
        const std::string name = item.substr(0, semi);
        if (name != coding) continue;
        if (semi == std::string::npos) return true;
        const std::string params = item.substr(semi + 1);
        return !(params == "q=0" || params == "q=0.0" || params == "q=0.00" || params == "q=0.000");
    }
    return false;
}

}  // namespace

WebRoot::Body WebRoot::bodyFor(const File& file, const std::string& acceptEncoding) {
    Body body{file.path, "", ""};
    std::error_code ec;
    const auto fileTime = fs::last_write_time(file.path, ec);
    // The order is the preference: br wins when the client takes both. A missing or outdated copy
    // falls through to the next coding and finally to the file itself.
    for (const auto& [coding, suffix] : {std::pair{"br", ".br"}, std::pair{"gzip", ".gz"}}) {
        if (!accepts(acceptEncoding, coding)) continue;
        fs::path copy = file.path;
        // Appends to the whole name, so "app.js" becomes "app.js.br"; replacing the extension
        // would look for "app.br".
        copy += suffix;
        std::error_code copyEc;
        if (!fs::is_regular_file(copy, copyEc) || fs::last_write_time(copy, copyEc) < fileTime ||
            copyEc)
            continue;
        body.path = copy;
        body.encoding = coding;
        break;
    }
    // Measured on the chosen body, not the original. A br copy of 120 bytes with time count 77
    // gets the tag "120-77-br" in quotes; the coding keeps the variants of one file apart.
    const auto size = fs::file_size(body.path, ec);
    const auto time = fs::last_write_time(body.path, ec).time_since_epoch().count();
    body.etag = "\"" + std::to_string(size) + "-" + std::to_string(time) +
                (*body.encoding ? std::string("-") + body.encoding : "") + "\"";
    return body;
}

const char* WebRoot::typeOf(const std::string& fileName) {
    // Only the last extension counts, in any letter case: "page.min.JS" is looked up as ".js".
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos) return kUnknownType;
    std::string extension = fileName.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const MediaType& m : kMediaTypes)
        if (m.extension == extension) return m.type;
    return kUnknownType;
}

}  // namespace promo
