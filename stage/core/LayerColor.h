/*
 * Declares a coloured layer without state of its own: colour, opacity and size live in the Node
 * base.
 */
#pragma once

#include "stage/core/Layer.h"

namespace stage {

// A layer drawn as a solid rectangle of its colour and opacity.
class LayerColor : public Layer {
  public:
    // Starts with opacity 0, so it stays invisible until that is raised.
    static Ptr<LayerColor> create();
    static Ptr<LayerColor> create(const Color4B& color);
    static Ptr<LayerColor> create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    // The other dimension is read back and kept.
    void changeWidth(float w) { setContentSize(Size(w, getContentSize().height)); }
    void changeHeight(float h) { setContentSize(Size(getContentSize().width, h)); }
    void changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }
    void draw(Renderer& renderer, const AffineTransform& world) override;
};

}  // namespace stage
