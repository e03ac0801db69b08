/*
 * Turns asset names into paths under an absolute asset root, reads whole files, and looks after a
 * separate writable folder. A relative path must pass staysInside before it is joined to the root,
 * while a path starting with '/' is used as it is. Both readers go through fullPathForFilename and
 * then readWhole, and give back an empty buffer when either step fails. The root and the writable
 * folder belong to the singleton, so a change affects later lookups only.
 */
#include "stage/io/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "stage/base/Log.h"
#include "stage/base/Singleton.h"

namespace stage {

namespace {

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// An environment value counts only when it starts with '/', so an empty or relative one falls
// through to the next choice. XDG_DATA_HOME=/data gives "/data/seaside-words/".
std::string defaultWritablePath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return withSlash(xdg) + "seaside-words/";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return withSlash(home) + ".local/share/seaside-words/";
    }
    return "/tmp/seaside-words/";
}

// Lexical check: walking the components of `rel` never goes above its starting folder.
bool staysInside(const std::string& rel) {
    // Folders entered minus folders left: "a/../b" runs 1, 0, 1 and passes, while "a/../../b"
    // reaches -1 and is refused. Empty parts and "." do not count.
    int depth = 0;
    size_t start = 0;
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        const std::string part = rel.substr(start, end - start);
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

FileUtils::FileUtils() : writablePath_(defaultWritablePath()) {
    setAssetRoot(".");
}

FileUtils* FileUtils::getInstance() {
    return Singleton<FileUtils>::get([] { return new FileUtils; });
}

void FileUtils::reset() {
    Singleton<FileUtils>::reset();
}

// Made absolute here, once: a resolved asset path must read as absolute, or looking it up again
// would put the root in front of it a second time.
void FileUtils::setAssetRoot(const std::string& root) {
    std::error_code ec;
    // An empty root means the working folder, the same as ".".
    const std::filesystem::path given(root.empty() ? std::string(".") : root);
    std::filesystem::path full = std::filesystem::absolute(given, ec);
    if (ec) {
        log("FileUtils: cannot resolve the asset root \"%s\": %s", root.c_str(),
            ec.message().c_str());
        full = given;
    }
    // Lookups add their own "/", so "/game//" is stored as "/game". The size test keeps a root of
    // "/" from becoming empty.
    assetRoot_ = full.string();
    while (assetRoot_.size() > 1 && assetRoot_.back() == '/') assetRoot_.pop_back();
}

std::string FileUtils::fullPathForFilename(const std::string& path) const {
    if (path.empty()) {
        log("FileUtils: empty file name");
        return "";
    }
    if (path.front() == '/') return path;
    if (!staysInside(path)) {
        log("FileUtils: asset path \"%s\" leaves the asset root; refused", path.c_str());
        return "";
    }
    return assetRoot_ + "/" + path;
}

bool FileUtils::isFileExist(const std::string& path) const {
    // Applies the same path rules as fullPathForFilename, but a refused path gives false without a
    // log line.
    if (path.empty() || (path.front() != '/' && !staysInside(path))) return false;
    const std::string full = path.front() == '/' ? path : assetRoot_ + "/" + path;
    struct stat st {};
    return ::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Reads a whole file into `out` (std::string or byte vector); logs and returns false on failure.
template <class Buffer>
bool readWhole(const std::string& full, Buffer& out) {
    // Opening at the end makes tellg() report the file size, so the buffer can be sized once
    // before seeking back.
    std::ifstream in(full, std::ios::binary | std::ios::ate);
    if (!in) {
        log("FileUtils: cannot open \"%s\"", full.c_str());
        return false;
    }
    const std::streamoff size = in.tellg();
    if (size < 0) {
        log("FileUtils: cannot read \"%s\"", full.c_str());
        return false;
    }
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    // The size test lets an empty file succeed and keeps out[0] from being touched in an empty
    // vector.
    if (size > 0 && !in.read(reinterpret_cast<char*>(&out[0]), size)) {
        log("FileUtils: cannot read \"%s\"", full.c_str());
        out.clear();
        return false;
    }
    return true;
}

}  // namespace

std::string FileUtils::getStringFromFile(const std::string& path, bool* ok) const {
    std::string data;
    const std::string full = fullPathForFilename(path);
    // A refused path has been logged already, so the read is skipped and `ok` becomes false.
    const bool read = !full.empty() && readWhole(full, data);
    if (ok) *ok = read;
    return data;
}

std::vector<unsigned char> FileUtils::getFileData(const std::string& path) const {
    std::vector<unsigned char> data;
    const std::string full = fullPathForFilename(path);
    if (!full.empty()) readWhole(full, data);
    return data;
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = dir.empty() ? defaultWritablePath() : withSlash(dir);
}

std::string FileUtils::getWritablePath() const {
    // The folder is created again on each call if it has gone. A failure is only logged: the
    // caller still gets the path, and its own file access will fail.
    if (!createDirectories(writablePath_)) {
        log("FileUtils: cannot create writable folder \"%s\": %s", writablePath_.c_str(),
            std::strerror(errno));
    }
    return writablePath_;
}

bool FileUtils::createDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    // Makes one prefix after another: "/a/b" tries "/a" at pos 2 and "/a/b" at pos 4. Starting at
    // 1 skips the empty prefix before a leading '/'.
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos == dir.size() || dir[pos] == '/') {
            const std::string prefix = dir.substr(0, pos);
            // EEXIST is also reported when a plain file has the name, which is why the stat below
            // checks that the result is a folder.
            if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder) const {
    std::vector<std::string> files;
    if (folder.empty() || folder.front() == '/' || !staysInside(folder)) return files;
    const std::string rel = folder.back() == '/' ? folder : folder + "/";
    const std::filesystem::path base = std::filesystem::path(assetRoot_) / rel;
    std::error_code ec;
    // A missing folder sets `ec` at once and gives an empty list; an error while advancing ends
    // the walk with the files found so far.
    for (std::filesystem::recursive_directory_iterator it(base, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Puts the folder back in front, so the results are asset paths again: "maps" with a file
        // "x/y.txt" in it gives "maps/x/y.txt".
        files.push_back(rel + std::filesystem::relative(it->path(), base, ec).generic_string());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace stage
