/*
 * Builds property-list XML by appending to one string. The constructor opens the top-level dict,
 * each value method adds a key and its value at the current depth, and finish returns the text
 * with the closing tags. Nested dicts work by moving the shared depth up and down, so beginDict
 * and endDict calls must pair up before finish.
 */
#include "PlistWriter.h"

#include <cstdio>

namespace assetgen {

// Builds a new string in one pass, so the ampersands it inserts are not escaped again: a<b & c
// becomes a&lt;b &amp; c. Bytes of UTF-8 letters pass through unchanged.
std::string xmlEscape(const std::string& s) {
    std::string r;
    for (char c : s) {
        switch (c) {
            case '&':
                r += "&amp;";
                break;
            case '<':
                r += "&lt;";
                break;
            case '>':
                r += "&gt;";
                break;
            case '"':
                r += "&quot;";
                break;
            default:
                r += c;
        }
    }
    return r;
}

PlistWriter::PlistWriter() {
    out_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
}

void PlistWriter::indent() {
    out_.append(static_cast<size_t>(depth_) * 2, ' ');
}

// Writes the key alone; exactly one value has to follow it, as the methods below ensure.
void PlistWriter::key(const std::string& k) {
    indent();
    out_ += "<key>" + xmlEscape(k) + "</key>\n";
}

void PlistWriter::string(const std::string& k, const std::string& v) {
    key(k);
    indent();
    out_ += "<string>" + xmlEscape(v) + "</string>\n";
}

void PlistWriter::integer(const std::string& k, long v) {
    key(k);
    indent();
    out_ += "<integer>" + std::to_string(v) + "</integer>\n";
}

void PlistWriter::real(const std::string& k, double v) {
    key(k);
    indent();
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros: 80 is written as 80, 0.5 as 0.5
    // and 1234567 as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%g", v);
    out_ += std::string("<real>") + buf + "</real>\n";
}

void PlistWriter::boolean(const std::string& k, bool v) {
    key(k);
    indent();
    out_ += v ? "<true/>\n" : "<false/>\n";
}

void PlistWriter::beginDict(const std::string& k) {
    key(k);
    indent();
    out_ += "<dict>\n";
    // Raised after the opening tag, so the tag lines up with its key and only the contents move
    // in.
    ++depth_;
}

void PlistWriter::endDict() {
    // Lowered first so that the closing tag lines up with the opening one.
    --depth_;
    indent();
    out_ += "</dict>\n";
}

std::string PlistWriter::finish() {
    // Leaves out_ unchanged, so calling it twice gives the same text.
    return out_ + "</dict>\n</plist>\n";
}

}  // namespace assetgen
