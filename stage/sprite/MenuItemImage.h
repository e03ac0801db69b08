#pragma once

#include <string>

#include "stage/base/Ptr.h"
#include "stage/sprite/MenuItemSprite.h"

namespace stage {

// A sprite menu item made from image files.
class MenuItemImage : public MenuItemSprite {
  public:
    // nullptr (logged, naming the file) when the normal image cannot be loaded; a pressed or
    // disabled image that cannot be loaded is left out (logged).
    static Ptr<MenuItemImage> create(const std::string& normalImage,
                                     const std::string& selectedImage, Callback callback = nullptr);
    static Ptr<MenuItemImage> create(const std::string& normalImage,
                                     const std::string& selectedImage,
                                     const std::string& disabledImage, Callback callback);
};

}  // namespace stage
