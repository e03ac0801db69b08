#pragma once

#include <string>

namespace stage {

// MD5 of `data` as 32 lower-case hex digits. For naming cache files, not for security.
std::string md5Hex(const std::string& data);

}  // namespace stage
