// Drawing cost on the headless renderer: one busy frame, and uploading a large sheet.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "stage/base/Singletons.h"
#include "stage/core/Director.h"
#include "stage/core/Scene.h"
#include "stage/io/FileUtils.h"
#include "stage/render/GlContext.h"
#include "stage/render/GlRenderer.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"
#include "stage/sprite/Sprite.h"
#include "support/FailingMain.h"
#include "support/FrameBench.h"

#include <GLES2/gl2.h>

namespace {

// Times two kinds of drawing work on pictures it generates itself, so no game assets are needed.
// Headless sets up a GL context, a renderer and a temporary folder that serves as the asset root;
// each benchmark writes its PNG files there and loads them by bare name. One benchmark draws a
// crowded scene through the director, the other loads a sheet through the texture cache. Both call
// glFinish inside the timed loop, so the drawing or upload is complete before the clock is read.
void writePng(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        const size_t pixel = i / 4;
        // True for the first two columns of each row: at width 32, pixel 33 is column 1 and loses
        // its red, pixel 34 keeps it.
        const bool edge = pixel % static_cast<size_t>(w) < 2;  // a little variety for the codec
        px[i] = edge ? 0 : r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
    }
    stage::Image::savePng(path, w, h, px.data());
}

struct Headless {
    Headless() {
        context = stage::GlContext::createHeadless();
        dir = bench::makeTempDir("seaside-bench");
        stage::FileUtils::getInstance()->setAssetRoot(dir + "/");
        // Stays null without a context, which is what the benchmarks check before doing anything
        // else.
        if (context) renderer = stage::GlRenderer::create(1280, 768, true);
    }
    ~Headless() {
        // The singletons, the texture cache among them, go first and the renderer next; the
        // context, a member, is destroyed only after this body, so both are released while it
        // still exists.
        stage::resetAllSingletons();
        renderer.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::unique_ptr<stage::GlContext> context;
    std::unique_ptr<stage::GlRenderer> renderer;
    std::string dir;
};

// 500 sprites of four sizes and pictures, rotated and tinted, over a full-screen backdrop.
void BM_Frame500Sprites(benchmark::State& state) {
    // Declared before the scene and the sprites, so it outlives them on return.
    Headless h;
    if (!h.renderer) {
        state.SkipWithError("no headless GL context");
        return;
    }
    writePng(h.dir + "/bg.png", 1024, 768, 90, 160, 220);
    const int sizes[4] = {32, 64, 96, 128};
    for (int i = 0; i < 4; ++i)
        writePng(h.dir + "/s" + std::to_string(i) + ".png", sizes[i], sizes[i], 250, 200,
                 static_cast<uint8_t>(60 * i));
    auto scene = stage::Scene::create();
    auto bg = stage::Sprite::create("bg.png");
    bg->setPosition(640, 384);
    // 1024 x 1.25 = 1280, the full width of the target; the height of 768 already fits.
    bg->setScaleX(1.25f);
    scene->addChild(bg);
    // The picture changes every 25 sprites: 0 to 24 use s0, 25 to 49 use s1, and sprite 100 is
    // back at s0.
    for (int i = 0; i < 500; ++i) {
        // Runs of one picture, as sheets give in practice, broken up now and then.
        auto s = stage::Sprite::create("s" + std::to_string((i / 25) % 4) + ".png");
        // The remainders scatter the sprites but keep them the same in every run: sprite 40 sits
        // at 1480 % 1280 = 200 and 2120 % 768 = 584.
        s->setPosition(static_cast<float>((i * 37) % 1280), static_cast<float>((i * 53) % 768));
        s->setRotation(static_cast<float>(i * 7 % 360));
        s->setColor(stage::Color3B(255, static_cast<uint8_t>(128 + i % 128), 200));
        // Ranges from 155 to 254, so no sprite is fully opaque and each has to be blended.
        s->setOpacity(static_cast<uint8_t>(155 + i % 100));
        scene->addChild(s, i % 3);
    }
    auto* director = stage::Director::getInstance();
    director->setRenderer(h.renderer.get());
    director->runWithScene(scene);
    director->drawScene();  // first frame uploads the textures
    glFinish();
    const bench::FrameClock frameClock;
    for (auto _ : state) {
        director->drawScene();
        glFinish();  // count the GPU (llvmpipe) work, not just the submission
    }
    bench::reportFrames(state, frameClock);
    state.counters["draw_calls"] = h.renderer->drawCallsThisFrame();
    // The director was given a bare pointer to a renderer that h owns, so it is detached before h
    // goes out of scope.
    director->setRenderer(nullptr);
    stage::Director::reset();
}
// Wall time, because llvmpipe rasterises on threads of its own, which the main thread's CPU time
// would miss.
BENCHMARK(BM_Frame500Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

// Decoding and uploading one 2048 x 2048 sheet to the GPU.
void BM_Upload2048Sheet(benchmark::State& state) {
    Headless h;
    if (!h.renderer) {
        state.SkipWithError("no headless GL context");
        return;
    }
    writePng(h.dir + "/sheet.png", 2048, 2048, 200, 120, 40);
    for (auto _ : state) {
        auto tex = stage::TextureCache::getInstance()->addImage("sheet.png");
        benchmark::DoNotOptimize(tex->glName());
        glFinish();
        state.PauseTiming();
        // Our handle and the cache's entry are both dropped, outside the timing; otherwise the
        // next addImage could return the cached texture and measure no decoding.
        tex.reset();
        stage::TextureCache::getInstance()->removeAllTextures();
        state.ResumeTiming();
    }
    // The size of the decoded pixels at four bytes each, 16 MB, not of the PNG file.
    state.counters["MB"] = 2048.0 * 2048 * 4 / (1024 * 1024);
}
BENCHMARK(BM_Upload2048Sheet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

SEASIDE_BENCHMARK_MAIN()
