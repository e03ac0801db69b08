/*
 * Compares easing curves with formulas written out here, first by calling each curve directly and
 * then by wrapping it around a move and reading the node's position. Both tests walk the same
 * table, whose rows pair a factory with its expected formula, so a new row is covered by both. A
 * further test checks what reversing an eased action gives.
 */
#include <cmath>
#include <functional>

#include "CoreFixture.h"

namespace stage::test {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Sets how far the Back curves overshoot: at t = 0.5 BackIn gives 0.25 * (1.35079 - 1.70158),
// about -0.088, so the move first goes backwards.
constexpr double kOver = 1.70158;

// Four arcs of equal steepness that meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1
// and the second 0.25 + 0.75 = 1. The added constants are the low points between bounces.
double bounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

struct EaseCase {
    const char* name;
    std::function<Ptr<ActionEase>(Ptr<ActionInterval>)> make;
    std::function<double(double)> formula;
};

const EaseCase kEaseCases[] = {
    {"SineIn", [](auto a) { return EaseSineIn::create(a); },
     [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {"SineOut", [](auto a) { return EaseSineOut::create(a); },
     [](double t) { return std::sin(t * kPi / 2); }},
    {"SineInOut", [](auto a) { return EaseSineInOut::create(a); },
     [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }},
    {"BackIn", [](auto a) { return EaseBackIn::create(a); },
     [](double t) { return t * t * ((kOver + 1) * t - kOver); }},
    {"BackOut", [](auto a) { return EaseBackOut::create(a); },
     [](double t) { return (t - 1) * (t - 1) * ((kOver + 1) * (t - 1) + kOver) + 1; }},
    {"BackInOut", [](auto a) { return EaseBackInOut::create(a); },
     [](double t) {
         // u runs from 0 to 2, so each half of the time gets its own curve; at t = 0.5 the second
         // branch has u = -1 and gives 0.5.
         double o = kOver * 1.525, u = 2 * t;
         if (u < 1) return u * u * ((o + 1) * u - o) / 2;
         u -= 2;
         return u * u * ((o + 1) * u + o) / 2 + 1;
     }},
    {"BounceIn", [](auto a) { return EaseBounceIn::create(a); },
     [](double t) { return 1 - bounce(1 - t); }},
    {"BounceOut", [](auto a) { return EaseBounceOut::create(a); },
     [](double t) { return bounce(t); }},
    {"BounceInOut", [](auto a) { return EaseBounceInOut::create(a); },
     [](double t) { return t < 0.5 ? (1 - bounce(1 - 2 * t)) / 2 : bounce(2 * t - 1) / 2 + 0.5; }},
    {"ExponentialIn", [](auto a) { return EaseExponentialIn::create(a); },
     [](double t) { return std::pow(2, 10 * (t - 1)) - 0.001; }},
    {"ExponentialOut", [](auto a) { return EaseExponentialOut::create(a); },
     [](double t) { return 1 - std::pow(2, -10 * t); }},
    {"In rate 3", [](auto a) { return EaseIn::create(a, 3); }, [](double t) { return t * t * t; }},
    {"Out rate 2", [](auto a) { return EaseOut::create(a, 2); },
     [](double t) { return std::sqrt(t); }},
    {"InOut rate 2", [](auto a) { return EaseInOut::create(a, 2); },
     [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
};

TEST(EasingTest, EachCurveMatchesItsFormulaAndEndsAtOne) {
    for (const EaseCase& c : kEaseCases) {
        SCOPED_TRACE(c.name);
        auto ease = c.make(DelayTime::create(1));
        for (double t : {0.1, 0.25, 0.5, 0.6, 0.9})
            EXPECT_NEAR(ease->ease(static_cast<float>(t)), c.formula(t), 1e-4) << t;
        // The ends are checked against 0 and 1 rather than the formula, because both exponential
        // formulas give only about 0.999 at t = 1.
        EXPECT_NEAR(ease->ease(0), 0, 1e-6);
        EXPECT_NEAR(ease->ease(1), 1, 1e-6);
    }
}

using EasedMoveTest = CoreTest;

TEST_F(EasedMoveTest, EasingReshapesTheInnerActionAndArrives) {
    for (const EaseCase& c : kEaseCases) {
        SCOPED_TRACE(c.name);
        auto n = addNode();
        n->runAction(c.make(MoveTo::create(1, Vec2(100, 0))));
        // A quarter of the one-second move; cubing, for one, puts the node at 100 * 0.015625 =
        // 1.5625.
        frames(15);
        EXPECT_NEAR(n->getPositionX(), 100 * c.formula(0.25), 0.05);
        frames(45);
        EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST(EasingTest, ReversesSwapInAndOut) {
    auto in = EaseSineIn::create(MoveBy::create(1, Vec2(10, 0)));
    // The cast gives null for any other type, so the assertion below is the check on the kind of
    // easing.
    auto r = std::dynamic_pointer_cast<EaseSineOut>(in->reverse());
    ASSERT_TRUE(r);
    auto rate = std::dynamic_pointer_cast<EaseOut>(
        EaseIn::create(MoveBy::create(1, Vec2(1, 0)), 2.5f)->reverse());
    ASSERT_TRUE(rate);
    // The rate carries over as it is, not as 1 / 2.5.
    EXPECT_EQ(rate->getRate(), 2.5f);
}

}  // namespace
}  // namespace stage::test
