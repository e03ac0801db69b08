/*
 * Loads up to three image files as sprites and hands them to the setters inherited from
 * MenuItemSprite. Only the normal image is required, and it is loaded before the item is built.
 */
#include "stage/sprite/MenuItemImage.h"

#include "stage/base/Log.h"
#include "stage/sprite/Sprite.h"

namespace stage {

Ptr<MenuItemImage> MenuItemImage::create(const std::string& normalImage,
                                         const std::string& selectedImage, Callback callback) {
    return create(normalImage, selectedImage, std::string(), std::move(callback));
}

Ptr<MenuItemImage> MenuItemImage::create(const std::string& normalImage,
                                         const std::string& selectedImage,
                                         const std::string& disabledImage, Callback callback) {
    auto normal = Sprite::create(normalImage);
    if (!normal) {
        log("MenuItemImage: no normal image \"%s\"", normalImage.c_str());
        return nullptr;
    }
    auto item = std::make_shared<MenuItemImage>();
    item->setNormalImage(normal);
    // An empty name means no such picture and skips the load. A sprite that fails to load arrives
    // as null, which the setter accepts as an empty slot.
    if (!selectedImage.empty()) item->setSelectedImage(Sprite::create(selectedImage));
    if (!disabledImage.empty()) item->setDisabledImage(Sprite::create(disabledImage));
    item->setCallback(std::move(callback));
    return item;
}

}  // namespace stage
