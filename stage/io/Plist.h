#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace stage {

class Dictionary;
class Array;

// One property-list value. Leaves are kept as text (integers, reals and booleans included) and
// converted on reading: intValue = leading decimal integer ("120.7" -> 120), floatValue = text as a
// float, boolValue = false for "", "0" and "false", true otherwise.
class PlistValue {
  public:
    enum class Kind { Text, Dict, Array };

    PlistValue() = default;
    PlistValue(std::string text);  // NOLINT: implicit from text is intended
    PlistValue(const char* text);  // NOLINT
    PlistValue(Dictionary dict);   // NOLINT
    PlistValue(Array array);       // NOLINT

    Kind kind() const { return kind_; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isDict() const { return kind_ == Kind::Dict; }
    bool isArray() const { return kind_ == Kind::Array; }

    // Text of a leaf; "" for a dictionary or an array.
    const std::string& stringValue() const;
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;
    // The dictionary or array held; an empty one if this value is of another kind.
    const Dictionary& dictValue() const;
    const Array& arrayValue() const;

    static int toInt(const std::string& text);
    static double toDouble(const std::string& text);
    static bool toBool(const std::string& text);

  private:
    Kind kind_ = Kind::Text;
    std::string text_;
    std::shared_ptr<const Dictionary> dict_;
    std::shared_ptr<const Array> array_;
};

// A dictionary with keys in file order. An absent key reads as empty text.
class Dictionary {
  public:
    size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool hasKey(const std::string& key) const;
    // Keys in the order they were added (file order).
    std::vector<std::string> allKeys() const;
    const std::vector<std::pair<std::string, PlistValue>>& entries() const { return entries_; }

    // The value under `key`, or an empty text value.
    const PlistValue& valueForKey(const std::string& key) const;
    const std::string& stringForKey(const std::string& key) const;
    int intForKey(const std::string& key) const;
    float floatForKey(const std::string& key) const;
    bool boolForKey(const std::string& key) const;
    const Array& arrayForKey(const std::string& key) const;
    const Dictionary& dictForKey(const std::string& key) const;

    // Adds or replaces (a replaced key keeps its place).
    void setValue(const std::string& key, PlistValue value);
    void removeKey(const std::string& key);

  private:
    const PlistValue* find(const std::string& key) const;

    std::vector<std::pair<std::string, PlistValue>> entries_;
    std::unordered_map<std::string, size_t> index_;  // key -> position in entries_
};

class Array {
  public:
    size_t count() const { return items_.size(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // The item at `i`, or an empty text value when out of range.
    const PlistValue& at(size_t i) const;
    const Dictionary& dictAt(size_t i) const { return at(i).dictValue(); }
    const std::string& stringAt(size_t i) const { return at(i).stringValue(); }
    void push_back(PlistValue v) { items_.push_back(std::move(v)); }

    std::vector<PlistValue>::const_iterator begin() const { return items_.begin(); }
    std::vector<PlistValue>::const_iterator end() const { return items_.end(); }

  private:
    std::vector<PlistValue> items_;
};

// XML property lists (`<plist version="1.0"><dict>...`).
class Plist {
  public:
    // Root dictionary of an asset (or absolute) path; an empty dictionary and a log line naming
    // the file when it is missing, malformed or its root is not a dictionary.
    static Dictionary loadFile(const std::string& path);
    // Root value of any kind; an empty text value on failure (logged).
    static PlistValue loadValueFile(const std::string& path);
    // Parses text; `name` is used in log lines. `ok` (if given) reports success.
    static PlistValue parse(const std::string& xml, const std::string& name, bool* ok = nullptr);
    // Serialises (leaves as <string>); for tools and tests.
    static std::string toXml(const PlistValue& root);
};

}  // namespace stage
