// The pixel hit test: the kept target with a one-pixel scissor against a new design-size target
// per call with the whole sprite drawn, on the same sprites and points.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Game/s188supermarket/Marvo_ShoppingLayer.h"
#include "Game/s188supermarket/ObjSprite.h"
#include "PersonalApi.h"
#include "stage/io/FileUtils.h"
#include "stage/platform/HeadlessRunner.h"
#include "stage/render/Framebuffer.h"
#include "stage/sprite/Sprite.h"
#include "stage/stage.h"
#include "support/FailingMain.h"

namespace {

// Measures how long it takes to tell whether a sprite is solid at a point, for home-screen
// pictures and for supermarket shelf items. Stage and Shop each load their sprites once and fill a
// list of probes, a sprite paired with a point to test. The benchmarks fetch them through
// stageOnce and shopOnce and skip with an error when setup left ok false. Shop asks for Stage
// first, because Stage sets the asset root and brings up the graphics. The two ratio benchmarks
// time both methods on the same probe and stop at the first differing answer, so a reported ratio
// compares methods that agreed throughout.
struct Probe {
    stage::Sprite* sprite;
    stage::Vec2 point;
};

// Home-screen pictures at their places, and points on, beside and off each.
struct Stage {
    Stage() {
        stage::FileUtils::getInstance()->setAssetRoot(SEASIDE_ASSET_ROOT);
        // ok starts as the result of the graphics setup and can only turn false after this: one
        // missing picture is enough to make the benchmarks skip, even though probes for the others
        // are still collected.
        ok = runner.initGraphics();
        scene = stage::Scene::create();
        const struct {
            const char* file;
            float x, y, scale;
        } kSprites[] = {{"mainScene/image/biscuitBigbutton.png", 640, 320, 1},
                        {"mainScene/image/haixing2.png", 1050, 300, 1},
                        {"mainScene/image/beike2.png", 236, 300, 1},
                        {"mainScene/image/jiazhang.png", 1200, 700, 0.6f}};
        for (const auto& s : kSprites) {
            auto sprite = stage::Sprite::create(s.file);
            if (!sprite) {
                ok = false;
                continue;
            }
            sprite->setPosition(stage::Vec2(s.x, s.y));
            sprite->setScale(s.scale);
            scene->addChild(sprite);
            // The scale is applied here so that the fractions below span the picture as shown: a
            // picture 200 wide at scale 0.6 counts as 120, and fx = 0.3 lands 36 to the right of
            // its position.
            const stage::Size size = sprite->getContentSize() * s.scale;
            // Five columns by three rows give 15 probes a picture, 60 when all four load. The
            // fractions are offsets from the sprite's position, not from a corner.
            for (float fx : {-0.45f, -0.2f, 0.f, 0.3f, 0.49f})
                for (float fy : {-0.45f, 0.f, 0.4f})
                    probes.push_back(
                        {sprite.get(), stage::Vec2(s.x + fx * size.width, s.y + fy * size.height)});
        }
        stage::Director::getInstance()->runWithScene(scene);
    }
    // Declared before the scene, so it is destroyed after it.
    stage::HeadlessRunner runner;
    // Keeps the sprites alive: the probes hold bare pointers, and the local sprite handle in the
    // constructor ends with each turn of its loop.
    stage::Ptr<stage::Scene> scene;
    std::vector<Probe> probes;
    bool ok = false;
};

// Built on the first call, not while the benchmarks are being registered, and then shared, so
// repeated runs of a benchmark do not load the pictures again.
Stage& stageOnce() {
    static Stage s;
    return s;
}

// The method is a template argument, so both benchmarks run the same loop and differ only in the
// function called.
template <bool (*Test)(stage::Vec2, stage::Sprite*)>
void runProbes(benchmark::State& state) {
    Stage& s = stageOnce();
    if (!s.ok) {
        state.SkipWithError("no GL context or assets");
        return;
    }
    for (auto _ : state)
        for (const Probe& p : s.probes) benchmark::DoNotOptimize(Test(p.point, p.sprite));
    // Counts single tests, not passes: 100 iterations over 60 probes report 6000 items.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * s.probes.size()));
}

void BM_PixelTestScissored(benchmark::State& state) {
    runProbes<&PersonalApi::isHaveAlpha>(state);
}
void BM_PixelTestFullTarget(benchmark::State& state) {
    runProbes<&PersonalApi::isHaveAlphaFullTarget>(state);
}

// Both methods on every probe: the answers must agree; reports the cost ratio.
void BM_PixelTestRatio(benchmark::State& state) {
    Stage& s = stageOnce();
    if (!s.ok) {
        state.SkipWithError("no GL context or assets");
        return;
    }
    using Clock = std::chrono::steady_clock;
    // Summed over all iterations, so the ratio at the end compares totals and not single short
    // readings.
    Clock::duration scissored{}, full{};
    int solid = 0;
    for (auto _ : state) {
        for (const Probe& p : s.probes) {
            auto t0 = Clock::now();
            bool a = PersonalApi::isHaveAlpha(p.point, p.sprite);
            auto t1 = Clock::now();
            bool b = PersonalApi::isHaveAlphaFullTarget(p.point, p.sprite);
            auto t2 = Clock::now();
            scissored += t1 - t0;
            full += t2 - t1;
            if (a != b) {
                state.SkipWithError("the two methods disagree");
                return;
            }
            // Adds 1 for a solid answer. The probes are the same in each pass, so dividing by the
            // iterations gives the solid points of one pass.
            solid += a;
        }
    }
    state.counters["solid_per_pass"] =
        static_cast<double>(solid) / static_cast<double>(state.iterations());
    state.counters["probes"] = static_cast<double>(s.probes.size());
    // Below 1 the scissored test is the cheaper one: 2 ms against 8 ms gives 0.25.
    state.counters["cost_ratio"] = std::chrono::duration<double>(scissored).count() /
                                   std::chrono::duration<double>(full).count();
}

// The supermarket's items on their shelves, in the near backdrop's space, tested as the game does
// (its one 1800 x 768 target kept for the scene, a one-pixel scissor), against drawing the whole
// item into a kept target of that size and clearing all of it after each test.
struct Shop {
    Shop() {
        // Besides giving the first value of ok, this call completes Stage before Shop, so at exit
        // the layer and the reference target are destroyed while Stage's runner still exists.
        ok = stageOnce().ok;
        layer = Marvo_ShoppingLayer::create();
        reference = stage::Framebuffer::create(1800, 768);
        if (!layer || !reference) {
            ok = false;
            return;
        }
        for (const auto& item : layer->getShelfItems()) {
            // Items placed past the target's width of 1800 are left out, as the reference target
            // has no pixels there.
            if (item->getPositionX() > 1800) continue;
            const stage::Rect box = item->boundingBox();
            // Here the fractions run from the box's lower edges, 12 points an item: a box starting
            // at x = 400 and 100 wide is probed at x = 405, 430, 450 and 480.
            for (float fx : {0.05f, 0.3f, 0.5f, 0.8f})
                for (float fy : {0.1f, 0.5f, 0.9f})
                    probes.push_back(
                        {item.get(), stage::Vec2(box.getMinX() + fx * box.size.width,
                                                 box.getMinY() + fy * box.size.height)});
        }
    }
    // The whole item drawn, one pixel read, the whole target cleared.
    bool wholeDraw(const Probe& p) {
        stage::Renderer* renderer = stage::Director::getInstance()->getRenderer();
        // Dropping the fraction picks one whole pixel: 405.7 reads column 405.
        const float x = static_cast<float>(static_cast<int>(p.point.x));
        const float y = static_cast<float>(static_cast<int>(p.point.y));
        renderer->pushTarget(reference.get());
        // The identity transform draws the item at its own place in its parent's space, the space
        // boundingBox gave the probe points in.
        p.sprite->visit(*renderer, stage::AffineTransform::identity(), true);
        const stage::Color4B c = renderer->readPixel(x, y);
        // Must follow the read and come before the pop, while the reference is still the target.
        // Without it, pixels left by one item could make the next probe read as solid.
        renderer->clear(stage::Color4F(0, 0, 0, 0));
        renderer->popTarget();
        // Solid needs all four channels above zero, so an opaque pure red (255, 0, 0, 255) or
        // black pixel counts as not solid. The ratio benchmark compares this answer with the
        // layer's, so the rule has to match on the probed points.
        return c.r && c.g && c.b && c.a;
    }
    // Owns the items that the probes point to, so it has to live as long as they do.
    stage::Ptr<Marvo_ShoppingLayer> layer;
    stage::Ptr<stage::Framebuffer> reference;
    std::vector<Probe> probes;
    bool ok = false;
};

Shop& shopOnce() {
    static Shop s;
    return s;
}

void BM_PixelTestSupermarketKeptTarget(benchmark::State& state) {
    Shop& s = shopOnce();
    if (!s.ok) {
        state.SkipWithError("no GL context or assets");
        return;
    }
    for (auto _ : state)
        for (const Probe& p : s.probes)
            benchmark::DoNotOptimize(s.layer->isHaveAlpha(p.point, p.sprite));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * s.probes.size()));
}

