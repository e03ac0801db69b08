#pragma once

// Names, tags, places and timings of the swimming-pool game.
namespace swimming {

// Sheets (names without extension for the batch nodes), the layout file and its lists.
constexpr const char* kPoolSheet = "s185swimming/image/swimmingPoolImage1";
constexpr const char* kBoardSheet = "s185swimming/image/swimmingBoard";
constexpr const char* kLayout = "s185swimming/image/swimmingSprites.plist";
constexpr const char* kSpriteList = "sprites";
constexpr const char* kBoardsEnglish = "boardwordEn";
constexpr const char* kBoardsChinese = "boardwordCh";
constexpr const char* kRoomList = "bathhouse";
constexpr const char* kBackground = "s185swimming/image/s185bg.png";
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
constexpr const char* kDoorFrames[] = {"s185doorOne", "s185doorTwo", "s185doorThree",
                                       "s185doorFour"};
// asset: s185doorOne1.png asset: s185doorOne6.png asset: s185doorTwo1.png
// asset: s185doorTwo6.png asset: s185doorThree1.png asset: s185doorThree6.png
// asset: s185doorFour1.png asset: s185doorFour6.png
constexpr int kDoorFrameCount = 6;
constexpr const char* kRoomSounds[] = {
    "s185swimming/video/s185funny1.mp3", "s185swimming/video/s185toilet.mp3",
    "s185swimming/video/s185funny2.mp3", "s185swimming/video/s185shower.mp3"};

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
    {"s185swimming/video/s185rabbit.mp3", "s185187english.png"},
    {"s186icecream/audio/s186rabbit_hot.mp3", "s186hotEn.png"},
    {"s186icecream/audio/s186rabbit_juice.mp3", "s186juiceEn.png"},
    {"s186icecream/audio/s186rabbit_icecream.mp3", "s186iceEn.png"},
};
// The lions' lines: bit 0 clear, bit 0 set.
constexpr Line kLionLines[] = {
    {"s185swimming/video/s185lion.mp3", "s185187english.png"},
    {"s186icecream/audio/s186lion_hot.mp3", "s186hotEn.png"},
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
constexpr const char* kBeeFly = "s185bee000";            // frames 1..2
constexpr const char* kBeeBack = "s185beeBack";          // frames 1..2
constexpr const char* kRabbitAct = "s185rabbit000";      // frames 1..5
constexpr const char* kElephantAct = "s185elephant000";  // frames 1..10
constexpr const char* kMouseSwim = "s185mouse0";         // frames 1..2
constexpr const char* kMouseRest = "s185mouse1.png";
constexpr const char* kCatDown = "s185catdown0";    // frames 1..5
constexpr const char* kCatGo = "s185catgo0";        // frames 1..2
constexpr const char* kCatCome = "s185catcome0";    // frames 1..2
constexpr const char* kCatUp = "s185catUp0";        // frames 1..3
constexpr const char* kLionDive = "s185lionpa000";  // frames 1..8
constexpr const char* kLionBoardStill = "s185lionpa0001.png";
constexpr const char* kSpray = "s185spray000";  // frames 1..7
constexpr const char* kSprayFirst = "s185spray0001.png";
constexpr const char* kBoatStill = "s185boat.png";
constexpr const char* kBoatMoving = "s185boat1.png";
constexpr const char* kDuckStill = "s185duck.png";
constexpr const char* kDuckMoving = "s185duck2.png";
constexpr const char* kIceCreamFrames[] = {"s185icecream1.png", "s185icecream2.png",
                                           "s185icecream3.png"};
constexpr const char* kUmbrellaOpen = "s185nmbrella1.png";
constexpr const char* kUmbrellaShut = "s185nmbrella2.png";
constexpr const char* kShadowOpen = "s185nmbrella3.png";
constexpr const char* kShadowShut = "s185nmbrella4.png";
constexpr const char* kBubble = "s185paopao.png";

// Particles.
constexpr const char* kPopSpray = "s185swimming/image/water.plist";
constexpr const char* kSpout = "s185swimming/image/elephwater.plist";
constexpr const char* kRipple = "s185swimming/image/pooleffect.plist";

// Sounds.
constexpr const char* kMusic = "s185swimming/video/s185bgmusic.ogg";
constexpr const char* kPop = "s185swimming/video/s185ele2.mp3";
constexpr const char* kKnock = "s185swimming/video/s185door.mp3";
constexpr const char* kDoorsBack = "s185swimming/video/s185funny2.mp3";
constexpr const char* kBuzz = "s185swimming/video/s185bee.mp3";
constexpr const char* kShipMove = "s185swimming/video/s185shipmove.mp3";
constexpr const char* kBallClip = "s185swimming/video/ball.mp3";
constexpr const char* kLick = "s185swimming/video/s85eatice.mp3";
constexpr const char* kDrinkClip = "s185swimming/video/s185drink.mp3";
constexpr const char* kPropClip = "s185swimming/video/shep.mp3";
constexpr const char* kChairClip = "s185swimming/video/s46chair.mp3";
constexpr const char* kUmbrellaOpenClip = "s185swimming/video/umbrallaopen.mp3";
constexpr const char* kUmbrellaShutClip = "s185swimming/video/umbrallaclose.mp3";
constexpr const char* kQuack = "s185swimming/video/s185duck1.mp3";
constexpr const char* kCrocodile = "s185swimming/video/s185croco.mp3";
constexpr const char* kElephantWord = "s185swimming/video/s185ele.mp3";
constexpr const char* kMouseWord = "s185swimming/video/s185mouse.mp3";
constexpr const char* kCatWord = "s185swimming/video/s185cat.mp3";
constexpr const char* kSoap = "s185swimming/video/s185sop.mp3";
constexpr const char* kSpoutClip = "s185swimming/video/s185ele1.mp3";
constexpr const char* kMouseSwimClip = "s185swimming/video/s185mouse1.mp3";
constexpr const char* kCatWalkClip = "s185swimming/video/s185cat1.mp3";
constexpr const char* kLionJump = "s185swimming/video/s185lion2.mp3";
constexpr const char* kLionDiveClip = "s185swimming/video/s185lion1.mp3";

}  // namespace swimming
