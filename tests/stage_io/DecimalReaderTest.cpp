/*
 * Checks readDecimal, which takes a begin and an end pointer, reads a number from the front of
 * that range and returns whether there was one. Fixed texts cover the edge cases, a second test
 * covers infinity, NaN and negative zero, and a third compares random printed doubles with strtod.
 * Finite results are compared exactly, so a value one bit off fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "stage/io/DecimalReader.h"

namespace stage {
namespace {

double read(const std::string& text, bool* found = nullptr) {
    // Starting from -1.0 exposes a call that leaves value untouched: the cases without a number
    // expect 0.0.
    double value = -1.0;
    const bool ok = readDecimal(text.data(), text.data() + text.size(), value);
    if (found) *found = ok;
    return value;
}

TEST(DecimalReaderTest, ReadsTheLeadingNumberOrNothing) {
    struct Case {
        const char* text;
        bool found;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5},
        {"-2.25", true, -2.25},
        {"1e3", true, 1000.0},
        {"2E-2", true, 0.02},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"3.14abc", true, 3.14},
        {"1e", true, 1.0},  // an exponent without digits is not part of the number
        {"1e+", true, 1.0},
        {"1,5", true, 1.0},  // the point is '.' whatever the locale says
        {"0.1", true, 0.1},
        {"0.10000000000000001", true, 0.1},
        {"123456789012345678901234", true, 1.2345678901234568e23},
        {"1e-400", true, 0.0},
        {"", false, 0.0},
        {"-", false, 0.0},
        {".", false, 0.0},
        {"abc", false, 0.0},
        {"+1", false, 0.0},  // the caller drops a leading '+'
        {" 1", false, 0.0},
    };
    for (const Case& c : cases) {
        bool found = false;
        const double value = read(c.text, &found);
        EXPECT_EQ(found, c.found) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(DecimalReaderTest, InfinityNanAndNegativeZero) {
    EXPECT_TRUE(std::isinf(read("1e400")));
    EXPECT_EQ(read("-inf"), -HUGE_VAL);
    EXPECT_EQ(read("Infinity"), HUGE_VAL);
    EXPECT_TRUE(std::isnan(read("nan")));
    // -0.0 compares equal to 0.0, so only the sign bit can tell them apart.
    EXPECT_TRUE(std::signbit(read("-0")));
}

// The quick path must round exactly as strtod does, at every precision.
TEST(DecimalReaderTest, AgreesWithStrtodOnPrintedDoubles) {
    std::mt19937_64 draw(7);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> power(-30, 30);
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        const double x = mantissa(draw) * std::pow(10.0, power(draw));
        // The precision cycles through 1 to 17 digits: i = 16 prints 17 digits and i = 17 starts
        // again at 1. The fixed seed makes the engine give the same sequence on each run.
        std::snprintf(text, sizeof text, "%.*g", 1 + i % 17, x);
        EXPECT_EQ(read(text), std::strtod(text, nullptr)) << text;
    }
}

}  // namespace
}  // namespace stage
