/*
 * Turns the number at the start of a character range into a double by one of two routes. The scan
 * gathers the digits as an integer mantissa and a power of ten; when both are small enough, one
 * multiplication or division gives the result, otherwise the scanned text goes to strtod. The sign
 * is taken off first and put back at the end, so both routes work on magnitudes.
 */
#include "stage/io/DecimalReader.h"

#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace stage {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text is lower-cased before comparing, so `word` must be given in lower case. What follows
// the word is not looked at: "INFx" matches "inf".
bool startsWithWord(const char* p, const char* end, const char* word) {
    for (; *word; ++p, ++word) {
        if (p == end || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
    }
    return true;
}

// strtod is exact but follows the locale's decimal point, so the text is handed over with it.
double slowRead(const char* begin, const char* end) {
    std::string text(begin, end);
    const char* point = std::localeconv()->decimal_point;
    if (point && point[0] && !point[1]) {
        for (char& c : text) {
            if (c == '.') c = point[0];
        }
    }
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

bool readDecimal(const char* begin, const char* end, double& value) {
    value = 0.0;
    const char* p = begin;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    if (startsWithWord(p, end, "inf")) {
        value = negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
        return true;
    }
    if (startsWithWord(p, end, "nan")) {
        value = negative ? -std::numeric_limits<double>::quiet_NaN()
                         : std::numeric_limits<double>::quiet_NaN();
        return true;
    }

    // Below 2^53 with a power of ten up to 1e22 both are exact doubles, so one multiplication or
    // division rounds correctly; everything else goes to strtod.
    constexpr uint64_t kExactMantissa = uint64_t{1} << 53;
    const char* const numberBegin = p;
    uint64_t mantissa = 0;
    bool exact = true;
    int exponent = 0;
    bool anyDigit = false;
    auto takeDigit = [&](char c, bool fraction) {
        anyDigit = true;
        // Tested before multiplying: the largest mantissa let through, 900719925474098, grows to
        // at most 9007199254740989, still below 2^53. Later digits are only scanned, because
        // slowRead() reads them again from the text.
        if (mantissa >= kExactMantissa / 10) {
            exact = false;
            return;
        }
        mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
        if (fraction) --exponent;
    };
    for (; p < end && isDigit(*p); ++p) takeDigit(*p, false);
    if (p < end && *p == '.') {
        for (++p; p < end && isDigit(*p); ++p) takeDigit(*p, true);
    }
    if (!anyDigit) return false;

    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool negativeExponent = q < end && *q == '-';
        if (q < end && (*q == '-' || *q == '+')) ++q;
        // An 'e' without digits after it does not belong to the number: p stays where it is, so
        // "2em" reads as 2.
        if (q < end && isDigit(*q)) {
            int written = 0;
            for (; q < end && isDigit(*q); ++q) {
                // The cap keeps a long exponent from overflowing int; written ends at 999999 at
                // most.
                if (written < 100000) written = written * 10 + (*q - '0');
            }
            exponent += negativeExponent ? -written : written;
            p = q;
        }
    }

    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exact && exponent >= -22 && exponent <= 22) {
        const double m = static_cast<double>(mantissa);
        // "12.5" arrives as mantissa 125 with exponent -1 and becomes 125 / 10; multiplying by 0.1
        // would round twice, as 0.1 is not an exact double.
        value = exponent < 0 ? m / kPowers[-exponent] : m * kPowers[exponent];
    } else {
        value = slowRead(numberBegin, p);
    }
    if (negative) value = -value;
    return true;
}

}  // namespace stage
