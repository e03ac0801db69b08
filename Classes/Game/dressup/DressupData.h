#pragma once

// The dress-up game's tables: sheets, tags, the wardrobe sets and their poses, the item
// catalogue, the places on the lion, the lion's looks and lines, the thought-bubble pictures and
// the sounds.
namespace dressup {

// ---- files ----
constexpr const char* kLayoutFile = "s184chooseClothes/image/s184InfoList.plist";
constexpr const char* kSheetOne = "s184chooseClothes/image/s184ImgOne.plist";
constexpr const char* kSheetTwo = "s184chooseClothes/image/s184ImgTwo.plist";
constexpr const char* kPhotoFile = "colthesFile.png";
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
constexpr const char* kLionFrame = "s184lion1.png";
enum Mood { kIdle = 0, kHappy = 1, kUnhappy = 2, kTalking = 3 };
struct Look {
    const char* prefix;
    int frames;
};
constexpr Look kLookIdle{"s184lionWait", 6};
constexpr Look kLookBlush{"s184lionFaceRed", 2};
constexpr Look kLookHappy{"s184lionHappy", 5};
constexpr Look kLookUnhappy{"s184lionThink", 2};
constexpr Look kLookTalking{"s184lion", 6};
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
constexpr Word kTshirt{"t-shirt", "publicAudio/english/pubtshirt.mp3", "pu16t_shirt.png"};
constexpr Word kVest{"vest", "publicAudio/english/pubvest.mp3", "pu16vest.png"};
constexpr Word kSuitJacket{"suit jacket", "publicAudio/english/pubsuitjacket.mp3",
                           "s184wordsuitjacket.png"};
constexpr Word kTrousers{"trousers", "publicAudio/english/pubtrousers.mp3", "pu16trousers.png"};
constexpr Word kPants{"pants", "publicAudio/english/pubpants.mp3", "pu16pants.png"};
constexpr Word kJeans{"jeans", "publicAudio/english/pubjeans.mp3", "pu16jeans.png"};
constexpr Word kCap{"cap", "publicAudio/english/pubcap.mp3", "pu16cap.png"};
constexpr Word kSunHat{"sun hat", "publicAudio/english/pubsunhat.mp3", "pu16sunhat.png"};
constexpr Word kHat{"hat", "publicAudio/english/pubhat.mp3", "pu16hat.png"};
constexpr Word kSwimCap{"swim cap", "publicAudio/english/pubswimcap.mp3", "pu16swimcap.png"};
constexpr Word kShoes{"shoes", "publicAudio/english/pubshoes.mp3", "pu16shoes.png"};
constexpr Word kSandals{"sandals", "publicAudio/english/pubsandals.mp3", "pu16sandals.png"};
constexpr Word kRainBoots{"rain boots", "publicAudio/english/pubrainboot.mp3", "pu16rainboots.png"};
constexpr Word kSwimFin{"swim fin", "publicAudio/english/pubswimfin.mp3", "s184wordswimfin.png"};
constexpr Word kSunglasses{"sunglasses", "publicAudio/english/pubsunglass.mp3",
                           "pu16sunglasses.png"};
constexpr Word kGoggles{"swim goggles", "publicAudio/english/pubswimgoggles.mp3",
                        "pu16swimgoggles.png"};
constexpr Word kTrunks{"swim trunks", "publicAudio/english/pubswimtrunks.mp3",
                       "pu16swimtrunks.png"};
constexpr Word kSwimsuit{"swimsuit", "publicAudio/english/pubswimsuit.mp3", "pu16swimsuit.png"};
constexpr Word kSwimRing{"swim ring", "publicAudio/english/pubswimring.mp3", "pu16swimring.png"};
constexpr Word kSpade{"beach spade", "publicAudio/english/pubbeachspade.mp3", "pu16beachspade.png"};
constexpr Word kUmbrella{"umbrella", "publicAudio/english/pubumbrella.mp3", "pu16umbrella.png"};
constexpr Word kBucket{"bucket", "publicAudio/english/pubbucket.mp3", "pu16bucket.png"};
constexpr Word kBeachBall{"beach ball", "publicAudio/english/pubbeachball.mp3",
                          "pu16beachball.png"};
constexpr Word kRake{"beach rake", "publicAudio/english/pubbeachrake.mp3", "pu16beachrake.png"};
// The card of a tag the catalogue does not know.
constexpr const char* kUnknownPicture = "pu16t_shirt.png";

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
constexpr const char* kWornShoesPattern = "s184shoesOn%d.png";  // frames 1..7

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
    {23, "s184chooseClothes/image/maohuahua.plist", 896, 300,
     "s184chooseClothes/mp3/s184LiziHua.mp3", false},
    {28, "s184chooseClothes/image/xiaochibang.plist", 896, 180,
     "s184chooseClothes/mp3/s184Lizitianshi.mp3.mp3", false},
    {46, "s184chooseClothes/image/qinqin.plist", 900, 300,
     "s184chooseClothes/mp3/s184LiziChibang.mp3", false},
    {66, "s184chooseClothes/image/yanjingmaoxingxing.plist", 894, 339,
     "s184chooseClothes/mp3/s184LizeXingxing.mp3", true},
};
constexpr const char* kCelebration = "s184chooseClothes/image/huanzhuang.plist";
constexpr float kCelebrationX = 727, kCelebrationTop = 768, kCelebrationGone = -100;
constexpr const char* kPhotoGlitter = "s184chooseClothes/image/paizhaohou.plist";

