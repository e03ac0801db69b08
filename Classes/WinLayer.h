#pragma once

#include <functional>
#include <vector>

#include "stage/stage.h"

namespace stage {
class Sprite;
}  // namespace stage

// The reward overlay of the quiz: a darkened screen, a spinning glow, the finished picture, a
// face and caption by score, a two-digit counter rolling up to the score, and a continue button
// whose press is reported to the opener's callback.
class WinLayer : public stage::Layer {
  public:
    using Callback = std::function<void(int)>;

    // Makes the overlay and runs init(target, callback); the opener then calls
    // createTheLayer(score) and adds the overlay to its layer.
    static stage::Ptr<WinLayer> createTheWinLayer(stage::Node* target, Callback callback);
    template <class T>
    static stage::Ptr<WinLayer> createTheWinLayer(T* target, void (T::*method)(int)) {
        return createTheWinLayer(static_cast<stage::Node*>(target),
                                 Callback([target, method](int type) { (target->*method)(type); }));
    }

    // The overlay's pictures, loaded now and uploaded over the next frames where drawing is on:
    // an opener that holds them keeps the overlay's first frame from decoding them.
    static std::vector<stage::Ptr<stage::Texture2D>> holdPictures();

    using stage::Layer::init;  // the overload below must not hide the plain one
    bool init(stage::Node* target, Callback callback);
    // Builds the contents for `score` and starts the counter.
    void createTheLayer(int score);
    // The continue button: reports the item's tag to the opener.
    void menuItemTheSelected(stage::Node* item);
    // One step of the counter.
    void scheduleCallback1(float dt);

    void onEnter() override;
    void onExit() override;

    int getScore() const { return score_; }

  private:
    void addPicture(const char* image, float x, float y, int tag);
    void addDigits();
    void addContinueButton();
    void showWindow(stage::Sprite* digit, int offset);

    stage::Node* target_ = nullptr;
    Callback callback_;
    int score_ = 0;
    stage::Sprite* units_ = nullptr;
    stage::Sprite* tens_ = nullptr;
    int unitsOffset_ = 0, unitsTarget_ = 0;
    int tensOffset_ = 0, tensTarget_ = 0;
    int step_ = 0;
};
