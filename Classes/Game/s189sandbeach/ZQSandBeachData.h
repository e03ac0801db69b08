#pragma once

// Names, tags, places and timings of the beach game.
namespace sandbeach {

// Sheets (names without extension for the batch nodes).
constexpr const char* kSheets[] = {"s189sandbeach/images/s189bgSprites",
                                   "s189sandbeach/images/s189otherSprites",
                                   "s189sandbeach/images/s189word"};

// Pictures and frames of the scene.
constexpr const char* kSunnyBackground = "s189bg1.png";
constexpr const char* kRainyBackground = "s189bg2.png";
constexpr const char* kSeaStrip = "s189bg3.png";
constexpr const char* kSea = "s189sandbeach/images/s189sea.png";
constexpr const char* kShellA = "s189shell0008.png";
constexpr const char* kShellB = "s189shell0004.png";
constexpr const char* kLionPrefix = "s189lion";  // frames 1..2
constexpr const char* kLionFirst = "s189lion1.png";
constexpr const char* kSwimRing = "s189swimring.png";
constexpr const char* kWeatherButton = "s189weather0001.png";
constexpr const char* kSunFace = "s189weather0002.png";
constexpr const char* kRainFace = "s189weather0003.png";
constexpr const char* kQuestion = "s189sandbeach/images/s189question.png";
constexpr const char* kCircle = "s189circle.png";
constexpr const char* kSpeechBox = "s189senbox0002.png";
constexpr const char* kFindLine = "s189senfind.png";
constexpr const char* kSparkles = "s189sandbeach/images/s189findThing.plist";
constexpr const char* kHidingPlaces = "s189sandbeach/images/s189radomPosition.plist";

// The seventeen beach things: thing n (1..17) has tag 100 + n, the picture s189thing<n>, the
// silhouette s189thing<100 + n>, the name picture s189sen<n> and its clip.
constexpr int kThingCount = 17;
constexpr int kTagFirstThing = 101;
constexpr const char* kThingPicture = "s189thing%d.png";  // frames 1..17
constexpr const char* kSilhouette = "s189thing%d.png";    // frames 101..117
constexpr const char* kThingName = "s189sen%d.png";       // frames 1..17
constexpr const char* kThingClips[kThingCount] = {
    "s189sandbeach/audio/s189cap.mp3",       "s189sandbeach/audio/s189tshirt.mp3",
    "s189sandbeach/audio/s189vest.mp3",      "s189sandbeach/audio/s189rainboot.mp3",
    "s189sandbeach/audio/s189umbrella.mp3",  "s189sandbeach/audio/s189swimgoggles.mp3",
    "s189sandbeach/audio/s189beachball.mp3", "s189sandbeach/audio/s189bucket.mp3",
    "s189sandbeach/audio/s189pubshovel.mp3", "s189sandbeach/audio/s189juice.mp3",
    "s189sandbeach/audio/s189cola.mp3",      "s189sandbeach/audio/s189sandals.mp3",
    "s189sandbeach/audio/s189swimtrunk.mp3", "s189sandbeach/audio/s189sunhat.mp3",
    "s189sandbeach/audio/s189swimsuit.mp3",  "s189sandbeach/audio/s189sunglass.mp3",
    "s189sandbeach/audio/s189fan.mp3",
};
// A ring's icon has the thing's tag + 100; its picture is the thing's once found.
constexpr int kIconTagOffset = 100;

// The crab: tag 55, frames <crabName>1..2 of one of two colours.
constexpr int kTagCrab = 55;
constexpr const char* kCrabNames[] = {"s24crabfourbigr", "s24crabfourbig"};  // even, odd draw
// asset: s24crabfourbig1.png asset: s24crabfourbig2.png
// asset: s24crabfourbigr1.png asset: s24crabfourbigr2.png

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
constexpr const char* kToolFrame = "s189machine0.png";
struct ToolPart {
    int tag;
    const char* frame;
    float x, y;
    int z;
};
constexpr ToolPart kRedLight{1, "s189light1.png", 182.5f, 62, 3};
constexpr ToolPart kGreenLight{2, "s189light2.png", 205.5f, 101, 3};
constexpr ToolPart kCoil{3, "s189machine01.png", 85.5f, 121, 1};
constexpr ToolPart kHandle{4, "s189machine02.png", 191, 80.5f, 2};
constexpr ToolPart kPulse{5, "s189circle.png", 85.5f, 121, -1};

// Where the finger holds the detector, and how far it may go.
constexpr float kGripDX = 40, kGripDY = 60;
constexpr float kLeftmostTouchX = 257, kTopTouchY = 610, kTopToolY = 670;

// The rain: two frames, the splash strip placed for each.
constexpr const char* kRainFrames[] = {"s189rain1.png", "s189rain2.png"};
constexpr const char* kSplash = "s189paopao.png";
constexpr float kSplashX[] = {512, 525}, kSplashY[] = {0, 16};
constexpr float kSplashStartY = 16;
constexpr float kRainInterval = 0.3f;

// Sounds.
constexpr const char* kMusic = "s189sandbeach/audio/s189bgmusic.ogg";
constexpr const char* kRainLoop = "publicAudio/pubrain.mp3";
constexpr const char* kClick = "publicAudio/pubclick.mp3";
constexpr const char* kWave = "s189sandbeach/audio/s189wave.mp3";
constexpr const char* kBegin = "s189sandbeach/audio/s189begin.mp3";
constexpr const char* kChange = "s189sandbeach/audio/s189change.mp3";
constexpr const char* kMove = "s189sandbeach/audio/s189move.mp3";
constexpr const char* kAlarm = "s189sandbeach/audio/s189alarm.mp3";
constexpr const char* kFind = "s189sandbeach/audio/s189find.mp3";
constexpr const char* kCrabOuch = "s189sandbeach/audio/s189ao.mp3";
constexpr const char* kCrabRun = "s189sandbeach/audio/s189bigcrab.mp3";
constexpr const char* kDrop = "s189sandbeach/audio/s189drop.mp3";
constexpr const char* kEnd = "s189sandbeach/audio/s189end.mp3";

// Pacing.
constexpr float kRevealDelay = 1.2f, kRevealGrow = 0.1f;
constexpr float kCrabSpeed = 250, kFlySpeed = 650;
constexpr float kCrabRunX = 1200;
constexpr float kFlyWait = 2.0f;

}  // namespace sandbeach
