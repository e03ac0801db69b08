// Scenario tests of making the treats: the ice cream's cone, scoops and toppings, the juicer,
// the mixed colours, the cup and its decorations, and drags that fail or are cancelled.
#include <string>
#include <vector>

#include "Game/icecream/IcecreamData.h"
#include "IcecreamFixture.h"

using namespace icetest;

namespace {

using stage::Color3B;

class Making : public IcecreamTest {
  protected:
    // Serves the customers before `customer` at once, so that it is the one at the counter.
    void openAtCustomer(int customer) {
        open();
        for (int c = 0; c < customer; ++c) {
            chooseRightSign();
            game->stuffoutboard();
            game->stuffoutJboard();
            game->icecremGotoEat();
            s.advance(11.6);
        }
    }
    // A juice with these fruits, pressed four times, up to the cups page.
    void makeJuice(const std::vector<int>& fruits) {
        chooseRightSign();
        addFruits(fruits);
        pressJuicer(4);
        s.advance(5.8);
    }
    stage::Node* glass() const {
        return game->getProductBatch()->getChildByTag(822 + game->getLastFruit());
    }
    std::vector<Vec2> emptyPlaces() const {
        std::vector<Vec2> at;
        for (const auto& child : game->getProductBatch()->getChildren())
            if (shows(static_cast<stage::Sprite*>(child.get()), "s186icecream1.png"))
                at.push_back(child->getPosition());
        return at;
    }
};

// ---- the ice cream, per scoop layout ----

struct IceCase {
    int layout, cone;
    std::vector<Vec2> places;
};

class IceCream : public Making, public ::testing::WithParamInterface<IceCase> {};

TEST_P(IceCream, ConeThenScoopsOnEveryPlaceThenAToppingOnEachScoop) {
    const IceCase& c = GetParam();
    open();
    chooseRightSign();
    dragTo(kPlaces[c.cone], kCone);
    s.scriptRandom({static_cast<uint32_t>(c.layout - 1)});
    s.advance(2.4);
    const int coneTag = 111 + c.cone;
    ASSERT_EQ(products(coneTag).size(), 1u);
    EXPECT_EQ(products(coneTag)[0]->getPosition(), icecream::kConeHolder[c.cone]);
    EXPECT_EQ(game->getScoopLayout(), c.layout);
    EXPECT_EQ(emptyPlaces(), c.places);
    EXPECT_EQ(game->getIceItems()[4]->getPosition(), kPlaces[0]);  // the scoops page

    for (size_t i = 0; i < c.places.size(); ++i) {
        dragTo(kPlaces[i % 4], kAboveCone);
        s.advance(0.3);
    }
    EXPECT_EQ(game->emptySlotCount(), 0u);
    EXPECT_EQ(game->placedScoopCount(), c.places.size());
    dragTo(kPlaces[0], kAboveCone);  // no place left: the scoops page is closed
    EXPECT_EQ(game->placedScoopCount(), c.places.size());
    s.advance(2.4);
    EXPECT_EQ(game->getIcePage(), 2);
    for (size_t i = 0; i < c.places.size(); ++i) {
        dragTo(kPlaces[i % 4], kAboveCone);
        s.advance(0.3);
    }
    // Each scoop (tags 815..818) sits on its place with a topping (819..822) above it.
    size_t scoops = 0, toppings = 0;
    for (const auto& child : game->getProductBatch()->getChildren()) {
        scoops += child->getTag() >= 815 && child->getTag() <= 818;
        toppings += child->getTag() >= 819 && child->getTag() <= 822;
    }
    EXPECT_EQ(scoops, c.places.size());
    EXPECT_EQ(toppings, c.places.size());
    EXPECT_EQ(products(815)[0]->getPosition(), c.places[0]);
    EXPECT_EQ(products(819)[0]->getPosition(), c.places[0]);
    EXPECT_GT(products(819)[0]->getZOrder(), products(815)[0]->getZOrder());
    // The first counter place's topping has one picture, the first of the toppings' run.
    EXPECT_TRUE(shows(static_cast<stage::Sprite*>(products(819)[0]), "s186icecream6.png"));
    EXPECT_EQ(game->getIcePage(), 3);
    EXPECT_EQ(count("s186icecream/audio/tianjuei.mp3"), 2 * c.places.size());
    s.advance(2.4);  // handed over: the customer eats
    EXPECT_FLOAT_EQ(game->getProductBatch()->getScale(), 0.2f);
}

// Places are the cone's lower-left corner plus the layout's offsets.
INSTANTIATE_TEST_SUITE_P(
    Layouts, IceCream,
    ::testing::Values(IceCase{1, 0, {{814, 523}, {735, 535}, {814, 578}, {735, 578}}},
                      IceCase{2, 1, {{825, 518}, {735, 516}}},
                      IceCase{3, 3, {{819, 498}, {737, 493}, {776, 578}}}),
    [](const auto& info) { return "Layout" + std::to_string(info.param.layout); });

TEST_F(Making, DraggingAScoopShowsAndSaysItsFruitWord) {
    open();
    chooseRightSign();
    dragTo(kPlaces[0], kCone);
    s.advance(2.4);
    s.press(kPlaces[2].x, kPlaces[2].y);
    EXPECT_TRUE(s.playedEffect("publicAudio/english/pubmango.mp3"));
    EXPECT_TRUE(shows(game->getWordSprite(), "pu16mango.png"));
    EXPECT_TRUE(shows(game->getBubble(), "pu16wordbox0001.png"));
    EXPECT_TRUE(game->getWordSprite()->isVisible());
    s.move(600, 400);
    EXPECT_EQ(game->getWordSprite()->getPosition(), Vec2(600, 500));
    s.release(600, 400);  // outside the place above the cone: back it goes
    EXPECT_FALSE(game->getWordSprite()->isVisible());
    EXPECT_FALSE(game->getBubble()->isVisible());
    EXPECT_EQ(products(999).size(), 1u);
}

// ---- juices, per mix ----

struct JuiceCase {
    std::vector<int> places;  // counter places: 0 watermelon, 1 peach, 2 blueberry, 3 mango
    std::vector<std::string> digits;
    int kind;
    Color3B glass, cup;
};

class Juice : public Making, public ::testing::WithParamInterface<JuiceCase> {};

TEST_P(Juice, GetsItsMixCodeAndColourInTheGlassAndTheCup) {
    const JuiceCase& c = GetParam();
    openAtCustomer(1);
    ASSERT_TRUE(game->getIsRabbit());
    chooseRightSign();
    addFruits(c.places);
    EXPECT_EQ(game->getFruitDigits(), c.digits);
    EXPECT_EQ(game->getJuiceKind(), c.kind);
    EXPECT_TRUE(game->getFruitInJuicer());

    s.tap(kJuicerButton);
    s.advance(2.0);  // the lid goes on, the juicer runs 1.6 s
    ASSERT_TRUE(game->getButtonReady());
    EXPECT_TRUE(shows(static_cast<stage::Sprite*>(glass()), "s186juicing4.png"));
    EXPECT_EQ(glass()->getColor(), c.glass);
    const size_t pieces = c.places.size() == 3 ? 9 : 8;  // three of each of three kinds
    EXPECT_EQ(game->juicePieceCount(), pieces);
    // The pieces in the glass: half size at first, smaller as the glass fills.
    auto pieceScales = [this] {
        std::vector<float> scales;
        for (const auto& child : game->getProductBatch()->getChildren())
            for (const char* piece : icecream::kPieceFrames)
                if (shows(dynamic_cast<stage::Sprite*>(child.get()), piece))
                    scales.push_back(child->getScale());
        return scales;
    };
    EXPECT_EQ(pieceScales(), std::vector<float>(pieces, 0.5f));
    pressJuicer(1);
    s.advance(2.0);
    EXPECT_EQ(pieceScales(), std::vector<float>(2 * pieces, 0.33f));
    pressJuicer(2);
    EXPECT_EQ(game->getPressCount(), 4);
    s.advance(2.2);
    EXPECT_EQ(game->juicePieceCount(), 3 * pieces);
    EXPECT_EQ(pieceScales(), std::vector<float>(3 * pieces, 0.17f));
    EXPECT_TRUE(shows(static_cast<stage::Sprite*>(glass()), "s186juicing7.png"));
    EXPECT_EQ(glass()->getColor(), c.glass);
    s.advance(3.6);
    EXPECT_EQ(game->getJuicePage(), 1);
    EXPECT_EQ(game->getJuiceItems()[4]->getPosition(), kPlaces[0]);  // the cups page

    dragTo(kPlaces[0], kCup);
    EXPECT_EQ(game->getCupTag(), 827);
    s.advance(1.4);
    auto* bar = dynamic_cast<stage::ProgressTimer*>(game->getChildByTag(1827));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getColor(), c.cup);
    EXPECT_NEAR(bar->getPercentage(), 50, 5);
    s.advance(1.3);
    EXPECT_EQ(game->getChildByTag(1827), nullptr);
    bool filled = false;
    for (const auto& child : game->getProductBatch()->getChildren())
        filled |= child->getZOrder() == 97 && child->getColor() == c.cup;
    EXPECT_TRUE(filled);
}

