/*
 * Draws a rounded panel with centred lines of text through cairo and hands it back as a plain RGBA
 * image. The shape is filled first, the text goes over it, and the finished surface is then
 * converted pixel by pixel. The cairo objects live within one call, so nothing is shared between
 * panels. A width or height of zero or less gives an empty image.
 */
#include "host/TextPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace desktop {

stage::Image TextPicture::panel(int width, int height, const std::vector<std::string>& lines,
                                const Style& style) {
    stage::Image image;
    if (width <= 0 || height <= 0) return image;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);

    // A radius above half the shorter side would make the corner arcs overlap, so it is capped
    // there: a 100x40 panel gets at most 20.
    const double r = std::min(style.radius, std::min(width, height) / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, width - r, r, r, -M_PI / 2, 0);
    cairo_arc(cr, width - r, height - r, r, 0, M_PI / 2);
    cairo_arc(cr, r, height - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, style.panel.r / 255.0, style.panel.g / 255.0, style.panel.b / 255.0,
                          style.panel.a / 255.0);
    cairo_fill(cr);

    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, style.fontSize);
    cairo_set_source_rgb(cr, style.text.r / 255.0, style.text.g / 255.0, style.text.b / 255.0);
    const double lineHeight = style.fontSize * 1.35;
    // Centre of the first line, placed so that the block as a whole is centred. With height 100,
    // font size 20 and three lines, lineHeight is 27 and the centres fall at 23, 50 and 77.
    double y = height / 2.0 - lineHeight * (static_cast<double>(lines.size()) - 1) / 2.0;
    for (const std::string& line : lines) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, line.c_str(), &ext);
        // The bearings are offsets from the pen position to the ink, so subtracting them centres
        // the visible glyphs rather than the pen origin.
        cairo_move_to(cr, (width - ext.width) / 2.0 - ext.x_bearing,
                      y - ext.height / 2.0 - ext.y_bearing);
        cairo_show_text(cr, line.c_str());
        y += lineHeight;
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // Cairo holds premultiplied native-endian ARGB; the engine's images are straight RGBA.
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < height; ++row) {
        // Rows are stepped by cairo's stride, which may be larger than width * 4; the destination
        // is tightly packed.
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + row * stride);
        uint8_t* dst = image.rgba.data() + static_cast<size_t>(row) * width * 4;
        for (int x = 0; x < width; ++x, dst += 4) {
            const uint32_t p = src[x];
            const uint32_t a = p >> 24;
            dst[3] = static_cast<uint8_t>(a);
            // Most of a panel is opaque: nothing to divide there.
            if (a == 255) {
                dst[0] = static_cast<uint8_t>(p >> 16);
                dst[1] = static_cast<uint8_t>(p >> 8);
                dst[2] = static_cast<uint8_t>(p);
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = (p >> (16 - 8 * c)) & 0xff;
                // Undoes the premultiplication: alpha 128 with a stored 64 gives 64 * 255 / 128 =
                // 127. Alpha 0 has no colour to recover and must not be divided by.
                dst[c] = static_cast<uint8_t>(a ? std::min(255u, v * 255u / a) : 0);
            }
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

// Draws a tiny one-letter panel and drops it, so that cairo's first font lookup happens here.
void TextPicture::warmUp() {
    Style style;
    panel(8, 8, {"A"}, style);
}

}  // namespace desktop
