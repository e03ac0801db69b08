#pragma once

#include "AssetNames.h"

// Names, tags, places and timings of the spider game.
namespace spider {

namespace pic = assets::s187spider;
namespace sfx = assets::s187spider::audio;
namespace frame = assets::frame;

// Sheets (name without extension for the batch nodes).
constexpr const char* kInsectSheet = pic::spiderInsectsNew_sheet;
constexpr const char* kSpiderSheet = pic::spiderRes_sheet;
constexpr const char* kButtonSheet = pic::spiderButton_plist;

// Scene children.
constexpr const char* kBackground = pic::s187Bg_png;
constexpr const char* kRainyBackground = pic::s187Bg3_png;
constexpr const char* kForeground = pic::s187Bg2_png;
constexpr const char* kWeb = pic::s187Bg1_png;
constexpr const char* kClosedSign = pic::s187Closed_png;
constexpr int kTagBackground = 11;
constexpr int kTagRainyBackground = 12;
constexpr int kTagWeb = 13;
constexpr float kBackgroundScaleX = 1.25f;
constexpr float kWebX = 521, kWebY = 396;
constexpr int kInsectBatchZ = 2, kSpiderBatchZ = 3;

// The web area where insects can be caught: lower-left corner and size.
constexpr float kWebAreaX = 151, kWebAreaY = 61, kWebAreaW = 766, kWebAreaH = 626;

// Weather button (frames of the button sheet) and the closed sign.
constexpr const char* kButtonFrame = frame::s183Button1c_png;
constexpr const char* kSunFace = frame::s183Button1a_png;
constexpr const char* kRainFace = frame::s183Button1b_png;
constexpr float kWeatherX = 1218, kWeatherY = 722;
constexpr int kWeatherZ = 100, kWeatherFaceZ = 101;
constexpr float kClosedX = 500, kClosedY = 660;
constexpr float kWeatherLockSeconds = 2.8f;

// Sounds.
constexpr const char* kMusic = sfx::s187bgmusic_ogg;
// The boy's rain music: one of three, random mod 3.
constexpr const char* kRainMusic[] = {sfx::s187music1_mp3, sfx::s187music2_mp3,
                                      sfx::s187music3_mp3};
constexpr const char* kCome = sfx::s187come_mp3;
constexpr const char* kCrawl = sfx::s187crawl_mp3;
constexpr const char* kClickInsect = sfx::s187clickInsect_mp3;
constexpr const char* kEscapeClips[] = {sfx::s187mosqitohi2_mp3, sfx::s187byebye_mp3};
constexpr const char* kEat = sfx::s187eat_mp3;
constexpr const char* kFall = sfx::s187fall_mp3;
constexpr const char* kClosed = sfx::s187closed_mp3;
constexpr const char* kRain = assets::publicAudio::pubrain_mp3;

// Places and pacing.
constexpr float kBoyX = 190, kGirlX = 884;
constexpr float kEatY = 500, kAboveY = 1000;
constexpr float kStartScale = 0.6f;
constexpr float kEatInterval = 1.8f, kEatFirstDelay = 0.6f;
constexpr float kThreadLength = 729;
constexpr int kPoolSize = 12;
// Random mod 9: these two values let a tapped insect escape.
constexpr unsigned kEscapeDraws[] = {3, 8};
constexpr unsigned kCatchModulo = 9;

// Insect kinds in the order the program-wide counter creates them.
struct InsectKind {
    const char* name;
    const char* framePrefix;
    const char* wordPicture;
    const char* wordClip;
};
namespace word = assets::publicAudio::english;
constexpr InsectKind kInsectKinds[] = {
    {"mosquito", assets::run::_187FlyA.prefix, frame::SKpu16mosquito_png, word::pubmosquito_mp3},
    {"bee", assets::run::_187FlyB.prefix, frame::SKpu16bee_png, word::pubbee_mp3},
    {"butterfly", assets::run::_187FlyC.prefix, frame::SKpu16butterfly_png, word::pubbutterfly_mp3},
    {"fly", assets::run::_187FlyD.prefix, frame::SKpu16fly_png, word::pubfly_mp3},
};
constexpr int kInsectKindCount = 4;

// Insect children: the two word boxes (tags 1 and 2), each holding the word picture (tag 1).
struct WordBox {
    int tag;
    const char* frame;
    float x, y;
};
constexpr WordBox kWordBoxes[] = {
    {1, frame::SKpu16wordbox0001_png, 100, 200},  // above the insect
    {2, frame::SKpu16wordbox0002_png, 100, -50},  // below it
};
constexpr int kTagWordPicture = 1;

// Animations: name, first frame, count, delay per frame, pause after each pass.
struct Anim {
    const char* name;
    int first;
    int count;
    float delay;
    float pause;
};
constexpr Anim kInsectAnims[] = {
    {"fly", 1, 2, 0.05f, 0.1f},
    {"rain", 4, 2, 0.2f, 0.1f},
};
constexpr int kCaughtFrame = 3;
constexpr Anim kSpiderAnims[] = {
    {"standBy", 1, 4, 0.2f, 0.1f},
    {"eat", 7, 2, 0.08f, 0.1f},
    {"fly", 5, 2, 0.2f, 0.1f},
    {"rain", 9, 2, 0.2f, 0.1f},
};

// The two spiders.
struct SpiderLook {
    const char* framePrefix;
    const char* bubble;
    float bubbleX, bubbleY;
    const char* hungryClip;
    const char* goodbyeClip;
    const char* rainingClip;
};
constexpr SpiderLook kBoy = {assets::run::s187spiderman000.prefix,
                             frame::pu16senbox0004_png,
                             450,
                             160,
                             sfx::s187boyspider1_mp3,
                             sfx::s187boyspider2_mp3,
                             sfx::itisraining_mp3};
constexpr SpiderLook kGirl = {assets::run::s187spiderwoman0000.prefix,
                              frame::pu16senbox0001_png,
                              -200,
                              260,
                              sfx::s187girlspider1_mp3,
                              sfx::s187girlspider2_mp3,
                              sfx::itisraining2_mp3};
constexpr const char* kLine = frame::s187line_png;
constexpr const char* kHungryLine = frame::s187sen1_png;
constexpr const char* kGoodbyeLine = frame::s185187sen_png;
constexpr int kTagBubble = 10;
constexpr int kTagHungryLine = 1, kTagGoodbyeLine = 2;
constexpr int kTagShootThread = 1;

}  // namespace spider
