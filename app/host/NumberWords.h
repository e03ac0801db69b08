#pragma once

#include <string>

namespace desktop {

// 0..999 written in English words, as a grown-up reads them aloud: 72 -> "seventy-two",
// 312 -> "three hundred and twelve". Other numbers come back as digits.
std::string numberInWords(int n);

}  // namespace desktop
