/*
 * Compares md5Hex with known digests, for repeated letters of chosen lengths and for a string of
 * all 256 byte values.
 */
#include <gtest/gtest.h>

#include <string>

#include "stage/base/Md5.h"

namespace stage {
namespace {

// Lengths around the 56-byte padding limit and the 64-byte block, where a digest goes wrong first.
TEST(Md5Test, MatchesKnownDigestsAcrossBlockBoundaries) {
    struct Case {
        size_t length;
        const char* hex;
    };
    // Padding adds at least 9 bytes: 55 + 9 = 64 fills one block, while 56 spills into a second.
    const Case cases[] = {
        {0, "d41d8cd98f00b204e9800998ecf8427e"},   {55, "ef1772b6dff9a122358552954ad0df65"},
        {56, "3b0c8ac703f828b04c6c197006d17218"},  {63, "b06521f39153d618550606be297466d5"},
        {64, "014842d480b571495a4a0363793f7367"},  {65, "c743a45e0d2e6a95cb859adae0248435"},
        {119, "8a7bd0732ed6a28ce75f6dabc90e1613"}, {120, "5f61c0ccad4cac44c75ff505e1f1e537"},
        {128, "e510683b3f5ffe4093d021808bc6ff70"},
    };
    for (const Case& c : cases) EXPECT_EQ(md5Hex(std::string(c.length, 'a')), c.hex) << c.length;

    // Starts with a zero byte, so hashing must go by length and not stop at a terminator.
    std::string everyByte;
    for (int i = 0; i < 256; ++i) everyByte.push_back(static_cast<char>(i));
    EXPECT_EQ(md5Hex(everyByte), "e2c865db4162bed963bfaa9ef6ac18f0");
}

}  // namespace
}  // namespace stage
