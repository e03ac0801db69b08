#pragma once

#include <string>

namespace desktop {

// 0..99 written in English words: 72 -> "seventy-two". Other numbers come back as digits.
std::string numberInWords(int n);

}  // namespace desktop
