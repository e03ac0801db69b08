#pragma once

#include "AssetNames.h"

// The reward overlay's layout: images, places, tags and the digit strip.
namespace winlayer {

constexpr int kContentZ = 600;
constexpr unsigned char kBackdropOpacity = 180;

constexpr int kTagGlow = 1001;
constexpr int kTagFinished = 1002;
constexpr int kTagFace = 1003;
constexpr int kTagCaption = 1004;
constexpr int kTagUnits = 1005;
constexpr int kTagTens = 1006;
constexpr int kTagContinueMenu = 1007;
// The continue button's item tag, which the opener's callback receives.
constexpr int kTagContinue = 1;

constexpr float kGlowSeconds = 6.0f;

// Which scores show a picture: from `minScore` up, or exactly `onlyScore` when that is >= 0.
struct Picture {
    const char* image;
    float x, y;
    int tag;
    int minScore;
    int onlyScore;
};

constexpr Picture kPictures[] = {
    {assets::winGame::finish_png, 640, 384, kTagFinished, 0, -1},
    {assets::winGame::lian1_png, 640, 600, kTagFace, 0, 0},      // sad face
    {assets::winGame::lian2_png, 636, 506, kTagFace, 3, -1},     // happy face
    {assets::winGame::nuli_png, 645, 235, kTagCaption, 0, 0},    // keep trying
    {assets::winGame::huode_png, 640, 211, kTagCaption, 1, -1},  // you got
};

constexpr const char* kGlowImage = assets::winGame::guang_png;
constexpr float kGlowX = 640, kGlowY = 384;
constexpr const char* kContinueImage = assets::winGame::jixujixing_png;
constexpr float kContinueX = 500, kContinueY = 120;

// The digit strip: 33 wide, ten 50-point rows with 9 at the top and 0 at the bottom; digit d
// starts at row offset 450 - 50 d.
constexpr const char* kDigitStrip = assets::winGame::number1_png;
constexpr int kDigitWidth = 33;
constexpr int kDigitRow = 50;
constexpr int kRollingHeight = 49;
constexpr int kZeroOffset = 450;
constexpr int kStep = 10;
constexpr float kUnitsX = 660, kTensX = 620, kDigitsY = 211;
constexpr float kCounterInterval = 0.01f;

constexpr const char* kEnterSound = assets::winGame::winVoid_mp3;
constexpr const char* kOneDigitEndSound = assets::winGame::winVoid_mp3;
constexpr const char* kTwoDigitEndSound = assets::winGame::numVoid_mp3;

constexpr int offsetOfDigit(int digit) {
    return kZeroOffset - kDigitRow * digit;
}

}  // namespace winlayer
