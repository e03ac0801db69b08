#pragma once

#include <string>

#include "AssetNames.h"
#include "stage/stage.h"

// The base of the six map games: a home button in the top-left corner and the back key, both
// leading back to the level map through the loading screen, and the shared word-picture sheet.
// Sheets a game loads with loadSpriteSheet (or PersonalApi::addBatchNode on the layer) are
// released with the layer after its children, so a game's destructor has nothing to release.
class GameBaseLayer : public stage::Layer {
  public:
    static constexpr const char* kWordSheet = assets::publicImage::u16marvoWord_plist;
    static constexpr const char* kHomeImage = assets::publicImage::pubback_png;
    static constexpr const char* kClick = assets::publicAudio::pubclick_mp3;
    static constexpr float kHomeX = 83, kHomeY = 696;
    static constexpr int kHomeZ = 1002;
    // Tag of the home button's menu; high enough to stay clear of the games' own tags.
    static constexpr int kTagHomeMenu = 1002;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    // The single way out of a game: effects off, click, music off, fade to the level map.
    virtual void homeMenuClick();

    // Runs the frame animation `name` + 1..count + ".png" (count..1 when `reverse` is non-zero)
    // on `node`, `delay` seconds per frame, once or forever. The frames must be loaded.
    void init_Action(const std::string& name, int count, stage::Node* node, bool forever,
                     int reverse, float delay);
    // Removes the sprite from its parent and stops its actions; the end of a call-back sequence.
    void removeSprite(stage::Node* sprite);
};
