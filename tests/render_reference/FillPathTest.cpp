// Reference pixels of the tour's scenes: each drawn by the plain fill path (every draw blended
// and filtered) and by the fast one (invisible draws dropped, opaque pictures unblended, texels
// on whole pixels sampled nearest). The two frames must match within a tolerance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Game/restaurant/Restanrant_TestLayer.h"
#include "Game/s189sandbeach/ZQSandBeach.h"
#include "SKLoading.h"
#include "SceneNumbers.h"
#include "harness/Scenario.h"
#include "stage/platform/HeadlessRunner.h"
#include "stage/render/GlRenderer.h"
#include "stage/stage.h"

namespace {

// Largest difference of one colour channel allowed between the two paths.
constexpr int kTolerance = 0;

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

Frame draw(harness::Scenario& s, bool fast) {
    stage::GlRenderer* r = s.runner().renderer();
    r->setFastPath(fast);
    Frame f;
    s.runner().drawNow();
    f.rgba = r->readTargetPixels(&f.width, &f.height);
    r->setFastPath(true);
    return f;
}

// Empty when the frames agree within the tolerance; otherwise what differs, SDL-style: how
// many pixels, the worst one, where, and both values.
std::string compare(const Frame& plain, const Frame& fast) {
    if (plain.width != fast.width || plain.height != fast.height) return "frame sizes differ";
    size_t over = 0, worstAt = 0;
    int worst = 0;
    for (size_t i = 0; i < plain.rgba.size(); ++i) {
        const int d = std::abs(plain.rgba[i] - fast.rgba[i]);
        if (d > kTolerance) ++over;
        if (d > worst) worst = d, worstAt = i / 4;
    }
    if (over == 0) return "";
    std::ostringstream msg;
    const size_t x = worstAt % plain.width, y = worstAt / plain.width;
    auto rgba = [&](const Frame& f) {
        const uint8_t* p = &f.rgba[worstAt * 4];
        return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) +
               "," + std::to_string(p[3]);
    };
    msg << over << " channel values differ by more than " << kTolerance << "; worst " << worst
        << " at pixel (" << x << ", " << y << " from the top): plain " << rgba(plain) << ", fast "
        << rgba(fast);
    return msg.str();
}

// The opaque full-screen picture the hand-made scenes below are drawn over.
bool addBackdrop(const stage::Ptr<stage::Scene>& scene) {
    auto backdrop = stage::Sprite::create("publicImage/loadingbg.jpg");
    if (!backdrop) return false;
    backdrop->setPosition(640, 384);
    scene->addChild(backdrop);
    return true;
}

struct TourScene {
    const char* name;  // null: scene number `value`
    std::function<stage::Ptr<stage::Scene>()> build;
    double seconds;  // played before the frames are compared
    std::function<void(harness::Scenario&)> then;
    int value = 0;
    std::string label() const { return name ? name : "scene number " + std::to_string(value); }
};

// Every scene of the loading screen's table that is built (games join as they land), the
// loading screen itself, the quiz's reward overlay and the beach in the rain.
std::vector<TourScene> tourScenes() {
    std::vector<TourScene> list = {
        {"loading", [] { return SKLoading::scene(scenes::kLevelMap); }, 0.5, nullptr},
        {"reward", [] { return SKLoading::buildScene(scenes::kQuiz); }, 1,
         [](harness::Scenario& s) {
             if (auto* quiz = s.first<Restanrant_TestLayer>()) quiz->createTheWinLayer();
             s.advance(2);
         }},
        {"beach in rain", [] { return SKLoading::buildScene(scenes::kBeach); }, 1,
         [](harness::Scenario& s) {
             if (auto* beach = s.first<ZQSandBeach>()) beach->changeWeather();
             s.advance(3);
         }},
    };
    const int numbers[] = {scenes::kHome,     scenes::kBeach,       scenes::kLevelMap,
                           scenes::kDressUp,  scenes::kSupermarket, scenes::kIcecream,
                           scenes::kSwimming, scenes::kSpider,      scenes::kQuiz};
    for (int value : numbers) {
        // Long enough for intros to settle and the spider's weather to change.
        list.push_back({nullptr, [value] { return SKLoading::buildScene(value); }, 8, nullptr});
        list.back().value = value;
    }
    return list;
}

TEST(FillPath, EveryTourSceneLooksTheSameOnBothPaths) {
    for (const TourScene& scene : tourScenes()) {
        SCOPED_TRACE(scene.label());
        harness::Scenario s;
        ASSERT_TRUE(s.canDraw()) << harness::kNoDrawing;
        auto built = scene.build();
        ASSERT_NE(built, nullptr) << scene.label() << " was not built";
        s.run(built);
        s.advance(scene.seconds);
        if (scene.then) scene.then(s);
        const Frame plain = draw(s, false);
        const Frame fast = draw(s, true);
        ASSERT_FALSE(plain.rgba.empty());
        EXPECT_EQ(compare(plain, fast), "") << scene.label();
    }
}

