// Scenario tests of the shop's orders: the customers in turn, their lines, the signs, the
// weather, serving and the ways in and out.
#include <filesystem>
#include <string>
#include <vector>

#include "IcecreamFixture.h"
#include "ZQMarvoChooseLayer.h"

using namespace icetest;

namespace {

// Counted by the tests as the mark of a wrong choice: it plays at each tap on a landed wrong sign
// and stays silent while the signs are still falling.
constexpr const char* kMenu = "s186icecream/audio/s186menu.mp3";
constexpr const char* kRemark = "s184lionSayRaining.mp3";
// The first customer's own dialogue plays this clip once, so tests that count repeats start from
// 1, not 0.
constexpr const char* kLionWish = "s186icecream/audio/s186lion_icecream.mp3";

class Orders : public IcecreamTest {};

// Six customers run through a table of four, so rows 0 and 1 are met twice and the wrap-around is
// tested as well. The shop is opened once. Each pass has to end just as the next customer starts,
// because the times in the loop are relative to that moment.
TEST_F(Orders, CustomersComeInACycleOfFourAndSayTheirLines) {
    struct Expected {
        bool rabbit, juice;
        const char *standing, *firstClip, *wishClip;
    };
    // The animal changes with every customer, while the treat goes ice, juice, juice, ice, so the
    // four rows cover each pairing of animal and treat once.
    const Expected cycle[] = {
        {false, false, "s186lion5.png", "s186icecream/audio/s186lion_hot.mp3", kLionWish},
        {true, true, "s186tuzi1.png", "s186icecream/audio/s186rabbit_thirsty.mp3",
         "s186icecream/audio/s186rabbit_juice.mp3"},
        {false, true, "s186lion5.png", "s186icecream/audio/s186lion_thirsty.mp3",
         "s186icecream/audio/s186lion_juice.mp3"},
        {true, false, "s186tuzi1.png", "s186icecream/audio/s186rabbit_hot.mp3",
         "s186icecream/audio/s186rabbit_icecream.mp3"},
    };
    open();
    // Compares the whole list, so a second piece of music started on opening would fail here too.
    EXPECT_EQ(s.musicPlayed(), std::vector<std::string>{"s186icecream/audio/s186bgmusic.ogg"});
    for (int customer = 0; customer < 6; ++customer) {
        SCOPED_TRACE(customer);
        const Expected& e = cycle[customer % 4];
        EXPECT_EQ(game->getIsRabbit(), e.rabbit);
        EXPECT_EQ(game->getWantsJuice(), e.juice ? 1 : 0);
        EXPECT_LT(game->getAnimal()->getPositionX(), -250);  // walking in from off-screen
        // The juicer exists only for a juice customer. Its button is null otherwise, which is why
        // the positions further down are read only in the juice branch.
        EXPECT_EQ(game->getJuicerButton() != nullptr, e.juice);
        // Without this, the sign-drop sound of the previous customer would still be in the log and
        // the check that it has not played yet would fail from the second pass on.
        s.clearAudio();
        s.advance(1.55);
        EXPECT_EQ(game->getAnimal()->getPosition(), Vec2(176, 450));
        s.advance(0.5);  // 2.05 s: the first line
        EXPECT_EQ(s.effectsPlayed().back(), e.firstClip);
        EXPECT_TRUE(game->getBubble()->isVisible());
        s.advance(1.5);  // 3.55 s: the wish
        EXPECT_EQ(s.effectsPlayed().back(), e.wishClip);
        EXPECT_TRUE(s.playedEffect("s186icecream/audio/s186menudrop.mp3") == false);
        s.advance(1.5);  // 5.05 s: the signs drop
        // Absent at 3.55 s and present at 5.05 s, so the drop starts between the two samples. The
        // choice stays closed until the signs have come to rest.
        EXPECT_TRUE(s.playedEffect("s186icecream/audio/s186menudrop.mp3"));
        EXPECT_FALSE(game->getChoiceOpen());
        s.advance(kSignsLanded - 5.05);
        EXPECT_TRUE(game->getChoiceOpen());
        EXPECT_EQ(game->getIceBoard()->getPosition(), Vec2(954, 529));
        EXPECT_EQ(game->getDrinkBoard()->getPosition(), Vec2(954, 394));

        s.tap(e.juice ? kDrinkSign : kIceSign);
        // Read with no time advanced after the tap: the right sign counts the customer at once,
        // not when the stand or juicer has arrived.
        EXPECT_EQ(game->getCustomerCount(), customer + 1);
        s.advance(2.0);  // the stand or the juicer slides in; the signs go up
        if (e.juice) {
            EXPECT_EQ(game->getJuicerButton()->getPosition(), Vec2(743, 337));
            EXPECT_EQ(game->getJuicerLid()->getPosition(), Vec2(446, 297));
            // For a juice order the ice-cream stand has to stay parked out to the right.
            EXPECT_EQ(game->getStand()->getPositionX(), 1570);
        } else {
            EXPECT_EQ(game->getStand()->getPosition(), Vec2(770, 290));
        }
        // The board goes back up by 768 points: 529 + 768 = 1297.
        EXPECT_EQ(game->getIceBoard()->getPosition(), Vec2(954, 1297));
        // The counter's first page: cones or fruits.
        const auto& items = e.juice ? game->getJuiceItems() : game->getIceItems();
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(items[i]->getPosition(), kPlaces[i]);
            EXPECT_FLOAT_EQ(items[i]->getScale(), 1);
        }

        // Served at once: the customer eats, speaks, cheers and walks out, and the next comes.
        game->stuffoutboard();
        // Both boards are sent out whichever treat was ordered, and serving is then started
        // directly, so no treat has to be made by taps.
        game->stuffoutJboard();
        game->icecremGotoEat();
        s.advance(3.6);
        EXPECT_TRUE(game->getWordSprite()->isVisible());
        s.advance(6.5);  // 10.1 s: walked out
        EXPECT_EQ(game->getAnimal()->getPosition(), Vec2(-324, 450));
        // Brings the time since serving to 3.6 + 6.5 + 1.45 = 11.55 s. The top of the loop then
        // reads the new customer's flags and expects it still left of -250, so a longer wait here
        // would break the next pass.
        s.advance(1.45);
        EXPECT_TRUE(s.playedEffect("s186icecream/audio/successsound.mp3"));
    }
}

