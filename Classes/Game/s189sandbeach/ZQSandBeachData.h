#pragma once

#include <iterator>

#include "AssetNames.h"

// Names, tags, places and timings of the beach game.
namespace sandbeach {

namespace pic = assets::s189sandbeach::images;
namespace sfx = assets::s189sandbeach::audio;
namespace frame = assets::frame;

// Sheets (names without extension for the batch nodes).
constexpr const char* kSheets[] = {pic::s189bgSprites_sheet, pic::s189otherSprites_sheet,
                                   pic::s189word_sheet};

// Pictures and frames of the scene.
constexpr const char* kSunnyBackground = frame::s189bg1_png;
constexpr const char* kRainyBackground = frame::s189bg2_png;
constexpr const char* kSeaStrip = frame::s189bg3_png;
constexpr const char* kSea = pic::s189sea_png;
constexpr const char* kShellA = frame::s189shell0008_png;
constexpr const char* kShellB = frame::s189shell0004_png;
constexpr assets::FrameRun kLionWalk = assets::run::s189lion;
constexpr const char* kLionFirst = frame::s189lion1_png;
constexpr const char* kSwimRing = frame::s189swimring_png;
constexpr const char* kWeatherButton = frame::s189weather0001_png;
constexpr const char* kSunFace = frame::s189weather0002_png;
constexpr const char* kRainFace = frame::s189weather0003_png;
constexpr const char* kQuestion = pic::s189question_png;
constexpr const char* kCircle = frame::s189circle_png;
constexpr const char* kSpeechBox = frame::s189senbox0002_png;
constexpr const char* kFindLine = frame::s189senfind_png;
constexpr const char* kSparkles = pic::s189findThing_plist;
constexpr const char* kHidingPlaces = pic::s189radomPosition_plist;

// The seventeen beach things: thing n (1..17) has tag 100 + n, the picture s189thing<n>, the
// silhouette s189thing<100 + n>, the name picture s189sen<n> and its clip.
struct Thing {
    const char* picture;
    const char* silhouette;
    const char* name;
    const char* clip;
};
constexpr Thing kThings[] = {
    {frame::s189thing1_png, frame::s189thing101_png, frame::s189sen1_png, sfx::s189cap_mp3},
    {frame::s189thing2_png, frame::s189thing102_png, frame::s189sen2_png, sfx::s189tshirt_mp3},
    {frame::s189thing3_png, frame::s189thing103_png, frame::s189sen3_png, sfx::s189vest_mp3},
    {frame::s189thing4_png, frame::s189thing104_png, frame::s189sen4_png, sfx::s189rainboot_mp3},
    {frame::s189thing5_png, frame::s189thing105_png, frame::s189sen5_png, sfx::s189umbrella_mp3},
    {frame::s189thing6_png, frame::s189thing106_png, frame::s189sen6_png, sfx::s189swimgoggles_mp3},
    {frame::s189thing7_png, frame::s189thing107_png, frame::s189sen7_png, sfx::s189beachball_mp3},
    {frame::s189thing8_png, frame::s189thing108_png, frame::s189sen8_png, sfx::s189bucket_mp3},
    {frame::s189thing9_png, frame::s189thing109_png, frame::s189sen9_png, sfx::s189pubshovel_mp3},
    {frame::s189thing10_png, frame::s189thing110_png, frame::s189sen10_png, sfx::s189juice_mp3},
    {frame::s189thing11_png, frame::s189thing111_png, frame::s189sen11_png, sfx::s189cola_mp3},
    {frame::s189thing12_png, frame::s189thing112_png, frame::s189sen12_png, sfx::s189sandals_mp3},
    {frame::s189thing13_png, frame::s189thing113_png, frame::s189sen13_png, sfx::s189swimtrunk_mp3},
    {frame::s189thing14_png, frame::s189thing114_png, frame::s189sen14_png, sfx::s189sunhat_mp3},
    {frame::s189thing15_png, frame::s189thing115_png, frame::s189sen15_png, sfx::s189swimsuit_mp3},
    {frame::s189thing16_png, frame::s189thing116_png, frame::s189sen16_png, sfx::s189sunglass_mp3},
    {frame::s189thing17_png, frame::s189thing117_png, frame::s189sen17_png, sfx::s189fan_mp3},
};
constexpr int kThingCount = static_cast<int>(std::size(kThings));
constexpr int kTagFirstThing = 101;
// The thing of a tag (101..117), or null.
constexpr const Thing* thingOfTag(int tag) {
    return tag >= kTagFirstThing && tag < kTagFirstThing + kThingCount
               ? &kThings[tag - kTagFirstThing]
               : nullptr;
}
// A ring's icon has the thing's tag + 100; its picture is the thing's once found.
constexpr int kIconTagOffset = 100;

// The crab: tag 55, frames <crabName>1..2 of one of two colours (an even draw, an odd one).
constexpr int kTagCrab = 55;
constexpr assets::FrameRun kCrabs[] = {assets::run::s24crabfourbigr, assets::run::s24crabfourbig};
// Things found per hunt, and the places drawn from (the first six of the hiding-place file).
constexpr int kThingsPerHunt = 5;
constexpr int kPlacesPerHunt = 6;
struct Place {
    int x, y;
};
// Used when the hiding-place file is missing or too short.
constexpr Place kDefaultPlaces[kPlacesPerHunt] = {{270, 430}, {410, 240}, {560, 480},
                                                  {650, 330}, {790, 480}, {1000, 320}};

// Scene layout.
constexpr float kBackScaleX = 1.25f;
constexpr float kShellAX = 895, kShellAY = 460, kShellAScale = 0.6f;
constexpr float kShellBX = 934, kShellBY = 529;
constexpr float kSeaX = 640, kSeaAwayY = -380, kSeaInY = 354;
constexpr float kStripAwayY = -130, kStripUpY = 15;
constexpr float kLionStartX = -194, kLionEndX = 1210, kLionY = 266, kLionScale = 0.8f;
constexpr float kToolStartX = 1200, kToolX = 804, kToolY = 273, kToolScale = 0.9f;
constexpr float kRainX = 0, kRainY = 10;
constexpr float kWeatherX = 1218, kWeatherY = 721;
constexpr float kQuestionX = 968, kQuestionY = 720;
constexpr float kIconX = 58, kIconY = 56;

// Draw orders in the layer.
constexpr int kBackZ = 2, kStripZ = 4, kThingZ = 5, kShellZ = 6, kCrabZ = 7, kToolZ = 8;
constexpr int kSeaZ = 10, kHintZ = 10, kQuestionZ = 10, kLionZ = 11, kRainZ = 200;
constexpr int kWeatherZ = 1002, kWeatherFaceZ = 1003;
constexpr int kRingZ = 5, kFoundSparkleZ = 4, kRingSparkleZ = 6;

// The five swim rings on the sea strip: tag, place (= home), and the two angles they rock to.
struct Ring {
    int tag;
    float x, y;
    float firstAngle, secondAngle;
};
constexpr Ring kRings[] = {
    {21, 158, 177, 10, -10}, {22, 305, 163, -10, 10}, {23, 460, 177, 10, -10},
    {24, 616, 163, -10, 10}, {25, 771, 177, 10, -10},
};
constexpr float kRockSeconds = 0.8f;

// The detector's frame and children (tags for lookups in tests).
constexpr const char* kToolFrame = frame::s189machine0_png;
struct ToolPart {
    int tag;
    const char* frame;
    float x, y;
    int z;
};
constexpr ToolPart kRedLight{1, frame::s189light1_png, 182.5f, 62, 3};
constexpr ToolPart kGreenLight{2, frame::s189light2_png, 205.5f, 101, 3};
constexpr ToolPart kCoil{3, frame::s189machine01_png, 85.5f, 121, 1};
constexpr ToolPart kHandle{4, frame::s189machine02_png, 191, 80.5f, 2};
constexpr ToolPart kPulse{5, frame::s189circle_png, 85.5f, 121, -1};

// Where the finger holds the detector, and how far it may go.
constexpr float kGripDX = 40, kGripDY = 60;
constexpr float kLeftmostTouchX = 257, kTopTouchY = 610, kTopToolY = 670;

// The rain: two frames, the splash strip placed for each.
constexpr const char* kRainFrames[] = {frame::s189rain1_png, frame::s189rain2_png};
constexpr const char* kSplash = frame::s189paopao_png;
constexpr float kSplashX[] = {512, 525}, kSplashY[] = {0, 16};
constexpr float kSplashStartY = 16;
constexpr float kRainInterval = 0.3f;

// Sounds.
constexpr const char* kMusic = sfx::s189bgmusic_ogg;
constexpr const char* kRainLoop = assets::publicAudio::pubrain_mp3;
constexpr const char* kClick = assets::publicAudio::pubclick_mp3;
constexpr const char* kWave = sfx::s189wave_mp3;
constexpr const char* kBegin = sfx::s189begin_mp3;
constexpr const char* kChange = sfx::s189change_mp3;
constexpr const char* kMove = sfx::s189move_mp3;
constexpr const char* kAlarm = sfx::s189alarm_mp3;
constexpr const char* kFind = sfx::s189find_mp3;
constexpr const char* kCrabOuch = sfx::s189ao_mp3;
constexpr const char* kCrabRun = sfx::s189bigcrab_mp3;
constexpr const char* kDrop = sfx::s189drop_mp3;
constexpr const char* kEnd = sfx::s189end_mp3;
// Pacing.
constexpr float kRevealDelay = 1.2f, kRevealGrow = 0.1f;
constexpr float kCrabSpeed = 250, kFlySpeed = 650;
constexpr float kCrabRunX = 1200;
constexpr float kFlyWait = 2.0f;

}  // namespace sandbeach