// The fast path really takes its shortcuts: a picture at opacity 0 and one off the screen,
// drawn between two opaque copies of the backdrop, are dropped, so the copies make one batch;
// the plain path draws all four in three batches. The pixels are the same.
TEST(FillPath, SkipsWhatCannotShowAndDrawsOpaquePicturesApart) {
    harness::Scenario s;
    ASSERT_TRUE(s.canDraw()) << harness::kNoDrawing;
    auto scene = stage::Scene::create();
    ASSERT_TRUE(addBackdrop(scene));
    auto hidden = stage::Sprite::create("s187spider/s187Closed.png");
    ASSERT_NE(hidden, nullptr);
    hidden->setOpacity(0);
    hidden->setPosition(600, 300);
    scene->addChild(hidden);
    auto away = stage::Sprite::create("s187spider/s187Closed.png");
    away->setPosition(5000, 384);
    scene->addChild(away);
    ASSERT_TRUE(addBackdrop(scene));
    s.run(scene);
    const Frame plain = draw(s, false);
    EXPECT_EQ(s.runner().renderer()->drawCallsThisFrame(), 3u);
    const Frame fast = draw(s, true);
    EXPECT_EQ(s.runner().renderer()->drawCallsThisFrame(), 1u);
    EXPECT_EQ(compare(plain, fast), "");
}

// Four corners in four colours: interpolated across each triangle, never flat.
class ColourCorners : public stage::Node {
  public:
    void draw(stage::Renderer& renderer, const stage::AffineTransform& world) override {
        stage::Vertex v[4];
        const stage::Vec2 corners[4] = {{0, 0}, {300, 0}, {0, 200}, {300, 200}};
        const uint8_t colours[4][4] = {
            {255, 0, 0, 255}, {0, 255, 0, 200}, {0, 0, 255, 255}, {255, 255, 255, 120}};
        for (int i = 0; i < 4; ++i) {
            const stage::Vec2 p = world.apply(corners[i]);
            v[i].x = p.x, v[i].y = p.y;
            v[i].r = colours[i][0], v[i].g = colours[i][1], v[i].b = colours[i][2];
            v[i].a = colours[i][3];
            v[i].u = v[i].v = 0.5f;
        }
        static const uint16_t idx[6] = {0, 1, 2, 1, 3, 2};
        renderer.drawTriangles(nullptr, v, 4, idx, 6, stage::BlendMode::Normal);
    }
};

// Its children drawn inside a clip.
class Clip : public stage::Node {
  public:
    void visit(stage::Renderer& renderer, const stage::AffineTransform& parent,
               bool parentDirty) override {
        renderer.pushScissor(stage::Rect(203, 101, 500, 300));
        stage::Node::visit(renderer, parent, parentDirty);
        renderer.popScissor();
    }
};

// What the scenes above hardly show: pictures turned, scaled, tinted and half transparent, some
// added, some mirrored, some on whole pixels inside a clip, and colour that varies across a
// shape, over an opaque backdrop.
TEST(FillPath, TurnedTintedAndMirroredPicturesLookTheSameOnBothPaths) {
    harness::Scenario s;
    ASSERT_TRUE(s.canDraw()) << harness::kNoDrawing;
    auto scene = stage::Scene::create();
    ASSERT_TRUE(addBackdrop(scene));
    const char* pictures[] = {"publicImage/pubback.png", "s187spider/s187Closed.png",
                              "s187spider/s187Bg1.png", "publicImage/loadingbg.jpg"};
    for (int i = 0; i < 120; ++i) {
        auto p = stage::Sprite::create(pictures[i % 4]);
        ASSERT_NE(p, nullptr) << pictures[i % 4];
        p->setPosition(static_cast<float>(i * 37 % 1280), static_cast<float>(i * 53 % 768));
        p->setScale(i % 3 == 0 ? 1.0f : 0.15f + static_cast<float>(i % 7) / 10);
        if (i % 3 != 0) p->setRotation(static_cast<float>(i * 7 % 360));
        if (i % 5 == 1) p->setColor(stage::Color3B(255, static_cast<uint8_t>(128 + i), 200));
        if (i % 4 == 2) p->setOpacity(static_cast<uint8_t>(100 + i));
        p->setFlipX(i % 6 == 3);
        p->setFlipY(i % 10 == 9);
        if (i % 9 == 4) p->setBlendMode(stage::BlendMode::Additive);
        scene->addChild(p);
    }
    auto clip = std::make_shared<Clip>();
    scene->addChild(clip);
    for (int i = 0; i < 3; ++i) {
        auto p = stage::Sprite::create("publicImage/loadingbg.jpg");
        p->setPosition(static_cast<float>(500 + 90 * i), static_cast<float>(300 + 40 * i));
        p->setFlipX(i == 1);
        p->setFlipY(i == 2);
        clip->addChild(p);
    }
    auto corners = std::make_shared<ColourCorners>();
    corners->setPosition(100, 100);
    scene->addChild(corners);
    s.run(scene);
    EXPECT_EQ(compare(draw(s, false), draw(s, true)), "");
}

}  // namespace