TEST_F(Orders, ServingEndsWithAClosingLineChosenAtRandom) {
    open();
    chooseRightSign();
    game->icecremGotoEat();
    // Scripted before time advances, because the closing line is drawn during the 3.55 s that
    // follow. The value 2 leads to the clip and the picture checked below.
    s.scriptRandom({2});
    s.advance(3.55);
    EXPECT_TRUE(s.playedEffect("s186icecream/audio/s186lionend2.mp3"));
    EXPECT_TRUE(shows(game->getWordSprite(), "s186sen8.png"));
    EXPECT_FALSE(game->getRainTalkOpen());
    EXPECT_EQ(game->getStand()->getPosition(), Vec2(155, 260));
    EXPECT_FLOAT_EQ(game->getProductBatch()->getScale(), 0.2f);
}

TEST_F(Orders, SignsDoNothingBeforeTheyHaveLanded) {
    open();
    // The waits add up: 4.0 s, then 4.0 + 1.45 = 5.45 s. Both signs are tapped each time, so
    // neither a right nor a wrong choice may register.
    for (double t : {4.0, 1.45}) {  // above the screen, then still falling at 5.45 s
        s.advance(t);
        s.tap(kIceSign);
        s.tap(kDrinkSign);
    }
    EXPECT_EQ(game->getCustomerCount(), 0);
    EXPECT_FALSE(s.playedEffect(kMenu));
    EXPECT_EQ(game->getIceBoard()->getRotation(), 0);
    s.advance(kSignsLanded - 5.45);
    // The same tap now counts, which shows that the earlier ones were refused for their timing and
    // not for their place.
    s.tap(kIceSign);
    EXPECT_EQ(game->getCustomerCount(), 1);
}

