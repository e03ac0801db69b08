/*
 * Runs drawing commands on a fresh cairo surface and saves surfaces to disk. Saving goes through a
 * ".part" file that is renamed at the end, so a failed write leaves the earlier picture in place.
 */
#include "ImageWriter.h"

#include <cstdio>
#include <vector>

#include "FileOps.h"
#include "Painter.h"

#include <stb_image_write.h>

namespace assetgen {

cairo_surface_t* drawPicture(int w, int h, int number, const std::vector<Command>& commands,
                             std::vector<std::string>& errors) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    Painter painter(
        cr, ExprVars{static_cast<double>(number), static_cast<double>(w), static_cast<double>(h)});
    painter.run(commands, errors);
    cairo_destroy(cr);
    // Drawing must be flushed before savePicture reads the pixels directly from memory.
    cairo_surface_flush(surface);
    return surface;
}

bool savePicture(cairo_surface_t* surface, const std::string& path, std::string& error) {
    if (!makeParentDirs(path)) {
        error = "cannot create the folder of " + path;
        return false;
    }
    const std::string tmp = path + ".part";
    // The match is case-sensitive and needs a name before the ending; other paths are written as
    // PNG.
    const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    if (jpeg) {
        const int w = cairo_image_surface_get_width(surface),
                  h = cairo_image_surface_get_height(surface);
        // Rows may be padded, so a row starts at y * stride, not y * w * 4. The rgb buffer has no
        // padding.
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Cairo stores premultiplied BGRA in native order; JPEG has no alpha, so
                // transparent parts come out over white.
                const unsigned px = *reinterpret_cast<const unsigned*>(data + y * stride + x * 4);
                const unsigned a = px >> 24;
                unsigned char* o = &rgb[(static_cast<size_t>(y) * w + x) * 3];
                // Colours are already multiplied by alpha, so adding 255 - a blends them over
                // white. Half-transparent red with a = 128 is stored as 128, 0, 0 and becomes 255,
                // 127, 127, a light red.
                o[0] = static_cast<unsigned char>(((px >> 16) & 0xff) + (255 - a));
                o[1] = static_cast<unsigned char>(((px >> 8) & 0xff) + (255 - a));
                o[2] = static_cast<unsigned char>((px & 0xff) + (255 - a));
            }
        if (!stbi_write_jpg(tmp.c_str(), w, h, 3, rgb.data(), 90)) {
            error = "cannot write " + tmp;
            return false;
        }
    } else if (cairo_surface_write_to_png(surface, tmp.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + tmp;
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + tmp;
        return false;
    }
    return true;
}

}  // namespace assetgen
