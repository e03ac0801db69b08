#pragma once

#include "AssetNames.h"

// Names, tags, places and timings of the swimming-pool game.
namespace swimming {

namespace pic = assets::s185swimming::image;
namespace sfx = assets::s185swimming::video;
namespace frame = assets::frame;
namespace run = assets::run;

// Sheets (names without extension for the batch nodes), the layout file and its lists.
constexpr const char* kPoolSheet = pic::swimmingPoolImage1_sheet;
constexpr const char* kBoardSheet = pic::swimmingBoard_sheet;
constexpr const char* kLayout = pic::swimmingSprites_plist;
constexpr const char* kSpriteList = "sprites";
constexpr const char* kBoardsEnglish = "boardwordEn";
constexpr const char* kBoardsChinese = "boardwordCh";
constexpr const char* kRoomList = "bathhouse";
constexpr const char* kBackground = pic::s185bg_png;
constexpr const char* kLanguageKey = "gameLanguage";
constexpr int kLanguageEnglish = 1;
constexpr int kPoolZ = 1, kBoardZ = 2, kBackgroundZ = -1;
constexpr float kBackgroundScaleX = 1.25f;

// Tags of the pool's sprites (set by the layout list), of a board's word and of the effects.
enum Tag : int {
    kDoorOne = 1,
    kDoorFour = 4,
    kBee = 6,
    kRabbit = 7,
    kElephant = 8,
    kMouse = 9,
    kCat = 10,
    kLionSide = 11,
    kLionBoard = 12,
    kDuck = 13,
    kBoat = 14,
    kBall = 15,
    kIceCream = 16,
    kDrink = 17,
    kFloat = 18,
    kSplashSide = 19,
    kSplashBoard = 20,
    kProp101 = 101,
    kProp102 = 102,
    kProp103 = 103,
    kChair = 104,
    kRockChair1 = 105,
    kRockChair2 = 106,
    kUmbrella = 107,
    kUmbrellaShadow = 108,
    kFirstBubble = 1001,
};
constexpr int kTagWord = 1;
constexpr int kTagPopSpray = 100;
constexpr int kEffectZ = 99, kRippleZ = 0, kRoomZ = 1, kBubbleZ = 1000;

// Cabins: where each door's room picture shows, the door's frames, the sound of each scene.
struct Place {
    float x, y;
};
constexpr Place kRoomPoints[] = {{402, 729}, {612, 729}, {830, 729}, {1050, 729}};
constexpr assets::FrameRun kDoorFrames[] = {run::s185doorOne, run::s185doorTwo, run::s185doorThree,
                                            run::s185doorFour};
constexpr const char* kRoomSounds[] = {sfx::s185funny1_mp3, sfx::s185toilet_mp3,
                                       sfx::s185funny2_mp3, sfx::s185shower_mp3};

// Idle motions: a move by (dx, dy) over `out` seconds and back over `back`, for ever.
struct Bob {
    int tag;
    float dx, dy, out, back;
};
constexpr Bob kBobs[] = {
    {kFloat, 1.5f, 5, 0.8f, 1},
    {kDuck, 1.5f, 2, 1, 1},
    {kBoat, 1.5f, 3, 1.5f, 1.7f},
    {kBall, 1, 2.5f, 1, 1.1f},
};
constexpr Bob kMouseBob = {kMouse, 1, 3, 1.2f, 1.25f};

// The rabbit's lines by the lowest two bits of a draw: clip and the word picture on its board.
struct Line {
    const char* clip;
    const char* word;
};
constexpr Line kRabbitLines[] = {
    {sfx::s185rabbit_mp3, frame::s185187english_png},
    {assets::s186icecream::audio::s186rabbit_hot_mp3, frame::s186hotEn_png},
    {assets::s186icecream::audio::s186rabbit_juice_mp3, frame::s186juiceEn_png},
    {assets::s186icecream::audio::s186rabbit_icecream_mp3, frame::s186iceEn_png},
};
// The lions' lines: bit 0 clear, bit 0 set.
constexpr Line kLionLines[] = {
    {sfx::s185lion_mp3, frame::s185187english_png},
    {assets::s186icecream::audio::s186lion_hot_mp3, frame::s186hotEn_png},
};

// Props that swap between a home pose and an away pose.
struct Pose {
    float x, y, rotation;
};
struct Prop {
    int tag;
    Pose home, away;
};
constexpr Prop kProps[] = {
    {kProp101, {38, 150, 0}, {88, 150, -90}},
    {kProp102, {92, 200, 0}, {108, 150, 30}},
    {kProp103, {83, 82, 0}, {138, 62, 0}},
};
constexpr Pose kChairHome = {1118, 169, 0};
constexpr Pose kChairAway = {1077, 115, 75};

// The lions' ways into the water: legs of (x, y, seconds).
struct Leg {
    float x, y, seconds;
};
constexpr Leg kLionSidePath[] = {{921, 174, 0.6f}, {781, 188, 0.3f}, {739, 122, 0.3f}};
constexpr Leg kLionBoardPath[] = {
    {847, 504, 0.3f}, {777, 506, 0.65f}, {717, 520, 0.4f}, {717, 247, 0.6f}};
constexpr Place kLionSideHome = {1088, 312};
constexpr Place kLionBoardHome = {1007, 504};
constexpr float kLionBoardStepX = -46;

// The mouse's swim: by bit 1 of a draw, the dip and the time it stays down.
struct Dip {
    Place to;
    float seconds, stay;
};
constexpr Dip kMouseDips[] = {{{549, 199}, 0.6f, 2.4f}, {{549, 209}, 0.3f, 0.5f}};
constexpr Place kMouseHome = {549, 229};
// Where the cat walks to, by a draw mod 3, and its home.
constexpr Place kCatWalks[] = {{387, 132}, {317, 132}, {287, 132}};
constexpr Place kCatHome = {223, 132};

// Elephant: the bubbles' start, the water spout's place.
constexpr Place kBubbleStart = {480, 470};
constexpr Place kSpoutPlace = {491, 410};
struct BubblePath {
    float scale, dx1, dy1, t1, dx2, dy2, t2;
};
constexpr BubblePath kBubbles[] = {
    {1.65f, 45, 50, 1, 45, 250, 3.2f},
    {1.8f, -25, -30, 1, -55, 300, 2.8f},
    {1.5f, 10, 20, 1, -10, 200, 2.6f},
};
constexpr float kBubbleGrowSeconds = 2.5f;

// A released ball below this y makes a ripple.
constexpr float kRippleBelowY = 249;
constexpr float kBallPress = 10, kDuckDive = 56;

// Frames.
constexpr assets::FrameRun kBeeFly = run::s185bee000;
constexpr assets::FrameRun kBeeBack = run::s185beeBack;
constexpr assets::FrameRun kRabbitAct = run::s185rabbit000;
constexpr assets::FrameRun kElephantAct = run::s185elephant000;
// The water spout plays the trunk's first eight frames and back to the first.
constexpr int kElephantRaise = 8;
constexpr assets::FrameRun kMouseSwim = run::s185mouse0;
constexpr const char* kMouseRest = frame::s185mouse1_png;
constexpr assets::FrameRun kCatDown = run::s185catdown0;
constexpr assets::FrameRun kCatGo = run::s185catgo0;
constexpr assets::FrameRun kCatCome = run::s185catcome0;
constexpr assets::FrameRun kCatUp = run::s185catUp0;
constexpr assets::FrameRun kLionDive = run::s185lionpa000;
constexpr const char* kLionBoardStill = frame::s185lionpa0001_png;
constexpr assets::FrameRun kSpray = run::s185spray000;
constexpr const char* kSprayFirst = frame::s185spray0001_png;
constexpr const char* kBoatStill = frame::s185boat_png;
constexpr const char* kBoatMoving = frame::s185boat1_png;
constexpr const char* kDuckStill = frame::s185duck_png;
constexpr const char* kDuckMoving = frame::s185duck2_png;
constexpr const char* kIceCreamFrames[] = {frame::s185icecream1_png, frame::s185icecream2_png,
                                           frame::s185icecream3_png};
constexpr const char* kUmbrellaOpen = frame::s185nmbrella1_png;
constexpr const char* kUmbrellaShut = frame::s185nmbrella2_png;
constexpr const char* kShadowOpen = frame::s185nmbrella3_png;
constexpr const char* kShadowShut = frame::s185nmbrella4_png;
constexpr const char* kBubble = frame::s185paopao_png;

// Particles.
constexpr const char* kPopSpray = pic::water_plist;
constexpr const char* kSpout = pic::elephwater_plist;
constexpr const char* kRipple = pic::pooleffect_plist;

// Sounds.
constexpr const char* kMusic = sfx::s185bgmusic_ogg;
constexpr const char* kPop = sfx::s185ele2_mp3;
constexpr const char* kKnock = sfx::s185door_mp3;
constexpr const char* kDoorsBack = sfx::s185funny2_mp3;
constexpr const char* kBuzz = sfx::s185bee_mp3;
constexpr const char* kShipMove = sfx::s185shipmove_mp3;
constexpr const char* kBallClip = sfx::ball_mp3;
constexpr const char* kLick = sfx::s85eatice_mp3;
constexpr const char* kDrinkClip = sfx::s185drink_mp3;
constexpr const char* kPropClip = sfx::shep_mp3;
constexpr const char* kChairClip = sfx::s46chair_mp3;
constexpr const char* kUmbrellaOpenClip = sfx::umbrallaopen_mp3;
constexpr const char* kUmbrellaShutClip = sfx::umbrallaclose_mp3;
constexpr const char* kQuack = sfx::s185duck1_mp3;
constexpr const char* kCrocodile = sfx::s185croco_mp3;
constexpr const char* kElephantWord = sfx::s185ele_mp3;
constexpr const char* kMouseWord = sfx::s185mouse_mp3;
constexpr const char* kCatWord = sfx::s185cat_mp3;
constexpr const char* kSoap = sfx::s185sop_mp3;
constexpr const char* kSpoutClip = sfx::s185ele1_mp3;
constexpr const char* kMouseSwimClip = sfx::s185mouse1_mp3;
constexpr const char* kCatWalkClip = sfx::s185cat1_mp3;
constexpr const char* kLionJump = sfx::s185lion2_mp3;
constexpr const char* kLionDiveClip = sfx::s185lion1_mp3;

}  // namespace swimming
