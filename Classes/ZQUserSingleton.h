#pragma once

#include <functional>

#include "stage/stage.h"

namespace stage {
class MenuItemSprite;
}  // namespace stage

// Process-wide game state shared by the shell: the launched flag, the host's pending game
// request, and the standard menu-button maker.
class ZQUserSingleton {
  public:
    // The selector of a button: called with the menu item when it is released inside.
    using Selector = std::function<void(stage::Node* item)>;

    // Created on first use; lives until the process ends (tests reset it between cases).
    static ZQUserSingleton* getInstance();
    // The singleton if it has been created, else null (never creates it).
    static ZQUserSingleton* existingInstance();

    void setIsLaunched(bool launched) { launched_ = launched; }
    bool isLaunched() const { return launched_; }

    // The catalogue id last sent by the host and not yet acted on (0 = none).
    static int pendingGameRequest();

    // Acts on the pending game request once the home screen has been entered.
    void openTheLevelGame();
    // The host asks for a game by catalogue id (67, 66, 68, 73).
    static void jniCallBack_openTheLevel(int id);
    // Opens the restaurant quiz through the loading screen in the standard fade.
    void openStarGame();
    static void jniCallBack_openStarGame();

    // Asks the host's user plug-in to show its user centre.
    static void jni_openUsercenter();

    // A one-item menu added to `parent` (z, tag) whose pressed picture is the pressed image
    // scaled about `anchor`; returns the item, which the caller positions and tags.
    static stage::MenuItemSprite* createZQMenuItemImage(const char* normalImage,
                                                        const char* pressedImage,
                                                        stage::Vec2 anchor, float pressedScaleX,
                                                        float pressedScaleY, stage::Node* parent,
                                                        Selector selector, int z, int tag);

    // The same with a member function of the parent as the selector.
    template <class T>
    static stage::MenuItemSprite* createZQMenuItemImage(
        const char* normalImage, const char* pressedImage, stage::Vec2 anchor, float pressedScaleX,
        float pressedScaleY, T* parent, void (T::*selector)(stage::Node*), int z, int tag) {
        return createZQMenuItemImage(
            normalImage, pressedImage, anchor, pressedScaleX, pressedScaleY,
            static_cast<stage::Node*>(parent),
            Selector([parent, selector](stage::Node* item) { (parent->*selector)(item); }), z, tag);
    }

    // Drops the singleton and the pending request (registered as a singleton reset).
    static void reset();

  private:
    ZQUserSingleton() = default;

    bool launched_ = false;
};
