/*
 * Checks who hears a touch or a back key press, in what order, and what happens when the listeners
 * change in the middle of a dispatch. Recording delegates turn each call into a line of text, and
 * the tests either feed the dispatcher directly with a phase, ids and points, or go through the
 * director, which holds input until the next frame. Plain delegates are registered by hand as
 * pointers to locals, while layers register and unregister themselves as they enter and leave the
 * stage.
 */
#include <climits>
#include <functional>

#include "CoreFixture.h"

namespace stage::test {
namespace {

using Phase = TouchDispatcher::Phase;

// Records every call as "<name>:<event>:<ids>".
class Recorder : public TouchDelegate {
  public:
    // `claims` becomes the answer to ccTouchBegan, which decides whether this delegate hears the
    // rest of the touch.
    Recorder(std::string n, std::vector<std::string>* log, bool claims = true)
        : name(std::move(n)), out(log), claim(claims) {}
    bool ccTouchBegan(Touch* t) override {
        note("began", {t});
        // Runs after the call is logged, so the entry is there even when the hook removes
        // delegates.
        if (onBegan) onBegan();
        return claim;
    }
    void ccTouchMoved(Touch* t) override { note("moved", {t}); }
    void ccTouchEnded(Touch* t) override { note("ended", {t}); }
    void ccTouchCancelled(Touch* t) override { note("cancelled", {t}); }
    void ccTouchesBegan(const std::vector<Touch*>& ts) override { note("Began", ts); }
    void ccTouchesMoved(const std::vector<Touch*>& ts) override { note("Moved", ts); }
    void ccTouchesEnded(const std::vector<Touch*>& ts) override { note("Ended", ts); }
    // Lower-case events come from the one-touch calls and capitalised ones from the all-at-once
    // calls. Ids are joined without a separator, so touches 3 and 7 would read "37".
    void note(const char* what, const std::vector<Touch*>& ts) {
        std::string s = name + ":" + what + ":";
        for (Touch* t : ts) s += std::to_string(t->getId());
        out->push_back(s);
    }
    std::string name;
    std::vector<std::string>* out;
    bool claim;
    std::function<void()> onBegan;
};

class TouchTest : public CoreTest {
  protected:
    TouchDispatcher& d() { return *director()->getTouchDispatcher(); }
    void touch(Phase p, int id, Vec2 at = Vec2(10, 10)) { d().handleTouches(p, {id}, {at}); }
    // A complete touch with a move in it, so a delegate that claims it should log three events.
    void tap(int id = 0) {
        touch(Phase::Began, id);
        touch(Phase::Moved, id, Vec2(12, 12));
        touch(Phase::Ended, id, Vec2(12, 12));
    }
    std::vector<std::string> log;
};

TEST_F(TouchTest, LowerPriorityFirstEqualInRegistrationOrderWithoutOverflow) {
    Recorder max("max", &log, false), zero("zero", &log, false), lowest("lowest", &log, false),
        minus("minus", &log, false), zero2("zero2", &log, false), all("all", &log);
    d().addStandardDelegate(&all, INT_MIN);  // all-at-once handlers come after the targeted ones
    // Registered out of order and at both ends of the int range, where comparing priorities by
    // subtraction would overflow. None of the targeted ones claims the touch, so it reaches them
    // all.
    d().addTargetedDelegate(&max, INT_MAX, false);
    d().addTargetedDelegate(&zero, 0, false);
    d().addTargetedDelegate(&lowest, INT_MIN + 1, false);
    d().addTargetedDelegate(&minus, -128, false);
    d().addTargetedDelegate(&zero2, 0, false);
    touch(Phase::Began, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"lowest:began:0", "minus:began:0", "zero:began:0",
                                             "zero2:began:0", "max:began:0", "all:Began:0"}));
}

TEST_F(TouchTest, OnlyClaimersHearMovesAndEnds) {
    Recorder claims("claims", &log, true), passes("passes", &log, false);
    // Comes first and declines: it hears the beginning and nothing more, while the next delegate
    // still gets its chance.
    d().addTargetedDelegate(&passes, -1, false);
    d().addTargetedDelegate(&claims, 0, false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"passes:began:0", "claims:began:0", "claims:moved:0",
                                             "claims:ended:0"}));
    // An ended touch is forgotten, so its id can be used again.
    EXPECT_EQ(d().liveTouchCount(), 0u);
}

