#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace stage::host {

// One argument of a host call: the JVM types "I", "Z", "F" and "Ljava/lang/String;".
using HostArg = std::variant<int, bool, float, std::string>;

// A call of a static host method, as the backends see it.
struct HostCall {
    std::string classPath;  // e.g. "org/example/Host"
    std::string method;
    std::string signature;  // e.g. "(Ljava/lang/String;I)V"
    std::vector<HostArg> args;
};

// Text of an argument: decimal int, "true"/"false", "%g" float, the string unchanged.
std::string argText(const HostArg& arg);

template <class T>
HostArg toHostArg(T&& value) {
    using V = std::decay_t<T>;
    using Exact = std::remove_cv_t<std::remove_reference_t<T>>;
    if constexpr (std::is_same_v<V, bool>) {
        return HostArg(std::in_place_type<bool>, value);
    } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
        return HostArg(std::in_place_type<int>, static_cast<int>(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        return HostArg(std::in_place_type<float>, static_cast<float>(value));
    } else if constexpr (std::is_same_v<Exact, const char*> || std::is_same_v<Exact, char*>) {
        return HostArg(std::in_place_type<std::string>, value ? value : "");
    } else {
        static_assert(std::is_convertible_v<T, std::string_view>,
                      "host call arguments are ints, bools, floats and strings");
        return HostArg(std::in_place_type<std::string>, std::string(std::string_view(value)));
    }
}

}  // namespace stage::host
