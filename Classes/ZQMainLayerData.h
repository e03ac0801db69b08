#pragma once

#include "AssetNames.h"
#include "ZQMainLayer.h"

// Tables of the home screen: its pictures, sounds and buttons.
namespace homescreen {

namespace pic = assets::mainScene::image;

struct ButtonRow {
    int tag;
    const char* picture;
    float pressedScale;
    float itemScale;
    float x, y;
};

constexpr ButtonRow kButtons[] = {
    {ZQMainLayer::kTagParents, pic::jiazhang_png, 1.1f, 0.6f, 1200, 700},
    {ZQMainLayer::kTagShell, pic::beike2_png, 0.9f, 1.0f, 236, 300},
    {ZQMainLayer::kTagStarfish, pic::haixing2_png, 0.9f, 1.0f, 1050, 300},
    {ZQMainLayer::kTagBigButton, pic::biscuitBigbutton_png, 0.9f, 1.0f, 640, 320},
};

// The row of a button by its tag (the tour and tests press buttons where the screen puts them).
constexpr const ButtonRow& button(int tag) {
    for (const ButtonRow& row : kButtons)
        if (row.tag == tag) return row;
    return kButtons[0];
}

constexpr int kButtonZ = 100;
constexpr int kPromotionZ = 100;
constexpr int kParticleZ = 91;
constexpr float kPulseSeconds = 0.8f;
constexpr float kBigButtonDelay = 0.3f;

constexpr const char* kBackdrop = pic::bg_png;
constexpr const char* kTitle = pic::biaoti_png;
constexpr const char* kMusic = assets::mainScene::audio::homebackmusic_ogg;
constexpr const char* kClickParticle = pic::unitBtnClick_plist;
constexpr const char* kClick = assets::publicAudio::pubclick_mp3;

}  // namespace homescreen
