#pragma once
#include <cairo.h>

#include <string>

#include "Color.h"

// Composite figures of the drawing vocabulary. Sizes are the figure's full height in pixels;
// `pose` varies a moving part so animation frames differ.
namespace assetgen::figures {

void setColor(cairo_t* cr, const Color& c);
void fillStroke(cairo_t* cr, const Color& fill, const Color& line, double width);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

void lion(cairo_t* cr, double cx, double cy, double size, int pose);
void house(cairo_t* cr, double cx, double cy, double size, const Color& wall, const Color& roof);
// arrow: "left", "right", "up", "down", "home", "play", "none".
void button(cairo_t* cr, double cx, double cy, double r, const Color& fill,
            const std::string& arrow);
// kind: "bee", "fly", "butterfly", "mosquito", "ladybug"; pose flaps the wings.
void insect(cairo_t* cr, double cx, double cy, double size, const std::string& kind, int pose);
void spider(cairo_t* cr, double cx, double cy, double size, const Color& body, int pose);
// tail: "left", "right", "none"; the bubble fills the rectangle, the tail pokes out below.
void bubble(cairo_t* cr, double x, double y, double w, double h, const Color& fill,
            const std::string& tail);
void fruit(cairo_t* cr, double cx, double cy, double r, const Color& fill);
void sun(cairo_t* cr, double cx, double cy, double r, int pose);
void cloud(cairo_t* cr, double cx, double cy, double w, const Color& fill);
void fish(cairo_t* cr, double cx, double cy, double size, const Color& fill, int pose);

}  // namespace assetgen::figures
