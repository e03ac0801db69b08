#include <gtest/gtest.h>

#include <vector>

#include "stage/render/Coverage.h"
#include "stage/render/CoverageClip.h"
#include "stage/render/CoverageFit.h"

using namespace stage;

namespace {

// A 40 x 40 picture, transparent but for the texels in [x0, x1) x [y0, y1).
std::vector<uint8_t> picture(int x0, int y0, int x1, int y1) {
    std::vector<uint8_t> px(40 * 40 * 4, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) px[(y * 40 + x) * 4 + 3] = 9;
    return px;
}

// The picture's quad as a sprite lays it out at (ox, oy), one texel a point, rows from the top.
void quad(Vertex v[4], float ox, float oy, bool mirrored) {
    const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        v[i] = Vertex{ox + 40 * us[i], oy + 40 * (1 - vs[i]), 200, 255, 255, 128, us[i], vs[i]};
        if (mirrored) v[i].u = 1 - v[i].u;
    }
}

const uint16_t kQuad[6] = {0, 1, 2, 1, 3, 2};

}  // namespace

TEST(Coverage, BandsHoldTheColumnsThatShow) {
    const auto px = picture(10, 20, 14, 24);
    const Coverage c = Coverage::of(px.data(), 40, 40);
    ASSERT_TRUE(c.known());
    ASSERT_EQ(c.bands().size(), 3u);  // rows 0-15, 16-31, 32-39
    EXPECT_EQ(c.bands()[0].x0, c.bands()[0].x1);
    EXPECT_EQ(c.bands()[1].x0, 10);
    EXPECT_EQ(c.bands()[1].x1, 14);
    EXPECT_EQ(c.bands()[2].x0, c.bands()[2].x1);
    EXPECT_FALSE(Coverage().known());
}

