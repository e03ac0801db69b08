#pragma once

#include <string>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/base/Types.h"
#include "stage/render/Image.h"

namespace stage {
class Node;
class Texture2D;
}  // namespace stage

namespace desktop {

// Pictures of text for the host's cards and notices, drawn with cairo (in the browser, on a 2-D
// canvas of the page): a rounded panel with centred lines.
class TextPicture {
  public:
    struct Style {
        stage::Color4B panel{30, 40, 70, 230};
        stage::Color3B text{255, 255, 255};
        double fontSize = 36;
        double radius = 24;
    };
    static stage::Image panel(int width, int height, const std::vector<std::string>& lines,
                              const Style& style);
    // Sets up the font system (its configuration and font cache take tens of milliseconds the
    // first time), so that the first picture of text need not wait. Safe on any thread.
    static void warmUp();
    // The panel as a texture, with dark text on light panels and white text on dark ones.
    static stage::Ptr<stage::Texture2D> texture(int width, int height,
                                                const std::vector<std::string>& lines,
                                                const stage::Color4B& panel, double fontSize);
    // The texture as a sprite; its name is its lines, one per line.
    static stage::Ptr<stage::Node> sprite(int width, int height,
                                          const std::vector<std::string>& lines,
                                          const stage::Color4B& panel, double fontSize);
};

}  // namespace desktop
