// Our renderer against SDL2's own renderer with its OpenGL ES 2 back end, on the same scene: a
// full-screen opaque backdrop and 150, 500 or 2,000 rotated, tinted, half-transparent sprites of
// four round pictures, filtered bilinearly by both. Frames of the two alternate within one run
// (each on its own GL context, GPU work included); the counter `ratio` is our time divided by
// SDL's. A third frame in the same turn is the floor (support/FloorScene.h: the least any GLES 2
// program can do for the picture); `floor_ratio` is our time divided by its.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "stage/base/Log.h"
#include "stage/base/Singletons.h"
#include "stage/core/Director.h"
#include "stage/core/Scene.h"
#include "stage/io/FileUtils.h"
#include "stage/render/GlContext.h"
#include "stage/render/GlRenderer.h"
#include "stage/render/Image.h"
#include "stage/sprite/Sprite.h"
#include "support/FloorScene.h"
#include "support/FrameBench.h"
#include "support/RasterThreads.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kW = 1280, kH = 768;
constexpr int kSizes[4] = {32, 64, 96, 128};

// A disc with a soft edge: the kind of picture that needs blending at its rim.
stage::Image disc(int size, uint8_t r, uint8_t g, uint8_t b) {
    stage::Image img;
    img.width = img.height = size;
    img.rgba.resize(static_cast<size_t>(size) * size * 4);
    const float c = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - c, y - c) - (c - 1.5f);
            const float a = d <= 0 ? 1.f : (d >= 1.5f ? 0.f : 1.f - d / 1.5f);
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = r, p[1] = static_cast<uint8_t>(g ^ (x & 16)), p[2] = b;
            p[3] = static_cast<uint8_t>(a * 255 + 0.5f);
        }
    return img;
}

stage::Image backdrop() {
    stage::Image img;
    img.width = kW, img.height = kH;
    img.rgba.resize(static_cast<size_t>(kW) * kH * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        const size_t x = (i / 4) % kW, y = (i / 4) / kW;
        img.rgba[i] = static_cast<uint8_t>(60 + x / 8), img.rgba[i + 1] = 160,
        img.rgba[i + 2] = static_cast<uint8_t>(120 + y / 8), img.rgba[i + 3] = 255;
    }
    return img;
}

// Where sprite i is, how it is turned and tinted: the same for both renderers.
struct Placement {
    float x, y, angle;
    uint8_t green, alpha;
    int picture;
};
Placement place(int i) {
    return {static_cast<float>((i * 37) % kW),
            static_cast<float>((i * 53) % kH),
            static_cast<float>(i * 7 % 360),
            static_cast<uint8_t>(128 + i % 128),
            static_cast<uint8_t>(155 + i % 100),
            (i / 25) % 4};  // runs of one picture, as sprite sheets give
}

// SDL's side: an offscreen window, its GLES2 renderer, the same pictures as textures.
struct SdlScene {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Texture* back = nullptr;
    SDL_Texture* pictures[4] = {};
    void (*finish)() = nullptr;

