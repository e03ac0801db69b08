/*
 * Converts property lists between XML and a tree of values. Loading gets the file text through
 * FileUtils, lets pugixml parse it, and readValue() builds the tree recursively; toXml() walks a
 * tree with writeValue() to produce XML again. Leaves stay text until a getter converts them, with
 * readDecimal() doing the floating-point work. Lookups that miss return references to shared empty
 * objects, so chained reads need no null checks. A failed load is logged and returns an empty
 * value, not half a tree.
 */
#include "stage/io/Plist.h"

#include <pugixml.hpp>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <sstream>

#include "stage/base/Log.h"
#include "stage/io/DecimalReader.h"
#include "stage/io/FileUtils.h"

namespace stage {

namespace {

// The getters return references, so a miss needs an object that outlives the call. This helper and
// the three after it each hold one, built on first use.
const PlistValue& emptyValue() {
    static const PlistValue value;
    return value;
}

const Dictionary& emptyDict() {
    static const Dictionary dict;
    return dict;
}

const Array& emptyArray() {
    static const Array array;
    return array;
}

const std::string& emptyText() {
    static const std::string text;
    return text;
}

// Deeper nesting than this is treated as a broken file rather than risking the stack.
constexpr int kMaxDepth = 200;

// The cast is needed because std::isspace is undefined for most negative values, which bytes above
// 127 become where char is signed.
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Fills `out` from one value element; false (with `error` set) on a broken structure.
bool readValue(const pugi::xml_node& node, int depth, PlistValue& out, std::string& error) {
    // The root has depth 0, so 201 levels are accepted and the next one is refused.
    if (depth > kMaxDepth) {
        error = "nesting too deep";
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        Dictionary dict;
        // Keys and values are sibling elements. Each round consumes a pair: the body moves `key`
        // onto the value and the loop step then goes past it.
        for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling()) {
            if (key.type() != pugi::node_element) continue;
            if (std::strcmp(key.name(), "key") != 0) {
                error = std::string("<") + key.name() + "> where a <key> was expected";
                return false;
            }
            pugi::xml_node value = key.next_sibling();
            while (value && value.type() != pugi::node_element) value = value.next_sibling();
            if (!value) {
                error = std::string("key \"") + key.child_value() + "\" has no value";
                return false;
            }
            PlistValue child;
            // When a value is missing between two keys, the second key arrives here as the value
            // and the recursive call refuses it.
            if (!readValue(value, depth + 1, child, error)) return false;
            // A key that occurs twice keeps its first position but takes the last value.
            dict.setValue(key.child_value(), std::move(child));
            key = value;
        }
        out = PlistValue(std::move(dict));
        return true;
    }
    if (std::strcmp(name, "array") == 0) {
        Array array;
        for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
            if (item.type() != pugi::node_element) continue;
            PlistValue child;
            if (!readValue(item, depth + 1, child, error)) return false;
            array.push_back(std::move(child));
        }
        out = PlistValue(std::move(array));
        return true;
    }
    if (std::strcmp(name, "true") == 0) {
        // Stored as "1" rather than "true" so that intValue() gives 1 while boolValue() still
        // gives true.
        out = PlistValue("1");
        return true;
    }
    if (std::strcmp(name, "false") == 0) {
        out = PlistValue("0");
        return true;
    }
    if (std::strcmp(name, "key") == 0) {
        error = "<key> outside a dictionary";
        return false;
    }
    // <string>, <integer>, <real>, <date>, <data> and anything else: the text as it stands.
    out = PlistValue(std::string(node.child_value()));
    return true;
}

