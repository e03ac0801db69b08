#pragma once

#include <functional>
#include <string>

namespace stage {

// The application's handlers, as a runner (the desktop window, the browser page) calls them.
struct AppHandlers {
    std::function<bool()> launch;  // once the drawing surface exists
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    // Any other key, by SDL's name for it ("M", "+", "Keypad -", ...).
    std::function<void(const std::string& key)> keyPressed;
};

}  // namespace stage