TEST_F(Orders, WrongSignShakesEveryTimeButRepeatsTheWishOnlyWhileOpen) {
    open();
    s.advance(kSignsLanded);
    // The first customer is the lion, who wants ice cream, so the drink sign is the wrong one.
    // Each pass lasts 0.45 s, and all three fall within the wish repeated by the first tap.
    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE(tap);
        s.tap(kDrinkSign);
        s.advance(0.05);
        EXPECT_NE(game->getDrinkBoard()->getRotation(), 0);
        EXPECT_EQ(count(kMenu), static_cast<size_t>(tap));
        EXPECT_EQ(count(kLionWish), 2u);  // the dialogue's, and the first wrong tap's
        EXPECT_FALSE(game->getChoiceOpen());
        EXPECT_EQ(game->getCustomerCount(), 0);
        // The shake has to be over by now, so that a rotation seen in the next pass comes from the
        // next tap.
        s.advance(0.4);
        EXPECT_EQ(game->getDrinkBoard()->getRotation(), 0);
    }
    // 3 x 0.45 + 0.8 = 2.15 s since the first wrong tap.
    s.advance(0.8);  // the repeated wish is over: the signs listen again
    EXPECT_TRUE(game->getChoiceOpen());
    s.tap(kDrinkSign);
    EXPECT_EQ(count(kLionWish), 3u);
    s.tap(kIceSign);  // right, but the wish is being repeated
    EXPECT_EQ(game->getCustomerCount(), 0);
    s.advance(2.1);
    s.tap(kIceSign);
    EXPECT_EQ(game->getCustomerCount(), 1);
}

TEST_F(Orders, TouchingTheCustomerRepeatsTheWishOnceUntilItIsOver) {
    open();
    s.tap(kAnimal);  // before the signs: nothing to repeat
    s.advance(kSignsLanded);
    // The one play is the dialogue's own, so the touch made before the signs added nothing.
    EXPECT_EQ(count(kLionWish), 1u);
    s.tap(kAnimal);
    EXPECT_EQ(count(kLionWish), 2u);
    EXPECT_TRUE(shows(game->getWordSprite(), "s186want1.png"));
    s.advance(1.0);
    s.tap(kAnimal);
    EXPECT_EQ(count(kLionWish), 2u);
    // 1.0 + 1.1 = 2.1 s after the touch that repeated the wish, the choice is open again.
    s.advance(1.1);
    EXPECT_TRUE(game->getChoiceOpen());
    s.tap(kAnimal);
    EXPECT_EQ(count(kLionWish), 3u);
}

TEST_F(Orders, TheRepeatedWishShowsTheWishPictureForEitherTreat) {
    struct Customer {
        const char* wish;
        Vec2 wrongSign, rightSign;
    };
    // The rows have to follow the order in which customers arrive: first the lion for ice cream,
    // then the rabbit for juice.
    const Customer customers[] = {{"s186want1.png", kDrinkSign, kIceSign},
                                  {"s186want2.png", kIceSign, kDrinkSign}};
    open();
    for (const Customer& c : customers) {
        SCOPED_TRACE(c.wish);
        s.advance(kSignsLanded);
        s.tap(kAnimal);
        EXPECT_TRUE(shows(game->getWordSprite(), c.wish));
        s.advance(2.1);
        ASSERT_TRUE(game->getChoiceOpen());
        s.tap(c.wrongSign);
        EXPECT_TRUE(shows(game->getWordSprite(), c.wish));
        s.advance(2.6);
        s.tap(c.rightSign);
        s.advance(2.0);
        game->stuffoutboard();
        game->stuffoutJboard();
        game->icecremGotoEat();
        s.advance(11.55);  // eaten, walked out: the next customer starts
    }
}

TEST_F(Orders, RainIsRemarkedOnOnceAfterARightChoiceAndAgainOnlyAfterTwoSeconds) {
    open();
    s.tap(kWeather);  // rain before any choice: no remark
    EXPECT_FALSE(game->getIsSunny());
    EXPECT_TRUE(game->getRainSprite()->isVisible());
    EXPECT_TRUE(shows(game->getBackground(), "s186bg2.png"));
    EXPECT_TRUE(shows(game->getWeatherButton(), "s189weather0003.png"));
    EXPECT_FALSE(s.playedEffect(kRemark));
    s.tap(kWeather);
    EXPECT_TRUE(game->getIsSunny());
    EXPECT_FALSE(game->getRainSprite()->isVisible());
    EXPECT_TRUE(shows(game->getBackground(), "s186bg1.png"));
    size_t stops = 0;
    for (const stage::AudioCall& c : s.audio()) stops += c.op == "stopEffect";
    // Exactly one stop is expected since the shop opened, so stopping any other effect would fail
    // here as well.
    EXPECT_EQ(stops, 1u);  // the rain loop

    chooseRightSign();
    s.tap(kWeather);
    EXPECT_EQ(count(kRemark), 1u);
    s.advance(0.5);
    s.tap(kWeather);
    s.tap(kWeather);  // rain again within 2 s: quiet
    EXPECT_EQ(count(kRemark), 1u);
    // 0.5 + 1.6 = 2.1 s after the first remark. It is raining now, so it takes two taps, sun and
    // then rain, to bring the next remark.
    s.advance(1.6);
    EXPECT_TRUE(game->getRainTalkOpen());
    s.tap(kWeather);
    s.tap(kWeather);
    EXPECT_EQ(count(kRemark), 2u);
    s.advance(2.5);
    // The remark's bubbles are gone once seen.
    EXPECT_TRUE(s.findAll([](stage::Node* n) {
                     auto* sprite = dynamic_cast<stage::Sprite*>(n);
                     return sprite && sprite->getZOrder() == 99;
                 }).empty());
}

