#pragma once

// The restaurant quiz's tables: words, answer scenes, lion animations, places and sounds.
namespace restaurant {

constexpr int kWordCount = 17;
constexpr int kQuestionsPerPass = 6;
constexpr int kQuestionCount = 2 * kQuestionsPerPass;

// Word number n (1-17) says kWordClips[n - 1].
constexpr const char* kWordClips[kWordCount] = {
    "Word/pubbee.mp3",    "Word/pubbucket.mp3",   "Word/pubbutterfly.mp3", "Word/pubcola.mp3",
    "Word/pubfan.mp3",    "Word/pubhat.mp3",      "Word/pubjuice.mp3",     "Word/pubmosquito.mp3",
    "Word/pubpants.mp3",  "Word/pubsandals.mp3",  "Word/pubshell.mp3",     "Word/pubshoes.mp3",
    "Word/pubspider.mp3", "Word/pubtrousers.mp3", "Word/pubumbrella.mp3",  "Word/pubvest.mp3",
    "Word/pubwater.mp3",
};

// Picture frames "u15Img0001.png".."u15Img0017.png", written words "u15Word0001.png"..
constexpr const char* kPictureFrame = "u15Img%04d.png";  // frames 1..17
constexpr const char* kWordFrame = "u15Word%04d.png";    // frames 1..17

// Pictures shown smaller than the rest, on the board and as answers.
struct WordScale {
    int word;
    float scale;
};
constexpr WordScale kSmallWords[] = {{13, 0.6f}, {3, 0.8f}, {8, 0.8f}};
constexpr float kBoardScale = 0.9f;
constexpr float kAnswerScale = 1.0f;
constexpr float kThreeAnswerScale = 0.8f;
constexpr int kTinyWord = 13;
constexpr float kTinyScale = 0.6f;

// Answer scenes 1-4 hold four answers, scene 5 three.
constexpr int kThreeAnswerStyle = 5;
constexpr int kFourAnswerStyles = 4;
struct Place {
    float x, y;
};
struct AnswerScene {
    const char* frame;
    float x, y;
    float scaleX;
    int answers;
    Place places[4];
};
constexpr AnswerScene kScenes[5] = {
    {"s116scene1.png", 652, 528, 1.0f, 4, {{103, 237}, {482, 235}, {250, 81}, {652, 87}}},
    {"s116scene2.png", 624, 444, 1.25f, 4, {{255, 328}, {625, 331}, {346, 110}, {761, 136}}},
    {"s116scene3.png", 678, 410, 1.0f, 4, {{106, 296}, {495, 326}, {270, 92}, {710, 146}}},
    {"s116scene4.png", 558, 350, 1.0f, 4, {{458, 518}, {665, 444}, {592, 264}, {365, 330}}},
    {"s116scene5.png", 664, 342, 1.0f, 3, {{164, 501}, {216, 299}, {122, 118}, {0, 0}}},
};

// Tags in the layer.
constexpr int kTagBoard = 1;
constexpr int kTagAnswerScene = 2;
constexpr int kTagHomeItem = 1;
constexpr int kTagHomeMenu = 100;

// Draw orders.
constexpr int kBackgroundZ = 1;
constexpr int kClothZ = 3;
constexpr int kEmptyStarZ = 5;
constexpr int kFullStarZ = 6;
constexpr int kAnswerSceneZ = 10;
constexpr int kLionZ = 99;
constexpr int kBoardZ = 99;
constexpr int kHomeMenuZ = 100;
constexpr int kHomeIconZ = 101;
constexpr int kWinLayerZ = 300;

constexpr const char* kBackground = "Restaurant/S116bg.jpg";
constexpr float kWideScaleX = 1.25f;
constexpr const char* kHomeIcon = "Restaurant/home_back.png";
constexpr const char* kHomeButton = "Restaurant/home_back_bg.png";
constexpr float kHomeIconInset = 80, kHomeButtonInset = 77;
constexpr const char* kEmptyStar = "Restaurant/star_1.png";
constexpr const char* kFullStar = "Restaurant/star_2.png";
constexpr float kStarScale = 0.8f;
constexpr float kStarLeft = -420, kStarSpacing = 85, kStarRise = 320;

constexpr const char* kLionSheet = "Restaurant/TestLions";
constexpr const char* kPicturesSheet = "Restaurant/ResaurantTestPics1";
constexpr const char* kCloth = "s116cloth.png";
constexpr float kClothX = 640, kClothY = 500;
constexpr const char* kLionFirstFrame = "u13wait1.png";
constexpr float kLionX = 119, kLionY = 110;
constexpr const char* kBoard = "s116board.png";
constexpr float kBoardX = 120, kBoardY = 335;
constexpr float kBoardPictureX = 127.5f, kBoardPictureY = 160, kBoardWordY = 80;
constexpr float kBoardDelay = 1.5f;

constexpr const char* kMusic = "Restaurant/s65backgroundmusic.ogg";
constexpr const char* kClick = "publicAudio/pubclick.mp3";
constexpr const char* kWrongSound = "Restaurant/s65wrong.mp3";
constexpr const char* kRightSound = "Restaurant/s65right.mp3";
constexpr const char* kRightFlash = "Restaurant/selectRightFlash.plist";
constexpr const char* kPageName = "Fruits_Test";

// Lion animations, 0.1 s a frame. Sounds picked by random mod 17: the first at 10 or more.
constexpr float kLionFrameSeconds = 0.1f;
constexpr unsigned kSoundPick = 17, kSoundPickAtLeast = 10;
constexpr const char* kWaitPrefix = "u13wait%d.png";  // frames 1..10
constexpr int kWaitFrames = 10;
constexpr const char* kSayPrefix = "s65say%d.png";  // frames 1..11
constexpr int kSayFrames = 11;
constexpr const char* kPointPrefix = "s65point%d.png";  // frames 1..8
constexpr int kPointFrames = 8;
constexpr const char* kPointSound = "Restaurant/s65pointlion.mp3";
constexpr const char* kHappyPrefix = "s65happy%d.png";  // frames 1..10
constexpr int kHappyFrames = 10;
constexpr const char* kHappySounds[2] = {"Restaurant/s65welldone.mp3", "Restaurant/s65good.mp3"};
constexpr const char* kNoPrefix = "s65no%d.png";  // frames 1..4
constexpr int kNoFrames = 4;
constexpr const char* kNoSounds[2] = {"Restaurant/s65nonono.mp3", "Restaurant/s65aoh.mp3"};
constexpr const char* kSadPrefix = "s65sad%d.png";  // frames 1..4
constexpr int kSadFrames = 4;

constexpr float kAskDelay = 1.0f;
constexpr float kAfterReaction = 0.5f;

// Scene numbers of the loading screen.

}  // namespace restaurant
