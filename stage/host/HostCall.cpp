/*
 * Renders a host argument as text by testing the variant's alternatives in turn; the final
 * std::get relies on string being the only one left.
 */
#include "stage/host/HostCall.h"

#include <cstdio>

namespace stage::host {

std::string argText(const HostArg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&arg)) return *b ? "true" : "false";
    if (auto* f = std::get_if<float>(&arg)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(*f));
        return text;
    }
    return std::get<std::string>(arg);
}

}  // namespace stage::host
