// The runners' mapping of fingers and the mouse to touch ids, driven through the desktop
// runner's own event handling with SDL events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/platform/DesktopRunner.h"
#include "stage/platform/PointerInput.h"
#include "stage/stage.h"

namespace {

using stage::Touch;
using stage::Vec2;

// Every touch the director dispatches, as "began 0 (320,576)".
class Seen : public stage::TouchDelegate {
  public:
    std::vector<std::string> log;
    void ccTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void ccTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void ccTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void ccTouchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }

  private:
    void note(const char* phase, const std::vector<Touch*>& touches) {
        for (const Touch* t : touches) {
            const Vec2 p = t->getLocation();
            log.push_back(std::string(phase) + " " + std::to_string(t->getId()) + " (" +
                          std::to_string(static_cast<int>(p.x)) + "," +
                          std::to_string(static_cast<int>(p.y)) + ")");
        }
    }
};

class PointerInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        stage::resetAllSingletons();
        stage::Log::setEcho(false);
        director()->runWithScene(stage::Scene::create());
        director()->getTouchDispatcher()->addStandardDelegate(&seen, 0);
    }
    void TearDown() override { stage::resetAllSingletons(); }
    static stage::Director* director() { return stage::Director::getInstance(); }

    // The events as the desktop runner's loop hands them over, then one frame; what it gave.
    std::vector<std::string> feed(const std::vector<SDL_Event>& events) {
        bool quit = false;
        for (const SDL_Event& e : events) runner.handle(e, {}, &quit);
        seen.log.clear();
        director()->mainLoop(1.0f / 60);
        return seen.log;
    }
    // A finger at a point of the window, normalised (0..1, y down) as SDL gives it.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0.25f, float y = 0.25f) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // The left button (or `button`) at window pixels; `which` SDL_TOUCH_MOUSEID when the touch
    // screen made the event.
    static SDL_Event mouse(Uint32 type, Uint32 which = 0, int x = 640, int y = 384,
                           Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    Seen seen;
    stage::DesktopRunner runner;
};

using Events = std::vector<SDL_Event>;
using Log = std::vector<std::string>;

TEST_F(PointerInputTest, FingersTakeTheLowestFreeIdFromZeroAndGiveItBackWhenLifted) {
    EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 100)}), Log{"began 0 (320,576)"});
    EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 200, 0.5f, 0.5f)}), Log{"began 1 (640,384)"});
    EXPECT_EQ(feed({finger(SDL_FINGERUP, 100)}), Log{"ended 0 (320,576)"});
    // A new finger while the second is still down takes the free 0, not 2.
    EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 300, 0.75f, 0.75f)}), Log{"began 0 (960,192)"});
    EXPECT_EQ(feed({finger(SDL_FINGERMOTION, 200, 0.5f, 0.25f)}), Log{"moved 1 (640,576)"});
    EXPECT_EQ(feed({finger(SDL_FINGERUP, 200), finger(SDL_FINGERUP, 300)}),
              (Log{"ended 1 (320,576)", "ended 0 (320,576)"}));
    // Moves and lifts of fingers not down are nobody's.
    EXPECT_EQ(feed({finger(SDL_FINGERMOTION, 200), finger(SDL_FINGERUP, 300)}), Log{});
    EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 400)}), Log{"began 0 (320,576)"});
}

TEST_F(PointerInputTest, TheMouseIsTouchZeroAndATouchScreensOwnMouseEventsPressNothing) {
    EXPECT_EQ(feed({mouse(SDL_MOUSEMOTION)}), Log{}) << "no button held";
    EXPECT_EQ(feed({mouse(SDL_MOUSEBUTTONDOWN, 0, 640, 384, SDL_BUTTON_RIGHT)}), Log{});
    EXPECT_EQ(feed({mouse(SDL_MOUSEBUTTONDOWN, 0, 320, 192), mouse(SDL_MOUSEMOTION, 0, 0, 0),
                    mouse(SDL_MOUSEBUTTONUP)}),
              (Log{"began 0 (320,576)", "moved 0 (0,768)", "ended 0 (640,384)"}));

    // A touch screen's copy of a touch as mouse events, marked or not, is not a second touch.
    EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 5), mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID),
                    mouse(SDL_MOUSEBUTTONDOWN), mouse(SDL_MOUSEMOTION)}),
              Log{"began 0 (320,576)"});
    EXPECT_EQ(feed({finger(SDL_FINGERUP, 5), mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID),
                    mouse(SDL_MOUSEBUTTONUP)}),
              Log{"ended 0 (320,576)"});
    EXPECT_EQ(feed({mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID)}), Log{});

    // A finger while the mouse holds touch 0 is touch 1.
    EXPECT_EQ(
        feed({mouse(SDL_MOUSEBUTTONDOWN), finger(SDL_FINGERDOWN, 6), mouse(SDL_MOUSEBUTTONUP),
              finger(SDL_FINGERUP, 6)}),
        (Log{"began 0 (640,384)", "began 1 (320,576)", "ended 0 (640,384)", "ended 1 (320,576)"}));
}

TEST_F(PointerInputTest, UnmarkedMousePressesSoonAfterAFingerAreItsEcho) {
    // As the browser's runner maps them: the page's mouse events carry no mark.
    stage::PointerInput pointers(1000);
    auto frame = [&] {
        seen.log.clear();
        director()->mainLoop(1.0f / 60);
        return seen.log;
    };
    pointers.fingerDown(9, Vec2(10, 10), 5000);
    pointers.fingerUp(9, Vec2(10, 10), 5100);
    pointers.mouseDown(Vec2(10, 10), false, 5100);
    pointers.mouseUp(Vec2(10, 10), false);
    pointers.mouseDown(Vec2(20, 20), false, 6050);
    EXPECT_EQ(frame(), (Log{"began 0 (10,10)", "ended 0 (10,10)"}));
    pointers.mouseUp(Vec2(20, 20), false);
    pointers.mouseDown(Vec2(30, 30), false, 6100);
    pointers.fingerCancelled(9, Vec2(30, 30), 6100);  // not down: nothing to cancel
    EXPECT_EQ(frame(), (Log{"began 0 (30,30)"}));
}

}  // namespace
