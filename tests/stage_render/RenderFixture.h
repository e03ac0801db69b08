/*
 * Gives rendering tests a temporary asset folder, helpers that write pictures and plists into it,
 * and a way to draw a node off screen and read pixels back. SetUp points FileUtils at the folder
 * and hands Director a renderer, so files written here can be loaded by relative name. Typical use
 * is to write files, create nodes from them, call drawAndRead() and compare the colours with
 * near(). Derived fixtures must call RenderTest::SetUp() before they use a singleton, because it
 * resets them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "stage/base/Log.h"
#include "stage/base/Singletons.h"
#include "stage/core/Director.h"
#include "stage/core/Node.h"
#include "stage/io/FileUtils.h"
#include "stage/render/Framebuffer.h"
#include "stage/render/GlContext.h"
#include "stage/render/GlRenderer.h"
#include "stage/render/Image.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"

// One headless GL context for the whole program; every test gets a fresh asset folder, fresh
// caches and a renderer whose screen is the design size.
class RenderTest : public ::testing::Test {
  public:
    static void SetUpTestSuite() {
        // Called once per test suite; the check lets later suites reuse the context that the first
        // one made.
        if (!context()) context() = stage::GlContext::createHeadless();
    }

  protected:
    void SetUp() override {
        // A failed assertion here ends SetUp, and the test body is then not run.
        ASSERT_NE(context(), nullptr) << "no headless GL context";
        std::string pattern =
            (std::filesystem::temp_directory_path() / "seaside-render-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` holds
        // the real folder name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Must precede the lines below: the asset root and the renderer have to be set on the
        // instances that the test will use.
        stage::resetAllSingletons();
        stage::Log::clear();
        stage::FileUtils::getInstance()->setAssetRoot(dir_ + "/");
        stage::FileUtils::getInstance()->setWritablePath(dir_ + "/writable/");
        renderer_ = stage::GlRenderer::create(1280, 768, true);
        ASSERT_NE(renderer_, nullptr);
        // Director receives a plain pointer while renderer_ keeps ownership, which is why TearDown
        // clears it before destroying the renderer.
        stage::Director::getInstance()->setRenderer(renderer_.get());
        stage::Director::getInstance()->setDrawingEnabled(false);  // tests draw on demand
    }
    void TearDown() override {
        // The order matters: Director lets go of the renderer, then the singletons and their
        // caches are reset while the renderer and context still exist, and the renderer goes last.
        stage::Director::getInstance()->setRenderer(nullptr);
        stage::resetAllSingletons();
        renderer_.reset();
        // The error_code overload keeps a failed clean-up from throwing.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static std::unique_ptr<stage::GlContext>& context() {
        // A static inside the function gives a single context shared by all tests that include
        // this header. It lives until the program ends.
        static std::unique_ptr<stage::GlContext> ctx;
        return ctx;
    }

    std::string path(const std::string& rel) const { return dir_ + "/" + rel; }

    void writeFile(const std::string& rel, const std::string& data) const {
        const std::filesystem::path p = path(rel);
        // Lets `rel` name subfolders such as "fx/burst.plist" without further preparation.
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the method returns.
        std::ofstream(p, std::ios::binary) << data;
    }

    // A PNG of w x h filled by `colorAt(x, y)` (rows from the top), straight alpha.
    template <class F>
    void writePng(const std::string& rel, int w, int h, F colorAt) const {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const stage::Color4B c = colorAt(x, y);
                // Four bytes per pixel, row after row: in a picture 30 wide, x = 12, y = 1 starts
                // at (1 * 30 + 12) * 4 = 168. The cast makes the product size_t, not int.
                uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        const std::filesystem::path p = path(rel);
        std::filesystem::create_directories(p.parent_path());
        // On failure this leaves only the helper; the calling test records the failure and carries
        // on.
        ASSERT_TRUE(stage::Image::savePng(p.string(), w, h, px.data()));
    }
    void writeSolidPng(const std::string& rel, int w, int h, stage::Color4B c) const {
        writePng(rel, w, h, [c](int, int) { return c; });
    }

    // A sheet plist with frames {name, x, y, w, h} over `texture` (a file beside it).
    struct FrameSpec {
        const char* name;
        int x, y, w, h;
    };
    void writeSheet(const std::string& rel, const std::string& texture,
                    const std::vector<FrameSpec>& frames) const {
        // Names and texture go into the XML unescaped, so they must not contain characters such as
        // & or <.
        std::string xml =
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
        for (const auto& f : frames)
            xml += std::string("<key>") + f.name + "</key><dict><key>x</key><integer>" +
                   std::to_string(f.x) + "</integer><key>y</key><integer>" + std::to_string(f.y) +
                   "</integer><key>w</key><integer>" + std::to_string(f.w) +
                   "</integer><key>h</key><integer>" + std::to_string(f.h) + "</integer></dict>";
        xml += "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + texture +
               "</string></dict></dict></plist>";
        writeFile(rel, xml);
    }

    bool logged(const std::string& text) const { return stage::Log::contains(text); }

    // Draws `node` (as it stands on stage) into a fresh transparent target of w x h and reads
    // the pixels asked for.
    std::vector<stage::Color4B> drawAndRead(stage::Node& node, const std::vector<stage::Vec2>& at,
                                            int w = 200, int h = 200) {
        // Points in `at` are target pixels from the bottom left. With the default 200 x 200 a node
        // further out falls outside, so tests using stage positions pass 1280 x 768.
        auto fb = stage::Framebuffer::create(w, h);
        renderer_->pushTarget(fb.get());
        // visit() takes the parent's transform and the node adds its own. Passing the parent's
        // world transform puts a nested node where it stands on stage; a root gets the identity.
        const stage::AffineTransform parent =
            node.getParent() ? node.getParent()->nodeToWorldTransform() : stage::AffineTransform();
        node.visit(*renderer_, parent, true);
        std::vector<stage::Color4B> out;
        // Must happen before popTarget(), as readPixel() reads the target on top.
        for (const auto& p : at) out.push_back(renderer_->readPixel(p.x, p.y));
        renderer_->popTarget();
        return out;
    }
    stage::Color4B drawAndRead(stage::Node& node, stage::Vec2 at, int w = 200, int h = 200) {
        return drawAndRead(node, std::vector<stage::Vec2>{at}, w, h)[0];
    }

    std::string dir_;
    std::unique_ptr<stage::GlRenderer> renderer_;
};

// Pixel comparison with a small tolerance for filtering and rounding.
inline ::testing::AssertionResult near(const stage::Color4B& got, const stage::Color4B& want,
                                       int tol = 3) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol &&
        d(got.a, want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
           << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
           << int(want.a) << ")";
}
