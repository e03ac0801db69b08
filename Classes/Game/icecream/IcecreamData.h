#pragma once

#include "AssetNames.h"
#include "stage/base/Types.h"

// Names, places, tags, timings and tables of the ice-cream and juice shop.
namespace icecream {

namespace pic = assets::s186icecream::image;
namespace sfx = assets::s186icecream::audio;
namespace frame = assets::frame;
namespace words = assets::publicAudio::english;

// Sheets, recorded by the layer and released after its children.
constexpr const char* kSheets[] = {pic::s186iceImage_plist, pic::s186bgImage_plist,
                                   pic::s186animalImage_plist, pic::s186animalImage2_plist};
constexpr const char* kProductTexture = pic::s186iceImage_png;
constexpr unsigned kProductCapacity = 29;
constexpr int kProductZ = 20;

// Sounds.
constexpr const char* kMusic = sfx::s186bgmusic_ogg;
constexpr const char* kRain = assets::publicAudio::pubrain_mp3;
constexpr const char* kClick = assets::publicAudio::pubclick_mp3;
constexpr const char* kPick = assets::publicAudio::pubpickmarvvo_mp3;
constexpr const char* kAnimalIn = sfx::animalin_mp3;
constexpr const char* kMenuDrop = sfx::s186menudrop_mp3;
constexpr const char* kMenuUp = sfx::s186menuup_mp3;
constexpr const char* kMenu = sfx::s186menu_mp3;
constexpr const char* kTaste = sfx::tianjuei_mp3;
constexpr const char* kThingIn = sfx::thingin_mp3;
constexpr const char* kHappy = sfx::lionhappy_mp3;
constexpr const char* kSuccess = sfx::successsound_mp3;
constexpr const char* kDragOk = sfx::s186dragok_mp3;
constexpr const char* kMachine = sfx::s186machine_mp3;
constexpr const char* kFillDrinks = sfx::s186filldrinks_mp3;
constexpr const char* kRainRemark = assets::s184lionSayRaining_mp3;

// Particles and the ok button.
constexpr const char* kClickParticle = pic::clickmenu_plist;
constexpr const char* kHappyParticle = pic::dowell_plist;
constexpr const char* kOkImage = pic::ok_png;
constexpr int kParticleZ = 101, kTagParticle = 999;

// Scene pictures.
constexpr const char* kSunnyBackground = frame::s186bg1_png;
constexpr const char* kRainyBackground = frame::s186bg2_png;
constexpr const char* kAwning = frame::s186bg3_png;
constexpr const char* kCounter = frame::s186board_png;
constexpr const char* kRainFrames[] = {frame::s189rain1_png, frame::s189rain2_png};
constexpr assets::FrameRun kRainRun = assets::run::s189rain;
constexpr const char* kWeatherFrame = frame::s189weather0001_png;
constexpr const char* kSunFace = frame::s189weather0002_png;
constexpr const char* kRainFace = frame::s189weather0003_png;
constexpr const char* kTitleSign = frame::s186chouse1_png;
constexpr const char* kIceSign = frame::s186chouse3_png;
constexpr const char* kDrinkSign = frame::s186chouse2_png;
constexpr const char* kStandFrame = frame::s186plant_png;
constexpr const char* kSpeechBubble = frame::pu16senbox0002_png;
constexpr const char* kWordBox = frame::pu16wordbox0001_png;
constexpr const char* kRainLine = frame::s184sen5_png;

// Places.
constexpr float kBackgroundScaleX = 1.25f;
constexpr stage::Vec2 kCentre{640, 384};
constexpr stage::Vec2 kWeatherFrameAt{1230, 722}, kWeatherAt{1226, 722};
constexpr int kWeatherZ = 1000;
constexpr stage::Vec2 kAnimalStart{-324, 450};
constexpr stage::Vec2 kWalk{500, 0};
constexpr stage::Vec2 kCounterAt{640, 140};
constexpr stage::Vec2 kOkAt{957, 351};
constexpr int kOkZ = 50;
constexpr stage::Vec2 kTitleAt{960, 1245}, kIceSignAt{954, 1297}, kDrinkSignAt{954, 1162};
constexpr stage::Vec2 kSignDrop{0, -768};
constexpr stage::Vec2 kStandAt{1570, 290};
constexpr stage::Vec2 kSlide{-800, 0};
constexpr stage::Vec2 kOffstage{-300, -300};
constexpr stage::Vec2 kSpeechAt{331, 582};
constexpr int kSpeechZ = 150, kRainBubbleZ = 99;
constexpr stage::Vec2 kWordAbove{0, 100};

// The customers in turn: customerCount mod 4.
struct Customer {
    bool rabbit;
    bool juice;
};
constexpr Customer kCustomers[] = {{false, false}, {true, true}, {false, true}, {true, false}};

// What a customer says: the first line (hot or thirsty) and the wish, per treat and animal.
struct Lines {
    const char* firstClip[2];  // lion, rabbit
    const char* firstPicture;
    const char* wishClip[2];
    const char* wishPicture;
    const char* wantPicture;  // blinks while the customer waits for a choice
};
constexpr Lines kIceLines = {{sfx::s186lion_hot_mp3, sfx::s186rabbit_hot_mp3},
                             frame::s186word1_png,
                             {sfx::s186lion_icecream_mp3, sfx::s186rabbit_icecream_mp3},
                             frame::s186sen4_png,
                             frame::s186want1_png};
constexpr Lines kJuiceLines = {{sfx::s186lion_thirsty_mp3, sfx::s186rabbit_thirsty_mp3},
                               frame::s186word2_png,
                               {sfx::s186lion_juice_mp3, sfx::s186rabbit_juice_mp3},
                               frame::s186sen3_png,
                               frame::s186want2_png};

// Closing lines, by a random draw mod 3.
struct ClosingLine {
    const char* clip[2];  // lion, rabbit
    const char* picture;
};
constexpr ClosingLine kClosingLines[] = {
    {{sfx::s186lionend3_mp3, sfx::s186rabbitend3_mp3}, frame::s186sen6_png},
    {{sfx::s186lionend1_mp3, sfx::s186rabbitend1_mp3}, frame::s186sen7_png},
    {{sfx::s186lionend2_mp3, sfx::s186rabbitend2_mp3}, frame::s186sen8_png},
};
// The customer waiting for the treat says something now and then.
constexpr const char* kWaitingClip[] = {sfx::en_mp3, sfx::rabbiten_mp3};

// The animal's frame animations, 0.2 s per frame: prefix, first number, count.
struct Frames {
    const char* prefix;
    int first;
    int count;
};
// The glass while the juicer blends: frames 2 and 3 of the juicer run.
constexpr Frames kBlend = {assets::run::s186juicing.prefix, 2, 2};
struct AnimalLook {
    const char* standing;
    Frames idle, talk, pleased, impatient, look, cheer;
};
constexpr AnimalLook kLion = {frame::s186lion5_png,  {"s186lion", 9, 4},    {"s186say", 1, 2},
                              {"s186lionnew", 1, 6}, {"s186lionnew", 7, 2}, {"s186lionnew", 9, 2},
                              {"s186lionnew", 11, 2}};
constexpr AnimalLook kRabbit = {frame::s186tuzi1_png,    {"s186tuzi", 9, 4},
                                {"s186say", 3, 2},       {"s186ribbitnew", 1, 6},
                                {"s186ribbitnew", 7, 2}, {"s186ribbitnew", 9, 2},
                                {"s186ribbitnew", 11, 4}};
constexpr float kAnimalFrameDelay = 0.2f;

// ---- making ----

// The counter items 1..28 (tags 11..38).
constexpr const char* kCounterItemFrames[] = {
    frame::s186stuff1_png,  frame::s186stuff2_png,  frame::s186stuff3_png,  frame::s186stuff4_png,
    frame::s186stuff5_png,  frame::s186stuff6_png,  frame::s186stuff7_png,  frame::s186stuff8_png,
    frame::s186stuff9_png,  frame::s186stuff10_png, frame::s186stuff11_png, frame::s186stuff12_png,
    frame::s186stuff13_png, frame::s186stuff14_png, frame::s186stuff15_png, frame::s186stuff16_png,
    frame::s186stuff17_png, frame::s186stuff18_png, frame::s186stuff19_png, frame::s186stuff20_png,
    frame::s186stuff21_png, frame::s186stuff22_png, frame::s186stuff23_png, frame::s186stuff24_png,
    frame::s186stuff25_png, frame::s186stuff26_png, frame::s186stuff27_png, frame::s186stuff28_png};
// Dragged copies: cones (111..114), scoops (115..118), toppings by picture 6..13,
constexpr const char* kConeFrames[] = {frame::s186tuo1_png, frame::s186tuo2_png,
                                       frame::s186tuo3_png, frame::s186tuo4_png};
// fruits (123..126), cups (127..130), decorations (131..138).
constexpr const char* kScoopFrames[] = {frame::s186icecream2_png, frame::s186icecream3_png,
                                        frame::s186icecream4_png, frame::s186icecream5_png};
constexpr const char* kToppingFrames[] = {frame::s186icecream6_png,  frame::s186icecream7_png,
                                          frame::s186icecream8_png,  frame::s186icecream9_png,
                                          frame::s186icecream10_png, frame::s186icecream11_png,
                                          frame::s186icecream12_png, frame::s186icecream13_png};
constexpr const char* kFruitFrames[] = {frame::s186stuff13_png, frame::s186stuffA14_png,
                                        frame::s186stuffA15_png, frame::s186stuffA16_png};
constexpr const char* kCupFrames[] = {frame::s186cupandso1_png, frame::s186cupandso3_png,
                                      frame::s186cupandso5_png, frame::s186cupandso7_png};
// The juice that fills each cup.
constexpr const char* kJuiceShapes[] = {frame::s186cupandso2_png, frame::s186cupandso4_png,
                                        frame::s186cupandso6_png, frame::s186cupandso8_png};
constexpr const char* kDecorFrames[] = {frame::s186cupandso9_png,  frame::s186cupandso10_png,
                                        frame::s186cupandso11_png, frame::s186cupandso12_png,
                                        frame::s186cupandso13_png, frame::s186cupandso14_png,
                                        frame::s186cupandso15_png, frame::s186cupandso16_png};
// Fruit pieces in the juicer, by fruit number.
constexpr const char* kPieceFrames[] = {frame::s186part1_png, frame::s186part2_png,
                                        frame::s186part3_png, frame::s186part4_png};

// The counter's four places.
constexpr stage::Vec2 kCounterPlaces[] = {{155, 132}, {451, 132}, {744, 132}, {1037, 134}};
constexpr stage::Vec2 kHidden{-500, -500};
constexpr int kIceItems = 12, kJuiceItems = 16;
constexpr int kItemTagOffset = 10;   // item n has tag n + 10
constexpr int kCopyTagOffset = 100;  // its dragged copy tag n + 110
constexpr int kPlacedTagOffset = 700;
constexpr int kFailedTag = 999;

// The groups of counter items by the tag of their dragged copy.
enum class Group { Cone, Scoop, Topping, Fruit, Cup, Decoration };
struct ItemGroup {
    int firstCopyTag, lastCopyTag;
    Group group;
    float startScale, dragScale;
    int z;
};
constexpr ItemGroup kGroups[] = {
    {111, 114, Group::Cone, 0.8f, 1.0f, 50},        {115, 118, Group::Scoop, 0.8f, 1.0f, 101},
    {119, 122, Group::Topping, 0.8f, 1.0f, 102},    {123, 123, Group::Fruit, 0.8f, 1.0f, 100},
    {124, 126, Group::Fruit, 1.6f, 1.8f, 100},      {127, 130, Group::Cup, 0.3f, 0.5f, 100},
    {131, 138, Group::Decoration, 0.8f, 1.0f, 100},
};

// Cones: the holder point each must cover, and where the scoops go (offsets from the cone's
// lower-left corner) for each layout.
constexpr stage::Vec2 kConeHolder[] = {{775, 401}, {780, 401}, {780, 401}, {778, 393}};
// [layout - 1][cone column: 111, 112-113, 114][place]
struct ScoopLayout {
    int places;
    stage::Vec2 at[3][4];
};
constexpr ScoopLayout kScoopLayouts[] = {
    {4,
     {{{157, 272}, {78, 284}, {157, 327}, {78, 327}},
      {{176, 267}, {86, 265}, {176, 327}, {86, 327}},
      {{171, 245}, {89, 240}, {171, 327}, {89, 327}}}},
    {2, {{{157, 272}, {78, 284}}, {{176, 267}, {86, 265}}, {{171, 245}, {89, 240}}}},
    {3,
     {{{95, 258}, {141, 259}, {128, 327}},
      {{176, 267}, {86, 265}, {126, 326}},
      {{171, 245}, {89, 240}, {128, 325}}}},
};
constexpr const char* kEmptyScoop = frame::s186icecream1_png;
// Scoops and toppings land when released in this rectangle above the cone.
constexpr stage::Rect kScoopArea{681, 478, 300, 200};
// The topping pictures of copies 119..122: first choice and how many to choose from.
struct Topping {
    int firstFrame, choices;
};
constexpr Topping kToppings[] = {{6, 1}, {7, 3}, {10, 1}, {11, 3}};

// Fruit words of the scoops (copies 115..118) and fruits (copies 123..126), by fruit number.
struct FruitWord {
    const char* clip;
    const char* picture;
};
constexpr FruitWord kFruitWords[] = {
    {words::pubwatermelon_mp3, frame::pu16watermelon_png},  // 1
    {words::pubpeach_mp3, frame::pu16peach_png},            // 2
    {words::pubblueberry_mp3, frame::pu16blueberry_png},    // 3
    {words::pubmango_mp3, frame::pu16mango_png},            // 4
};
// The fruit number of scoop copies 115..118 (blueberry, watermelon, mango, peach).
constexpr int kScoopFruit[] = {3, 1, 4, 2};

// Juice.
constexpr float kJuicerLeft = 621, kJuicerRight = 820, kJuicerBottom = 400;
constexpr stage::Vec2 kJuicerLidAt{1543, 585}, kJuicerBaseAt{1543, 402};
constexpr stage::Vec2 kJuicerBodyAt{1543, 443}, kJuicerButtonAt{1543, 337};
constexpr stage::Vec2 kLidSeat{738, 585}, kLidAside{446, 297};
constexpr stage::Vec2 kGlassAt{737, 443}, kFruitDropTop{737, 643};
constexpr int kGlassTagBase = 822;  // glass = the last fruit in: 822 + fruit number
constexpr const char* kJuicerBody = frame::s186juicing1_png;
constexpr const char* kJuicerLid = frame::s186juicing1_2_png;
constexpr const char* kJuicerBase = frame::s186juicing1_3_png;
constexpr const char* kButtonUp = frame::s186button2_png;
constexpr const char* kButtonDown = frame::s186button1_png;
constexpr int kPresses = 4;
// Fill level of presses 1..3: glass picture and the height over which pieces scatter.
struct Fill {
    const char* glass;
    unsigned pieceHeight;
    float pieceScale;
};
constexpr Fill kFills[] = {{frame::s186juicing4_png, 50, 0.5f},
                           {frame::s186juicing5_png, 70, 0.33f},
                           {frame::s186juicing6_png, 90, 0.17f}};
constexpr const char* kGlassFull = frame::s186juicing7_png;
constexpr stage::Vec2 kCupAt{806, 486};
constexpr int kMixed = 100;

// Juice colours by fruit number 1..4: in the juicer's glass, in the cup, in the colour cycle.
struct FruitColours {
    stage::Color3B glass, cup, cycle;
};
constexpr FruitColours kFruitColours[] = {
    {{252, 2, 2}, {252, 35, 72}, {255, 2, 2}},            // watermelon
    {{255, 143, 232}, {255, 143, 232}, {255, 143, 232}},  // peach
    {{51, 70, 238}, {111, 139, 255}, {51, 70, 238}},      // blueberry
    {{247, 174, 9}, {255, 224, 45}, {247, 174, 9}},       // mango
};
// Mixed juices by mix code (glass and cup alike).
struct MixColour {
    int code;
    stage::Color3B colour;
};
constexpr MixColour kMixColours[] = {
    {34, {194, 176, 18}},   {204, {249, 168, 134}}, {230, {159, 119, 221}}, {234, {134, 85, 53}},
    {1004, {237, 131, 27}}, {1030, {205, 75, 140}}, {1034, {105, 56, 56}},  {1200, {249, 74, 74}},
    {1204, {251, 128, 4}},  {1230, {233, 99, 113}}, {1234, {66, 38, 36}},
};

// Decorations: counter layout per cup, and where each group goes on each cup.
// Decoration groups by copy tag: 131 straw; 132-134 fruit slices; 135-137 mirrored things on
// the side; 138 the ice cube.
enum class DecorGroup { Straw, Slice, Side, Ice, None };
constexpr int kCupFirstTag = 827;
// One place rule: base X plus a random part (`pick` fixed choices, or `span` a random range),
// from the cup's lower-left corner (or its centre for the ice cube).
struct DecorPlace {
    bool has;
    int x[4];     // fixed choices (r % choices), or x[0] as the base for `span`
    int choices;  // 0: use span
    int span;     // r % span added (or subtracted when negative) to x[0]
    int y;
};
struct CupDecor {
    DecorPlace straw, slice, side, ice;
};
// Cups 827..830.
constexpr CupDecor kCupDecor[] = {
    {{true, {40, 100, 133, 196}, 4, 0, 332},
     {true, {174}, 0, -100, 345},
     {true, {50}, 0, 90, 262},
     {true, {-70}, 0, 70, 32}},
    {{true, {81, 156}, 2, 0, 315},
     {true, {124}, 0, 0, 324},
     {true, {99}, 0, 0, 234},
     {false, {0}, 0, 0, 0}},
    {{true, {12, 83, 160, 218}, 4, 0, 298},
     {true, {60}, 0, 120, 301},
     {true, {30}, 0, 140, 234},
     {true, {-70}, 0, 100, 52}},
    {{true, {242}, 0, 0, 293},
     {true, {197}, 0, 0, 306},
     {false, {0}, 0, 0, 0},
     {true, {-70}, 0, 70, 252}},
};
// The counter page of decorations per cup: what goes on places 2..4.
enum class Pick { Slice, Side, AnotherSlice, AnotherSide, Ice };
struct DecorPage {
    Pick pick[3];
    float y[3];  // places 2..4 sit a little lower than the counter's own
};
constexpr DecorPage kPageTallOrMug = {{Pick::Slice, Pick::Side, Pick::Ice}, {122, 122, 116}};
constexpr DecorPage kPageGobletOdd = {{Pick::Slice, Pick::Side, Pick::AnotherSide},
                                      {132, 122, 122}};
constexpr DecorPage kPageGobletEven = {{Pick::Slice, Pick::AnotherSlice, Pick::Side},
                                       {132, 122, 122}};
constexpr DecorPage kPageJar = {{Pick::Slice, Pick::AnotherSlice, Pick::Ice}, {122, 122, 116}};
constexpr int kStrawItem = 21, kFirstSliceItem = 22, kFirstSideItem = 25, kIceItem = 28;

}  // namespace icecream
