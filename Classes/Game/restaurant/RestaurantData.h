/*
 * Holds compile-time data for a picture-word quiz: asset names, positions, scales, tags, draw
 * orders and timings, with no state of its own. Words are numbered from 1, and that number ties
 * the tables together: the clip, picture and written word of a word sit at the same index in three
 * parallel arrays. The two lookup functions turn a word number into an asset name and check its
 * range first. Since everything is constexpr inside a namespace, several source files can include
 * it without clashing symbols.
 */
#pragma once

#include "AssetNames.h"

// The restaurant quiz's tables: words, answer scenes, lion animations, places and sounds.
namespace restaurant {

namespace pic = assets::Restaurant;
namespace frame = assets::frame;
namespace word = assets::Word;
namespace run = assets::run;

// The three word tables are declared with this size. Raising it without adding entries still
// compiles and leaves null pointers at the end, so extend all three tables together.
constexpr int kWordCount = 17;
constexpr int kQuestionsPerPass = 6;
// Two passes of six questions give 12, fewer than the 17 words.
constexpr int kQuestionCount = 2 * kQuestionsPerPass;

// Word number n (1-17) says kWordClips[n - 1], shows kPictureFrames[n - 1] and is written
// kWordFrames[n - 1].
constexpr const char* kWordClips[kWordCount] = {
    word::pubbee_mp3,    word::pubbucket_mp3,   word::pubbutterfly_mp3, word::pubcola_mp3,
    word::pubfan_mp3,    word::pubhat_mp3,      word::pubjuice_mp3,     word::pubmosquito_mp3,
    word::pubpants_mp3,  word::pubsandals_mp3,  word::pubshell_mp3,     word::pubshoes_mp3,
    word::pubspider_mp3, word::pubtrousers_mp3, word::pubumbrella_mp3,  word::pubvest_mp3,
    word::pubwater_mp3,
};
// Must stay in the order of kWordClips. Swapping two entries in one table alone would show one
// word and say another.
constexpr const char* kPictureFrames[kWordCount] = {
    frame::u15Img0001_png, frame::u15Img0002_png, frame::u15Img0003_png, frame::u15Img0004_png,
    frame::u15Img0005_png, frame::u15Img0006_png, frame::u15Img0007_png, frame::u15Img0008_png,
    frame::u15Img0009_png, frame::u15Img0010_png, frame::u15Img0011_png, frame::u15Img0012_png,
    frame::u15Img0013_png, frame::u15Img0014_png, frame::u15Img0015_png, frame::u15Img0016_png,
    frame::u15Img0017_png,
};
constexpr const char* kWordFrames[kWordCount] = {
    frame::u15Word0001_png, frame::u15Word0002_png, frame::u15Word0003_png, frame::u15Word0004_png,
    frame::u15Word0005_png, frame::u15Word0006_png, frame::u15Word0007_png, frame::u15Word0008_png,
    frame::u15Word0009_png, frame::u15Word0010_png, frame::u15Word0011_png, frame::u15Word0012_png,
    frame::u15Word0013_png, frame::u15Word0014_png, frame::u15Word0015_png, frame::u15Word0016_png,
    frame::u15Word0017_png,
};
// The picture and the written word of word number n; "" outside 1..kWordCount.
constexpr const char* pictureOf(int n) {
    // The range test runs before the array is read, so the index stays within 0-16: n = 17 reads
    // entry 16, while 0 and 18 give "".
    return n >= 1 && n <= kWordCount ? kPictureFrames[n - 1] : "";
}
constexpr const char* writtenWordOf(int n) {
    return n >= 1 && n <= kWordCount ? kWordFrames[n - 1] : "";
}

// Pictures shown smaller than the rest, on the board and as answers.
struct WordScale {
    // A word number counted from 1, not an array index.
    int word;
    float scale;
};
// Words missing from this table have no special scale here. Entry 13 is the spider, 3 the
// butterfly and 8 the mosquito, going by kWordClips.
constexpr WordScale kSmallWords[] = {{13, 0.6f}, {3, 0.8f}, {8, 0.8f}};
constexpr float kBoardScale = 0.9f;
constexpr float kAnswerScale = 1.0f;
constexpr float kThreeAnswerScale = 0.8f;
// Repeats the word and scale of the first kSmallWords entry, so a change to one has to be made to
// the other as well.
constexpr int kTinyWord = 13;
constexpr float kTinyScale = 0.6f;

// Answer scenes 1-4 hold four answers, scene 5 three.
constexpr int kThreeAnswerStyle = 5;
// Scene numbers start at 1 and rows of kScenes at 0, so scene 5 is kScenes[4].
constexpr int kFourAnswerStyles = 4;
struct Place {
    float x, y;
};
// One answer picture with its position, its horizontal stretch and the spots for the answers on
// it.
struct AnswerScene {
    const char* frame;
    float x, y;
    float scaleX;
    // How many entries of places are real; a loop over places must stop here, not at 4.
    int answers;
    Place places[4];
};
// Only scene 2 is stretched, to 1.25 times its width. The last {0, 0} of scene 5 is filler for the
// fixed array of four, and its count of 3 keeps it out of use.
constexpr AnswerScene kScenes[5] = {
    {frame::s116scene1_png, 652, 528, 1.0f, 4, {{103, 237}, {482, 235}, {250, 81}, {652, 87}}},
    {frame::s116scene2_png, 624, 444, 1.25f, 4, {{255, 328}, {625, 331}, {346, 110}, {761, 136}}},
    {frame::s116scene3_png, 678, 410, 1.0f, 4, {{106, 296}, {495, 326}, {270, 92}, {710, 146}}},
    {frame::s116scene4_png, 558, 350, 1.0f, 4, {{458, 518}, {665, 444}, {592, 264}, {365, 330}}},
    {frame::s116scene5_png, 664, 342, 1.0f, 3, {{164, 501}, {216, 299}, {122, 118}, {0, 0}}},
};

// Tags in the layer.
constexpr int kTagBoard = 1;
constexpr int kTagAnswerScene = 2;
// Has the same value as kTagBoard. A tag lookup searches the children of one parent, so the two
// tags stay distinct only under different parents.
constexpr int kTagHomeItem = 1;
constexpr int kTagHomeMenu = 100;

// Draw orders.
constexpr int kBackgroundZ = 1;
constexpr int kClothZ = 3;
constexpr int kEmptyStarZ = 5;
constexpr int kFullStarZ = 6;
constexpr int kAnswerSceneZ = 10;
constexpr int kLionZ = 99;
// Equal to kLionZ, so these numbers alone don't decide which of the two is in front.
constexpr int kBoardZ = 99;
constexpr int kHomeMenuZ = 100;
constexpr int kHomeIconZ = 101;
constexpr int kWinLayerZ = 300;

constexpr const char* kBackground = pic::S116bg_jpg;
constexpr float kWideScaleX = 1.25f;
constexpr const char* kHomeIcon = pic::home_back_png;
constexpr const char* kHomeButton = pic::home_back_bg_png;
constexpr float kHomeIconInset = 80, kHomeButtonInset = 77;
constexpr const char* kEmptyStar = pic::star_1_png;
constexpr const char* kFullStar = pic::star_2_png;
constexpr float kStarScale = 0.8f;
constexpr float kStarLeft = -420, kStarSpacing = 85, kStarRise = 320;

constexpr const char* kLionSheet = pic::TestLions_sheet;
constexpr const char* kPicturesSheet = pic::ResaurantTestPics1_sheet;
constexpr const char* kLionSheetFile = pic::TestLions_plist;
constexpr const char* kPicturesSheetFile = pic::ResaurantTestPics1_plist;
constexpr const char* kCloth = frame::s116cloth_png;
constexpr float kClothX = 640, kClothY = 500;
constexpr const char* kLionFirstFrame = frame::u13wait1_png;
constexpr float kLionX = 119, kLionY = 110;
constexpr const char* kBoard = frame::s116board_png;
constexpr float kBoardX = 120, kBoardY = 335;
constexpr float kBoardPictureX = 127.5f, kBoardPictureY = 160, kBoardWordY = 80;
constexpr float kBoardDelay = 1.5f;

constexpr const char* kMusic = pic::s65backgroundmusic_ogg;
constexpr const char* kClick = assets::publicAudio::pubclick_mp3;
constexpr const char* kWrongSound = pic::s65wrong_mp3;
constexpr const char* kRightSound = pic::s65right_mp3;
constexpr const char* kRightFlash = pic::selectRightFlash_plist;
constexpr const char* kPageName = "Fruits_Test";

// Lion animations, 0.1 s a frame. Sounds picked by random mod 17: the first at 10 or more.
constexpr float kLionFrameSeconds = 0.1f;
// The remainder runs from 0 to 16. Seven of those values (10-16) choose the first sound and ten
// (0-9) the second, so the second is heard a little more often.
constexpr unsigned kSoundPick = 17, kSoundPickAtLeast = 10;
constexpr assets::FrameRun kWaitFrames = run::u13wait;
constexpr assets::FrameRun kSayFrames = run::s65say;
constexpr assets::FrameRun kPointFrames = run::s65point;
constexpr const char* kPointSound = pic::s65pointlion_mp3;
constexpr assets::FrameRun kHappyFrames = run::s65happy;
constexpr const char* kHappySounds[2] = {pic::s65welldone_mp3, pic::s65good_mp3};
constexpr assets::FrameRun kNoFrames = run::s65no;
constexpr const char* kNoSounds[2] = {pic::s65nonono_mp3, pic::s65aoh_mp3};
constexpr assets::FrameRun kSadFrames = run::s65sad;

constexpr float kAskDelay = 1.0f;
constexpr float kAfterReaction = 0.5f;

}  // namespace restaurant
