/*
 * Builds English number words from two tables, one for 0 to 19 and one for the tens.
 */
#include "host/NumberWords.h"

namespace desktop {

namespace {
constexpr const char* kUnits[] = {"zero",    "one",     "two",       "three",    "four",
                                  "five",    "six",     "seven",     "eight",    "nine",
                                  "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                  "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two entries stay empty because numbers below 20 are
// returned earlier.
constexpr const char* kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                 "fifty", "sixty", "seventy", "eighty", "ninety"};
}  // namespace

std::string numberInWords(int n) {
    if (n < 0 || n > 99) return std::to_string(n);
    if (n < 20) return kUnits[n];
    std::string words = kTens[n / 10];
    // A zero unit adds nothing: 40 gives "forty", 42 gives "forty-two".
    if (n % 10) words += std::string("-") + kUnits[n % 10];
    return words;
}

}  // namespace desktop
