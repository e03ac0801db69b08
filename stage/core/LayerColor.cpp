/*
 * Builds a layer that paints its content rectangle, splitting the given colour into the node's
 * colour and opacity so that later fades and tints show.
 */
#include "stage/core/LayerColor.h"

#include "stage/core/Director.h"
#include "stage/render/Renderer.h"

namespace stage {

Ptr<LayerColor> LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

Ptr<LayerColor> LayerColor::create(const Color4B& color) {
    auto l = std::make_shared<LayerColor>();
    return l->initWithColor(color) ? l : nullptr;
}

Ptr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    auto l = std::make_shared<LayerColor>();
    return l->initWithColor(color, width, height) ? l : nullptr;
}

bool LayerColor::initWithColor(const Color4B& color) {
    // The design size is read once here; changing it later does not resize the layer.
    const Size& win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Must follow Layer::init(), which sets the full design size.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world) {
    // The rectangle starts at the local origin and the world transform places it. Displayed values
    // include cascading parents.
    const Size& s = getContentSize();
    renderer.fillRect(world, Rect(0, 0, s.width, s.height),
                      Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace stage
