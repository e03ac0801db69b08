#pragma once

#include <string>
#include <vector>

#include "stage/base/Types.h"
#include "stage/render/Image.h"

namespace desktop {

// Pictures of text for the desktop host's cards and notices, drawn with cairo: a rounded panel
// with centred lines.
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
};

}  // namespace desktop
