/*
 * Holds the settings as text in a map, filled from an XML file on construction and written back
 * whole on a change. Getters convert the stored text; setters format their value and hand it to
 * set(), which marks the map dirty and calls flush(). A failed save leaves the mark in place, so
 * the next set or flush tries again. The path is fixed on construction, so a new writable folder
 * takes effect only after reset().
 */
#include "stage/io/UserDefault.h"

#include <sys/stat.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include "stage/base/Log.h"
#include "stage/base/Singleton.h"
#include "stage/io/FileUtils.h"
#include "stage/io/Plist.h"
#include "stage/io/WholeFile.h"

namespace stage {

namespace {

// flush() writes this name and load() demands it; changing it would make existing files be moved
// aside and their values ignored.
constexpr const char* kRootName = "userDefaultRoot";

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Moves a broken settings file aside without replacing an earlier one kept the same way.
void keepAside(const std::string& path, const char* why) {
    // Tries ".corrupt", then ".corrupt.1" and so on up to ".corrupt.999"; the limit keeps the
    // search finite.
    std::string target = path + ".corrupt";
    for (int n = 1; exists(target) && n < 1000; ++n)
        target = path + ".corrupt." + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) == 0) {
        log("UserDefault: \"%s\" is %s; kept as \"%s\", using defaults", path.c_str(), why,
            target.c_str());
    } else {
        log("UserDefault: \"%s\" is %s and could not be moved aside (%s); using defaults",
            path.c_str(), why, std::strerror(errno));
    }
}

// `digits` counts significant digits. 9 are enough to restore any float and 17 any double: 0.1f is
// stored as "0.100000001".
std::string formatReal(double value, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    return buf;
}

}  // namespace

UserDefault::UserDefault() : path_(filePath()) {
    load();
}

UserDefault* UserDefault::getInstance() {
    return Singleton<UserDefault>::get([] { return new UserDefault; });
}

void UserDefault::reset() {
    Singleton<UserDefault>::reset();
}

std::function<void()>& UserDefault::savedHook() {
    // Lives outside the instance, so dropping the singleton does not lose the hook.
    static std::function<void()> hook;
    return hook;
}

void UserDefault::setSavedHook(std::function<void()> hook) {
    savedHook() = std::move(hook);
}

std::string UserDefault::filePath() {
    // Asking for the path also creates the writable folder if needed, because getWritablePath()
    // does.
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void UserDefault::load() {
    const std::string tmp = unfinishedFileFor(path_);
    if (exists(tmp)) {
        // An interrupted write: the file itself still holds the last complete state.
        log("UserDefault: removing unfinished \"%s\"", tmp.c_str());
        ::unlink(tmp.c_str());
    }
    // On a first run there is no file: the map stays empty, every getter gives its default, and
    // nothing is logged.
    if (!exists(path_)) return;
    bool read = false;
    // `read` separates a failed read from an empty file. The empty one goes on to the parser,
    // which finds no document element, and is moved aside as corrupt.
    const std::string xml = FileUtils::getInstance()->getStringFromFile(path_, &read);
    if (!read) {
        keepAside(path_, "unreadable");
        return;
    }
    pugi::xml_document doc;
    // Values are stored verbatim: keep whitespace-only values and carriage returns as written.
    const unsigned options =
        (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), options);
    const pugi::xml_node root = doc.document_element();
    // Without a document element root.name() is "", so the comparison is valid even after a failed
    // parse.
    if (!parsed || std::strcmp(root.name(), kRootName) != 0) {
        keepAside(path_, parsed ? "not a settings file" : "corrupt");
        return;
    }
    for (pugi::xml_node entry = root.child("entry"); entry; entry = entry.next_sibling("entry")) {
        const pugi::xml_attribute key = entry.attribute("key");
        // Entries without a key are skipped, and the last of several entries with the same key
        // wins.
        if (key) values_[key.value()] = entry.child_value();
    }
}

// Points into the map, or is null for an absent key. Getters use their default only for null, so a
// stored text that does not fit the type is still converted.
const std::string* UserDefault::find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string* v = find(key);
    return v ? PlistValue::toBool(*v) : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const std::string* v = find(key);
    return v ? PlistValue::toInt(*v) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const std::string* v = find(key);
    return v ? PlistValue(*v).floatValue() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const std::string* v = find(key);
    return v ? PlistValue::toDouble(*v) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
    const std::string* v = find(key);
    return v ? *v : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, formatReal(value, 9));
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, formatReal(value, 17));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

void UserDefault::set(const std::string& key, std::string value) {
    auto it = values_.find(key);
    // An unchanged value costs no write, unless an earlier save failed: then even setting the same
    // value again retries it.
    if (it != values_.end() && it->second == value && !dirty_) return;
    values_[key] = std::move(value);
    dirty_ = true;
    // The result is dropped here. If the save fails, the new value still counts in memory and
    // dirty_ stays set.
    flush();
}

bool UserDefault::flush() {
    if (!dirty_) return true;
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kRootName);
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.text().set(value.c_str());
    }
    std::ostringstream out;
    doc.save(out, "  ");
    const std::string data = out.str();

    // The folder may have been removed since the path was worked out. The result can be ignored
    // because the write below reports the failure.
    FileUtils::createDirectories(path_.substr(0, path_.rfind('/') + 1));
    std::string why;
    // Mode 0600 lets only the owner read or write the settings.
    if (!writeWholeFile(path_, data, 0600, &why)) {
        log("UserDefault: cannot save \"%s\": %s", path_.c_str(), why.c_str());
        return false;
    }
    // Cleared only after a complete write, and before the hook runs, so a hook that calls flush()
    // returns at once instead of saving again.
    dirty_ = false;
    if (savedHook()) savedHook()();
    return true;
}

}  // namespace stage
