// Text panels in the browser, drawn on a 2-D canvas of the page (there is no cairo here), laid
// out as the cairo panels are: the same rounded panel, font and line spacing.
#include <emscripten.h>

#include "host/TextPicture.h"

// clang-format off
EM_JS(int, seaside_text_panel, (int w, int h, const char* text, int r, int g, int b, int a,
                                int tr, int tg, int tb, double size, double radius,
                                unsigned char* out), {
    var canvas = document.createElement("canvas");
    canvas.width = w;
    canvas.height = h;
    var c = canvas.getContext("2d");
    if (!c) return 0;
    var rr = Math.min(radius, Math.min(w, h) / 2);
    c.beginPath();
    c.moveTo(w - rr, 0);
    c.arc(w - rr, rr, rr, -Math.PI / 2, 0);
    c.arc(w - rr, h - rr, rr, 0, Math.PI / 2);
    c.arc(rr, h - rr, rr, Math.PI / 2, Math.PI);
    c.arc(rr, rr, rr, Math.PI, 3 * Math.PI / 2);
    c.closePath();
    c.fillStyle = "rgba(" + r + "," + g + "," + b + "," + (a / 255) + ")";
    c.fill();
    c.font = "bold " + size + "px \"DejaVu Sans\", sans-serif";
    c.textAlign = "center";
    c.textBaseline = "middle";
    c.fillStyle = "rgb(" + tr + "," + tg + "," + tb + ")";
    var lines = UTF8ToString(text).split("\n");
    var lineHeight = size * 1.35;
    var y = h / 2 - lineHeight * (lines.length - 1) / 2;
    lines.forEach(function(line) { c.fillText(line, w / 2, y); y += lineHeight; });
    HEAPU8.set(c.getImageData(0, 0, w, h).data, out);
    return 1;
});
// clang-format on

namespace desktop {

stage::Image TextPicture::panel(int width, int height, const std::vector<std::string>& lines,
                                const Style& style) {
    stage::Image image;
    if (width <= 0 || height <= 0) return image;
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    // The canvas gives straight RGBA rows from the top, as the engine's images are.
    if (!seaside_text_panel(width, height, text.c_str(), style.panel.r, style.panel.g,
                            style.panel.b, style.panel.a, style.text.r, style.text.g, style.text.b,
                            style.fontSize, style.radius, image.rgba.data()))
        return stage::Image();
    return image;
}

}  // namespace desktop
