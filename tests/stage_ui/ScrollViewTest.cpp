/*
 * Drives a horizontal ScrollView through the Director with scripted touches and fixed frame steps,
 * and checks what it tells its delegate. The fixture builds a scene around the view, and its
 * press, move and release helpers each send one touch event and then run one frame, so finger
 * speed depends only on the distances given. Recorder stores the callbacks and can also push the
 * offset back into a range, as a delegate may. Touch travel decides between a tap and a drag, a
 * drag released in motion glides on, and the end of a glide or an animated move is reported as a
 * stop. Drawing is checked separately with a renderer that only logs scissor calls.
 */
#include "stage/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/base/Singletons.h"
#include "stage/core/Director.h"
#include "stage/core/Scene.h"
#include "stage/render/Renderer.h"
#include "stage/ui/ScreenDensity.h"

using stage::Size;
using stage::Vec2;

namespace {

// Stores what the view reports, so a test can check both that a callback came and that no other
// did. Replacing its contents between cases is allowed because the view holds its address, not a
// copy.
struct Recorder : stage::ScrollViewDelegate {
    std::vector<Vec2> clicks;
    std::vector<Vec2> preDragMoves;
    std::vector<int> swipes;
    int scrolls = 0, stops = 0;
    // When set, the offset x is held within [minX, maxX] as a map would.
    bool clamp = false;
    float minX = 0, maxX = 0;

    void scrollViewDidScroll(stage::ScrollView* view) override {
        ++scrolls;
        if (!clamp) return;
        // The offset is read once, so with minX at or below maxX at most one of the two
        // corrections applies. The comparisons are strict: an offset lying exactly on a limit is
        // not set again, so a report caused by the correction itself would change nothing more.
        float x = view->getContentOffset().x;
        if (x > maxX) view->setContentOffset(Vec2(maxX, 0));
        if (x < minX) view->setContentOffset(Vec2(minX, 0));
    }
    void scrollViewDidZoom(stage::ScrollView*) override {}
    void scrollViewClick(stage::ScrollView*, const Vec2& p) override { clicks.push_back(p); }
    void dragScrollViewSprite(const Vec2& p) override { preDragMoves.push_back(p); }
    void swipScrollView(int d) override { swipes.push_back(d); }
    void scrollViewStopped(stage::ScrollView*) override { ++stops; }
};

// Every test starts from fresh singletons and a new director with a view that fills 1280 x 768. A
// test that needs another view resets the director, fetches the new instance and calls build
// again. TearDown resets the director while rec is still alive, since the view was given a bare
// pointer to it.
class ScrollViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        stage::resetAllSingletons();
        stage::Director::reset();
        director = stage::Director::getInstance();
        director->setDrawingEnabled(false);
        build(Size(1280, 768), Vec2(0, 0));
    }
    void TearDown() override {
        stage::Director::reset();
        stage::resetAllSingletons();
    }

    void build(const Size& viewSize, const Vec2& at) {
        auto scene = stage::Scene::create();
        auto v = stage::ScrollView::create(viewSize);
        v->setPosition(at);
        v->setDirection(stage::ScrollView::Direction::Horizontal);
        v->setContentSize(Size(5200, 768));
        v->setDelegate(&rec);
        // A borrowed pointer: the local reference ends with this function and the running scene
        // keeps the view alive. After a director reset it must not be used until build has set it
        // again.
        view = v.get();
        scene->addChild(v);
        director->runWithScene(scene);
        // One frame is run before any touch is sent, so the scene is already running by then.
        frame();
    }

    void frame() { director->mainLoop(1.0f / 60); }
    void press(Vec2 p) {
        director->touchesBegan({0}, {p});
        frame();
    }
    void move(Vec2 p) {
        director->touchesMoved({0}, {p});
        frame();
    }
    void release(Vec2 p) {
        director->touchesEnded({0}, {p});
        frame();
    }

    stage::Director* director = nullptr;
    stage::ScrollView* view = nullptr;
    Recorder rec;
};

// Travel against the 7/160-inch threshold at a density and a window size: just under is a tap,
// just over (or exactly at it) a drag.
struct ThresholdCase {
    const char* name;
    float dpi;
    Size frame;
    Vec2 travel;
    bool tap;
};

