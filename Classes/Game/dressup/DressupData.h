#pragma once

#include "AssetNames.h"

// The dress-up game's tables: sheets, tags, the wardrobe sets and their poses, the item
// catalogue, the places on the lion, the lion's looks and lines, the thought-bubble pictures and
// the sounds.
namespace dressup {

namespace pic = assets::s184chooseClothes::image;
namespace sfx = assets::s184chooseClothes::mp3;
namespace words = assets::publicAudio::english;
namespace frame = assets::frame;
namespace run = assets::run;

// ---- files ----
constexpr const char* kLayoutFile = pic::s184InfoList_plist;
constexpr const char* kSheetOne = pic::s184ImgOne_plist;
constexpr const char* kSheetTwo = pic::s184ImgTwo_plist;
constexpr const char* kPhotoFile = "colthesFile.png";  // not an asset: written by the game
constexpr const char* kListKeys[] = {"rootAry",    "colothOne",  "colothTwo", "colothThree",
                                     "colothFour", "colothFive", "colothSix", "colothSeven"};
constexpr int kSetCount = 7;

// ---- tags (fixed by the layout file) ----
constexpr int kTagCamera = 3;
constexpr int kTagPrevArrow = 4;
constexpr int kTagNextArrow = 5;
constexpr int kTagLion = 7;
constexpr int kTagFlash = 10;
constexpr int kTagFlashScreen = 11;
constexpr int kTagDimmer = 12;
constexpr int kTagWordCard = 14;
constexpr int kTagWordBox = 15;
constexpr int kTagEffect = 18;
constexpr int kTagEffectTwo = 19;  // also the photo glitter
constexpr int kTagBubble = 121;
constexpr int kTagBubblePicture = 122;
constexpr int kTagBubbleRain = 123;
constexpr int kTagPhoto = 300;

constexpr int doorTag(int set) {
    return 10 * set + 10;
}
constexpr int setOf(int tag) {
    return tag / 10 - 1;
}

// ---- z-orders ----
constexpr int kZWardrobe = 11;
constexpr int kZDragged = 89;
constexpr int kZEffect = 91;
constexpr int kZThrown = 2;
constexpr int kZLion = 50;

// ---- the lion ----
constexpr float kLionX = 892, kLionY = 346;
constexpr const char* kLionFrame = frame::s184lion1_png;
enum Mood { kIdle = 0, kHappy = 1, kUnhappy = 2, kTalking = 3 };
// A look is a run of sheet frames played for ever.
using Look = assets::FrameRun;
constexpr Look kLookIdle = run::s184lionWait;
constexpr Look kLookBlush = run::s184lionFaceRed;
constexpr Look kLookHappy = run::s184lionHappy;
constexpr Look kLookUnhappy = run::s184lionThink;
constexpr Look kLookTalking = run::s184lion;
constexpr float kLookFrameDelay = 0.2f;
constexpr float kHappySeconds = 2.0f, kUnhappySeconds = 2.5f, kTalkSeconds = 1.5f;

// ---- wardrobe paging ----
// The next-set arrow's cycle: tops, trousers, footwear, glasses, beach things, hats, swimwear.
constexpr int kNextSet[kSetCount + 1] = {0, 2, 4, 6, 5, 7, 1, 3};
constexpr int kPrevSet[kSetCount + 1] = {0, 6, 1, 7, 2, 4, 3, 5};
constexpr float kTurnLockSeconds = 0.5f;

// Wardrobe pose of an item: the scale and rotation it has whenever it is in the wardrobe.
struct Pose {
    float scale;
    float rotation;
};
constexpr Pose kHatPoses[] = {{1, 8},    {1, -8},     {1, 16},   {0.85f, 0},
                              {0.8f, 0}, {0.55f, 14}, {0.4f, 0}, {0.4f, 0}};
constexpr Pose wardrobePose(int tag) {
    const int set = setOf(tag), i = tag % 10;
    if (set == 3 && i >= 1 && i <= 8) return kHatPoses[i - 1];
    if (set == 5) return {0.6f, 0};
    if (set == 6 && i >= 1 && i <= 4) return {0.8f, 0};
    return {1, 0};
}

// ---- the item catalogue ----
enum class Reaction { General, None, TooHot, Dislike, Bubble };
enum Board { kNoBoard = 0, kSwimming = 1, kSandPlay = 2, kRain = 3, kDance = 4, kSunbathing = 5 };
struct Word {
    const char* word;
    const char* clip;
    const char* picture;
};
constexpr Word kTshirt{"t-shirt", words::pubtshirt_mp3, frame::pu16t_shirt_png};
constexpr Word kVest{"vest", words::pubvest_mp3, frame::pu16vest_png};
constexpr Word kSuitJacket{"suit jacket", words::pubsuitjacket_mp3, frame::s184wordsuitjacket_png};
constexpr Word kTrousers{"trousers", words::pubtrousers_mp3, frame::pu16trousers_png};
constexpr Word kPants{"pants", words::pubpants_mp3, frame::pu16pants_png};
constexpr Word kJeans{"jeans", words::pubjeans_mp3, frame::pu16jeans_png};
constexpr Word kCap{"cap", words::pubcap_mp3, frame::pu16cap_png};
constexpr Word kSunHat{"sun hat", words::pubsunhat_mp3, frame::pu16sunhat_png};
constexpr Word kHat{"hat", words::pubhat_mp3, frame::pu16hat_png};
constexpr Word kSwimCap{"swim cap", words::pubswimcap_mp3, frame::pu16swimcap_png};
constexpr Word kShoes{"shoes", words::pubshoes_mp3, frame::pu16shoes_png};
constexpr Word kSandals{"sandals", words::pubsandals_mp3, frame::pu16sandals_png};
constexpr Word kRainBoots{"rain boots", words::pubrainboot_mp3, frame::pu16rainboots_png};
constexpr Word kSwimFin{"swim fin", words::pubswimfin_mp3, frame::s184wordswimfin_png};
constexpr Word kSunglasses{"sunglasses", words::pubsunglass_mp3, frame::pu16sunglasses_png};
constexpr Word kGoggles{"swim goggles", words::pubswimgoggles_mp3, frame::pu16swimgoggles_png};
constexpr Word kTrunks{"swim trunks", words::pubswimtrunks_mp3, frame::pu16swimtrunks_png};
constexpr Word kSwimsuit{"swimsuit", words::pubswimsuit_mp3, frame::pu16swimsuit_png};
constexpr Word kSwimRing{"swim ring", words::pubswimring_mp3, frame::pu16swimring_png};
constexpr Word kSpade{"beach spade", words::pubbeachspade_mp3, frame::pu16beachspade_png};
constexpr Word kUmbrella{"umbrella", words::pubumbrella_mp3, frame::pu16umbrella_png};
constexpr Word kBucket{"bucket", words::pubbucket_mp3, frame::pu16bucket_png};
constexpr Word kBeachBall{"beach ball", words::pubbeachball_mp3, frame::pu16beachball_png};
constexpr Word kRake{"beach rake", words::pubbeachrake_mp3, frame::pu16beachrake_png};
// The card of a tag the catalogue does not know.
constexpr const char* kUnknownPicture = frame::pu16t_shirt_png;

struct Item {
    int tag;
    const Word* word;
    Reaction reaction;
    int board;  // for Reaction::Bubble
    int talk;   // the line said with the bubble
};
constexpr Reaction G = Reaction::General, N = Reaction::None, H = Reaction::TooHot,
                   D = Reaction::Dislike, B = Reaction::Bubble;
constexpr Item kItems[] = {
    {21, &kTshirt, G, 0, 0},
    {22, &kVest, G, 0, 0},
    {23, &kTshirt, N, 0, 0},
    {24, &kTshirt, G, 0, 0},
    {25, &kSuitJacket, H, 0, 0},
    {26, &kSuitJacket, H, 0, 0},
    {27, &kTshirt, G, 0, 0},
    {28, &kTshirt, N, 0, 0},
    {31, &kTrousers, H, 0, 0},
    {32, &kPants, G, 0, 0},
    {33, &kTrousers, G, 0, 0},
    {34, &kPants, G, 0, 0},
    {35, &kJeans, G, 0, 0},
    {36, &kTrousers, H, 0, 0},
    {37, &kPants, G, 0, 0},
    {38, &kPants, G, 0, 0},
    {41, &kCap, G, 0, 0},
    {42, &kSunHat, B, kDance, 1},
    {43, &kHat, G, 0, 0},
    {44, &kSwimCap, B, kSwimming, 6},
    {45, &kHat, G, 0, 0},
    {46, &kSunHat, N, 0, 0},
    {47, &kSwimCap, B, kSwimming, 6},
    {48, &kSwimCap, B, kSwimming, 6},
    {51, &kShoes, G, 0, 0},
    {52, &kShoes, G, 0, 0},
    {53, &kShoes, G, 0, 0},
    {54, &kSandals, G, 0, 0},
    {55, &kRainBoots, B, kRain, 4},
    {56, &kRainBoots, B, kRain, 4},
    {57, &kSwimFin, B, kSwimming, 6},
    {61, &kSunglasses, B, kSunbathing, 1},
    {62, &kSunglasses, B, kSunbathing, 1},
    {63, &kGoggles, B, kSwimming, 6},
    {64, &kGoggles, B, kSwimming, 6},
    {65, &kGoggles, B, kSwimming, 6},
    {66, &kSunglasses, N, 0, 0},
    {67, &kGoggles, B, kSwimming, 6},
    {71, &kTrunks, B, kSwimming, 6},
    {72, &kTrunks, B, kSwimming, 6},
    {73, &kTrunks, B, kSwimming, 6},
    {74, &kTrunks, B, kSwimming, 6},
    {75, &kSwimsuit, B, kSwimming, 6},
    {76, &kSwimsuit, B, kSwimming, 6},
    {77, &kSwimsuit, D, 0, 0},
    {81, &kSwimRing, B, kSwimming, 6},
    {82, &kSwimRing, B, kSwimming, 6},
    {83, &kSwimRing, B, kSwimming, 6},
    {84, &kSpade, B, kSandPlay, 3},
    {85, &kUmbrella, B, kRain, 4},
    {86, &kBucket, B, kSandPlay, 3},
    {87, &kBeachBall, B, kSandPlay, 3},
    {88, &kRake, B, kSandPlay, 3},
};
constexpr const Item* findItem(int tag) {
    for (const Item& item : kItems)
        if (item.tag == tag) return &item;
    return nullptr;
}

// ---- the places on the lion ----
enum class Place { Top, Trousers, Hat, Footwear, Glasses, Swimwear, HandA, HandB };
struct Zone {
    float left, right, bottom, top;  // exclusive bounds
    constexpr bool contains(float x, float y) const {
        return x > left && x < right && y > bottom && y < top;
    }
};
struct PlaceRow {
    Place place;
    float wornX, wornY;    // hats and hands have their own (below)
    float wornScale;       // trunks and suits differ (wornScaleFor)
    float cardX, cardY;    // where the word card goes when the item is put on
    float heldAgainScale;  // while a worn item is dragged
    Zone keep;             // dropped here, it snaps back to where it is worn
    int reseatZ;
};
constexpr PlaceRow kPlaces[] = {
    {Place::Top, 896, 211, 1, 1046, 311, 1.2f, {800, 1000, 100, 400}, 20},
    {Place::Trousers, 898, 151, 0.65f, 1048, 251, 0.8f, {800, 1000, 50, 250}, 19},
    {Place::Hat, 0, 0, 1, 150, 100, 1.1f, {450, 1e9f, 150, 600}, 51},
    {Place::Footwear, 898, 121.5f, 1, 1048, 221.5f, 1.1f, {800, 1000, 50, 200}, 51},
    {Place::Glasses, 895, 366.5f, 1, 1044, 416.5f, 1.1f, {800, 1000, 120, 300}, 51},
    {Place::Swimwear, 896, 151, 0.65f, 1046, 251, 0.8f, {800, 1000, 50, 250}, 19},
    {Place::HandA, 988, 0, 1, 1138, 100, 1.1f, {900, 1050, 50, 250}, 53},
    {Place::HandB, 810, 0, 1, 960, 100, 1.1f, {750, 900, 50, 250}, 53},
};
constexpr const PlaceRow& placeRow(Place place) {
    return kPlaces[static_cast<int>(place)];
}
// The order in which a touch looks for a worn item.
constexpr Place kPickOrder[] = {Place::Top,      Place::Trousers, Place::Glasses, Place::Hat,
                                Place::Footwear, Place::Swimwear, Place::HandA,   Place::HandB};

// Swimsuits (75-77) are worn higher and at full size.
constexpr bool isSwimsuit(int tag) {
    return tag >= 75 && tag <= 79;
}
constexpr float kSuitY = 192, kSuitScale = 1, kSuitCardY = 292, kSuitHeldAgain = 1.1f;

struct HatPlace {
    int tag;
    float x, y;
};
constexpr HatPlace kHatPlaces[] = {{41, 834, 471}, {42, 902, 492}, {43, 832, 474}, {44, 890, 469},
                                   {45, 862, 466}, {46, 870, 453}, {47, 876, 372}, {48, 876, 372}};
constexpr bool isSwimCap(int tag) {
    return tag == 44 || tag == 47 || tag == 48;
}
constexpr bool isGoggles(int tag) {
    return (tag >= 63 && tag <= 65) || tag == 67;
}
constexpr int kSwimFinTag = 57;
constexpr int kDislikedSwimsuit = 77;
// Footwear tag t is worn with the frame number t - 50 of this run.
constexpr Look kWornShoes = run::s184shoesOn;

// Beach things held in a hand: y in each hand, held scale, mirrored in hand B, rotation in A
// (hand B turns the other way).
struct Held {
    int tag;
    float yA, yB;
    float scale;
    bool mirrorInB;
    float rotationA;
};
constexpr Held kHeld[] = {
    {81, 169, 172, 0.85f, false, 30}, {82, 158, 158, 0.85f, false, 0},
    {83, 168, 170, 0.85f, false, 0},  {84, 152, 155, 0.5f, true, -50},
    {85, 153, 149, 0.6f, true, 30},   {86, 160, 160, 0.5f, false, 0},
    {87, 175, 165, 0.6f, false, 0},   {88, 152, 149, 0.5f, true, -50},
};
constexpr Held kHeldDefault{0, 160, 160, 1, false, 0};
constexpr const Held& heldOf(int tag) {
    for (const Held& h : kHeld)
        if (h.tag == tag) return h;
    return kHeldDefault;
}
// 86 sits one point further right in hand B.
constexpr float handBX(int tag) {
    return tag == 86 ? 811.0f : 810.0f;
}
// Scale while a held thing is dragged again.
constexpr float heldAgainScale(int tag) {
    if (tag >= 81 && tag <= 83) return 0.935f;
    if (tag == 85 || tag == 87) return 0.66f;
    return 0.55f;
}
constexpr float kHandSplitX = 720;

// Word card offsets from the item: glasses show it lower.
constexpr float cardOffsetY(int tag) {
    return tag >= 61 && tag <= 69 ? 50.0f : 100.0f;
}
constexpr float kCardOffsetX = 150;
constexpr float kCardScale = 0.8f;

// Dropped left of this line a wardrobe item goes back; right of it, it is put on.
constexpr float kDropLine = 450;
// Below this x an item is in the wardrobe (or thrown off the screen).
constexpr float kWardrobeEdge = 400;
constexpr float kThrownX = -500, kThrownY = 300;
constexpr float kDropLockSeconds = 0.32f;

// ---- item effects ----
struct Effect {
    int tag;
    const char* particles;
    float x, y;
    const char* sound;
    bool twice;
};
constexpr Effect kEffects[] = {
    {23, pic::maohuahua_plist, 896, 300, sfx::s184LiziHua_mp3, false},
    {28, pic::xiaochibang_plist, 896, 180, sfx::s184Lizitianshi_mp3_mp3, false},
    {46, pic::qinqin_plist, 900, 300, sfx::s184LiziChibang_mp3, false},
    {66, pic::yanjingmaoxingxing_plist, 894, 339, sfx::s184LizeXingxing_mp3, true},
};
constexpr const char* kCelebration = pic::huanzhuang_plist;
constexpr float kCelebrationX = 727, kCelebrationTop = 768, kCelebrationGone = -100;
constexpr const char* kPhotoGlitter = pic::paizhaohou_plist;

// ---- the lion's lines ----
constexpr const char* kLikeClips[] = {sfx::s184lionLoveMarvo_mp3, sfx::s184lionLikeIt_mp3,
                                      sfx::s184lionCool_mp3};
constexpr const char* kDislikeClip = sfx::s184lionDontLikeIt_mp3;
constexpr const char* kBeachClip = sfx::s184lionLikeBeach_mp3;
constexpr const char* kRainingClip = sfx::s184lionSayRaining_mp3;
constexpr const char* kHotClip = sfx::s184lionSayHot_mp3;
// Line 6 by a random bit: 1 swimming, 0 the love clip.
constexpr const char* kSwimmingClips[] = {sfx::s184lionLoveMarvo_mp3, sfx::LionLikeSwiming_mp3};
// The greeting by a random bit: 1 hi, 0 play.
constexpr const char* kGreetingClips[] = {sfx::s184play_mp3, sfx::s184hi2_mp3};
enum Line { kLikesIt = 1, kDislikesIt = 2, kLikesBeach = 3, kRaining = 4, kHot = 5, kSwim = 6 };

// ---- the thought bubble ----
constexpr const char* kBubbleFrame = frame::s184boardbg_png;
constexpr float kBubbleX = 992, kBubbleY = 570;
constexpr float kBubbleSeconds = 4;
struct BoardPicture {
    int board;
    float x, y;
    Look look;
};
constexpr BoardPicture kBoards[] = {
    {kSwimming, 994, 570, run::s184boardSwim},   {kSandPlay, 994, 570, run::s184boardSand},
    {kRain, 994, 600, run::s184Boardrain},       {kDance, 994, 570, run::s184boardDance},
    {kSunbathing, 994, 600, run::s183BoardTang},
};
constexpr Look kRainDrops = run::s184Boardraining;

// ---- the photo ----
constexpr float kShotX = -673, kShotY = -8;
constexpr int kShotWidth = 449, kShotHeight = 600;

// ---- sounds ----
constexpr const char* kMusic = sfx::s184bgmusic_ogg;
constexpr const char* kPick = assets::publicAudio::pubpickmarvvo_mp3;
constexpr const char* kClothesOn = sfx::s184clotheson_mp3;
constexpr const char* kTakeOff = sfx::s184wrong_mp3;
constexpr const char* kTurn = sfx::s184turn_mp3;
constexpr const char* kCameraClick = sfx::s184camera_mp3;
constexpr const char* kPhotoFly = sfx::picfly_mp3;
constexpr const char* kGiggle = sfx::s184Tiaopi_mp3;
constexpr const char* kUnhappySound = sfx::s184LionUnHappy_mp3;
constexpr const char* kFanfare = sfx::s184LiziGuoguan1_mp3;
constexpr const char* kBubbleSound = sfx::s184paopao_mp3;

// Effects loaded with the scene (the swim-cap clip loads when first played).
constexpr const char* kPreloaded[] = {
    words::pubtshirt_mp3,
    words::pubvest_mp3,
    words::pubsuitjacket_mp3,
    words::pubtrousers_mp3,
    words::pubpants_mp3,
    words::pubjeans_mp3,
    words::pubcap_mp3,
    words::pubsunhat_mp3,
    words::pubhat_mp3,
    words::pubshoes_mp3,
    words::pubsandals_mp3,
    words::pubrainboot_mp3,
    words::pubswimfin_mp3,
    words::pubsunglass_mp3,
    words::pubswimgoggles_mp3,
    words::pubswimtrunks_mp3,
    words::pubswimsuit_mp3,
    words::pubswimring_mp3,
    words::pubbeachspade_mp3,
    words::pubumbrella_mp3,
    words::pubbucket_mp3,
    words::pubbeachball_mp3,
    words::pubbeachrake_mp3,
    sfx::s184camera_mp3,
    sfx::s184clotheson_mp3,
    sfx::s184turn_mp3,
    assets::publicAudio::pubpickmarvvo_mp3,
    assets::publicAudio::pubclick_mp3,
    sfx::s184wrong_mp3,
    sfx::picfly_mp3,
    sfx::s184Tiaopi_mp3,
    sfx::s184LiziChibang_mp3,
    sfx::s184LiziGuoguan1_mp3,
    sfx::s184LiziHua_mp3,
    sfx::s184Lizitianshi_mp3_mp3,
    sfx::s184LizeXingxing_mp3,
    sfx::s184LionUnHappy_mp3,
    sfx::s184lionLikeBeach_mp3,
    sfx::s184lionSayRaining_mp3,
    sfx::s184lionSayHot_mp3,
    sfx::s184lionLikeIt_mp3,
    sfx::s184lionLoveMarvo_mp3,
    sfx::s184lionDontLikeIt_mp3,
    sfx::s184lionCool_mp3,
    sfx::s184play_mp3,
    sfx::s184hi2_mp3,
    sfx::LionLikeSwiming_mp3,
    sfx::s184paopao_mp3,
};

}  // namespace dressup
