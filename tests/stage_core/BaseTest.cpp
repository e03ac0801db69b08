/*
 * Checks the small process-wide helpers that other code relies on: random numbers, wall time, log,
 * singletons and geometry types. Much of their state outlives a test, so resetAllSingletons serves
 * both as the thing under test and as the way to a known start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "stage/base/Singleton.h"

namespace stage {
namespace {

TEST(RandomTest, ScriptedValuesComeFirstThenSeededSequenceRepeats) {
    resetAllSingletons();
    Random::script({7, 0xffffffffu, 3});
    EXPECT_EQ(arc4random(), 7u);
    EXPECT_EQ(arc4random(), 0xffffffffu);
    EXPECT_EQ(arc4random(), 3u);
    EXPECT_EQ(Random::scriptedLeft(), 0u);

    Random::seed(42);
    std::vector<uint32_t> first{arc4random(), arc4random(), arc4random()};
    Random::seed(42);
    std::vector<uint32_t> second{arc4random(), arc4random(), arc4random()};
    EXPECT_EQ(first, second);

    Random::script({1});
    // The scripted 1 is never drawn, so this shows that a reset also drops values still waiting.
    Random::reset();
    EXPECT_EQ(Random::scriptedLeft(), 0u);
}

TEST(ClockTest, FixedTimeUntilReset) {
    Clock::set(1234567);
    EXPECT_EQ(wallTime(), 1234567);
    resetAllSingletons();
    std::time_t now = std::time(nullptr);
    // The two clock readings are taken one after the other and may fall in different seconds,
    // hence the margin.
    EXPECT_LE(std::abs(static_cast<long>(wallTime() - now)), 2);
}

TEST(LogTest, LinesReachSinkAndBuffer) {
    resetAllSingletons();
    Log::setEcho(false);
    std::vector<std::string> seen;
    Log::setSink([&](const std::string& l) { seen.push_back(l); });
    log("Plist: \"%s\" is malformed", "a.plist");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Plist: \"a.plist\" is malformed");
    EXPECT_TRUE(Log::contains("a.plist"));
    resetAllSingletons();
    EXPECT_FALSE(Log::contains("a.plist"));
}

TEST(SingletonsTest, ResetsRunLatestRegisteredFirst) {
    std::vector<int> order;
    // The reset functions capture nothing and reach the list through this pointer. It is static
    // because they may be called again after the test, when order no longer exists; null then
    // makes them do nothing.
    static std::vector<int>* sink = nullptr;
    sink = &order;
    registerSingletonReset([] {
        if (sink) sink->push_back(1);
    });
    registerSingletonReset([] {
        if (sink) sink->push_back(2);
    });
    resetAllSingletons();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    sink = nullptr;
}

// Two singletons of the template, the second made with the first's help, each noting its end.
std::vector<std::string>* gEnds = nullptr;
struct Helper {
    static Helper* getInstance() {
        return Singleton<Helper>::get([] { return new Helper; });
    }
    static void reset() { Singleton<Helper>::reset(); }
    ~Helper() {
        if (gEnds) gEnds->push_back("helper");
    }
};
struct Client : std::enable_shared_from_this<Client> {
    using Instance = Singleton<Client, true, std::shared_ptr<Client>>;
    static Client* getInstance() {
        // The helper is fetched inside the making function, so its own creation is complete before
        // the client exists.
        return Instance::get([] {
            Helper::getInstance();
            return new Client;
        });
    }
    static void reset() { Instance::reset(); }
    ~Client() {
        if (gEnds) gEnds->push_back("client");
    }
};
struct Lasting {
    static Lasting* getInstance() {
        return Singleton<Lasting>::lasting([] { return new Lasting; });
    }
    // Counts instead of destroying, so the same object is still there afterwards and can show how
    // often it was reset.
    static void reset() { ++getInstance()->resets; }
    int resets = 0;
};

TEST(SingletonsTest, TemplateMakesOnceAndResetsWhatItUsedAfterIt) {
    resetAllSingletons();
    std::vector<std::string> ends;
    gEnds = &ends;
    EXPECT_EQ(Client::Instance::existing(), nullptr);
    Client* client = Client::getInstance();
    EXPECT_EQ(Client::getInstance(), client);
    // weak_from_this is empty unless a shared_ptr owns the object, so a plain owning pointer would
    // fail here.
    EXPECT_FALSE(client->weak_from_this().expired());  // held by a shared_ptr

    Lasting* lasting = Lasting::getInstance();
    resetAllSingletons();
    // The helper was made while the client was being made: it goes after the client.
    EXPECT_EQ(ends, (std::vector<std::string>{"client", "helper"}));
    EXPECT_EQ(Singleton<Helper>::existing(), nullptr);
    EXPECT_EQ(Lasting::getInstance(), lasting);
    EXPECT_EQ(lasting->resets, 1);

    Client::getInstance();  // made again, its reset still registered once
    ends.clear();
    resetAllSingletons();
    EXPECT_EQ(ends, (std::vector<std::string>{"client", "helper"}));
    // Cleared before ends goes out of scope, since the destructors write through this pointer.
    gEnds = nullptr;
}

TEST(TypesTest, TransformConcatInvertAndRectBounds) {
    // The scale applies first and then the shift: (1, 1) becomes (2, 3) and then (12, 23). The
    // other order would give (22, 63).
    AffineTransform t = AffineTransform::scaling(2, 3).concat(AffineTransform::translation(10, 20));
    EXPECT_EQ(t.apply(Vec2(1, 1)), Vec2(12, 23));
    Vec2 back = t.inverted().apply(Vec2(12, 23));
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    EXPECT_EQ(t.apply(Rect(0, 0, 1, 1)), Rect(10, 20, 2, 3));
    // The far edges belong to the rectangle, so (10, 10) is inside and 10.1 is not.
    EXPECT_TRUE(Rect(0, 0, 10, 10).containsPoint(Vec2(10, 10)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).containsPoint(Vec2(10.1f, 5)));
    // The union also covers the gap between the two: its far corner is (2 + 1, 3 + 1).
    EXPECT_EQ(Rect(0, 0, 1, 1).unionWithRect(Rect(2, 3, 1, 1)), Rect(0, 0, 3, 4));
    // A node scaled to zero must not turn conversions into NaN.
    Vec2 p = AffineTransform::scaling(0, 0).inverted().apply(Vec2(5, 5));
    EXPECT_FALSE(std::isnan(p.x));
}

}  // namespace
}  // namespace stage
