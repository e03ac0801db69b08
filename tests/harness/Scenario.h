#pragma once

// The scenario harness: one headless game session per test.
//
//   #include "harness/Scenario.h"
//
//   TEST(HomeScreen, BigButtonOpensTheMap) {
//       harness::Scenario s;            // clean singletons, temp writable folder, recording host
//       s.boot();                       // launch, then the host reports the end of the video
//       s.tap(640, 300);                // design points, origin bottom left
//       s.advance(2.6);                 // 156 frames of 1/60 s
//       EXPECT_NE(s.find(kTagMap, kTagHouse), nullptr);   // path of tags from the running scene
//       EXPECT_EQ(s.host().count("sendMSG_UmengAnalytics"), 1u);
//       EXPECT_TRUE(s.playedEffect("publicAudio/click.mp3"));
//   }
//
// Every input call (tap, press, move, release, back) is queued to the director and runs one
// frame, so its effects are visible at once; a tap delivers press and release in that one frame.
// Nothing is drawn unless a test asks for pixels (pixel, screenshot) or sets Options::draw.
// The constructor and destructor reset every registered singleton, so tests do not leak state.

#include <cstdint>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "stage/audio/AudioEngine.h"
#include "stage/base/Ptr.h"
#include "stage/base/Types.h"
#include "stage/host/RecordingHost.h"
#include "stage/platform/PointerInput.h"

class AppDelegate;

namespace harness {
// Why a drawing test fails where no GL context can be made.
inline constexpr const char* kNoDrawing =
    "no headless OpenGL ES 2 context (EGL surfaceless on Mesa): are libegl-mesa0 and "
    "libgl1-mesa-dri installed (scripts/setup --tests)? The GlContext log line says which step "
    "failed";
}  // namespace harness

namespace stage {
class HeadlessRunner;
class Node;
class Scene;
}  // namespace stage

namespace harness {

// A finger of the touch screen, told apart by its number as the platform tells its fingers.
struct Finger {
    int number = 0;
};
struct Mouse {};
constexpr Mouse kMouse{};
// Who presses: a finger or the mouse.
struct Pointer {
    constexpr Pointer(Finger f) : finger(f) {}  // NOLINT: a finger is a pointer
    constexpr Pointer(Mouse) : mouse(true) {}   // NOLINT: so is the mouse
    Finger finger;
    bool mouse = false;
};

class Scenario {
  public:
    struct Options {
        // Asset root; the generated pack of the build by default.
        std::string assets;
        // Draw every frame (slow under llvmpipe; only for tests of what is drawn per frame).
        bool draw = false;
        // The recording host implements every method (the desktop host app's set); false: none,
        // so that tests of a bare host can implement only what they choose.
        bool hostImplementsAll = true;
        // Seed of the random source for draws beyond the scripted values.
        uint32_t seed = 1;
        // Wall clock seen by the game.
        std::time_t clock = 1700000000;
    };

    Scenario();
    explicit Scenario(Options options);
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // Start-up: the application delegate's launch, then the end of the intro video as the host
    // reports it, then one frame. False when the launch handler failed.
    bool boot();
    // Only the launch handler; the test reports the end of the video itself (or never).
    bool bootWithoutVideoEnd();
    // For tests that do not need the game's start-up: runs `scene` as the first scene (or
    // replaces the running one) and runs one frame.
    void run(const stage::Ptr<stage::Scene>& scene);
    // As the host delivers an entry point (e.g. nativeOpenLevel): queued to the director, then
    // one frame runs.
    void deliver(std::function<void()> entryPoint);
    // The application delegate's background / foreground handlers (after boot), then one frame.
    void enterBackground();
    void enterForeground();

    // Input at design points, by a finger (the first one unless said) or the mouse, through the
    // runners' own mapping: touch ids are the platform's, never chosen here.
    void tap(float x, float y, Pointer by = Finger{});
    void tap(stage::Vec2 p, Pointer by = Finger{}) { tap(p.x, p.y, by); }
    void press(float x, float y, Pointer by = Finger{});
    void move(float x, float y, Pointer by = Finger{});
    void release(float x, float y, Pointer by = Finger{});
    // The platform lost the finger (only fingers are cancelled).
    void cancel(float x, float y, Finger finger = {});
    // A press, `steps` moves along the line and a release, one frame each.
    void drag(stage::Vec2 from, stage::Vec2 to, int steps = 10, Pointer by = Finger{});
    void back();