// Rectangles of texels that are all fully opaque, and ones that are not.
TEST(Coverage, KnowsWhereThePictureIsSolid) {
    std::vector<uint8_t> px(40 * 40 * 4, 0);
    for (int y = 5; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            px[(y * 40 + x) * 4 + 3] = (x >= 8 && x < 20) || x >= 30 ? 255 : 254;
    const Coverage c = Coverage::of(px.data(), 40, 40);
    const struct {
        int x0, y0, x1, y1;
        bool solid;
    } cases[] = {
        {8, 5, 20, 30, true},    // the whole solid block
        {10, 10, 12, 12, true},  // inside it
        {30, 5, 40, 30, true},   // the block on the right edge
        {7, 5, 20, 30, false},   // one column too far left
        {8, 5, 21, 30, false},   // one too far right
        {8, 4, 20, 30, false},   // one row too high
        {8, 5, 20, 31, false},   // one too low
        {8, 5, 40, 30, false},   // across the gap between the blocks
        {8, 5, 8, 30, false},    // empty
        {30, 5, 41, 30, false},  // past the picture
    };
    for (const auto& k : cases)
        EXPECT_EQ(c.opaqueIn(k.x0, k.y0, k.x1, k.y1), k.solid)
            << k.x0 << "," << k.y0 << " - " << k.x1 << "," << k.y1;
    EXPECT_FALSE(Coverage().opaqueIn(0, 0, 1, 1));
}

// The cut keeps the band around the texels that show, a texel of room on either side, at the
// same place on screen with the same texture coordinates, mirrored or not.
TEST(Coverage, AQuadIsCutToWhereItsPictureShows) {
    const auto px = picture(10, 20, 14, 24);
    const Coverage c = Coverage::of(px.data(), 40, 40);
    for (const bool mirrored : {false, true}) {
        Vertex v[4];
        quad(v, 100, 50, mirrored);
        std::vector<Vertex> out;
        std::vector<uint16_t> idx;
        ASSERT_EQ(fitToCoverage(v, 4, kQuad, 6, 40, 40, c, &out, &idx), Fit::Cut);
        ASSERT_EQ(out.size(), 4u);
        ASSERT_EQ(idx.size(), 6u);
        for (const Vertex& p : out) {
            const float texelX = p.u * 40, texelY = p.v * 40;
            EXPECT_TRUE(texelX == 9 || texelX == 15) << texelX;
            EXPECT_TRUE(texelY == 16 || texelY == 32) << texelY;
            // The point that showed this texel before the cut.
            EXPECT_FLOAT_EQ(p.x, 100 + (mirrored ? 40 - texelX : texelX));
            EXPECT_FLOAT_EQ(p.y, 50 + 40 - texelY);
            EXPECT_EQ(p.r, 200);
            EXPECT_EQ(p.a, 128);
        }
    }
}

TEST(Coverage, QuadsThatShowNothingOrAlmostEverythingAreNotCut) {
    struct Case {
        const char* what;
        std::vector<uint8_t> px;
        Fit fit;
    } cases[] = {
        {"all transparent", picture(0, 0, 0, 0), Fit::Nothing},
        {"shows nearly everywhere", picture(1, 1, 39, 39), Fit::Whole},
        {"a corner", picture(0, 0, 3, 3), Fit::Cut},
    };
    for (const Case& k : cases) {
        const Coverage c = Coverage::of(k.px.data(), 40, 40);
        Vertex v[4];
        quad(v, 0, 0, false);
        std::vector<Vertex> out;
        std::vector<uint16_t> idx;
        EXPECT_EQ(fitToCoverage(v, 4, kQuad, 6, 40, 40, c, &out, &idx), k.fit) << k.what;
    }
    // Not a whole quad: left as it is.
    const auto px = picture(10, 20, 14, 24);
    const Coverage c = Coverage::of(px.data(), 40, 40);
    Vertex v[4];
    quad(v, 0, 0, false);
    std::vector<Vertex> out;
    std::vector<uint16_t> idx;
    const uint16_t oneTriangleTwice[6] = {0, 1, 2, 0, 1, 2};
    EXPECT_EQ(fitToCoverage(v, 4, oneTriangleTwice, 6, 40, 40, c, &out, &idx), Fit::Whole);
    v[3].r = 7;  // colour varies
    EXPECT_EQ(fitToCoverage(v, 4, kQuad, 6, 40, 40, c, &out, &idx), Fit::Whole);
}

// A sparse picture, two specks in one band far apart: cut to one rectangle around the cells of
// each, not one across the band.
TEST(Coverage, SparsePicturesAreCutAroundEachPart) {
    std::vector<uint8_t> px(64 * 64 * 4, 0);
    for (const int x0 : {2, 50})
        for (int y = 20; y < 24; ++y)
            for (int x = x0; x < x0 + 4; ++x) px[(y * 64 + x) * 4 + 3] = 9;
    const Coverage c = Coverage::of(px.data(), 64, 64);
    const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
    Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex{10 + 64 * us[i], 64 * (1 - vs[i]), 255, 255, 255, 255, us[i], vs[i]};
    std::vector<Vertex> out;
    std::vector<uint16_t> idx;
    ASSERT_EQ(fitToCoverage(v, 4, kQuad, 6, 64, 64, c, &out, &idx), Fit::Cut);
    ASSERT_EQ(out.size(), 8u);
    float left[2] = {99, 99}, right[2] = {0, 0};
    for (const Vertex& p : out) {
        const float texelX = p.u * 64, texelY = p.v * 64;
        const int speck = texelX < 32 ? 0 : 1;
        left[speck] = std::min(left[speck], texelX);
        right[speck] = std::max(right[speck], texelX);
        EXPECT_TRUE(texelY == 16 || texelY == 32) << texelY;
        EXPECT_FLOAT_EQ(p.x, 10 + texelX);
        EXPECT_FLOAT_EQ(p.y, 64 - texelY);
    }
    // Whole cells of 16 columns, a texel of room around them, within the texels that show.
    EXPECT_EQ(left[0], 1);
    EXPECT_EQ(right[0], 17);
    EXPECT_EQ(left[1], 47);
    EXPECT_EQ(right[1], 55);
}

// Scissors only for a large quad, and only where they leave out most of it: along its rows and
// columns when its texture coordinates follow x and y apart (stretched or mirrored), in squares
// of pixels when turned.
TEST(Coverage, OnlyLargeQuadsAreClippedToWhereTheyShow) {
    const auto speck = picture(10, 20, 14, 24), none = picture(0, 0, 0, 0);
    const auto most = picture(1, 1, 39, 39);
    struct Case {
        const char* what;
        const std::vector<uint8_t>& px;
        float scaleX, scaleY;
        bool turned;
        Fit fit;
        PixelRect piece;
    } cases[] = {
        // Texels 9-15 by the speck's band (rows 16-32) and, filtered across the band's edges,
        // the bands beside it (the whole picture); pixels count rows from the bottom.
        {"a speck stretched", speck, 6, 6, false, Fit::Cut, {54, 0, 90, 240}},
        {"a speck stretched across only", speck, 25, 1, false, Fit::Cut, {225, 8, 375, 24}},
        {"a speck stretched and turned", speck, 6, 6, true, Fit::Cut, {}},
        {"a speck too small to be worth a draw each", speck, 2, 2, false, Fit::Whole, {}},
        {"nothing", none, 6, 6, false, Fit::Nothing, {}},
        {"showing nearly everywhere", most, 6, 6, false, Fit::Whole, {}},
    };
    for (const Case& k : cases) {
        const Coverage c = Coverage::of(k.px.data(), 40, 40);
        Vertex v[4];
        quad(v, 0, 0, false);
        for (Vertex& p : v) {
            p.x *= k.scaleX, p.y *= k.scaleY;
            if (k.turned) std::swap(p.u, p.v);
        }
        std::vector<PixelRect> pieces;
        EXPECT_EQ(clipToCoverage(v, 4, kQuad, 6, 1, 1, 40, 40, c, &pieces), k.fit) << k.what;
        if (k.fit != Fit::Cut || k.piece.x1 == 0) continue;
        ASSERT_EQ(pieces.size(), 1u) << k.what;
        EXPECT_EQ(pieces[0].x0, k.piece.x0) << k.what;
        EXPECT_EQ(pieces[0].x1, k.piece.x1) << k.what;
        EXPECT_EQ(pieces[0].y0, k.piece.y0) << k.what;
        EXPECT_EQ(pieces[0].y1, k.piece.y1) << k.what;
    }
}
