#pragma once

// Names, tags, places and timings of the spider game.
namespace spider {

// Sheets (name without extension for the batch nodes).
constexpr const char* kInsectSheet = "s187spider/spiderInsectsNew";
constexpr const char* kSpiderSheet = "s187spider/spiderRes";
constexpr const char* kButtonSheet = "s187spider/spiderButton";

// Scene children.
constexpr const char* kBackground = "s187spider/s187Bg.png";
constexpr const char* kRainyBackground = "s187spider/s187Bg3.png";
constexpr const char* kForeground = "s187spider/s187Bg2.png";
constexpr const char* kWeb = "s187spider/s187Bg1.png";
constexpr const char* kClosedSign = "s187spider/s187Closed.png";
constexpr int kTagBackground = 11;
constexpr int kTagRainyBackground = 12;
constexpr int kTagWeb = 13;
constexpr float kBackgroundScaleX = 1.25f;
constexpr float kWebX = 521, kWebY = 396;
constexpr int kInsectBatchZ = 2, kSpiderBatchZ = 3;

// The web area where insects can be caught: lower-left corner and size.
constexpr float kWebAreaX = 151, kWebAreaY = 61, kWebAreaW = 766, kWebAreaH = 626;

// Weather button (frames of the button sheet) and the closed sign.
constexpr const char* kButtonFrame = "s183Button1c.png";
constexpr const char* kSunFace = "s183Button1a.png";
constexpr const char* kRainFace = "s183Button1b.png";
constexpr float kWeatherX = 1218, kWeatherY = 722;
constexpr int kWeatherZ = 100, kWeatherFaceZ = 101;
constexpr float kClosedX = 500, kClosedY = 660;
constexpr float kWeatherLockSeconds = 2.8f;

// Sounds.
constexpr const char* kMusic = "s187spider/audio/s187bgmusic.ogg";
constexpr const char* kRainMusicPattern = "s187spider/audio/s187music%d.mp3";  // frames 1..3
constexpr const char* kCome = "s187spider/audio/s187come.mp3";
constexpr const char* kCrawl = "s187spider/audio/s187crawl.mp3";
constexpr const char* kClickInsect = "s187spider/audio/s187clickInsect.mp3";
constexpr const char* kEscapeClips[] = {"s187spider/audio/s187mosqitohi2.mp3",
                                        "s187spider/audio/s187byebye.mp3"};
constexpr const char* kEat = "s187spider/audio/s187eat.mp3";
constexpr const char* kFall = "s187spider/audio/s187fall.mp3";
constexpr const char* kClosed = "s187spider/audio/s187closed.mp3";
constexpr const char* kRain = "publicAudio/pubrain.mp3";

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
constexpr InsectKind kInsectKinds[] = {
    {"mosquito", "187FlyA", "SKpu16mosquito.png", "publicAudio/english/pubmosquito.mp3"},
    {"bee", "187FlyB", "SKpu16bee.png", "publicAudio/english/pubbee.mp3"},
    {"butterfly", "187FlyC", "SKpu16butterfly.png", "publicAudio/english/pubbutterfly.mp3"},
    {"fly", "187FlyD", "SKpu16fly.png", "publicAudio/english/pubfly.mp3"},
};
constexpr int kInsectKindCount = 4;
// asset: 187FlyA1.png asset: 187FlyA2.png asset: 187FlyA3.png
// asset: 187FlyA4.png asset: 187FlyA5.png
// asset: 187FlyB1.png asset: 187FlyB2.png asset: 187FlyB3.png
// asset: 187FlyB4.png asset: 187FlyB5.png
// asset: 187FlyC1.png asset: 187FlyC2.png asset: 187FlyC3.png
// asset: 187FlyC4.png asset: 187FlyC5.png
// asset: 187FlyD1.png asset: 187FlyD2.png asset: 187FlyD3.png
// asset: 187FlyD4.png asset: 187FlyD5.png

// Insect children: the two word boxes (tags 1 and 2), each holding the word picture (tag 1).
struct WordBox {
    int tag;
    const char* frame;
    float x, y;
};
constexpr WordBox kWordBoxes[] = {
    {1, "SKpu16wordbox0001.png", 100, 200},  // above the insect
    {2, "SKpu16wordbox0002.png", 100, -50},  // below it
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
constexpr SpiderLook kBoy = {"s187spiderman000",
                             "pu16senbox0004.png",
                             450,
                             160,
                             "s187spider/audio/s187boyspider1.mp3",
                             "s187spider/audio/s187boyspider2.mp3",
                             "s187spider/audio/itisraining.mp3"};
constexpr SpiderLook kGirl = {"s187spiderwoman0000",
                              "pu16senbox0001.png",
                              -200,
                              260,
                              "s187spider/audio/s187girlspider1.mp3",
                              "s187spider/audio/s187girlspider2.mp3",
                              "s187spider/audio/itisraining2.mp3"};
// asset: s187spiderman0001.png asset: s187spiderman00010.png asset: s187spiderwoman00001.png
// asset: s187spiderwoman000010.png
constexpr const char* kLine = "s187line.png";
constexpr const char* kHungryLine = "s187sen1.png";
constexpr const char* kGoodbyeLine = "s185187sen.png";
constexpr int kTagBubble = 10;
constexpr int kTagHungryLine = 1, kTagGoodbyeLine = 2;
constexpr int kTagShootThread = 1;

}  // namespace spider