// The threshold in pixels is dpi * 7 / 160, and the travel in pixels is the travel in points times
// window width over design width. At 160 dpi in a 2560-wide window one point is 2 pixels, so the
// border lies at 3.5 points. Only travel along the scroll direction counts, so (3, 60) is still a
// tap.
const ThresholdCase kThresholdCases[] = {
    {"headless, just under 7 px", 160, Size(1280, 768), Vec2(6.9f, 0), true},
    {"headless, just over 7 px", 160, Size(1280, 768), Vec2(7.1f, 0), false},
    {"headless, exactly 7 px", 160, Size(1280, 768), Vec2(7.0f, 0), false},
    {"headless, leftwards just over", 160, Size(1280, 768), Vec2(-7.1f, 0), false},
    {"travel across the scroll direction does not count", 160, Size(1280, 768), Vec2(3, 60), true},
    {"320 dpi needs 14 px: 13.9 is a tap", 320, Size(1280, 768), Vec2(13.9f, 0), true},
    {"320 dpi, 14.1 px drags", 320, Size(1280, 768), Vec2(14.1f, 0), false},
    {"window twice the design size: 3.4 points are 6.8 px", 160, Size(2560, 1536), Vec2(3.4f, 0),
     true},
    {"window twice the design size: 3.6 points are 7.2 px", 160, Size(2560, 1536), Vec2(3.6f, 0),
     false},
};

// The release point decides as well: a finger lifted at or beyond the threshold drags even
// when no move (or only a small one) came before.
TEST_F(ScrollViewTest, TapOrDragAtTheThreshold) {
    enum class Moves { ToTheEnd, None, SmallOne };
    for (const ThresholdCase& c : kThresholdCases) {
        for (Moves moves : {Moves::ToTheEnd, Moves::None, Moves::SmallOne}) {
            SCOPED_TRACE(std::string(c.name) + (moves == Moves::None       ? ", no move"
                                                : moves == Moves::SmallOne ? ", one small move"
                                                                           : ""));
            stage::ScreenDensity::setDpi(c.dpi);
            director->setFrameSize(c.frame.width, c.frame.height);
            view->setContentOffset(Vec2(0, 0));
            // Done after the offset is put back, so the scroll that causes is not counted.
            // Assigning keeps rec at the same address, so the view's delegate pointer stays valid.
            rec = Recorder();
            Vec2 start(400, 300);
            press(start);
            if (moves == Moves::ToTheEnd) move(start + c.travel);
            // Three tenths of the travel stays under the threshold in every row, at most 14.1 *
            // 0.3 = 4.2 against 14 pixels. The drags among these cases can therefore be decided
            // only by the release point.
            if (moves == Moves::SmallOne) move(start + c.travel * 0.3f);
            frame();
            frame();
            frame();  // held still: nothing is thrown on release
            release(start + c.travel);
            if (c.tap) {
                ASSERT_EQ(rec.clicks.size(), 1u);
                EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
                // One move gives one report whether the finger went the whole way or part of it,
                // and none without a move, so the release itself is not reported as a move.
                EXPECT_EQ(rec.preDragMoves.size(), moves == Moves::None ? 0u : 1u);
                EXPECT_TRUE(rec.swipes.empty());
            } else {
                EXPECT_TRUE(rec.clicks.empty());
                // The content moves by the full travel. The distance covered before the threshold
                // was reached is not lost.
                EXPECT_NEAR(view->getContentOffset().x, c.travel.x, 1e-3);
                EXPECT_EQ(view->getContentOffset().y, 0);
                ASSERT_EQ(rec.swipes.size(), 1u);
                // The swipe carries only the direction of the finger: 1 to the right, -1 to the
                // left.
                EXPECT_EQ(rec.swipes[0], c.travel.x > 0 ? 1 : -1);
                EXPECT_FALSE(view->isMoving());
            }
        }
    }
}

TEST_F(ScrollViewTest, TapIsReportedInContentCoordinates) {
    view->setContentOffset(Vec2(-1000, 0));
    press(Vec2(100, 200));
    release(Vec2(102, 201));
    ASSERT_EQ(rec.clicks.size(), 1u);
    // The release point counts, not the press: 102 - (-1000) = 1102. The 2 points of travel are
    // too few for a drag.
    EXPECT_EQ(rec.clicks[0], Vec2(1102, 201));
}

TEST_F(ScrollViewTest, DragFollowsTheFingerAlongTheDirectionOnly) {
    press(Vec2(800, 300));
    move(Vec2(798, 300));  // under the threshold: reported, content still
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    ASSERT_EQ(rec.preDragMoves.size(), 1u);
    EXPECT_EQ(rec.preDragMoves[0], Vec2(798, 300));
    // The offset is measured from the press at 800, not from the small move to 798: 700 - 800 =
    // -100. The 50 points upwards are ignored.
    move(Vec2(700, 350));
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0));
    move(Vec2(500, 380));
    EXPECT_EQ(view->getContentOffset(), Vec2(-300, 0));
    EXPECT_EQ(rec.preDragMoves.size(), 1u);  // none once dragging
    EXPECT_TRUE(view->isDragging());
}

