#pragma once

#include "SceneNumbers.h"

// Tables of the level map: its files, pictures, tags and the houses' games.
namespace marvomap {

constexpr const char* kMapFile = "ChooseGameLayer/images/s183images.plist";
constexpr const char* kSheets[] = {
    "ChooseGameLayer/images/s183houseImage",
    "ChooseGameLayer/images/s183leftImage",
    "ChooseGameLayer/images/s183lion",
};
constexpr const char* kMusic = "ChooseGameLayer/audio/s183bgmusic.ogg";
constexpr const char* kGreeting = "ChooseGameLayer/audio/s183begin.mp3";
constexpr const char* kClick = "publicAudio/pubclick.mp3";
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
    {"ChooseGameLayer/images/s183Daybg1.png", -50, 0, 201},
    {"ChooseGameLayer/images/s183Daybg2.png", 1988, 0, 202},
    {"ChooseGameLayer/images/s183Daybg3.png", 4036, 0, 203},
    {"ChooseGameLayer/images/s183Daybg0.png", -205, 0, 204},
    {"ChooseGameLayer/images/s183Daybg4.png", 4990, 0, 205},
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
constexpr const char* kRotatorFrame = "s183House4b1.png";
constexpr const char* kRotatorPrefix = "s183House4b";  // frames 1..2
constexpr float kRotatorX = 3339, kRotatorY = 440;
constexpr int kRotatorZ = 110;

// Large pictures placed by their right and top edges.
struct EdgePicture {
    const char* image;
    float right, top;
    int z;
};
constexpr EdgePicture kEdgePictures[] = {
    {"ChooseGameLayer/images/s183marvo.png", 465, 350, 180},
    {"ChooseGameLayer/images/s183marvo1.png", 445, 0, 183},
};

// Frame animations.
constexpr const char* kFlagPrefix = "s183House2e";   // frames 1..3
constexpr const char* kMarvosPrefix = "s183marvos";  // frames 1..2
constexpr const char* kLionPrefix = "s183lion";      // frames 1..9: 1-3 intro, 4-9 wave
constexpr int kLionIntroFrames = 3;
constexpr int kLionWaveFirst = 4, kLionWaveLast = 9;
constexpr float kLionFrameSeconds = 0.3f;
constexpr float kLionWaveAfter = 0.9f;

// The greeting bubble on the lion.
constexpr const char* kBubbleFrame = "s183senbox1.png";
constexpr const char* kSentenceFrame = "s183sen.png";
constexpr float kBubbleScale = 0.8f;
constexpr float kBubbleX = -170;
constexpr float kBubbleSeconds = 3.0f;

// The home button, a child of the layer so that it stays put while the map scrolls.
constexpr const char* kHomeButtonImage = "s184chooseClothes/image/home_back_bg.png";
constexpr const char* kHomeIconImage = "s184chooseClothes/image/home_back.png";
constexpr float kHomeButtonX = 77, kHomeButtonY = 768 - 77;
constexpr float kHomeIconX = 80, kHomeIconY = 688;
constexpr int kHomeZ = 1002;
constexpr int kTagHomeMenu = 1002;
constexpr int kTagHomeIcon = 1003;

}  // namespace marvomap