// The original element type of a leaf is not kept in the tree, so a number or boolean is written
// as a string element: true read from a file comes out as 1.
void writeValue(pugi::xml_node parent, const PlistValue& value) {
    switch (value.kind()) {
        case PlistValue::Kind::Dict: {
            pugi::xml_node dict = parent.append_child("dict");
            for (const auto& [key, child] : value.dictValue().entries()) {
                dict.append_child("key").text().set(key.c_str());
                writeValue(dict, child);
            }
            break;
        }
        case PlistValue::Kind::Array: {
            pugi::xml_node array = parent.append_child("array");
            for (const PlistValue& child : value.arrayValue()) writeValue(array, child);
            break;
        }
        case PlistValue::Kind::Text:
            parent.append_child("string").text().set(value.stringValue().c_str());
            break;
    }
}

}  // namespace

// ---- PlistValue ----

PlistValue::PlistValue(std::string text) : text_(std::move(text)) {}
PlistValue::PlistValue(const char* text) : text_(text ? text : "") {}
// The content sits behind a shared_ptr to const, so copying a value shares the nested tree instead
// of duplicating it, and no copy can change what the others see. The pointer also lets the class
// hold a Dictionary, which is still incomplete where PlistValue is declared.
PlistValue::PlistValue(Dictionary dict)
    : kind_(Kind::Dict), dict_(std::make_shared<const Dictionary>(std::move(dict))) {}
PlistValue::PlistValue(Array array)
    : kind_(Kind::Array), array_(std::make_shared<const Array>(std::move(array))) {}

const std::string& PlistValue::stringValue() const {
    return kind_ == Kind::Text ? text_ : emptyText();
}
int PlistValue::intValue() const {
    return toInt(stringValue());
}
// "1e39" fits a double but not a float and gives HUGE_VALF. Infinity and NaN skip the range test,
// because the cast carries them over as they are.
float PlistValue::floatValue() const {
    const double d = toDouble(stringValue());
    // Out-of-range doubles do not convert to float; saturate instead.
    if (std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38) {
        return d > 0 ? HUGE_VALF : -HUGE_VALF;
    }
    return static_cast<float>(d);
}
double PlistValue::doubleValue() const {
    return toDouble(stringValue());
}
bool PlistValue::boolValue() const {
    return toBool(stringValue());
}

const Dictionary& PlistValue::dictValue() const {
    // The pointer is tested as well as the kind, because a moved-from value keeps its kind but has
    // lost its pointer.
    return kind_ == Kind::Dict && dict_ ? *dict_ : emptyDict();
}
const Array& PlistValue::arrayValue() const {
    return kind_ == Kind::Array && array_ ? *array_ : emptyArray();
}

