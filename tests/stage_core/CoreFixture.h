/*
 * Gives tests a running scene that moves in fixed steps, and a renderer that keeps what was drawn
 * so it can be compared later.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/stage.h"

namespace stage::test {

constexpr float kFrame = 1.0f / 60;

// A running scene on a fresh director, stepped in 1/60-s frames.
class CoreTest : public ::testing::Test {
  protected:
    // Resets before as well as after, so state left by tests without this fixture can't get in.
    void SetUp() override {
        resetAllSingletons();
        Log::setEcho(false);
        scene = Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override { resetAllSingletons(); }

    static Director* director() { return Director::getInstance(); }
    static void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director()->mainLoop(dt);
    }
    // The returned pointer is a second owner beside the scene, so the node outlives its removal
    // until the caller lets go.
    Ptr<Node> addNode(const Vec2& position = Vec2()) {
        auto n = Node::create();
        n->setPosition(position);
        scene->addChild(n);
        return n;
    }

    Ptr<Scene> scene;
};

// Records what nodes draw, in order.
class RecordingRenderer : public Renderer {
  public:
    // Stores the transform and the local rectangle unmerged. Later fills lie on top, so
    // rects.back() is the topmost one.
    void fillRect(const AffineTransform& world, const Rect& local, const Color4B& color) override {
        rects.push_back({world, local, color});
    }
    struct Fill {
        AffineTransform world;
        Rect local;
        Color4B color;
    };
    std::vector<Fill> rects;
};

}  // namespace stage::test
