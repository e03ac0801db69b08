/*
 * Spells a number by table lookup, splitting off the hundreds and leaving the rest to a helper for
 * numbers below a hundred.
 */
#include "host/NumberWords.h"

namespace desktop {

namespace {
constexpr const char* kUnits[] = {"zero",    "one",     "two",       "three",    "four",
                                  "five",    "six",     "seven",     "eight",    "nine",
                                  "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                  "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr const char* kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                 "fifty", "sixty", "seventy", "eighty", "ninety"};

// Needs n in 0..99, which both callers ensure.
std::string belowHundred(int n) {
    if (n < 20) return kUnits[n];
    std::string words = kTens[n / 10];
    if (n % 10) words += std::string("-") + kUnits[n % 10];
    return words;
}
}  // namespace

std::string numberInWords(int n) {
    if (n < 0 || n > 999) return std::to_string(n);
    if (n < 100) return belowHundred(n);
    std::string words = std::string(kUnits[n / 100]) + " hundred";
    // Full hundreds stop before this: 300 is "three hundred", while 305 becomes "three hundred and
    // five".
    if (n % 100) words += " and " + belowHundred(n % 100);
    return words;
}

}  // namespace desktop