// ---- the lion's lines ----
constexpr const char* kLikeClips[] = {"s184chooseClothes/mp3/s184lionLoveMarvo.mp3",
                                      "s184chooseClothes/mp3/s184lionLikeIt.mp3",
                                      "s184chooseClothes/mp3/s184lionCool.mp3"};
constexpr const char* kDislikeClip = "s184chooseClothes/mp3/s184lionDontLikeIt.mp3";
constexpr const char* kBeachClip = "s184chooseClothes/mp3/s184lionLikeBeach.mp3";
constexpr const char* kRainingClip = "s184chooseClothes/mp3/s184lionSayRaining.mp3";
constexpr const char* kHotClip = "s184chooseClothes/mp3/s184lionSayHot.mp3";
// Line 6 by a random bit: 1 swimming, 0 the love clip.
constexpr const char* kSwimmingClips[] = {"s184chooseClothes/mp3/s184lionLoveMarvo.mp3",
                                          "s184chooseClothes/mp3/LionLikeSwiming.mp3"};
// The greeting by a random bit: 1 hi, 0 play.
constexpr const char* kGreetingClips[] = {"s184chooseClothes/mp3/s184play.mp3",
                                          "s184chooseClothes/mp3/s184hi2.mp3"};
enum Line { kLikesIt = 1, kDislikesIt = 2, kLikesBeach = 3, kRaining = 4, kHot = 5, kSwim = 6 };

// ---- the thought bubble ----
constexpr const char* kBubbleFrame = "s184boardbg.png";
constexpr float kBubbleX = 992, kBubbleY = 570;
constexpr float kBubbleSeconds = 4;
struct BoardPicture {
    int board;
    float x, y;
    Look look;
};
constexpr BoardPicture kBoards[] = {
    {kSwimming, 994, 570, {"s184boardSwim", 4}},   {kSandPlay, 994, 570, {"s184boardSand", 2}},
    {kRain, 994, 600, {"s184Boardrain", 4}},       {kDance, 994, 570, {"s184boardDance", 18}},
    {kSunbathing, 994, 600, {"s183BoardTang", 9}},
};
constexpr Look kRainDrops{"s184Boardraining", 3};

// ---- the photo ----
constexpr float kShotX = -673, kShotY = -8;
constexpr int kShotWidth = 449, kShotHeight = 600;

