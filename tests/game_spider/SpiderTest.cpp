// Scenario tests of the spider game: insects, catching, eating, phases, weather and pulling.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Game/spider/SKSpiderData.h"
#include "SKLoading.h"
#include "SpiderFixture.h"
#include "ZQLoadLevelLayer.h"

using namespace spidertest;
using stage::Vec2;

namespace {

// The click sound marks a tap that reached an insect: it is heard for a catch, for an escape and
// for a tap in the rain, but not for an insect in front of the boy or left of the web.
constexpr const char* kClickInsect = "s187spider/audio/s187clickInsect.mp3";

// The frame is looked up in the cache by name and compared with what the sprite displays. A null
// sprite counts as not showing it, so callers need no check of their own.
bool shows(const stage::Sprite* sprite, const std::string& frame) {
    return sprite && sprite->isFrameDisplayed(
                         stage::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
}

// Adds helpers that play the game the way a child would. They suit steady() best: with 4276 for
// the draws, insects head for kMeetPoint at (597, 581), which is right of the x = 560 limit, so
// feedUntil keeps finding prey and flightOfNextLaunch has a known place to wait for.
class SpiderGame : public SpiderGameTest {
  protected:
    // Every half second taps a flying insect that can be caught right of x = 560 (so that with
    // two spiders the girl eats it), until `done` or `seconds` have passed.
    template <class Done>
    bool feedUntil(Done done, double seconds) {
        // The goal is looked at before the tap, so no further insect is caught once it is reached.
        // It is sampled about twice a second: a state that comes and goes between two looks is
        // missed, and a `done` that records values sees them at that rate.
        for (double t = 0; t < seconds; t += 0.5) {
            if (done()) return true;
            if (const SKInsect* insect = catchable()) s.tap(at(insect));
            s.advance(0.5 - Scenario::kFrame);
        }
        // The last advance may have reached the goal after the last look inside the loop.
        return done();
    }
    const SKInsect* catchable() const {
        for (const auto& p : game->getFlyingInsects()) {
            const Vec2 where = at(p.get());
            // Catches right of x = 512 go to the girl when both spiders are out; 560 keeps a
            // margin of 48 from that border.
            if (where.x < 560 || !SKSpiderGame::webArea().containsPoint(where)) continue;
            bool hidden = false;
            // An insect in front of a spider cannot be tapped, so it is passed over for the next
            // one. The second spider is null while one spider plays alone, hence the null check in
            // the loop.
            for (const SKSpiderSpr* spider : {game->getMainSpider(), game->getSecondSpider()})
                hidden |= spider && spider->boundingBox().containsPoint(where);
            if (!hidden) return p.get();
        }
        return nullptr;
    }
    // Seconds from the next launch until that insect has (nearly) reached the meeting point.
    double flightOfNextLaunch() {
        // Insects are told apart by address. Those in the air at the start are remembered, so the
        // first one outside this set is the new launch.
        std::set<const SKInsect*> before;
        for (const auto& p : game->getFlyingInsects()) before.insert(p.get());
        const SKInsect* launched = nullptr;
        // The frame limit ends the wait if nothing is launched; the -1 returned then fails the
        // callers' EXPECT_NEAR.
        for (int i = 0; i < 600 && !launched; ++i) {
            s.frames(1);
            for (const auto& p : game->getFlyingInsects())
                if (!before.count(p.get())) launched = p.get();
        }
        if (!launched) return -1;
        // Time is counted in whole frames from the frame in which the launch was seen. An insect
        // slows to no exact stop at the point that could be tested, so coming within 15 of it
        // counts as arrival, and the callers allow 0.1 s of error.
        for (int frames = 0; frames < 900; ++frames) {
            if (at(launched).distance(kMeetPoint) < 15) return frames * Scenario::kFrame;
            s.frames(1);
        }
        return -1;
    }
};

// Follows the intro along one clock: the advances add up to 0.65, 1.2, 1.8, 2.4 and 2.75 s. No
// draws are scripted, so what is checked here has to hold for whatever insect comes first.
TEST_F(SpiderGame, BuildsTheGardenWebAndIntro) {
    open();
    ASSERT_NE(game->getChildByTag(spider::kTagBackground), nullptr);
    EXPECT_FLOAT_EQ(game->getChildByTag(spider::kTagBackground)->getScaleX(), 1.25f);
    EXPECT_EQ(game->getChildByTag(spider::kTagRainyBackground)->getOpacity(), 0);
    stage::ProgressTimer* web = game->getWeb();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->getPosition(), Vec2(521, 396));
    EXPECT_EQ(s.musicPlayed(), std::vector<std::string>{spider::kMusic});
    EXPECT_TRUE(s.playedEffect(spider::kCrawl));
    EXPECT_EQ(game->getFreeInsects().size(), 12u);
    // An insect carries two word boxes, tagged 1 and 2, and the word is the child tagged 1 inside
    // its box. Words have to be transparent until a catch.
    for (const auto& insect : game->getFreeInsects())
        for (int box : {1, 2})
            EXPECT_EQ(insect->getChildByTag(box)->getChildByTag(1)->getOpacity(), 0);
    int fronts = 0;
    // Other kinds of node may share z-order 2, so the cast picks out the sprites; exactly one of
    // them may be the foreground.
    for (const auto& child : game->getChildren())
        if (child->getZOrder() == 2 && dynamic_cast<stage::Sprite*>(child.get())) {
            ++fronts;
            EXPECT_EQ(child->boundingBox().origin, Vec2(0, 0)) << "the foreground's corner";
        }
    EXPECT_EQ(fronts, 1);

    // The web is drawn in between 0.65 s and 1.8 s: 0 percent, about half at 1.2 s, then 100. The
    // middle value has a tolerance because it depends on where the frames fall.
    s.advance(0.65);
    EXPECT_FLOAT_EQ(web->getPercentage(), 0);
    s.advance(0.55);
    EXPECT_NEAR(web->getPercentage(), 50, 3);
    s.advance(0.6);
    EXPECT_FLOAT_EQ(web->getPercentage(), 100);

    EXPECT_FALSE(s.playedEffect(spider::kCome));
    s.advance(0.6);  // 2.4 s
    EXPECT_TRUE(s.playedEffect(spider::kCome));
    EXPECT_TRUE(game->getFlyingInsects().empty());
    s.advance(0.35);  // 2.75 s: the boy hangs at his place, says he is hungry, insects come
    SKSpiderSpr* boy = game->getBoySpider();
    EXPECT_EQ(game->getMainSpider(), boy);
    EXPECT_EQ(game->getSecondSpider(), nullptr);
    EXPECT_EQ(boy->getPosition(), Vec2(190, 500));
    EXPECT_FLOAT_EQ(boy->getScale(), 0.6f);
    EXPECT_TRUE(s.playedEffect("s187spider/audio/s187boyspider1.mp3"));
    EXPECT_GT(boy->getChildByTag(spider::kTagBubble)->getOpacity(), 0);
    // A launch moves an insect from the pool to the flying list, so 12 free ones become 11 free
    // and 1 flying.
    EXPECT_EQ(game->getFlyingInsects().size(), 1u);
    EXPECT_EQ(game->getFreeInsects().size(), 11u);
    // His shooting thread is rolled up until he shoots.
    ASSERT_NE(boy->getChildByTag(spider::kTagShootThread), nullptr);
    EXPECT_EQ(boy->getChildByTag(spider::kTagShootThread)->getScaleY(), 0);
}

TEST_F(SpiderGame, InsectsAreMadeInTurnOfKindAndLaunchedAtRandomFromThePool) {
    // The counter outlives a scene, so it is read before open() fills the pool. Kinds follow from
    // it modulo 4: had 6 insects been made earlier, pool[0] would be kind 6 mod 4 = 2, "187FlyC".
    // This keeps the test independent of those run before it.
    const int before = SKInsect::createdCount();
    std::vector<uint32_t> script = launchTo(Vec2(600, 300));
    script[0] = 5;  // the sixth insect of the pool: a bee
    open(script);
    const auto& pool = game->getFreeInsects();
    ASSERT_EQ(pool.size(), 12u);
    const char* prefixes[] = {"187FlyA", "187FlyB", "187FlyC", "187FlyD"};
    const char* clips[] = {"publicAudio/english/pubmosquito.mp3", "publicAudio/english/pubbee.mp3",
                           "publicAudio/english/pubbutterfly.mp3",
                           "publicAudio/english/pubfly.mp3"};
    for (size_t i = 0; i < pool.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pool[i]->framePrefix, prefixes[(before + i) % 4]);
        EXPECT_EQ(pool[i]->wordClip, clips[(before + i) % 4]);
        EXPECT_TRUE(shows(pool[i].get(), std::string(prefixes[(before + i) % 4]) + "1.png"));
    }
    // The pointer has to be taken before the launch: `pool` refers to the live list, and pool[5]
    // is a different insect once the sixth has left it.
    const SKInsect* sixth = pool[5].get();
    s.advance(kIntro);
    ASSERT_EQ(game->getFlyingInsects().size(), 1u);
    EXPECT_EQ(game->getFlyingInsects()[0].get(), sixth);
    EXPECT_EQ(sixth->getParent(), game->getInsectBatch());
    EXPECT_EQ(sixth->leavePoint, Vec2(1024, 100));
    EXPECT_TRUE(sixth->isFlipX());
    // The launch took an insect from the pool, so the counter grew by the 12 of the pool and no
    // more.
    EXPECT_EQ(SKInsect::createdCount(), before + 12);
}