TEST_F(ScrollViewTest, QuickReleaseGlidesOnThenStops) {
    press(Vec2(800, 300));
    // Ten moves of 20 points, one a frame, and no pause before the release, so the finger still
    // has speed when it lifts.
    for (int x = 780; x >= 600; x -= 20) move(Vec2(x, 300));
    float atRelease = view->getContentOffset().x;
    release(Vec2(600, 300));
    EXPECT_EQ(rec.stops, 0);
    // The bound of 600 frames, ten seconds of stage time, ends the loop if no stop is ever
    // reported; the check after it then fails instead of hanging.
    for (int i = 0; i < 600 && rec.stops == 0; ++i) frame();
    EXPECT_EQ(rec.stops, 1);
    EXPECT_LT(view->getContentOffset().x, atRelease - 100);
    float rest = view->getContentOffset().x;
    // One more frame after the stop shows that the content really rests.
    frame();
    EXPECT_EQ(view->getContentOffset().x, rest);
}

TEST_F(ScrollViewTest, GlideEndsWhereTheDelegateHoldsTheContent) {
    rec.clamp = true;
    // The content's own right edge would be reached at 1280 - 5200 = -3920. Coming to rest 10
    // points beyond it shows that the delegate's limit decides, not the content size.
    rec.minX = -3930;
    rec.maxX = 50;
    view->setContentOffset(Vec2(-3800, 0));
    press(Vec2(900, 300));
    // The finger travels 400 points, which would take the offset from -3800 to -4200. The limit is
    // therefore reached during the drag already, and the glide starts against it and must still
    // end with exactly one stop.
    for (int x = 860; x >= 500; x -= 40) move(Vec2(x, 300));
    release(Vec2(500, 300));
    for (int i = 0; i < 600 && rec.stops == 0; ++i) frame();
    EXPECT_EQ(rec.stops, 1);
    EXPECT_EQ(view->getContentOffset().x, -3930);
}

TEST_F(ScrollViewTest, NewTouchStopsTheGlide) {
    press(Vec2(800, 300));
    for (int x = 760; x >= 560; x -= 40) move(Vec2(x, 300));
    release(Vec2(560, 300));
    frame();
    press(Vec2(600, 300));
    // Taken after the press has run its frame. The touch alone must have ended the glide, since
    // two more frames may not move the content.
    float held = view->getContentOffset().x;
    frame();
    frame();
    EXPECT_EQ(view->getContentOffset().x, held);
    release(Vec2(600, 300));
    // The first gesture was a drag and gave no click, so the single one comes from this touch,
    // which caught the gliding content and was lifted without travel.
    EXPECT_EQ(rec.clicks.size(), 1u);
}

TEST_F(ScrollViewTest, TouchOutsideTheViewIsNotClaimed) {
    // The view from SetUp covers the whole window and would claim every touch, so it is replaced
    // by one that covers x 100..500 and y 100..400.
    stage::Director::reset();
    director = stage::Director::getInstance();
    build(Size(400, 300), Vec2(100, 100));
    press(Vec2(50, 50));
    release(Vec2(50, 50));
    // Inside the view's height but 20 points past its right edge, so the width is checked on its
    // own.
    press(Vec2(520, 120));
    release(Vec2(520, 120));
    EXPECT_TRUE(rec.clicks.empty());
    press(Vec2(150, 150));
    release(Vec2(150, 150));
    ASSERT_EQ(rec.clicks.size(), 1u);
    // The view's position is taken off as well: 150 - 100 = 50, with the offset still 0.
    EXPECT_EQ(rec.clicks[0], Vec2(50, 50));
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAndReportsEachStep) {
    view->setContentOffset(Vec2(-600, 0), true);
    // An animated move must not jump; the offset changes only as frames run.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    int before = rec.scrolls;
    // Twelve frames are 0.2 seconds, by which time the move has to be complete. At least 9 reports
    // in that time show steps along the way rather than one leap at the end.
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(view->getContentOffset(), Vec2(-600, 0));
    EXPECT_GE(rec.scrolls - before, 9);
    EXPECT_EQ(rec.stops, 1);
}

// Keeps the scissor rectangles and counts the pops, and draws nothing, so clipping can be checked
// without a graphics context.
struct ScissorLog : stage::Renderer {
    std::vector<stage::Rect> pushed;
    int pops = 0;
    void fillRect(const stage::AffineTransform&, const stage::Rect&,
                  const stage::Color4B&) override {}
    void pushScissor(const stage::Rect& r) override { pushed.push_back(r); }
    void popScissor() override { ++pops; }
};

TEST_F(ScrollViewTest, ClipsDrawingToTheView) {
    stage::Director::reset();
    director = stage::Director::getInstance();
    build(Size(400, 300), Vec2(100, 50));
    view->setContentOffset(Vec2(-250, 0));
    ScissorLog log;
    view->getParent()->visit(log, stage::AffineTransform::identity(), true);
    ASSERT_EQ(log.pushed.size(), 1u);
    // The rectangle is the view's own place in the scene. The content offset of -250 must not
    // shift it, and the one push needs its matching pop, or the clip would stay on for whatever is
    // drawn next.
    EXPECT_EQ(log.pushed[0], stage::Rect(100, 50, 400, 300));
    EXPECT_EQ(log.pops, 1);
}

}  // namespace
