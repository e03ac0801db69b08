#pragma once

#include <string>

#include "stage/stage.h"

// The promotion sign of the home screen: a board that hangs from the top edge, swings, shows one
// icon of the maker's other apps and every 16 s is pulled up and comes down with the next one.
// Tapping the icon asks the host to open its page of other apps.
class ZQMoreIconLayer : public stage::Layer {
  public:
    static constexpr int kTagBoard = 1;  // in the layer
    static constexpr int kTagMenu = 1;   // in the board
    static constexpr int kTagIcon = 1;   // in the menu
    static constexpr float kBoardX = 100;
    static constexpr float kHeightFactor = 0.5f;
    static constexpr float kCycleSeconds = 16;
    // A downloaded icon may be at most this many times the default icon's pixel size each way:
    // the board shows it at the default's size, and a bigger one only costs decoding time and
    // memory (a small file can hold a picture of gigabytes).
    static constexpr int kMostIconScale = 4;

    static stage::Ptr<ZQMoreIconLayer> createTheMoreIcon();
    bool init() override;

    void actionTheBoardDown();
    void actionTheBoardRepeat();
    void actionTheBoardUp();
    void callBackTheBoardUp();
    void callBackTheBoardUpFinished();
    void changeTheIconImage();
    void setTheIconImage(const std::string& path);
    void menuItemSelected(stage::Node* item);

    // Anchor positions of the board: above the top edge, and hanging into the screen.
    stage::Vec2 hiddenPosition() const;
    stage::Vec2 shownPosition() const;
    stage::Sprite* board() const { return board_; }
    stage::MenuItemSprite* icon() const { return icon_; }

  private:
    // True when the picture file at `path` can be shown; false, logged, for one that is broken
    // or too big, read from its header before anything is decoded.
    bool iconFits(const std::string& path) const;

    stage::Size design_;
    int defaultIconWide_ = 0;
    int defaultIconHigh_ = 0;
    stage::Sprite* board_ = nullptr;
    stage::MenuItemSprite* icon_ = nullptr;
};