// Both methods on every shop probe: the answers must agree; reports the cost ratio.
void BM_PixelTestSupermarketRatio(benchmark::State& state) {
    Shop& s = shopOnce();
    if (!s.ok) {
        state.SkipWithError("no GL context or assets");
        return;
    }
    using Clock = std::chrono::steady_clock;
    // The whole-draw total includes clearing the target, since wholeDraw does that inside the
    // timed span.
    Clock::duration kept{}, whole{};
    int solid = 0;
    for (auto _ : state) {
        for (const Probe& p : s.probes) {
            auto t0 = Clock::now();
            bool a = s.layer->isHaveAlpha(p.point, p.sprite);
            auto t1 = Clock::now();
            bool b = s.wholeDraw(p);
            auto t2 = Clock::now();
            kept += t1 - t0;
            whole += t2 - t1;
            if (a != b) {
                state.SkipWithError("the two methods disagree");
                return;
            }
            solid += a;
        }
    }
    state.counters["solid_per_pass"] =
        static_cast<double>(solid) / static_cast<double>(state.iterations());
    state.counters["probes"] = static_cast<double>(s.probes.size());
    state.counters["cost_ratio"] =
        std::chrono::duration<double>(kept).count() / std::chrono::duration<double>(whole).count();
}

// The time shown for each of these benchmarks is for a pass over all its probes, not for one test.
BENCHMARK(BM_PixelTestScissored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelTestFullTarget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelTestRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelTestSupermarketKeptTarget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelTestSupermarketRatio)->Unit(benchmark::kMillisecond);

}  // namespace

SEASIDE_BENCHMARK_MAIN()