// ---- sounds ----
constexpr const char* kMusic = "s184chooseClothes/mp3/s184bgmusic.ogg";
constexpr const char* kPick = "publicAudio/pubpickmarvvo.mp3";
constexpr const char* kClothesOn = "s184chooseClothes/mp3/s184clotheson.mp3";
constexpr const char* kTakeOff = "s184chooseClothes/mp3/s184wrong.mp3";
constexpr const char* kTurn = "s184chooseClothes/mp3/s184turn.mp3";
constexpr const char* kCameraClick = "s184chooseClothes/mp3/s184camera.mp3";
constexpr const char* kPhotoFly = "s184chooseClothes/mp3/picfly.mp3";
constexpr const char* kGiggle = "s184chooseClothes/mp3/s184Tiaopi.mp3";
constexpr const char* kUnhappySound = "s184chooseClothes/mp3/s184LionUnHappy.mp3";
constexpr const char* kFanfare = "s184chooseClothes/mp3/s184LiziGuoguan1.mp3";
constexpr const char* kBubbleSound = "s184chooseClothes/mp3/s184paopao.mp3";

// Effects loaded with the scene (the swim-cap clip loads when first played).
constexpr const char* kPreloaded[] = {
    "publicAudio/english/pubtshirt.mp3",
    "publicAudio/english/pubvest.mp3",
    "publicAudio/english/pubsuitjacket.mp3",
    "publicAudio/english/pubtrousers.mp3",
    "publicAudio/english/pubpants.mp3",
    "publicAudio/english/pubjeans.mp3",
    "publicAudio/english/pubcap.mp3",
    "publicAudio/english/pubsunhat.mp3",
    "publicAudio/english/pubhat.mp3",
    "publicAudio/english/pubshoes.mp3",
    "publicAudio/english/pubsandals.mp3",
    "publicAudio/english/pubrainboot.mp3",
    "publicAudio/english/pubswimfin.mp3",
    "publicAudio/english/pubsunglass.mp3",
    "publicAudio/english/pubswimgoggles.mp3",
    "publicAudio/english/pubswimtrunks.mp3",
    "publicAudio/english/pubswimsuit.mp3",
    "publicAudio/english/pubswimring.mp3",
    "publicAudio/english/pubbeachspade.mp3",
    "publicAudio/english/pubumbrella.mp3",
    "publicAudio/english/pubbucket.mp3",
    "publicAudio/english/pubbeachball.mp3",
    "publicAudio/english/pubbeachrake.mp3",
    "s184chooseClothes/mp3/s184camera.mp3",
    "s184chooseClothes/mp3/s184clotheson.mp3",
    "s184chooseClothes/mp3/s184turn.mp3",
    "publicAudio/pubpickmarvvo.mp3",
    "publicAudio/pubclick.mp3",
    "s184chooseClothes/mp3/s184wrong.mp3",
    "s184chooseClothes/mp3/picfly.mp3",
    "s184chooseClothes/mp3/s184Tiaopi.mp3",
    "s184chooseClothes/mp3/s184LiziChibang.mp3",
    "s184chooseClothes/mp3/s184LiziGuoguan1.mp3",
    "s184chooseClothes/mp3/s184LiziHua.mp3",
    "s184chooseClothes/mp3/s184Lizitianshi.mp3.mp3",
    "s184chooseClothes/mp3/s184LizeXingxing.mp3",
    "s184chooseClothes/mp3/s184LionUnHappy.mp3",
    "s184chooseClothes/mp3/s184lionLikeBeach.mp3",
    "s184chooseClothes/mp3/s184lionSayRaining.mp3",
    "s184chooseClothes/mp3/s184lionSayHot.mp3",
    "s184chooseClothes/mp3/s184lionLikeIt.mp3",
    "s184chooseClothes/mp3/s184lionLoveMarvo.mp3",
    "s184chooseClothes/mp3/s184lionDontLikeIt.mp3",
    "s184chooseClothes/mp3/s184lionCool.mp3",
    "s184chooseClothes/mp3/s184play.mp3",
    "s184chooseClothes/mp3/s184hi2.mp3",
    "s184chooseClothes/mp3/LionLikeSwiming.mp3",
    "s184chooseClothes/mp3/s184paopao.mp3",
};

}  // namespace dressup