TEST_F(SpiderGame, KindCounterRunsOnAcrossScenes) {
    open();
    // More insects than the pool holds: the empty pool makes new ones.
    for (int i = 0; i < 13; ++i) game->initOneInsect();
    // The pool holds 12, so the thirteenth call has to make an insect. The calls are made at once,
    // before the intro would launch one by itself.
    EXPECT_EQ(game->getFlyingInsects().size(), 13u);
    s.back();
    s.advance(2.6);
    // Read after the old scene has gone, so that nothing it launched can shift the number. With 13
    // made, the new pool starts at 13 mod 4 = 1, "187FlyB".
    const int made = SKInsect::createdCount();
    EXPECT_GE(made, 13);
    s.run(SKSpiderGame::scene());
    game = s.first<SKSpiderGame>();
    ASSERT_NE(game, nullptr);
    // The new pool starts where the counter stood.
    const char* prefixes[] = {"187FlyA", "187FlyB", "187FlyC", "187FlyD"};
    EXPECT_EQ(game->getFreeInsects()[0]->framePrefix, prefixes[made % 4]);
    EXPECT_EQ(SKInsect::createdCount(), made + 12);
}

// A place where a tap must not catch: the insect is sent to `end` and tapped `flight` seconds
// after its launch, which may be before it gets there.
struct UntouchableCase {
    const char* what;
    Vec2 end;
    double flight;
};