    bool open(const stage::Image* images) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // The same picture as ours: rotated sprites filtered bilinearly (SDL's default is
        // nearest-neighbour, which shows jagged edges on turned pictures).
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        window = SDL_CreateWindow("vs", 0, 0, kW, kH, SDL_WINDOW_OPENGL);
        if (!window) return false;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) return false;
        context = SDL_GL_GetCurrentContext();
        finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        // The backdrop as SDL loads an opaque picture (no alpha: drawn without blending), the
        // sprites with their alpha (blended).
        stage::Image bg = backdrop();
        std::vector<uint8_t> rgb(static_cast<size_t>(kW) * kH * 3);
        for (size_t i = 0, j = 0; i < bg.rgba.size(); i += 4, j += 3)
            rgb[j] = bg.rgba[i], rgb[j + 1] = bg.rgba[i + 1], rgb[j + 2] = bg.rgba[i + 2];
        back = texture(rgb.data(), kW, kH, 24, SDL_PIXELFORMAT_RGB24);
        for (int i = 0; i < 4; ++i)
            pictures[i] = texture(images[i].rgba.data(), images[i].width, images[i].height, 32,
                                  SDL_PIXELFORMAT_RGBA32);
        return back && pictures[3];
    }
    SDL_Texture* texture(const uint8_t* px, int w, int h, int depth, Uint32 format) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px), w, h, depth,
                                                            w * depth / 8, format);
        if (!s) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        return t;
    }
    void makeCurrent() {
        // SDL skips a make-current it believes is done; the other context was made current
        // behind its back.
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_MakeCurrent(window, context);
    }
    void frame(int sprites) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, back, nullptr, nullptr);
        for (int i = 0; i < sprites; ++i) {
            const Placement p = place(i);
            SDL_Texture* t = pictures[p.picture];
            const int size = kSizes[p.picture];
            SDL_SetTextureColorMod(t, 255, p.green, 200);
            SDL_SetTextureAlphaMod(t, p.alpha);
            const SDL_FRect dst{p.x - size / 2.0f, (kH - p.y) - size / 2.0f,
                                static_cast<float>(size), static_cast<float>(size)};
            SDL_RenderCopyExF(renderer, t, nullptr, &dst, p.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);
        finish();
    }
    ~SdlScene() {
        for (SDL_Texture* t : pictures)
            if (t) SDL_DestroyTexture(t);
        if (back) SDL_DestroyTexture(back);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// The floor's sheet: the four pictures side by side, a gap of transparent texels between them.
constexpr int kGap = 2;
stage::Image sheetOf(const stage::Image* images) {
    stage::Image sheet;
    sheet.width = kGap, sheet.height = kSizes[3];
    for (int i = 0; i < 4; ++i) sheet.width += kSizes[i] + kGap;
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
    for (int i = 0, x = kGap; i < 4; x += kSizes[i] + kGap, ++i)
        for (int y = 0; y < kSizes[i]; ++y)
            std::copy_n(&images[i].rgba[static_cast<size_t>(y) * kSizes[i] * 4], kSizes[i] * 4,
                        &sheet.rgba[(static_cast<size_t>(y) * sheet.width + x) * 4]);
    return sheet;
}

std::vector<bench::FloorScene::Sprite> floorSprites(int sprites) {
    std::vector<bench::FloorScene::Sprite> list;
    for (int i = 0; i < sprites; ++i) {
        const Placement p = place(i);
        int x = kGap;
        for (int k = 0; k < p.picture; ++k) x += kSizes[k] + kGap;
        list.push_back({x, 0, kSizes[p.picture], p.x, p.y, p.angle, 255, p.green, 200, p.alpha});
    }
    return list;
}

void BM_VsSdl(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    bench::FrameSession ours("vs-sdl");
    if (!ours.renderer) {
        state.SkipWithError("no headless GL context");
        return;
    }
    stage::Image images[4];
    for (int i = 0; i < 4; ++i) {
        images[i] = disc(kSizes[i], 250, 200, static_cast<uint8_t>(60 * i));
        images[i].savePng(ours.writable + "/s" + std::to_string(i) + ".png");
    }
    backdrop().savePng(ours.writable + "/bg.png");
    stage::FileUtils::getInstance()->setAssetRoot(ours.writable + "/");

    auto scene = stage::Scene::create();
    auto bg = stage::Sprite::create("bg.png");
    bg->setPosition(kW / 2.0f, kH / 2.0f);
    scene->addChild(bg);
    for (int i = 0; i < sprites; ++i) {
        const Placement p = place(i);
        auto s = stage::Sprite::create("s" + std::to_string(p.picture) + ".png");
        s->setPosition(p.x, p.y);
        s->setRotation(p.angle);
        s->setColor(stage::Color3B(255, p.green, 200));
        s->setOpacity(p.alpha);
        scene->addChild(s);
    }
    ours.director->setRenderer(ours.renderer.get());
    ours.director->runWithScene(scene);

    SdlScene sdl;
    if (!sdl.open(images)) {
        state.SkipWithError((std::string("SDL's GLES2 renderer: ") + SDL_GetError()).c_str());
        return;
    }
    ours.context->makeCurrent();
    bench::FloorScene floor;
    if (!floor.open(kW, kH, backdrop(), sheetOf(images), floorSprites(sprites))) {
        state.SkipWithError("the floor program could not be made");
        return;
    }
    auto floorFrame = [&] {
        ours.context->makeCurrent();
        const auto t0 = Clock::now();
        floor.frame();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    auto oursFrame = [&] {
        ours.context->makeCurrent();
        const auto t0 = Clock::now();
        ours.director->drawScene();
        glFinish();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    auto sdlFrame = [&] {
        sdl.makeCurrent();
        const auto t0 = Clock::now();
        sdl.frame(sprites);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    oursFrame();  // uploads
    sdlFrame();
    floorFrame();
    // The floor draws the same picture: the share of pixels where it and ours are apart by more
    // than rounding (an opaque picture: straight and premultiplied alpha agree).
    size_t apart = 0;
    {
        const std::vector<uint8_t> a = ours.renderer->readTargetPixels(nullptr, nullptr);
        const std::vector<uint8_t> b = floor.pixels();
        for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4)
            for (int k = 0; k < 4; ++k)
                if (std::abs(a[i + k] - b[i + k]) > 2) {
                    ++apart;
                    break;
                }
    }
    double oursTotal = 0, sdlTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        const double o = oursFrame();
        sdlTotal += sdlFrame();
        floorTotal += floorFrame();
        oursTotal += o;
        state.SetIterationTime(o);
    }
    ours.context->makeCurrent();
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = sdlTotal > 0 ? oursTotal / sdlTotal : 0;
    state.counters["ours_ms"] = oursTotal / n * 1000;
    state.counters["sdl_ms"] = sdlTotal / n * 1000;
    state.counters["floor_ratio"] = floorTotal > 0 ? oursTotal / floorTotal : 0;
    state.counters["floor_ms"] = floorTotal / n * 1000;
    state.counters["floor_apart"] = static_cast<double>(apart) / (kW * kH);
    state.counters["draw_calls"] = ours.renderer->drawCallsThisFrame();
}

void registerAll() {
    const std::string threads = bench::rasterThreadsName();
    for (int sprites : {150, 500, 2000})
        benchmark::RegisterBenchmark(
            ("BM_VsSdl/sprites:" + std::to_string(sprites) + "/" + threads).c_str(), BM_VsSdl)
            ->Arg(sprites)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinTime(1.0);
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    return bench::runThreadedThenOneThread(argc, argv);
}