// Named by the counter places of the fruits, in the order they go in.
std::string juiceName(const JuiceCase& c) {
    std::string name = "Places";
    for (int place : c.places) name += std::to_string(place);
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, Juice,
    ::testing::Values(
        JuiceCase{{1}, {"0", "2", "0", "0"}, 2, {255, 143, 232}, {255, 143, 232}},
        JuiceCase{{0, 0}, {"1", "0", "0", "0"}, 1, {252, 2, 2}, {252, 35, 72}},
        JuiceCase{{1, 3}, {"0", "2", "0", "4"}, 100, {249, 168, 134}, {249, 168, 134}},  // 204
        JuiceCase{{2, 3}, {"0", "0", "3", "4"}, 100, {194, 176, 18}, {194, 176, 18}},    // 34
        JuiceCase{{3, 0, 2}, {"1", "0", "3", "4"}, 100, {105, 56, 56}, {105, 56, 56}},   // 1034
        JuiceCase{{0, 1, 2, 3}, {"1", "2", "3", "4"}, 100, {66, 38, 36}, {66, 38, 36}}),
    [](const auto& info) { return juiceName(info.param); });

TEST_F(Making, TheWaitingCustomerMurmursOnOneClockThatAFruitRestarts) {
    openAtCustomer(1);
    chooseRightSign();
    const std::string murmur = icecream::kWaitingClip[game->getIsRabbit()];
    s.advance(20);
    EXPECT_EQ(count(murmur), 2u);  // 4 s after the choice, then every 9.2 s
    addFruits({1});                // pleased: the animal's look and its murmurs start again
    s.clearAudio();
    s.advance(20);
    EXPECT_EQ(count(murmur), 2u);
    EXPECT_EQ(game->getAnimal()->numberOfRunningActions(), 2u) << "one look, one murmur";
}