class UntouchableInsect : public SpiderGame,
                          public ::testing::WithParamInterface<UntouchableCase> {};

TEST_P(UntouchableInsect, TapCatchesNothing) {
    const UntouchableCase& c = GetParam();
    SKInsect* insect = openWithInsect(c.end, c.flight);
    ASSERT_NE(insect, nullptr);
    const Vec2 where = at(insect);
    // Makes sure the tap lies on the insect, so that a missing catch is due to the place and not
    // to a bad aim.
    ASSERT_TRUE(insect->boundingBox().containsPoint(where));
    // 0 mod 9 is neither 3 nor 8, so this draw would mean a catch. It must still be unused at the
    // end, which shows the tap was turned down before drawing. The next launch cannot take it:
    // that comes 4.5 s after the first, and the longest flight here is 4.0 s.
    s.scriptRandom({0});  // would catch it
    s.clearAudio();
    s.tap(where);
    EXPECT_TRUE(isFlying(insect));
    EXPECT_TRUE(game->getCaughtInsects().empty());
    EXPECT_EQ(count(kClickInsect), 0u);
    EXPECT_EQ(stage::Random::scriptedLeft(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    SpiderGame, UntouchableInsect,
    ::testing::Values(UntouchableCase{"in front of the boy", Vec2(200, 500),
                                      4.0},  // at about (197, 497)
                      UntouchableCase{"left of the web", Vec2(400, 300), 1.0}),  // about (93, 198)
    [](const auto& info) { return info.index == 0 ? "InFrontOfTheBoy" : "LeftOfTheWeb"; });

// One outcome of a tap: `mod9` decides between catch and escape, and `bit` picks one of the two
// escape clips, so it matters for 3 and 8 alone.
struct CatchDraw {
    uint32_t mod9;
    uint32_t bit;  // the escape clip
};

class CatchOrEscape : public SpiderGame, public ::testing::WithParamInterface<CatchDraw> {};

TEST_P(CatchOrEscape, ThreeOrEightLetTheInsectEscapeOtherDrawsCatchIt) {
    const CatchDraw d = GetParam();
    SKInsect* insect = openWithInsect(Vec2(600, 300));  // now at about (500, 275)
    ASSERT_NE(insect, nullptr);
    ASSERT_TRUE(SKSpiderGame::webArea().containsPoint(at(insect)));
    // Large draws with the wanted remainders show that the game reduces them itself: 3 + 9000 =
    // 9003 gives 3 modulo 9, and 1 + 154 = 155 is odd and gives clip 1.
    s.scriptRandom({d.mod9 + 9 * 1000, d.bit + 2 * 77});
    s.clearAudio();
    s.tap(at(insect));
    EXPECT_EQ(count(kClickInsect), 1u);
    if (d.mod9 == 3 || d.mod9 == 8) {
        EXPECT_TRUE(s.playedEffect(spider::kEscapeClips[d.bit]));
        EXPECT_FALSE(s.playedEffect("publicAudio/english/pubmosquito.mp3"));
        // An escaping insect stays in the flying list while it leaves; it is back in the pool,
        // without a parent, 0.55 s later.
        EXPECT_TRUE(isFlying(insect));  // on its way out
        EXPECT_TRUE(game->getCaughtInsects().empty());
        s.advance(0.55);
        EXPECT_TRUE(isFree(insect));
        EXPECT_FALSE(isFlying(insect));
        EXPECT_EQ(insect->getParent(), nullptr);
        return;
    }
    EXPECT_TRUE(isCaught(insect));
    EXPECT_FALSE(isFlying(insect));
    EXPECT_TRUE(shows(insect, "187FlyA3.png"));
    EXPECT_TRUE(s.playedEffect("publicAudio/english/pubmosquito.mp3"));
    EXPECT_FALSE(s.playedEffect(spider::kEscapeClips[0]));
    EXPECT_FALSE(s.playedEffect(spider::kEscapeClips[1]));
    // The ripple is a grid on the web. It is there right after the catch and has to be gone 0.6 s
    // later.
    EXPECT_NE(game->getWeb()->getGrid(), nullptr);  // the ripple
    const Vec2 caughtAt = at(insect);
    s.advance(0.3);
    EXPECT_EQ(at(insect), caughtAt);  // it stays where it was caught
    // Below the middle of the screen the box above it shows the word.
    EXPECT_EQ(insect->getChildByTag(1)->getOpacity(), 255);
    EXPECT_EQ(insect->getChildByTag(1)->getChildByTag(1)->getOpacity(), 255);
    EXPECT_EQ(insect->getChildByTag(2)->getOpacity(), 0);
    // The word in the middle of its box.
    const stage::Size box = insect->getChildByTag(1)->getContentSize();
    EXPECT_EQ(insect->getChildByTag(1)->getChildByTag(1)->getPosition(),
              Vec2(box.width / 2, box.height / 2));
    s.advance(0.3);
    EXPECT_EQ(game->getWeb()->getGrid(), nullptr);  // the ripple is over
}

// Test names must be unique within the suite and made of letters and digits; the bit keeps the two
// cases of 3, and those of 8, apart.
std::string catchName(const CatchDraw& c) {
    return "Mod9Is" + std::to_string(c.mod9) + "Bit" + std::to_string(c.bit);
}

INSTANTIATE_TEST_SUITE_P(SpiderGame, CatchOrEscape,
                         ::testing::Values(CatchDraw{0, 0}, CatchDraw{1, 0}, CatchDraw{2, 0},
                                           CatchDraw{3, 0}, CatchDraw{3, 1}, CatchDraw{4, 0},
                                           CatchDraw{5, 0}, CatchDraw{6, 0}, CatchDraw{7, 0},
                                           CatchDraw{8, 0}, CatchDraw{8, 1}),
                         [](const auto& info) { return catchName(info.param); });

TEST_F(SpiderGame, TenMealsGrowTheBoyThenTheGirlComesAndInsectsFlyFaster) {
    // Queued before open(), so that the draws from the very start of the scene are steady too.
    steady();
    open();
    SKSpiderSpr* boy = game->getBoySpider();
    SKSpiderSpr* girl = game->getGirlSpider();
    s.advance(kIntro);
    EXPECT_NEAR(flightOfNextLaunch(), 5.0, 0.1);  // speed level 1: 1 + 4 s

    int meals = 0;
    float scale = boy->getScale();
    // The condition also serves as a probe. It runs about every half second, often enough to see
    // the meal count rise by one at a time, and it stores the scale before it reports the change,
    // so `scale` ends as the boy's size when the change was noticed.
    ASSERT_TRUE(feedUntil(
        [&] {
            if (boy->meals != meals) {
                // Each meal adds 0.04 a second after it starts.
                EXPECT_EQ(boy->meals, meals + 1);
                meals = boy->meals;
            }
            scale = boy->getScale();
            return game->isChangingSpider();
        },
        90));
    // He starts at 0.6 and gains 0.04 a meal: 0.6 + 10 * 0.04 = 1.0.
    EXPECT_NEAR(scale, 1.0f, 1e-4);
    EXPECT_EQ(game->getSpeedLevel(), 2);
    EXPECT_TRUE(s.playedEffect("s187spider/audio/s187boyspider2.mp3"));
    EXPECT_EQ(game->getMainSpider(), boy);

    s.advance(3.6);  // goodbye, fall, the girl drops in
    EXPECT_EQ(game->getMainSpider(), girl);
    EXPECT_EQ(game->getSecondSpider(), nullptr);
    EXPECT_EQ(girl->getPosition(), Vec2(884, 500));
    EXPECT_FLOAT_EQ(girl->getScale(), 0.6f);
    // A spider that is off duty is parked at y = 1000; the girl is checked for the same height
    // when the boy takes over again.
    EXPECT_EQ(boy->getPositionY(), 1000);
    EXPECT_TRUE(s.playedEffect("s187spider/audio/s187fall.mp3"));
    EXPECT_TRUE(s.playedEffect("s187spider/audio/s187girlspider1.mp3"));
    EXPECT_NEAR(flightOfNextLaunch(), 3.0, 0.1);  // speed level 2: 1 + 2 s
}

TEST_F(SpiderGame, BothSpidersEatUntilTheirMealsAddUpToMoreThanNineteen) {
    steady();
    open();
    SKSpiderSpr* boy = game->getBoySpider();
    SKSpiderSpr* girl = game->getGirlSpider();
    s.advance(kIntro);
    // Feeds through the boy's phase and the girl's phase until both are out. Both changes raised
    // the speed level, from 1 to 3, and the meal counts start again from 0.
    ASSERT_TRUE(feedUntil([&] { return game->getSecondSpider() == girl; }, 200));
    EXPECT_EQ(game->getMainSpider(), boy);
    EXPECT_EQ(game->getSpeedLevel(), 3);
    EXPECT_EQ(boy->meals + girl->meals, 0);
    s.advance(0.6);
    EXPECT_EQ(boy->getPosition(), Vec2(190, 500));
    EXPECT_EQ(girl->getPosition(), Vec2(884, 500));

    // Every insect is caught right of x = 512, so the girl eats them all.
    ASSERT_TRUE(feedUntil([&] { return girl->meals == 19 && girl->getScale() > 0.99f; }, 200));
    EXPECT_EQ(boy->meals, 0);
    s.advance(1.1);                            // past her stand-by after the 19th meal
    EXPECT_EQ(game->getSecondSpider(), girl);  // 19 in all: both stay
    EXPECT_FALSE(game->isChangingSpider());
    EXPECT_EQ(game->getSpeedLevel(), 3 + 10);  // meals 10 to 19 each raised it

    // The twentieth meal takes the sum past 19 and ends the phase. It raises the speed as well: 3
    // + 11 = 14.
    ASSERT_TRUE(feedUntil([&] { return game->isChangingSpider(); }, 30));
    EXPECT_EQ(girl->meals, 20);
    EXPECT_EQ(game->getSpeedLevel(), 14);
    s.advance(3.6);
    // The cycle closes here: boy, girl, both, then the boy alone again at his starting size. The
    // speed level was not reset when the change began.
    EXPECT_EQ(game->getMainSpider(), boy);
    EXPECT_EQ(game->getSecondSpider(), nullptr);
    EXPECT_EQ(boy->meals + girl->meals, 0);
    EXPECT_FLOAT_EQ(boy->getScale(), 0.6f);
    EXPECT_EQ(boy->getPosition(), Vec2(190, 500));
    EXPECT_EQ(girl->getPositionY(), 1000);
}

TEST_F(SpiderGame, RainEmptiesTheWebBlocksCatchingAndLocksTheButton) {
    steady();
    open();
    s.advance(kIntro);
    // Waits for a moment with both a caught and a flying insect, so that the rain has to clear
    // both lists.
    ASSERT_TRUE(feedUntil(
        [&] { return !game->getCaughtInsects().empty() && !game->getFlyingInsects().empty(); },
        30));
    // The list is copied because the tap empties the game's own lists at once, while the insects
    // turn up in the pool a little later and have to be looked up there.
    std::vector<stage::Ptr<SKInsect>> inWeb = game->getCaughtInsects();
    for (const auto& p : game->getFlyingInsects()) inWeb.push_back(p);
    s.clearAudio();

    s.tap(kWeatherButton);
    EXPECT_TRUE(game->getIsRaining());
    EXPECT_FALSE(game->getWeatherReady());
    EXPECT_TRUE(game->getCaughtInsects().empty());
    EXPECT_TRUE(game->getFlyingInsects().empty());
    EXPECT_TRUE(shows(game->getWeatherFace(), "s183Button1b.png"));
    EXPECT_TRUE(s.playedEffect(spider::kClosed));
    bool rainLoops = false;
    for (const stage::AudioCall& c : s.audio())
        rainLoops |= c.op == "playEffect" && c.path == spider::kRain && c.loop;
    EXPECT_TRUE(rainLoops);
    s.advance(0.35);
    for (const auto& insect : inWeb) {
        EXPECT_TRUE(isFree(insect.get()));
        EXPECT_EQ(insect->getParent(), nullptr);
    }

    s.advance(0.7);  // 1.05 s: the sign has swung in, the garden is grey
    EXPECT_NEAR(game->getClosedSign()->getRotation(), 0, 0.5);
    EXPECT_EQ(game->getClosedSign()->getOpacity(), 255);
    EXPECT_EQ(game->getChildByTag(spider::kTagBackground)->getOpacity(), 0);
    EXPECT_EQ(game->getChildByTag(spider::kTagRainyBackground)->getOpacity(), 255);
    // The button is tried twice while locked, here and about 2.7 s after the rain began. Neither
    // tap may bring back the sun; the switch further down works because getWeatherReady() has
    // turned true by then.
    s.tap(kWeatherButton);  // locked
    EXPECT_TRUE(game->getIsRaining());
    s.advance(0.6);  // 1.6 s: the boy hides; rain music (4276 mod 3 = 1)
    EXPECT_EQ(s.musicPlayed().back(), "s187spider/audio/s187music2.mp3");
    s.advance(1.1);  // 2.7 s
    EXPECT_FALSE(game->getWeatherReady());
    s.tap(kWeatherButton);
    EXPECT_TRUE(game->getIsRaining());
    s.advance(0.15);  // 2.85 s
    EXPECT_TRUE(game->getWeatherReady());

    // An insect that comes in now cannot be caught.
    SKInsect* comer = nullptr;
    // Steps frame by frame until an insect is within 20 of the meeting point, where it is in the
    // web and slow enough to tap.
    for (int i = 0; i < 600 && !comer; ++i) {
        s.frames(1);
        for (const auto& p : game->getFlyingInsects())
            if (at(p.get()).distance(kMeetPoint) < 20) comer = p.get();
    }
    ASSERT_NE(comer, nullptr);
    // Frames 4 and 5 are the rain pose. Which of the four kinds arrives depends on how many
    // insects earlier tests made, so any kind is accepted.
    EXPECT_TRUE(shows(comer, "187FlyA4.png") || shows(comer, "187FlyB4.png") ||
                shows(comer, "187FlyC4.png") || shows(comer, "187FlyD4.png") ||
                shows(comer, "187FlyA5.png") || shows(comer, "187FlyB5.png") ||
                shows(comer, "187FlyC5.png") || shows(comer, "187FlyD5.png"));
    s.clearAudio();
    // In the sun this tap would catch, as 4276 mod 9 = 1; here the rain alone prevents it. 4276 is
    // even, so the first escape clip is heard.
    s.tap(at(comer));
    EXPECT_TRUE(isFlying(comer));
    EXPECT_TRUE(game->getCaughtInsects().empty());
    EXPECT_EQ(count(kClickInsect), 1u);
    EXPECT_TRUE(s.playedEffect(spider::kEscapeClips[kSteady & 1]));

    // The sun comes back: sounds stop, the boy's music returns, catching works again.
    s.clearAudio();
    s.tap(kWeatherButton);
    EXPECT_FALSE(game->getIsRaining());
    EXPECT_TRUE(shows(game->getWeatherFace(), "s183Button1a.png"));
    // The stop has to be the first audio call of the switch, as it would otherwise silence effects
    // started before it in the same step. The log was cleared just above, so front() belongs to
    // this tap.
    EXPECT_EQ(s.audio().front().op, "stopAllEffects");
    EXPECT_EQ(s.musicPlayed(), std::vector<std::string>{spider::kMusic});
    s.advance(2.0);
    ASSERT_TRUE(feedUntil([&] { return !game->getCaughtInsects().empty(); }, 20));
}

TEST_F(SpiderGame, RainDuringTheIntroDoesNotStopTheGame) {
    open();
    s.advance(1.0);  // the boy is still on his way in
    s.tap(kWeatherButton);
    // Brings the clock to 2.8 s, just past the first launch at 2.7 s, so exactly one insect should
    // be out.
    s.advance(kIntro - 1.0 + 0.1);
    // He finishes his way in, and insects are launched (in their rain pose).
    EXPECT_EQ(game->getBoySpider()->getPosition(), Vec2(190, 500));
    EXPECT_FALSE(game->isChangingSpider());
    EXPECT_EQ(game->getFlyingInsects().size(), 1u);
}

TEST_F(SpiderGame, AnInsectBackInThePoolShowsNoWord) {
    SKInsect* insect = openWithInsect(Vec2(600, 300));
    ASSERT_NE(insect, nullptr);
    s.scriptRandom({0});
    s.tap(at(insect));
    ASSERT_TRUE(isCaught(insect));
    // Rain comes 0.2 s after the catch, soon after the word box began to show, so sending the
    // insect off has to undo that display.
    s.advance(0.2);
    ASSERT_GT(insect->getChildByTag(1)->getOpacity(), 0);  // the word box shows
    s.tap(kWeatherButton);                                 // rain sends it off at once
    s.advance(0.35);
    ASSERT_TRUE(isFree(insect));
    // Insects are reused, so a box or word left visible here would show on the next launch.
    for (int tag : {1, 2}) {
        EXPECT_EQ(insect->getChildByTag(tag)->getOpacity(), 0);
        EXPECT_EQ(insect->getChildByTag(tag)->getChildByTag(1)->getOpacity(), 0);
    }
}

TEST_F(SpiderGame, AHeldSpiderFollowsTheFingerOnlyBetween400And600) {
    open();
    SKSpiderSpr* boy = game->getBoySpider();
    s.advance(kIntro);
    // In the sun the spider cannot be held.
    s.press(190, 500);
    s.move(190, 450);
    s.release(190, 450);
    EXPECT_EQ(boy->getPositionY(), 500);

    s.tap(kWeatherButton);
    s.advance(2.6);  // the boy has hidden and come back in his rain pose
    ASSERT_EQ(boy->getPosition(), Vec2(190, 500));
    EXPECT_TRUE(shows(boy, "s187spiderman0009.png") || shows(boy, "s187spiderman00010.png"));

    struct Step {
        float fingerY;
        float spiderY;
    };
    // A finger outside the range leaves the spider where it was instead of moving it to the
    // nearest limit: 650 and 350 both keep it at 450. Back inside, at 580, it follows again, and
    // 401 and 599 are still followed.
    const Step steps[] = {{450, 450}, {650, 450}, {350, 450}, {580, 580}, {401, 401}, {599, 599}};
    s.press(190, 500);
    EXPECT_EQ(game->getHeldSpider(), boy);
    for (const Step& step : steps) {
        s.move(190, step.fingerY);
        EXPECT_FLOAT_EQ(boy->getPositionY(), step.spiderY) << "finger at " << step.fingerY;
    }
    s.clearAudio();
    s.release(190, 580);
    EXPECT_EQ(game->getHeldSpider(), nullptr);
    EXPECT_TRUE(s.playedEffect("s187spider/audio/itisraining.mp3"));
    // Let go high, it springs down past 500 to 480 and back; let go low, up to 520 and back.
    float lowest = 1e9f;
    // Samples 18 frames after the release. The position is read before the frame is run, so the
    // loop ends with the spider at the end of its spring, which has to be exactly 500. The turning
    // point may fall between two frames, hence the tolerance of 1 around 480.
    for (int i = 0; i < 18; ++i) {
        lowest = std::min(lowest, boy->getPositionY());
        s.frames(1);
    }
    EXPECT_NEAR(lowest, 480, 1);
    EXPECT_FLOAT_EQ(boy->getPositionY(), 500);

    // The same from below: let go at 420, the spider overshoots by 20 to 520 before it settles.
    s.press(190, 500);
    s.move(190, 420);
    s.release(190, 420);
    float highest = -1e9f;
    for (int i = 0; i < 18; ++i) {
        highest = std::max(highest, boy->getPositionY());
        s.frames(1);
    }
    EXPECT_NEAR(highest, 520, 1);
    EXPECT_FLOAT_EQ(boy->getPositionY(), 500);
}

}  // namespace

namespace {

// Two ways into the same game, known as 9 to the loading screen and as 2 to the level loader. The
// blocks give each way a Scenario of its own, and the first is destroyed before the second starts,
// so a game left from the first cannot pass for the second.
TEST(SpiderGameEntry, LoadingScreenNineAndLevelTwoOpenTheSpiderGame) {
    {
        Scenario s;
        s.run(SKLoading::scene(9));
        s.advance(1.6);
        EXPECT_NE(s.first<SKSpiderGame>(), nullptr);
        EXPECT_EQ(SKSpiderGame::shareGame(), s.first<SKSpiderGame>());
    }
    {
        Scenario s;
        s.run(ZQLoadLevelLayer::scene(2));
        s.frames(3);
        EXPECT_NE(s.first<SKSpiderGame>(), nullptr);
    }
}

}  // namespace
