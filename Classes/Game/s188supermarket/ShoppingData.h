#pragma once

#include "AssetNames.h"

// Names, tags, places and timings of the supermarket game.
namespace supermarket {

namespace pic = assets::s188supermarket::images;
namespace sfx = assets::s188supermarket::audio;
namespace frame = assets::frame;
namespace run = assets::run;
namespace words = assets::publicAudio::english;

// Pictures.
constexpr const char* kSheet = pic::s188pics_plist;
constexpr const char* kFarBackdrop = pic::s188bg2_png;
constexpr const char* kNearBackdrop = pic::s188bg1_png;
constexpr const char* kBoardEnd = pic::s188board1_png;
constexpr const char* kPeople = frame::s188people_png;
constexpr assets::FrameRun kCartFrames = run::s188wlionback;
constexpr assets::FrameRun kLionWalkFrames = run::s188wlion;
constexpr assets::FrameRun kLionYesFrames = run::s188yeslion;
constexpr assets::FrameRun kLionNoFrames = run::s188nolion;
constexpr assets::FrameRun kSmokeFrames = run::air;
constexpr const char* kCartStanding = frame::s188wlionback1_png;
constexpr const char* kLionStanding = frame::s188yeslion1_png;
constexpr const char* kBoard = frame::s188board_png;
constexpr const char* kForwardArrow = frame::s188arrow2_png;
constexpr const char* kBackArrow = frame::s188arrow_png;
constexpr const char* kItemFrame = "s188thing%04d.png";    // frames 1..39
constexpr const char* kWordFrame = "s188thingword%d.png";  // frames 1..39
constexpr const char* kWordBox = frame::pu16wordbox0001_png;
constexpr const char* kBubble = frame::pu16senbox0002_png;
constexpr const char* kGoShoppingLine = frame::s188sen1_png;
constexpr const char* kByeLine = frame::s188sen2_png;
constexpr const char* kTick = frame::s188yes_png;
constexpr const char* kTickStars = assets::s186icecream::image::clickmenu_plist;
constexpr const char* kWellDone = assets::s186icecream::image::dowell_plist;

// Sounds.
constexpr const char* kMusic = sfx::s188bgmusic_ogg;
constexpr const char* kBegin = sfx::s188begin_mp3;
constexpr const char* kWalk = sfx::s188walk_mp3;
constexpr const char* kGoShopping = sfx::s188goshopping_mp3;
constexpr const char* kPop = sfx::s188pop_mp3;
constexpr const char* kRight = sfx::s188right_mp3;
constexpr const char* kWrong = sfx::s188wrong_mp3;
constexpr const char* kBye = sfx::s188bye_mp3;
constexpr const char* kEnd = sfx::s188end_mp3;
constexpr const char* kPick = assets::publicAudio::pubpickmarvvo_mp3;

// Tags.
constexpr int kTagForwardArrow = 100;
constexpr int kTagBackArrow = 101;
constexpr int kTagCart = 102;
constexpr int kTagBoard = 103;
constexpr int kTagWordBox = 104;
constexpr int kTagLion = 105;
constexpr int kTagTickBase = 100;  // + kind: the tick of that kind on the board
constexpr int kTagWordImage = 1;

// The scene. The near backdrop slides between these x (y stays 450); its own space has its
// origin at its lower-left corner, and the items are placed in it.
constexpr float kBackdropY = 450;
constexpr float kNearStartX = 640, kNearEndX = -550;
constexpr float kFarStartX = 1878, kFarEndX = 680;
constexpr float kStep = 4;  // per frame
constexpr float kPeopleX = 1003, kPeopleY = 267;
constexpr float kCartX = 470, kCartY = 228;
constexpr float kLionX = 233, kLionY = 169, kLionWalkX = 234;
constexpr float kBoardX = 640, kBoardY = 64;
constexpr float kBoardEndLeftX = 44, kBoardEndRightX = 1238;
constexpr float kForwardX = 1130, kBackX = 140, kArrowY = 190;
constexpr float kIdleCopyX = 500, kDroppedCopyX = 640, kCopyHiddenY = -500;
constexpr float kPixelTargetWidth = 1800, kPixelTargetHeight = 768;
constexpr float kPickLift = 50;  // the dragged copy stands this far above the finger
constexpr float kWalkFrameDelay = 0.15f;
constexpr float kStopAfterRelease = 0.5f;

// The drop zone over the cart, in layer space.
constexpr float kDropX = 450, kDropY = 150, kDropW = 250, kDropH = 150;

// One kind of item.
struct Kind {
    const char* clip;
    float listScale;
};
constexpr int kKindCount = 39;
// Index kind - 1.
constexpr Kind kKinds[kKindCount] = {
    {words::pubcap_mp3, 1.0f},         {words::pubsunglass_mp3, 1.0f},
    {words::pubhat_mp3, 1.0f},         {words::pubtshirt_mp3, 0.8f},
    {words::pubpants_mp3, 0.85f},      {words::pubtrousers_mp3, 0.8f},
    {words::pubvest_mp3, 0.8f},        {words::pubslippers_mp3, 1.0f},
    {words::pubrainboot_mp3, 1.0f},    {words::pubrainboot_mp3, 1.0f},
    {words::pubumbrella_mp3, 0.75f},   {words::pubswimgoggles_mp3, 1.0f},
    {words::pubswimgoggles_mp3, 0.9f}, {words::pubbeachball_mp3, 1.0f},
    {words::pubbucket_mp3, 0.9f},      {words::pubbeachspade_mp3, 1.0f},
    {words::pubbeachrake_mp3, 1.0f},   {words::pubfan_mp3, 0.9f},
    {words::pubfan_mp3, 0.9f},         {words::pubswimcap_mp3, 0.9f},
    {words::pubswimring_mp3, 0.75f},   {words::pubswimring_mp3, 0.8f},
    {words::pubswimring_mp3, 0.8f},    {words::pubswimring_mp3, 0.8f},
    {words::pubjuice_mp3, 1.0f},       {words::pubwater_mp3, 0.8f},
    {words::pubhoney_mp3, 1.0f},       {words::pubcola_mp3, 1.0f},
    {words::pubicecream_mp3, 1.0f},    {words::pubicecream_mp3, 1.0f},
    {words::pubicecream_mp3, 1.0f},    {words::pubwatermelon_mp3, 0.9f},
    {words::publemon_mp3, 1.0f},       {words::pubstrawberry_mp3, 1.0f},
    {words::pubblueberry_mp3, 1.0f},   {words::pubmango_mp3, 1.0f},
    {words::pubgrapes_mp3, 0.9f},      {words::pubpeach_mp3, 1.0f},
    {words::pubapple_mp3, 1.0f},
};
constexpr const Kind& kind(int k) {
    return kKinds[k - 1];
}

// The shopping list: six kinds, one every 148 along the board.
constexpr int kListSize = 6;
constexpr float kListX = 80, kListStepX = 148, kListY = 75, kTickY = 50;
constexpr float kListPopDelay = 0.34f;

// Where a bought item lands in the cart's own space: (280 + r mod 120, 80 + r mod 40), dropped
// in from (10, 40) above that.
constexpr unsigned kCartSpreadX = 120, kCartSpreadY = 40;
constexpr float kCartLandX = 280, kCartLandY = 80;

}  // namespace supermarket
