/*
 * Joins a target and its dependencies into one rule, escaping each path as it is appended.
 */
#include "DepFile.h"

namespace assetgen {
namespace {

void appendEscaped(const std::string& path, std::string& out) {
    for (const char c : path) {
        if (c == '$')
            out += '$';
        else if (c == ' ' || c == '#')
            out += '\\';
        out += c;
    }
}

}  // namespace

std::string depfileText(const std::string& target, const std::vector<std::string>& deps) {
    std::string out;
    appendEscaped(target, out);
    out += ':';
    for (const std::string& d : deps) {
        out += " \\\n  ";
        appendEscaped(d, out);
    }
    out += '\n';
    return out;
}

}  // namespace assetgen