TEST_F(Orders, RainDuringTheWalkOutStillBringsTheNextCustomer) {
    open();
    chooseRightSign();
    game->icecremGotoEat();
    s.advance(5.6);
    game->changtianqi();  // the remark is open again
    // 5.6 + 4.1 = 9.7 s after serving, shortly before the walk-out is over at about 10.1 s. The
    // remark made here must not hold up the next customer, who is in the shop at 11.7 s.
    s.advance(4.1);       // walking out
    s.tap(kWeather);
    EXPECT_TRUE(s.playedEffect(kRemark));
    s.advance(2.0);
    EXPECT_TRUE(game->getIsRabbit());
    s.advance(1.6);
    EXPECT_EQ(game->getAnimal()->getPosition(), Vec2(176, 450));
}

TEST_F(Orders, TheIceCreamHouseOpensTheShopAndTheBackKeyLeadsToTheMap) {
    s.run(ZQMarvoChooseLayer::scene());
    auto* map = s.first<ZQMarvoChooseLayer>();
    ASSERT_NE(map, nullptr);
    stage::Sprite* house = nullptr;
    for (stage::Sprite* h : map->getHouses())
        if (h->getTag() == 103) house = h;
    ASSERT_NE(house, nullptr);
    // Scrolls the house's centre to x = 640, the middle of the screen, so that the tap can reach
    // it.
    map->getScrollView()->setContentOffset(Vec2(640 - house->getPositionX(), 0));
    s.frames(1);
    s.tap(Scenario::worldPosition(house));
    s.advance(1.05 + 1.6);  // the fade, the loading backdrop
    // The shop was entered through the map and not through open(), so the fixture's pointer is set
    // here. It must not be used once the back key has led out of the shop.
    game = s.first<ZQIcecream_JuiceLayer>();
    ASSERT_NE(game, nullptr);
    s.advance(kSignsLanded);
    s.tap(kWeather);  // the rain loop is playing when the child leaves
    s.back();
    EXPECT_TRUE(s.playedEffect("publicAudio/pubclick.mp3"));
    s.advance(2.8);
    EXPECT_EQ(s.first<ZQIcecream_JuiceLayer>(), nullptr);
    EXPECT_NE(s.first<ZQMarvoChooseLayer>(), nullptr);
    bool unloaded = false;
    for (const stage::AudioCall& c : s.audio())
        unloaded |= c.op == "unloadEffect" && c.path == "publicAudio/pubrain.mp3";
    EXPECT_TRUE(unloaded);
    // Leaving has to empty both caches: the frames cut from the sheets and the texture behind
    // them.
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s186tuo1.png"));
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s186lion5.png"));
    EXPECT_EQ(
        stage::TextureCache::getInstance()->textureForKey("s186icecream/image/s186iceImage.png"),
        nullptr);
}

}  // namespace

namespace {

// Uses its own Scenario, since the asset folder has to be chosen before the Scenario is made. An
// empty folder must give a null scene and a log line with the reason, not a half-built shop.
TEST(IcecreamWithoutItsPictures, TheShopIsNotBuiltAndTheLogSaysWhy) {
    const std::string empty = testing::TempDir() + "icecream-no-assets/";
    std::filesystem::create_directories(empty);
    Scenario::Options options;
    options.assets = empty;
    Scenario s(options);
    EXPECT_EQ(ZQIcecream_JuiceLayer::scene(), nullptr);
    bool said = false;
    for (const std::string& line : stage::Log::lines())
        said |= line.find("ZQIcecream_JuiceLayer: no product sheet") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
