#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/s188supermarket/Marvo_ShoppingLayer.h"
#include "Game/s188supermarket/ObjSprite.h"
#include "Game/s188supermarket/ShelfStock.h"
#include "Game/s188supermarket/ShoppingData.h"
#include "harness/Scenario.h"
#include "stage/stage.h"

namespace shoppingtest {

using harness::Scenario;
using stage::Vec2;

// Draws of stocking the shelves (every shuffle of groups A..L) and of one shopping list.
constexpr size_t kStockDraws = 36;
constexpr size_t kListDraws = 39;
// From the start of the scene: the list is drawn at 2.3 s, touches are on at 3.9 s and the
// last list item has popped up by 4.3 s.
constexpr double kListDrawn = 2.35;
constexpr double kReady = 4.5;
// Low on the arrows, clear of the swim rings' boxes.
constexpr Vec2 kForward{1130, 160}, kBack{140, 160};
constexpr Vec2 kInCart{560, 230};
constexpr Vec2 kFloor{640, 40};  // no shelf, arrow or cart

class ShoppingTest : public ::testing::Test {
  protected:
    // Opens the supermarket with the shelves unshuffled and the first list `list` (six kinds).
    void open(const std::vector<int>& list = {1, 2, 3, 4, 5, 6}, bool ready = true) {
        std::vector<uint32_t> script(kStockDraws, 0);
        const std::vector<uint32_t> draws = listDraws(list);
        script.insert(script.end(), draws.begin(), draws.end());
        s.scriptRandom(script);
        // The pixel test of picking draws; frames stay undrawn.
        EXPECT_TRUE(s.canDraw()) << harness::kNoDrawing;
        s.run(Marvo_ShoppingLayer::scene());
        game = s.first<Marvo_ShoppingLayer>();
        ASSERT_NE(game, nullptr);
        if (ready) s.advance(kReady);
    }
    static std::vector<uint32_t> listDraws(const std::vector<int>& list) {
        return supermarket::drawsListingFirst(list, supermarket::kKindCount);
    }
    // The layer point of a shelf item.
    Vec2 onScreen(const ObjSprite* item) const {
        return game->getNearBackdrop()->convertToWorldSpace(item->getPosition());
    }
    // A layer point that picks `item`: solid for it and under no item scanned before it.
    // Needs drawing for items the pixel test looks at.
    bool pickPoint(ObjSprite* item, Vec2& out) {
        const stage::Rect box = item->boundingBox();
        for (float fy = 0.5f; fy > 0.05f; fy -= 0.1f)
            for (float fx = 0.5f; fx > 0.05f; fx -= 0.1f)
                for (float sx : {1.f, -1.f}) {
                    const Vec2 p(box.getMidX() + sx * (0.5f - fx) * box.size.width,
                                 box.getMinY() + fy * box.size.height);
                    if (firstUnder(p) != item) continue;
                    if (item->getPositionX() <= 1800 && !game->isHaveAlpha(p, item)) continue;
                    out = game->getNearBackdrop()->convertToWorldSpace(p);
                    return true;
                }
        return false;
    }
    // The first visible shelf item whose box holds a point of the near backdrop's space.
    const ObjSprite* firstUnder(Vec2 p) const {
        for (const auto& item : game->getShelfItems())
            if (item->isVisible() && item->boundingBox().containsPoint(p)) return item.get();
        return nullptr;
    }
    // Presses on the visible shelf item of `kind`; true when it was picked.
    bool pickKind(int kind) {
        ObjSprite* item = game->shelfItemOfKind(kind);
        Vec2 p;
        if (!item || !pickPoint(item, p)) return false;
        s.press(p.x, p.y);
        return game->isDragging();
    }
    // Picks `kind` and drops it at `where`.
    bool bring(int kind, Vec2 where = kInCart) {
        if (!pickKind(kind)) return false;
        s.move(where.x, where.y);
        s.release(where.x, where.y);
        return true;
    }
    size_t count(const std::string& effect) const {
        size_t n = 0;
        for (const std::string& e : s.effectsPlayed()) n += e == effect;
        return n;
    }
    // Holds the forward arrow until the far end is reached, then lifts.
    void walkToFarEnd() {
        s.press(kForward.x, kForward.y);
        for (int i = 0; i < 400 && game->getNearBackdrop()->getPositionX() > -550; ++i) s.frames(1);
        s.release(kForward.x, kForward.y);
        s.advance(0.6);
    }

    Scenario s;
    Marvo_ShoppingLayer* game = nullptr;
};

}  // namespace shoppingtest
