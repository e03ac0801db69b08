/*
 * Keeps photos as separate files in one folder and lists them by what their names say. Adding a
 * photo builds its name from the local time and a copy number, and listing parses such names back
 * into sort keys, so the name is the sole record of order: photoName, photoKey and kStampLength
 * have to change together. The default folder is worked out separately, from environment
 * variables, the password database and the user-dirs file.
 */
#include "host/PhotoAlbum.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/io/WholeFile.h"

namespace desktop {

namespace {

constexpr const char* kExtension = ".png";
// Has to match the strftime format in photoName: 10 characters of date, a space and 8 of time.
constexpr size_t kStampLength = 19;  // "2027-01-04 21-42-11"

// Only an absolute path is accepted from HOME or the password entry, as a relative one would make
// the album move with the working directory. The temporary folder is the last resort.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir == '/')
        return pw->pw_dir;
    return std::filesystem::temp_directory_path().string();
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: "$HOME/..." or an absolute path, in
// double quotes, with backslash escapes; "" when the file does not set it.
std::string picturesFromUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        // 17 is the length of the key with its equals sign, so a longer key with the same
        // beginning does not match, nor does a line commented out with '#'.
        if (start == std::string::npos || line.compare(start, 17, "XDG_PICTURES_DIR=") != 0)
            continue;
        std::string raw = line.substr(start + 17);
        if (raw.size() < 2 || raw.front() != '"' || raw.find('"', 1) == std::string::npos) continue;
        std::string value;
        for (size_t i = 1; i < raw.size() && raw[i] != '"'; ++i) {
            // Steps over the backslash and takes the next character as it is, so an escaped quote
            // joins the value instead of ending the loop.
            if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
            value += raw[i];
        }
        // The slash check keeps "$HOMEWORK/x" from being read as the home folder. With home
        // "/home/user", "$HOME/Bilder" gives "/home/user/Bilder". A later valid line replaces an
        // earlier one.
        if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
            found = home + value.substr(5);
        else if (!value.empty() && value.front() == '/')
            found = value;
    }
    while (found.size() > 1 && found.back() == '/') found.pop_back();
    // Set to the home folder itself means "no pictures folder".
    return found == home ? std::string() : found;
}

std::string photoName(const std::tm& local, int copy) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    std::string name = std::string(PhotoAlbum::kGameName) + " " + stamp;
    if (copy > 1) name += " " + std::to_string(copy);
    return name + kExtension;
}

// Sort key of one of the album's file names: its time stamp and copy number; false for a file
// the album did not write.
bool photoKey(const std::string& name, std::pair<std::string, long>* key) {
    const std::string prefix = std::string(PhotoAlbum::kGameName) + " ";
    const size_t ext = std::char_traits<char>::length(kExtension);
    if (name.size() < prefix.size() + kStampLength + ext || name.compare(0, prefix.size(), prefix))
        return false;
    if (name.compare(name.size() - ext, ext, kExtension) != 0) return false;
    const std::string stamp = name.substr(prefix.size(), kStampLength);
    const std::string rest =
        name.substr(prefix.size() + kStampLength, name.size() - ext - prefix.size() - kStampLength);
    // A name without a number is copy 1, as photoName writes it. Otherwise one space and one to
    // nine digits have to follow; that limit keeps std::stol within even a 32-bit long, so it
    // cannot throw.
    long copy = 1;
    if (!rest.empty()) {
        if (rest.size() < 2 || rest[0] != ' ' ||
            rest.find_first_not_of("0123456789", 1) != std::string::npos || rest.size() > 10)
            return false;
        copy = std::stol(rest.substr(1));
    }
    *key = {stamp, copy};
    return true;
}

// lstat does not follow links, so a dangling symbolic link also counts as a name already taken.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

PhotoAlbum::PhotoAlbum(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

std::string PhotoAlbum::desktopFolder() {
    const std::string home = homeFolder();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string configFolder =
        config && *config == '/' ? std::string(config) : home + "/.config";
    std::string pictures = picturesFromUserDirs(configFolder + "/user-dirs.dirs", home);
    if (pictures.empty()) pictures = home + "/Pictures";
    return pictures + "/" + kGameName;
}

std::string PhotoAlbum::add(const std::string& photoPath, std::time_t when) {
    const std::vector<unsigned char> photo =
        photoPath.empty() ? std::vector<unsigned char>()
                          : stage::FileUtils::getInstance()->getFileData(photoPath);
    if (photo.empty()) {
        stage::log("PhotoAlbum: no photo to keep at \"%s\"", photoPath.c_str());
        return "";
    }
    if (!stage::FileUtils::createDirectories(folder_)) {
        stage::log("PhotoAlbum: cannot create the album \"%s\"", folder_.c_str());
        return "";
    }
    std::tm local{};
    localtime_r(&when, &local);
    std::string path;
    // The empty path forces the first pass. Each taken name moves on to the next number: if the
    // plain name and " 2" exist, the loop stops with " 3".
    for (int copy = 1; path.empty() || exists(path); ++copy)
        path = folder_ + "/" + photoName(local, copy);
    std::string why;
    if (!stage::writeWholeFile(path, photo.data(), photo.size(), 0644, &why)) {
        stage::log("PhotoAlbum: cannot keep the photo: %s", why.c_str());
        return "";
    }
    return path;
}

std::vector<std::string> PhotoAlbum::newestFirst() const {
    std::vector<std::pair<std::pair<std::string, long>, std::string>> photos;
    std::error_code ec;
    // Errors land in ec instead of being thrown. A folder that cannot be opened, such as one not
    // created yet, gives an empty list, and a failed step ends the walk with the photos found so
    // far.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::pair<std::string, long> key;
        if (it->is_regular_file(ec) && photoKey(it->path().filename().string(), &key))
            photos.emplace_back(key, it->path().string());
    }
    // The stamp's fields have fixed widths from year to second, so comparing them as text orders
    // them by time. The copy is compared as a number, which puts " 10" ahead of " 9" within the
    // same second.
    std::sort(photos.begin(), photos.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> paths;
    for (auto& p : photos) paths.push_back(std::move(p.second));
    return paths;
}

}  // namespace desktop
