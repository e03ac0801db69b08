/*
 * Keeps up to three pictures as children and switches their visibility to match the item's state.
 * Each setter goes through replaceImage(), which swaps the child and then calls updateImages();
 * changes of the selected or enabled state end in the same call, so visibility is decided in one
 * place.
 */
#include "stage/sprite/MenuItemSprite.h"

#include "stage/base/Log.h"

namespace stage {

Ptr<MenuItemSprite> MenuItemSprite::create(const Ptr<Node>& normal, const Ptr<Node>& selected,
                                           Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

Ptr<MenuItemSprite> MenuItemSprite::create(const Ptr<Node>& normal, const Ptr<Node>& selected,
                                           const Ptr<Node>& disabled, Callback callback) {
    if (!normal) {
        log("MenuItemSprite: no normal picture");
        return nullptr;
    }
    auto item = std::make_shared<MenuItemSprite>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemSprite::replaceImage(Ptr<Node>& slot, const Ptr<Node>& image, int tag) {
    // Setting the same picture again leaves the child, its position and its anchor alone.
    if (slot == image) return;
    if (slot) removeChild(slot.get(), true);
    slot = image;
    if (image) {
        // Overwrites the anchor and position the caller gave the picture, so that it lines up with
        // the item's content rectangle, which starts at (0, 0).
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image, 0, tag);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(const Ptr<Node>& image) {
    replaceImage(normal_, image, kNormalTag);
    // Clearing the normal picture keeps the previous size, and with it the touch area.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(const Ptr<Node>& image) {
    replaceImage(selected_, image, kSelectedTag);
}

void MenuItemSprite::setDisabledImage(const Ptr<Node>& image) {
    replaceImage(disabled_, image, kDisabledTag);
}

// Exactly one picture shows: disabled, pressed or normal, falling back to normal.
void MenuItemSprite::updateImages() {
    Node* show = normal_.get();
    // A disabled item without a disabled picture shows the normal one, even if it is still marked
    // as selected.
    if (!isEnabled() && disabled_)
        show = disabled_.get();
    else if (isEnabled() && isSelected() && selected_)
        show = selected_.get();
    for (Node* n : {normal_.get(), selected_.get(), disabled_.get()})
        if (n) n->setVisible(n == show);
}

void MenuItemSprite::selected() {
    // The base call comes first because updateImages() reads the flag it sets.
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImages();
}

}  // namespace stage
