/*
 * Follows one touch at a time over a set of items and activates the item under the finger on
 * release. A touch that begins on an item sets tracking_ and selected_; moves shift the selection
 * between items, and the end or cancellation clears both. The selection is a weak pointer, so an
 * item destroyed during the touch simply drops out. Alignment places items around the local
 * origin.
 */
#include "stage/sprite/Menu.h"

#include "stage/core/Director.h"

namespace stage {

Ptr<Menu> Menu::create() {
    return createWithArray({});
}

Ptr<Menu> Menu::create(const Ptr<MenuItem>& item) {
    return createWithArray({item});
}

Ptr<Menu> Menu::createWithArray(const std::vector<Ptr<MenuItem>>& items) {
    auto menu = std::make_shared<Menu>();
    if (!menu->init()) return nullptr;
    // Null entries are skipped, so an optional item can be passed straight in.
    for (const auto& item : items)
        if (item) menu->addChild(item);
    return menu;
}

Menu::Menu() = default;

bool Menu::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    setPosition(Vec2(win.width / 2, win.height / 2));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTouchMode(Touch::DispatchMode::OneByOne);
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    // Passes the constants rather than the layer's stored priority and swallow flag, so this
    // registration does not depend on those settings.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kHandlerPriority,
                                                                       true);
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {  // topmost first
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() &&
            item->containsWorldPoint(touch->getLocation()))
            return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch) {
    // A second finger is refused while one is tracked, since there is only one selection to hold.
    if (tracking_ || !enabled_ || !isVisible() || !isRunning()) return false;
    // itemForTouch() checks only the item's own visibility, so a hidden ancestor has to be ruled
    // out here.
    for (const Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    tracking_ = true;
    selected_ = item->self();
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch) {
    if (!tracking_) return;
    MenuItem* now = itemForTouch(touch);
    auto* before = dynamic_cast<MenuItem*>(selected_.lock().get());
    if (now == before) return;
    if (before) before->unselected();
    // Sliding off every item leaves the selection empty but tracking_ set, so sliding back onto an
    // item selects it again.
    selected_.reset();
    if (now) {
        now->selected();
        selected_ = now->self();
    }
}

void Menu::ccTouchEnded(Touch* touch) {
    if (!tracking_) return;
    tracking_ = false;
    // The callback run by activate() may remove the item or this menu. Both are held until the
    // method returns, and the tracking state is cleared beforehand so that nothing needs touching
    // afterwards.
    Ptr<Node> keepMenu = self();
    Ptr<Node> keep = selected_.lock();
    selected_.reset();
    auto* item = dynamic_cast<MenuItem*>(keep.get());
    if (!item) return;
    item->unselected();
    // Only a release over the item that was pressed counts.
    if (item->getParent() == this && itemForTouch(touch) == item) item->activate();
}

void Menu::ccTouchCancelled(Touch*) {
    releaseSelection();
}

void Menu::releaseSelection() {
    tracking_ = false;
    if (auto* item = dynamic_cast<MenuItem*>(selected_.lock().get())) item->unselected();
    selected_.reset();
}

void Menu::onExit() {
    // Leaving the stage in mid-touch must not leave an item selected or tracking_ set, which would
    // block the next touch.
    releaseSelection();
    Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
    // Starting at -padding cancels the one gap too many that the loop adds. Two items 40 high with
    // padding 5 give 85, so the first centre is at 22.5 and the second at -22.5.
    float height = -padding;
    for (const auto& c : getChildren())
        height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2;
    for (const auto& c : getChildren()) {
        const float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    // Same sum along x, from left to right in child order: widths 40 and 60 with padding 5 give
    // 105, with centres at -32.5 and 22.5.
    float width = -padding;
    for (const auto& c : getChildren())
        width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (const auto& c : getChildren()) {
        const float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

}  // namespace stage