TEST_F(TouchTest, SwallowingClaimerHidesTheTouchFromTheRest) {
    Recorder swallower("swallower", &log, true), later("later", &log, true), all("all", &log);
    d().addTargetedDelegate(&swallower, -5, true);
    d().addTargetedDelegate(&later, 0, false);
    d().addStandardDelegate(&all, 0);
    tap();
    // Once claimed and swallowed, the touch is hidden from later targeted delegates and from the
    // all-at-once one, for its moves and its end as well.
    EXPECT_EQ(log, (std::vector<std::string>{"swallower:began:0", "swallower:moved:0",
                                             "swallower:ended:0"}));

    // A swallower that does not claim lets the touch pass.
    log.clear();
    swallower.claim = false;
    tap(1);
    // Each phase goes to the claiming targeted delegates first and then to the all-at-once ones,
    // before the next phase starts.
    EXPECT_EQ(log, (std::vector<std::string>{"swallower:began:1", "later:began:1", "all:Began:1",
                                             "later:moved:1", "all:Moved:1", "later:ended:1",
                                             "all:Ended:1"}));
}

TEST_F(TouchTest, AllAtOnceGetsTouchIdsAndPositions) {
    struct Multi : TouchDelegate {
        void ccTouchesBegan(const std::vector<Touch*>& ts) override {
            for (Touch* t : ts) began.push_back(t->getId());
        }
        void ccTouchesMoved(const std::vector<Touch*>& ts) override {
            for (Touch* t : ts)
                moved.push_back({t->getId(), t->getLocation(), t->getPreviousLocation(),
                                 t->getStartLocation()});
        }
        std::vector<int> began;
        struct Move {
            int id;
            Vec2 now, previous, start;
        };
        std::vector<Move> moved;
    } multi;
    d().addStandardDelegate(&multi, 0);
    d().handleTouches(Phase::Began, {3, 7}, {Vec2(1, 1), Vec2(100, 100)});
    // Only touch 7 moves; touch 3 stays down, which is why two touches are still live further on.
    d().handleTouches(Phase::Moved, {7}, {Vec2(110, 90)});
    d().handleTouches(Phase::Moved, {7}, {Vec2(120, 80)});
    EXPECT_EQ(multi.began, (std::vector<int>{3, 7}));
    ASSERT_EQ(multi.moved.size(), 2u);
    EXPECT_EQ(multi.moved[1].id, 7);
    EXPECT_EQ(multi.moved[1].now, Vec2(120, 80));
    // The previous point is that of the first move, while the start stays where the finger came
    // down, whatever the number of moves.
    EXPECT_EQ(multi.moved[1].previous, Vec2(110, 90));
    EXPECT_EQ(multi.moved[1].start, Vec2(100, 100));
    EXPECT_EQ(d().liveTouchCount(), 2u);
    d().cancelAllTouches();
    EXPECT_EQ(d().liveTouchCount(), 0u);
}