TEST_F(Making, TheMixedGlassCyclesThroughItsFruitsWhileTheJuicerRuns) {
    openAtCustomer(1);
    chooseRightSign();
    addFruits({1, 3});  // peach and mango
    s.tap(kJuicerButton);
    s.advance(0.3 + Scenario::kFrame);
    EXPECT_EQ(glass()->getColor(), Color3B(255, 143, 232));
    s.advance(0.2);
    EXPECT_EQ(glass()->getColor(), Color3B(247, 174, 9));
    s.advance(0.2);
    EXPECT_EQ(glass()->getColor(), Color3B(255, 143, 232));
}

TEST_F(Making, TheJuicerButtonRefusesBeforeAFruitWhileRunningAndAfterTheFourthPress) {
    openAtCustomer(1);
    chooseRightSign();
    s.advance(1.0);
    s.tap(kJuicerButton);  // no fruit yet
    EXPECT_EQ(game->getPressCount(), 0);
    addFruits({0});
    s.tap(kJuicerButton);
    EXPECT_EQ(game->getPressCount(), 1);
    s.advance(0.5);
    s.tap(kJuicerButton);  // running
    EXPECT_EQ(game->getPressCount(), 1);
    addFruits({1});  // no more fruit once pressed
    EXPECT_EQ(game->getJuiceKind(), 1);
    EXPECT_TRUE(products(124).empty());
    pressJuicer(3);
    EXPECT_EQ(game->getPressCount(), 4);
    EXPECT_FALSE(game->getFruitInJuicer());
    s.advance(1.0);
    s.tap(kJuicerButton);
    EXPECT_EQ(game->getPressCount(), 4);
}

// ---- decorations, per cup ----

struct DecorCase {
    int cupPlace;
    std::vector<uint32_t> pageDraws;  // the decorations page's choices
    int decoration;                   // counter place of the decoration
    std::vector<uint32_t> draws;      // its place (and turn)
    Vec2 at;
    bool flipped;
    float rotation;
};

class Decorations : public Making, public ::testing::WithParamInterface<DecorCase> {};