    // Time: whole frames of 1/60 s; advance rounds to the nearest frame count.
    void advance(double seconds);
    void frames(int n);
    // Frames run since the scenario started.
    unsigned frameCount() const { return frames_; }
    static constexpr double kFrame = 1.0 / 60.0;

    // The scene tree.
    stage::Scene* runningScene() const;
    // Follows a path of tags from the running scene: find(1, 2) is the child tagged 2 of the
    // scene's child tagged 1. nullptr when a step is missing or nothing is on stage.
    template <class... Tags>
    stage::Node* find(Tags... tags) const {
        return findPath({static_cast<int>(tags)...});
    }
    template <class T, class... Tags>
    T* findAs(Tags... tags) const {
        return dynamic_cast<T*>(findPath({static_cast<int>(tags)...}));
    }
    stage::Node* findPath(std::initializer_list<int> tags) const;
    stage::Node* findPath(const std::vector<int>& tags) const;
    // Every node below the running scene (depth first, the scene excluded) that `pred` accepts.
    std::vector<stage::Node*> findAll(const std::function<bool(stage::Node*)>& pred) const;
    // Every node below the running scene with this tag, at any depth.
    std::vector<stage::Node*> findAllByTag(int tag) const;
    // The first node of class T below the running scene, or nullptr.
    template <class T>
    T* first() const {
        for (stage::Node* n : findAll([](stage::Node* x) { return dynamic_cast<T*>(x); }))
            return dynamic_cast<T*>(n);
        return nullptr;
    }
    // Visits every node below the running scene, depth first.
    void visit(const std::function<void(stage::Node*)>& fn) const;
    // A node's anchor point in design (world) coordinates.
    static stage::Vec2 worldPosition(const stage::Node* node);
    // Visible with every ancestor visible.
    static bool isShown(const stage::Node* node);

    // Host calls: the recording host (implements every method unless Options say otherwise;
    // "()Z" calls such as "isNetWorkOk" answer false unless a test sets an answer).
    stage::host::RecordingHost& host() { return *host_; }
    // Methods called, in order, skipped ones included.
    std::vector<std::string> hostMethods() const;
    // Analytics messages sent: "name:kind", e.g. "ZQMainLayer:1".
    std::vector<std::string> analytics() const;

    // Audio calls recorded by the audio engine, in order (the scenario switches recording on).
    const std::vector<stage::AudioCall>& audio() const;
    void clearAudio();
    // Paths of effects played / music started, in order.
    std::vector<std::string> effectsPlayed() const;
    std::vector<std::string> musicPlayed() const;
    bool playedEffect(const std::string& path) const;

    // Random values and clock.
    void scriptRandom(const std::vector<uint32_t>& values);
    void seedRandom(uint32_t seed);
    void setClock(std::time_t t);

    // Files.
    const std::string& assetRoot() const { return assets_; }
    // The temporary writable folder (ends in "/"); removed by the destructor.
    const std::string& writablePath() const { return writable_; }
    bool fileExists(const std::string& pathInWritable) const;

    // Drawing on demand: the running scene is drawn once now (not a frame; time stands still).
    // Pixel at a design point (the frame is 1280 x 768 pixels), straight alpha.
    stage::Color4B pixel(float x, float y);
    // Draws and writes the frame as PNG; false when drawing is not possible.
    bool screenshot(const std::string& path);
    // False when no GL context could be made (then pixel() returns transparent black). Tests
    // that draw fail then, never skip: ASSERT_TRUE(s.canDraw()) << harness::kNoDrawing;
    bool canDraw();
    // The headless runner the scenario steps, for tests that reach the renderer itself.
    stage::HeadlessRunner& runner() { return *runner_; }

  private:
    void step();
    // Time stamp of the input for the mapping: the frames run so far.
    double inputMs() const { return frames_ * kFrame * 1000.0; }
    void down(stage::Vec2 at, Pointer by);
    void up(stage::Vec2 at, Pointer by);

    Options options_;
    std::string assets_;
    std::string writable_;
    std::shared_ptr<stage::host::RecordingHost> host_;
    unsigned frames_ = 0;
    stage::PointerInput pointers_;
    std::unique_ptr<stage::HeadlessRunner> runner_;
    std::unique_ptr<AppDelegate> app_;
    int refusingSocket_ = -1;  // holds the port the game's promotion address points at
};

}  // namespace harness
