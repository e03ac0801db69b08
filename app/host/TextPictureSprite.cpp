// The panel as a texture and a sprite: shared by the cairo panel (desktop) and the canvas one
// (browser).
#include "host/TextPicture.h"

#include "stage/render/Texture2D.h"
#include "stage/sprite/Sprite.h"

namespace desktop {

stage::Ptr<stage::Texture2D> TextPicture::texture(int width, int height,
                                                  const std::vector<std::string>& lines,
                                                  const stage::Color4B& panelColour,
                                                  double fontSize) {
    Style style;
    style.panel = panelColour;
    style.fontSize = fontSize;
    if (panelColour.r + panelColour.g + panelColour.b > 600)
        style.text = stage::Color3B(40, 40, 40);
    return stage::Texture2D::createWithImage(panel(width, height, lines, style));
}

stage::Ptr<stage::Node> TextPicture::sprite(int width, int height,
                                            const std::vector<std::string>& lines,
                                            const stage::Color4B& panelColour, double fontSize) {
    auto picture = texture(width, height, lines, panelColour, fontSize);
    stage::Ptr<stage::Node> node =
        picture ? stage::Ptr<stage::Node>(stage::Sprite::createWithTexture(picture))
                : stage::Node::create();
    // Its text as its name, for tests and the tour to read.
    std::string name;
    for (const std::string& line : lines) name += (name.empty() ? "" : "\n") + line;
    node->setName(name);
    return node;
}

}  // namespace desktop
