#pragma once

// Names, tags, places and timings of the supermarket game.
namespace supermarket {

// Pictures.
constexpr const char* kSheet = "s188supermarket/images/s188pics.plist";
constexpr const char* kFarBackdrop = "s188supermarket/images/s188bg2.png";
constexpr const char* kNearBackdrop = "s188supermarket/images/s188bg1.png";
constexpr const char* kBoardEnd = "s188supermarket/images/s188board1.png";
constexpr const char* kPeople = "s188people.png";
constexpr const char* kCartFrames = "s188wlionback";   // frames 1..4
constexpr const char* kLionWalkFrames = "s188wlion";   // frames 1..4
constexpr const char* kLionYesFrames = "s188yeslion";  // frames 1..4
constexpr const char* kLionNoFrames = "s188nolion";    // frames 1..4
constexpr const char* kSmokeFrames = "air";            // frames 1..10
constexpr const char* kCartStanding = "s188wlionback1.png";
constexpr const char* kLionStanding = "s188yeslion1.png";
constexpr const char* kBoard = "s188board.png";
constexpr const char* kForwardArrow = "s188arrow2.png";
constexpr const char* kBackArrow = "s188arrow.png";
constexpr const char* kItemFrame = "s188thing%04d.png";    // frames 1..39
constexpr const char* kWordFrame = "s188thingword%d.png";  // frames 1..39
constexpr const char* kWordBox = "pu16wordbox0001.png";
constexpr const char* kBubble = "pu16senbox0002.png";
constexpr const char* kGoShoppingLine = "s188sen1.png";
constexpr const char* kByeLine = "s188sen2.png";
constexpr const char* kTick = "s188yes.png";
constexpr const char* kTickStars = "s186icecream/image/clickmenu.plist";
constexpr const char* kWellDone = "s186icecream/image/dowell.plist";

// Sounds.
constexpr const char* kMusic = "s188supermarket/audio/s188bgmusic.ogg";
constexpr const char* kBegin = "s188supermarket/audio/s188begin.mp3";
constexpr const char* kWalk = "s188supermarket/audio/s188walk.mp3";
constexpr const char* kGoShopping = "s188supermarket/audio/s188goshopping.mp3";
constexpr const char* kPop = "s188supermarket/audio/s188pop.mp3";
constexpr const char* kRight = "s188supermarket/audio/s188right.mp3";
constexpr const char* kWrong = "s188supermarket/audio/s188wrong.mp3";
constexpr const char* kBye = "s188supermarket/audio/s188bye.mp3";
constexpr const char* kEnd = "s188supermarket/audio/s188end.mp3";
constexpr const char* kPick = "publicAudio/pubpickmarvvo.mp3";

// Tags.
constexpr int kTagForwardArrow = 100;
constexpr int kTagBackArrow = 101;
constexpr int kTagCart = 102;
constexpr int kTagBoard = 103;
constexpr int kTagWordBox = 104;
constexpr int kTagLion = 105;
constexpr int kTagTickBase = 100;  // + kind: the tick of that kind on the board
constexpr int kTagWordImage = 1;

// The scene. The near backdrop slides between these x (y stays 450); its own space has its
// origin at its lower-left corner, and the items are placed in it.
constexpr float kBackdropY = 450;
constexpr float kNearStartX = 640, kNearEndX = -550;
constexpr float kFarStartX = 1878, kFarEndX = 680;
constexpr float kStep = 4;  // per frame
constexpr float kPeopleX = 1003, kPeopleY = 267;
constexpr float kCartX = 470, kCartY = 228;
constexpr float kLionX = 233, kLionY = 169, kLionWalkX = 234;
constexpr float kBoardX = 640, kBoardY = 64;
constexpr float kBoardEndLeftX = 44, kBoardEndRightX = 1238;
constexpr float kForwardX = 1130, kBackX = 140, kArrowY = 190;
constexpr float kIdleCopyX = 500, kDroppedCopyX = 640, kCopyHiddenY = -500;
constexpr float kPixelTargetWidth = 1800, kPixelTargetHeight = 768;
constexpr float kPickLift = 50;  // the dragged copy stands this far above the finger
constexpr float kWalkFrameDelay = 0.15f;
constexpr float kStopAfterRelease = 0.5f;

// The drop zone over the cart, in layer space.
constexpr float kDropX = 450, kDropY = 150, kDropW = 250, kDropH = 150;

// One kind of item.
struct Kind {
    const char* clip;
    float listScale;
};
constexpr int kKindCount = 39;
// Index kind - 1.
constexpr Kind kKinds[kKindCount] = {
    {"publicAudio/english/pubcap.mp3", 1.0f},
    {"publicAudio/english/pubsunglass.mp3", 1.0f},
    {"publicAudio/english/pubhat.mp3", 1.0f},
    {"publicAudio/english/pubtshirt.mp3", 0.8f},
    {"publicAudio/english/pubpants.mp3", 0.85f},
    {"publicAudio/english/pubtrousers.mp3", 0.8f},
    {"publicAudio/english/pubvest.mp3", 0.8f},
    {"publicAudio/english/pubslippers.mp3", 1.0f},
    {"publicAudio/english/pubrainboot.mp3", 1.0f},
    {"publicAudio/english/pubrainboot.mp3", 1.0f},
    {"publicAudio/english/pubumbrella.mp3", 0.75f},
    {"publicAudio/english/pubswimgoggles.mp3", 1.0f},
    {"publicAudio/english/pubswimgoggles.mp3", 0.9f},
    {"publicAudio/english/pubbeachball.mp3", 1.0f},
    {"publicAudio/english/pubbucket.mp3", 0.9f},
    {"publicAudio/english/pubbeachspade.mp3", 1.0f},
    {"publicAudio/english/pubbeachrake.mp3", 1.0f},
    {"publicAudio/english/pubfan.mp3", 0.9f},
    {"publicAudio/english/pubfan.mp3", 0.9f},
    {"publicAudio/english/pubswimcap.mp3", 0.9f},
    {"publicAudio/english/pubswimring.mp3", 0.75f},
    {"publicAudio/english/pubswimring.mp3", 0.8f},
    {"publicAudio/english/pubswimring.mp3", 0.8f},
    {"publicAudio/english/pubswimring.mp3", 0.8f},
    {"publicAudio/english/pubjuice.mp3", 1.0f},
    {"publicAudio/english/pubwater.mp3", 0.8f},
    {"publicAudio/english/pubhoney.mp3", 1.0f},
    {"publicAudio/english/pubcola.mp3", 1.0f},
    {"publicAudio/english/pubicecream.mp3", 1.0f},
    {"publicAudio/english/pubicecream.mp3", 1.0f},
    {"publicAudio/english/pubicecream.mp3", 1.0f},
    {"publicAudio/english/pubwatermelon.mp3", 0.9f},
    {"publicAudio/english/publemon.mp3", 1.0f},
    {"publicAudio/english/pubstrawberry.mp3", 1.0f},
    {"publicAudio/english/pubblueberry.mp3", 1.0f},
    {"publicAudio/english/pubmango.mp3", 1.0f},
    {"publicAudio/english/pubgrapes.mp3", 0.9f},
    {"publicAudio/english/pubpeach.mp3", 1.0f},
    {"publicAudio/english/pubapple.mp3", 1.0f},
};
constexpr const Kind& kind(int k) {
    return kKinds[k - 1];
}

// The shopping list: six kinds, one every 148 along the board.
constexpr int kListSize = 6;
constexpr float kListX = 80, kListStepX = 148, kListY = 75, kTickY = 50;
constexpr float kListPopDelay = 0.34f;

// Where a bought item lands in the cart's own space: (280 + r mod 120, 80 + r mod 40), dropped
// in from (10, 40) above that.
constexpr unsigned kCartSpreadX = 120, kCartSpreadY = 40;
constexpr float kCartLandX = 280, kCartLandY = 80;

}  // namespace supermarket