// Skips leading space, takes one sign and stops at the first character that is not a digit; text
// without digits gives 0. The running value is capped at 2147483648, one above INT_MAX, because
// INT_MIN has that magnitude: "-9999999999" becomes -2147483648, while the same digits without the
// sign are cut to 2147483647 at the end.
int PlistValue::toInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {  // saturate rather than overflow
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// readDecimal() takes neither leading space nor '+', so both are dropped here. Its result can be
// ignored, since it sets 0 when there is no number. Text after the number does not matter: "
// +1.5px" gives 1.5.
double PlistValue::toDouble(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    double value = 0.0;
    readDecimal(text.data() + i, text.data() + text.size(), value);
    return value;
}

// The comparison is exact, without trimming or case folding: "False", " 0" and "0.0" all count as
// true.
bool PlistValue::toBool(const std::string& text) {
    return !(text.empty() || text == "0" || text == "false");
}

// ---- Dictionary ----

const PlistValue* Dictionary::find(const std::string& key) const {
    // The pointer leads into entries_, so adding or removing a key can invalidate it, and with it
    // the references the getters return.
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

bool Dictionary::hasKey(const std::string& key) const {
    return find(key) != nullptr;
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

// An absent key and a key with empty text look the same here; hasKey() tells them apart. A chain
// such as dictForKey(a).intForKey(b) gives 0 when either key is absent.
const PlistValue& Dictionary::valueForKey(const std::string& key) const {
    const PlistValue* value = find(key);
    return value ? *value : emptyValue();
}

const std::string& Dictionary::stringForKey(const std::string& key) const {
    return valueForKey(key).stringValue();
}
int Dictionary::intForKey(const std::string& key) const {
    return valueForKey(key).intValue();
}
float Dictionary::floatForKey(const std::string& key) const {
    return valueForKey(key).floatValue();
}
bool Dictionary::boolForKey(const std::string& key) const {
    return valueForKey(key).boolValue();
}
const Array& Dictionary::arrayForKey(const std::string& key) const {
    return valueForKey(key).arrayValue();
}
const Dictionary& Dictionary::dictForKey(const std::string& key) const {
    return valueForKey(key).dictValue();
}

void Dictionary::setValue(const std::string& key, PlistValue value) {
    const auto it = index_.find(key);
    if (it != index_.end()) {
        entries_[it->second].second = std::move(value);
        return;
    }
    // The size before the append is the position the new entry gets, so the index must be filled
    // first.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
}

void Dictionary::removeKey(const std::string& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing moves the later entries down by one, which makes their stored positions stale, so
    // the index is rebuilt. Removal therefore takes time linear in the number of entries.
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

// ---- Array ----

const PlistValue& Array::at(size_t i) const {
    return i < items_.size() ? items_[i] : emptyValue();
}

// ---- Plist ----

PlistValue Plist::parse(const std::string& xml, const std::string& name, bool* ok) {
    // Set first, so that each early return below reports failure.
    if (ok) *ok = false;
    pugi::xml_document doc;
    // The whitespace option keeps text that consists of spaces alone when it is the only child of
    // its element. Without it a string holding one space would read as "".
    const pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        log("Plist: \"%s\" is not valid XML (%s at byte %lld)", name.c_str(), parsed.description(),
            static_cast<long long>(parsed.offset));
        return PlistValue();
    }
    pugi::xml_node root = doc.document_element();
    // The plist wrapper is optional: a document whose root is a bare dict or array is read as
    // well. Inside a wrapper the first element is the value and later ones are ignored.
    if (std::strcmp(root.name(), "plist") == 0) {
        root = root.first_child();
        while (root && root.type() != pugi::node_element) root = root.next_sibling();
    }
    if (!root) {
        log("Plist: \"%s\" has no root value", name.c_str());
        return PlistValue();
    }
    PlistValue value;
    std::string error;
    if (!readValue(root, 0, value, error)) {
        log("Plist: \"%s\" is malformed: %s", name.c_str(), error.c_str());
        return PlistValue();
    }
    if (ok) *ok = true;
    return value;
}

PlistValue Plist::loadValueFile(const std::string& path) {
    bool read = false;
    const std::string xml = FileUtils::getInstance()->getStringFromFile(path, &read);
    if (!read) {
        log("Plist: cannot load \"%s\"", path.c_str());
        return PlistValue();
    }
    // The outcome of parsing is not passed on, so the caller cannot tell a malformed file from one
    // whose root is empty text, except by the log.
    return parse(xml, path);
}

Dictionary Plist::loadFile(const std::string& path) {
    bool read = false;
    const std::string xml = FileUtils::getInstance()->getStringFromFile(path, &read);
    if (!read) {
        log("Plist: cannot load \"%s\"", path.c_str());
        return Dictionary();
    }
    // A failed parse returns a text value; without this flag it would also be logged as a root
    // that is not a dictionary.
    bool ok = false;
    PlistValue root = parse(xml, path, &ok);
    if (!ok) return Dictionary();
    if (!root.isDict()) {
        log("Plist: root of \"%s\" is not a dictionary", path.c_str());
        return Dictionary();
    }
    // Copies the top-level entries, because `root` ends here; nested dictionaries and arrays stay
    // shared.
    return root.dictValue();
}

std::string Plist::toXml(const PlistValue& root) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    writeValue(plist, root);
    std::ostringstream out;
    doc.save(out, "  ");
    return out.str();
}

}  // namespace stage