TEST_F(TouchTest, RegistrationChangesDuringADispatchApplyAfterIt) {
    Recorder first("first", &log, false), added("added", &log, false),
        removed("removed", &log, false);
    d().addTargetedDelegate(&first, 0, false);
    d().addTargetedDelegate(&removed, 10, false);
    // Changes the list from inside a call: one delegate is added ahead of the one that is removed,
    // and both would still have had their turn in this dispatch.
    first.onBegan = [&] {
        d().addTargetedDelegate(&added, 5, false);
        d().removeDelegate(&removed);
        first.onBegan = nullptr;
    };
    touch(Phase::Began, 0);
    // The added delegate waits for the next touch, but the removed one is skipped at once, so its
    // owner may let go of it straight away.
    EXPECT_EQ(log, (std::vector<std::string>{"first:began:0"}));
    log.clear();
    // Uses a fresh id because touch 0 was never ended.
    touch(Phase::Began, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first:began:1", "added:began:1"}));

    // An add and then a remove in one dispatch leave the delegate out.
    Recorder brief("brief", &log, false);
    first.onBegan = [&] {
        d().addTargetedDelegate(&brief, 1, false);
        d().removeDelegate(&brief);
    };
    touch(Phase::Began, 3);
    EXPECT_FALSE(d().isRegistered(&brief));
    // Left are `first` and `added`; `removed` went in the first dispatch and `brief` never got in.
    EXPECT_EQ(d().delegateCount(), 2u);

    // Removing everyone during a dispatch also drops an add queued before it.
    Recorder late("late", &log, false);
    first.onBegan = [&] {
        d().addTargetedDelegate(&late, 1, false);
        d().removeAllDelegates();
    };
    touch(Phase::Began, 2);
    EXPECT_FALSE(d().isRegistered(&late));
    EXPECT_EQ(d().delegateCount(), 0u);
}

TEST_F(TouchTest, ADelegateDestroyedInADispatchIsNotCalledAgain) {
    auto layer = std::make_shared<Layer>();
    layer->setTouchMode(Touch::OneByOne);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    Recorder killer("killer", &log, false);
    d().addTargetedDelegate(&killer, -1, false);
    killer.onBegan = [&] {
        // The scene and the local variable are the two owners, so after both lines the layer is
        // destroyed while the dispatch is still under way.
        layer->removeFromParent();
        layer.reset();
    };
    touch(Phase::Began, 0);  // ASan would catch a call into the destroyed layer
    // Only the killer is left: the layer took its registration with it.
    EXPECT_EQ(d().delegateCount(), 1u);
}

// A layer registers while on stage and touch-enabled, in the mode, priority and swallowing set.
class TapLayer : public Layer {
  public:
    bool ccTouchBegan(Touch* t) override {
        began.push_back(t->getLocation());
        return true;
    }
    void ccTouchEnded(Touch*) override { ++ended; }
    void keyBackClicked() override { ++backs; }
    std::vector<Vec2> began;
    int ended = 0, backs = 0;
};

TEST_F(TouchTest, LayerRegistersOnStageAndTouchesArriveOnTheNextFrame) {
    // A layer that never asked for touches takes none from the layers below it.
    auto deaf = std::make_shared<TapLayer>();
    scene->addChild(deaf);
    EXPECT_FALSE(d().isRegistered(deaf.get()));

    auto layer = std::make_shared<TapLayer>();
    layer->setTouchMode(Touch::DispatchMode::OneByOne);
    layer->setTouchPriority(INT_MIN + 1);
    layer->setTouchEnabled(true);
    // Being enabled is not enough; registration waits until the layer enters the stage.
    EXPECT_FALSE(d().isRegistered(layer.get()));
    scene->addChild(layer);
    EXPECT_TRUE(d().isRegistered(layer.get()));

    // The centre of the 1280 x 768 design space, a point that stays the same when y is flipped:
    // 768 - 384 = 384.
    director()->touchesBegan({0}, {Vec2(640, 384)});
    // The touch is held back until a frame runs, so layers are not called from inside the input
    // call.
    EXPECT_TRUE(layer->began.empty());
    frames(1);
    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_EQ(layer->began[0], Vec2(640, 384));
    director()->touchesEnded({0}, {Vec2(640, 384)});
    frames(1);
    EXPECT_EQ(layer->ended, 1);

    // Leaving the stage unregisters the layer even without cleanup. It stays touch-enabled, so
    // coming back registers it again, and the last check shows that disabling alone takes it out.
    layer->removeFromParentAndCleanup(false);
    EXPECT_FALSE(d().isRegistered(layer.get()));
    scene->addChild(layer);
    layer->setTouchEnabled(false);
    EXPECT_FALSE(d().isRegistered(layer.get()));
}

TEST_F(TouchTest, BackKeyReachesEveryKeypadLayerOnStage) {
    auto a = std::make_shared<TapLayer>(), b = std::make_shared<TapLayer>(),
         off = std::make_shared<TapLayer>();
    a->setKeypadEnabled(true);
    b->setKeypadEnabled(true);
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(off);
    // Switched on and off again while on stage, so it must have lost its registration by the time
    // the key arrives.
    off->setKeypadEnabled(true);
    off->setKeypadEnabled(false);
    director()->dispatchBackKey();
    frames(1);
    EXPECT_EQ(a->backs, 1);
    EXPECT_EQ(b->backs, 1);
    EXPECT_EQ(off->backs, 0);
    // Takes `a` off stage, so the second press raises only the count of `b`.
    a->removeFromParent();
    director()->dispatchBackKey();
    frames(1);
    EXPECT_EQ(a->backs, 1);
    EXPECT_EQ(b->backs, 2);
}

TEST_F(TouchTest, AKeypadDelegateAddedDuringABackPressHearsEachLaterPressOnce) {
    struct Counter : KeypadDelegate {
        void keyBackClicked() override {
            ++backs;
            if (onBack) onBack();
        }
        int backs = 0;
        std::function<void()> onBack;
    } first, added;
    // Calls the keypad dispatcher directly, so each press is delivered at once and no frame is
    // needed.
    KeypadDispatcher& keys = *director()->getKeypadDispatcher();
    keys.addDelegate(&first);
    keys.addDelegate(&first);  // once is enough
    keys.addDelegate(nullptr);
    // Registers a second delegate in the middle of a press; that press must not reach it.
    first.onBack = [&] { keys.addDelegate(&added); };
    keys.dispatchBackClicked();
    EXPECT_EQ(added.backs, 0);
    first.onBack = nullptr;
    keys.dispatchBackClicked();
    keys.dispatchBackClicked();
    // Two presses after it was added give two calls; a double registration would have given four.
    EXPECT_EQ(added.backs, 2);
    EXPECT_EQ(first.backs, 3);
    // Neither the repeated nor the null registration counts.
    EXPECT_EQ(keys.delegateCount(), 2u);
}

}  // namespace
}  // namespace stage::test