TEST_P(Decorations, GoToTheirPlacesOnTheCupAgainAndAgainUntilOk) {
    const DecorCase& c = GetParam();
    openAtCustomer(1);
    makeJuice({0});
    dragTo(kPlaces[c.cupPlace], kCup);
    s.scriptRandom(c.pageDraws);
    s.advance(3.7);
    EXPECT_EQ(game->getCupTag(), 827 + c.cupPlace);
    EXPECT_EQ(game->getJuicePage(), 2);
    stage::Sprite* item = nullptr;
    for (const auto& i : game->getJuiceItems())
        if (i->getScale() > 0.99f && i->getPosition().distance(kPlaces[c.decoration]) < 20)
            item = i.get();
    ASSERT_NE(item, nullptr);
    const int placedTag = item->getTag() + 800;
    s.scriptRandom(c.draws);
    dragTo(item->getPosition(), kCup);
    s.advance(0.3);
    ASSERT_EQ(products(placedTag).size(), 1u);
    stage::Node* placed = products(placedTag)[0];
    EXPECT_EQ(placed->getPosition(), c.at);
    EXPECT_EQ(placed->isFlipX(), c.flipped);
    EXPECT_FLOAT_EQ(placed->getRotation(), c.rotation);
    EXPECT_EQ(placed->getZOrder(), 98);
    EXPECT_FALSE(game->getOkButton()->isVisible());
    dragTo(item->getPosition(), kCup);  // again
    EXPECT_EQ(products(placedTag).size(), 2u);
    s.advance(2.4);
    EXPECT_TRUE(game->getOkButton()->isVisible());
    s.tap(kOk);
    EXPECT_FALSE(game->getOkButton()->isVisible());
    s.advance(1.2);
    EXPECT_FLOAT_EQ(game->getProductBatch()->getScale(), 0.2f);
}

// Cups sit at (806, 486) with lower-left corners (686, 306), (686, 321), (686, 331), (676, 331).
std::string decorName(const DecorCase& c) {
    return "Cup" + std::to_string(c.cupPlace) + "Decoration" + std::to_string(c.decoration);
}

INSTANTIATE_TEST_SUITE_P(
    Cups, Decorations,
    ::testing::Values(DecorCase{0, {0, 0}, 0, {2}, {819, 638}, false, 0},         // straw X 133
                      DecorCase{0, {0, 0}, 3, {10, 45}, {746, 338}, false, 45},   // ice cube
                      DecorCase{1, {1, 0, 1}, 0, {1}, {842, 636}, false, 0},      // straw X 156
                      DecorCase{1, {1, 0, 1}, 2, {}, {785, 555}, true, 0},        // side thing
                      DecorCase{2, {0, 0}, 1, {30}, {776, 632}, false, 0},        // slice X 90
                      DecorCase{3, {0, 1}, 3, {20, 20}, {756, 583}, false, 20}),  // ice cube
    [](const auto& info) { return decorName(info.param); });

TEST_F(Making, ADecorationWithNoPlaceOnTheCupIsSentBack) {
    openAtCustomer(1);
    makeJuice({0});
    dragTo(kPlaces[1], kCup);  // the round glass: no place for the ice cube
    s.advance(3.7);
    stage::Sprite* ice = game->getJuiceItems()[15].get();
    ice->setScale(1);
    ice->setPosition(Vec2(600, 650));  // laid out by the test: the page never shows it here
    dragTo(Vec2(600, 650), kCup);
    EXPECT_TRUE(products(838).empty());
    EXPECT_EQ(products(999).size(), 1u);
    s.advance(2.5);
    EXPECT_FALSE(game->getOkButton()->isVisible());
}

TEST_F(Making, FailedAndCancelledDragsLeaveNothingBehind) {
    open();
    chooseRightSign();
    s.release(300, 300);                 // no drag: nothing happens
    dragTo(kPlaces[0], Vec2(400, 500));  // the cone misses its holder
    EXPECT_EQ(products(999).size(), 1u);
    EXPECT_EQ(game->getIcePage(), 0);
    s.advance(0.35);
    EXPECT_TRUE(products(999).empty());

    s.press(kPlaces[1].x, kPlaces[1].y);
    EXPECT_EQ(game->getDragTag(), 112);
    s.move(500, 300);
    s.move(kCone.x, kCone.y);  // over the holder, then the finger is lost
    s.cancel(kCone.x, kCone.y);
    EXPECT_EQ(game->getDragTag(), -1);
    EXPECT_EQ(products(999).size(), 1u);
    EXPECT_EQ(game->getIcePage(), 0);
    s.advance(0.35);
    EXPECT_TRUE(game->getProductBatch()->getChildren().empty());
    EXPECT_FALSE(game->getWordSprite()->isVisible());
    dragTo(kPlaces[1], kCone);  // the cone can still be placed
    EXPECT_EQ(game->getIcePage(), 1);
}

}  // namespace
