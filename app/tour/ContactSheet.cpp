/*
 * Lays screenshots out row by row in a grid and saves the grid as one PNG. The pictures are read
 * back from disk, so they must be written before write() is called. A picture that cannot be read
 * does not change the result, which depends only on saving the sheet.
 */
#include "tour/ContactSheet.h"

#include <cairo.h>

#include <algorithm>

#include "stage/base/Log.h"

namespace tour {

namespace {
constexpr int kGap = 8;
constexpr int kCaption = 22;
}  // namespace

bool ContactSheet::write(const std::string& path, const std::vector<Entry>& entries) {
    const int count = static_cast<int>(entries.size());
    // Two entries make a sheet two columns wide, five make four columns and (5 + 3) / 4 = 2 rows.
    // An empty list still gives one blank cell, so the surface keeps a usable size.
    const int columns = std::max(1, std::min(kColumns, count));
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    const int cellW = kThumbWidth + kGap;
    const int cellH = kThumbHeight + kCaption + kGap;
    // Each cell includes the gap to its right and below, and the extra kGap is the left and top
    // margin: four columns are 8 + 4 * 328 = 1320 wide.
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kGap + columns * cellW, kGap + rows * cellH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.18, 0.22);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);

    for (int i = 0; i < count; ++i) {
        const double x = kGap + (i % kColumns) * cellW;
        const double y = kGap + (i / kColumns) * cellH;
        cairo_surface_t* shot = cairo_image_surface_create_from_png(entries[i].pngPath.c_str());
        if (cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS) {
            const int w = cairo_image_surface_get_width(shot);
            const int h = cairo_image_surface_get_height(shot);
            // The clip, shift and scale apply to this thumbnail only; without the matching restore
            // they would pile up and distort the caption and the later cells.
            cairo_save(cr);
            cairo_rectangle(cr, x, y, kThumbWidth, kThumbHeight);
            cairo_clip(cr);
            cairo_translate(cr, x, y);
            // Both directions are scaled separately so that the picture fills the thumbnail; 1280
            // x 768 shrinks to a quarter each way and keeps its shape.
            cairo_scale(cr, static_cast<double>(kThumbWidth) / std::max(1, w),
                        static_cast<double>(kThumbHeight) / std::max(1, h));
            // The source is set after the scaling because cairo ties it to the coordinates in
            // force at that moment. The filter belongs to this source, so it has to follow.
            cairo_set_source_surface(cr, shot, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            stage::log("ContactSheet: cannot read %s", entries[i].pngPath.c_str());
            cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
            cairo_rectangle(cr, x, y, kThumbWidth, kThumbHeight);
            cairo_fill(cr);
        }
        // Cairo returns a surface object even when loading fails, so both branches end up here.
        cairo_surface_destroy(shot);
        // The colour is set for each caption because the grey branch above changes it.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, x + 2, y + kThumbHeight + 16);
        cairo_show_text(cr, entries[i].name.c_str());
    }

    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        stage::log("ContactSheet: cannot write %s: %s", path.c_str(),
                   cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace tour
