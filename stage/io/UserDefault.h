#pragma once

#include <functional>
#include <map>
#include <string>

namespace stage {

// Persistent key-value settings in one file ("UserDefault.xml") in the writable folder. Every set
// writes the file atomically (temporary file, fsync, rename), so a crash leaves the old or the new
// file, never half of one. A corrupt file is moved aside ("UserDefault.xml.corrupt") with a log
// line and reads give their defaults.
class UserDefault {
  public:
    static UserDefault* getInstance();
    // Drops the instance; the next getInstance() reads the file again (from the writable folder of
    // that moment).
    static void reset();

    static constexpr const char* kFileName = "UserDefault.xml";
    // Full path of the settings file in the current writable folder.
    static std::string filePath();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes pending changes (only needed after a failed write); true when the file is current.
    bool flush();

    // Runs after each successful write of the file: the browser copies the folder to its
    // lasting storage then. Kept across reset(): it belongs to the platform, not to the settings.
    static void setSavedHook(std::function<void()> hook);

  private:
    static std::function<void()>& savedHook();
    UserDefault();
    void load();
    void set(const std::string& key, std::string value);
    const std::string* find(const std::string& key) const;

    std::string path_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace stage
