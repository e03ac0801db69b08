#pragma once

#include "stage/stage.h"

namespace stage {
class Sprite;
}  // namespace stage

// The home screen: title, backdrop, four picture buttons (parents, shell, starfish, the big
// pulsing button), the promotion sign after a fixed date, music, and the back key's close
// question.
class ZQMainLayer : public stage::Layer {
  public:
    // Tags of the buttons' menu items.
    enum ButtonTag { kTagParents = 1, kTagShell = 4, kTagStarfish = 5, kTagBigButton = 6 };
    // Tag of the promotion sign in the layer.
    static constexpr int kTagMoreIcon = 200;
    // The promotion sign appears only when the clock is past this (2016-03-06 02:35:29 UTC).
    static constexpr long long kPromotionAfter = 1457231729;

    // A scene holding one new home screen; it looks the same either way.
    static stage::Ptr<stage::Scene> scene(bool fromLoading);
    static stage::Ptr<ZQMainLayer> create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;

    // The single selector of all buttons, by the item's tag.
    void menuItemSelected(stage::Node* item);
    // Leaves for the level map.
    void intoBigView();

    // True when the clock `now` (seconds since 1970 UTC) shows the promotion sign.
    static bool promotionIconDue(long long now) { return now > kPromotionAfter; }

  private:
    // Adds the promotion sign (its own engineer's ZQMoreIconLayer) with draw order 100.
    void addPromotionIcon();
    // The sparkle of the big button, removed by itself when it ends.
    void addClickSparkle();

    stage::Sprite* title_ = nullptr;
};
