#pragma once

#include "AssetNames.h"
#include "SceneNumbers.h"

// Tables of the level map: its files, pictures, tags and the houses' games.
namespace marvomap {

namespace pic = assets::ChooseGameLayer::images;
namespace frame = assets::frame;
namespace run = assets::run;

constexpr const char* kMapFile = pic::s183images_plist;
constexpr const char* kSheets[] = {
    pic::s183houseImage_sheet,
    pic::s183leftImage_sheet,
    pic::s183lion_sheet,
};
constexpr const char* kMusic = assets::ChooseGameLayer::audio::s183bgmusic_ogg;
constexpr const char* kGreeting = assets::ChooseGameLayer::audio::s183begin_mp3;
constexpr const char* kClick = assets::publicAudio::pubclick_mp3;
constexpr const char* kOffsetKey = "scrollviewOffset";
constexpr const char* kPageName = "ZQMarvoChooseLayer";

// The scroll view and the range the content offset is held in.
constexpr float kViewWidth = 1280, kViewHeight = 768;
constexpr float kContentWidth = 5200, kContentHeight = 768;
constexpr float kMinOffsetX = -3930, kMaxOffsetX = 50;
constexpr int kScrollViewZ = 10;

// Backdrops, children of the scroll content with draw order 0, in the order they are added.
struct Backdrop {
    const char* image;
    float x, y;
    int tag;
};
constexpr Backdrop kBackdrops[] = {
    {pic::s183Daybg1_png, -50, 0, 201},  {pic::s183Daybg2_png, 1988, 0, 202},
    {pic::s183Daybg3_png, 4036, 0, 203}, {pic::s183Daybg0_png, -205, 0, 204},
    {pic::s183Daybg4_png, 4990, 0, 205},
};

// Tags of the map file's sprites (see the behaviours in ZQMarvoChooseLayer.cpp).
enum MapTag {
    kTagBlink = 1,
    kTagHouseFirst = 101,
    kTagHouseLast = 106,
    kTagBeachHouse = 106,
    kTagFlag = 151,
    kTagBoat = 152,
    kTagHopFirst = 153,
    kTagHopLast = 155,
    kTagBird = 156,
    kTagSwing = 157,
    kTagLightFirst = 158,
    kTagLightLast = 160,
    kTagMarvos = 161,
    kTagRocks = 162,
    kTagLion = 181,
};

// The game behind each house.
struct House {
    int tag;
    const char* event;
    int scene;
};
constexpr House kHouses[] = {
    {101, "game_ChangeClothesLayer", scenes::kDressUp},
    {102, "game_NatatoriumLayer", scenes::kSwimming},
    {103, "game_IcecreamLayer", scenes::kIcecream},
    {104, "game_SpiderLayer", scenes::kSpider},
    {105, "game_SupermarketLayer", scenes::kSupermarket},
    {106, "game_SandLayer", scenes::kBeach},
};

// The three lights: first wait before each one's flash of kLightOnSeconds, every kLightPeriod.
struct Light {
    int tag;
    float wait;
};
constexpr Light kLights[] = {{158, 1.0f}, {159, 2.0f}, {160, 3.0f}};
constexpr float kLightOnSeconds = 0.5f;
constexpr float kLightPeriod = 3.0f;

// The rotating sprite of the fourth house.
constexpr const char* kRotatorFrame = frame::s183House4b1_png;
constexpr assets::FrameRun kRotatorFrames = run::s183House4b;
constexpr float kRotatorX = 3339, kRotatorY = 440;
constexpr int kRotatorZ = 110;

// Large pictures placed by their right and top edges.
struct EdgePicture {
    const char* image;
    float right, top;
    int z;
};
constexpr EdgePicture kEdgePictures[] = {
    {pic::s183marvo_png, 465, 350, 180},
    {pic::s183marvo1_png, 445, 0, 183},
};

// Frame animations.
constexpr assets::FrameRun kFlagFrames = run::s183House2e;
constexpr assets::FrameRun kMarvosFrames = run::s183marvos;
// The lion's frames: the first three its intro, the rest its wave.
constexpr assets::FrameRun kLionFrames = run::s183lion;
constexpr int kLionIntroFrames = 3;
constexpr int kLionWaveFirst = kLionIntroFrames + 1;
constexpr int kLionWaveLast = kLionFrames.first + kLionFrames.count - 1;
constexpr float kLionFrameSeconds = 0.3f;
constexpr float kLionWaveAfter = 0.9f;

// The greeting bubble on the lion.
constexpr const char* kBubbleFrame = frame::s183senbox1_png;
constexpr const char* kSentenceFrame = frame::s183sen_png;
constexpr float kBubbleScale = 0.8f;
constexpr float kBubbleX = -170;
constexpr float kBubbleSeconds = 3.0f;

// The home button, a child of the layer so that it stays put while the map scrolls.
constexpr const char* kHomeButtonImage = assets::s184chooseClothes::image::home_back_bg_png;
constexpr const char* kHomeIconImage = assets::s184chooseClothes::image::home_back_png;
constexpr float kHomeButtonX = 77, kHomeButtonY = 768 - 77;
constexpr float kHomeIconX = 80, kHomeIconY = 688;
constexpr int kHomeZ = 1002;
constexpr int kTagHomeMenu = 1002;
constexpr int kTagHomeIcon = 1003;

}  // namespace marvomap
