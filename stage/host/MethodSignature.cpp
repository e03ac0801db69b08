/*
 * Reduces a JVM signature to one kind character per parameter plus a return type, and matches that
 * against a call's arguments.
 */
#include "stage/host/MethodSignature.h"

#include <string_view>

namespace stage::host {

namespace {
constexpr std::string_view kString = "Ljava/lang/String;";
}

MethodSignature MethodSignature::parse(const std::string& signature) {
    // Starts invalid, and each early return leaves it so, possibly with some parameters already
    // stored; check valid() before using params().
    MethodSignature parsed;
    std::string_view rest(signature);
    if (rest.empty() || rest.front() != '(') return parsed;
    rest.remove_prefix(1);
    // "(Ljava/lang/String;I)V" yields 'S' then 'I', leaving ")V" for the check below.
    while (!rest.empty() && rest.front() != ')') {
        char kind = rest.front();
        if (kind == 'I' || kind == 'Z' || kind == 'F') {
            parsed.params_.push_back(kind);
            rest.remove_prefix(1);
        } else if (rest.substr(0, kString.size()) == kString) {
            parsed.params_.push_back('S');
            rest.remove_prefix(kString.size());
        } else {
            return parsed;
        }
    }
    // Exactly two characters must remain, so an unclosed list and trailing text both fail.
    if (rest.size() != 2 || rest[0] != ')' || (rest[1] != 'V' && rest[1] != 'Z')) return parsed;
    parsed.returnType_ = rest[1];
    parsed.valid_ = true;
    return parsed;
}

bool MethodSignature::fits(const std::vector<HostArg>& args, char returnType) const {
    // Equal sizes are established first because the loop indexes both vectors with i. Nothing is
    // converted: an int does not fit 'Z'.
    if (!valid_ || returnType_ != returnType || args.size() != params_.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        bool ok = (params_[i] == 'I' && std::holds_alternative<int>(args[i])) ||
                  (params_[i] == 'Z' && std::holds_alternative<bool>(args[i])) ||
                  (params_[i] == 'F' && std::holds_alternative<float>(args[i])) ||
                  (params_[i] == 'S' && std::holds_alternative<std::string>(args[i]));
        if (!ok) return false;
    }
    return true;
}

}  // namespace stage::host
