/*
 * Draws ready-made cartoon figures on a cairo context from plain shapes laid back to front, so the
 * order of the calls decides what hides what. Measures are mostly fractions of the size argument,
 * with y growing downwards, and outline widths have a lower limit so small pictures keep a visible
 * line. The usual cycle is to build a path and hand it to fillStroke, which paints and then clears
 * it. Motion comes only from `pose`.
 */
#include "Figures.h"

#include <cmath>

namespace assetgen::figures {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Color kInk{0.15, 0.12, 0.1, 1};
const Color kWhite{1, 1, 1, 1};

void circle(cairo_t* cr, double x, double y, double r, const Color& fill, double lw) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillStroke(cr, fill, kInk, lw);
}

// `angle` is in degrees, and positive values turn clockwise on screen. rx and ry are half-axes and
// must not be zero, since cairo rejects a scale of 0 and the context then stops drawing.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle, const Color& fill,
             double lw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle * kPi / 180);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path survives the restore because cairo stores it already transformed. Stroking only now
    // keeps the outline evenly thick; under the scale, a 30 by 10 ellipse would get a pen three
    // times wider across than down.
    cairo_restore(cr);
    fillStroke(cr, fill, kInk, lw);
}

// The round cap stays set on the context, so later open strokes get round ends too unless a
// restore undoes it.
void strokeLine(cairo_t* cr, double x1, double y1, double x2, double y2, double lw) {
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    setColor(cr, kInk);
    cairo_set_line_width(cr, lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace

void setColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Fills first so that the inner half of the outline stays visible on top. The preserve calls keep
// the path for the second step, and the closing cairo_new_path stops it from leaking into the next
// shape. Zero alpha or zero width skips a step.
void fillStroke(cairo_t* cr, const Color& fill, const Color& line, double width) {
    if (fill.a > 0) {
        setColor(cr, fill);
        cairo_fill_preserve(cr);
    }
    if (width > 0 && line.a > 0) {
        setColor(cr, line);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

// Alternates outer and inner corners, starting straight up, 180 / points degrees apart. With 12
// points that is 24 corners: outer at -90 degrees, inner at -75, outer at -60. The caller paints
// the path.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -kPi / 2 + i * kPi / points;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap: 200 x 50 with r =
    // 40 is cut to 25, which gives half-round ends.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_path(cr);
    // cairo_arc first draws a straight line from the current point to its own start, so the four
    // corners, taken clockwise, bring the edges with them.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void lion(cairo_t* cr, double cx, double cy, double s, int pose) {
    const double lw = std::max(1.5, s / 80);
    const Color mane{0.88, 0.48, 0.14, 1}, face{1, 0.79, 0.3, 1}, nose{0.45, 0.25, 0.15, 1};
    // The tilt stays within 8 degrees either way and the arm between 15 and 85. Different factors
    // keep them out of step: pose 0 gives 0 and 50, pose 1 about 7.7 and 77.
    const double tilt = std::sin(pose * 1.3) * 8;
    const double arm = 50 + 35 * std::sin(pose * 0.9);  // the waving paw swings with the pose
    // tail
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 0.15 * s, cy + 0.35 * s);
    cairo_curve_to(cr, cx + 0.4 * s, cy + 0.4 * s, cx + 0.38 * s, cy + 0.1 * s, cx + 0.33 * s, cy);
    setColor(cr, kInk);
    cairo_set_line_width(cr, lw * 2);
    cairo_stroke(cr);
    circle(cr, cx + 0.33 * s, cy, 0.04 * s, mane, lw);
    // legs and body
    ellipse(cr, cx - 0.1 * s, cy + 0.44 * s, 0.07 * s, 0.06 * s, 0, face, lw);
    ellipse(cr, cx + 0.1 * s, cy + 0.44 * s, 0.07 * s, 0.06 * s, 0, face, lw);
    ellipse(cr, cx, cy + 0.22 * s, 0.2 * s, 0.22 * s, 0, face, lw);
    ellipse(cr, cx, cy + 0.26 * s, 0.11 * s, 0.14 * s, 0, Color{1, 0.92, 0.7, 1}, 0);
    // arms: left rests, right waves
    ellipse(cr, cx - 0.2 * s, cy + 0.22 * s, 0.05 * s, 0.12 * s, 15, face, lw);
    cairo_save(cr);
    // With the origin at the shoulder the arm turns there: its ellipse is centred 0.1 s above, so
    // the lower end stays put while the paw swings.
    cairo_translate(cr, cx + 0.17 * s, cy + 0.1 * s);
    cairo_rotate(cr, arm * kPi / 180);
    ellipse(cr, 0, -0.1 * s, 0.05 * s, 0.12 * s, 0, face, lw);
    cairo_restore(cr);
    // head
    cairo_save(cr);
    // From here the origin is the middle of the face, so one rotation tilts mane, ears, eyes and
    // mouth together.
    cairo_translate(cr, cx, cy - 0.2 * s);
    cairo_rotate(cr, tilt * kPi / 180);
    starPath(cr, 0, 0, 0.3 * s, 0.24 * s, 14);
    fillStroke(cr, mane, kInk, lw);
    circle(cr, -0.14 * s, -0.15 * s, 0.055 * s, face, lw);
    circle(cr, 0.14 * s, -0.15 * s, 0.055 * s, face, lw);
    circle(cr, 0, 0, 0.19 * s, face, lw);
    circle(cr, -0.07 * s, -0.04 * s, 0.028 * s, kWhite, lw * 0.6);
    circle(cr, 0.07 * s, -0.04 * s, 0.028 * s, kWhite, lw * 0.6);
    circle(cr, -0.065 * s, -0.035 * s, 0.014 * s, kInk, 0);
    circle(cr, 0.075 * s, -0.035 * s, 0.014 * s, kInk, 0);
    ellipse(cr, 0, 0.045 * s, 0.035 * s, 0.025 * s, 0, nose, 0);
    cairo_new_path(cr);
    // Odd poses open the mouth, even ones smile. With y pointing down, the arc from 27 to 153
    // degrees is the bottom of the circle, so its ends turn up.
    if (pose % 2) {
        ellipse(cr, 0, 0.11 * s, 0.045 * s, 0.035 * s, 0, Color{0.8, 0.2, 0.25, 1}, lw);
    } else {
        cairo_arc(cr, 0, 0.07 * s, 0.06 * s, 0.15 * kPi, 0.85 * kPi);
        setColor(cr, kInk);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The walls end at cy + 0.5 s and the roof peak is at cy - 0.5 s, so the height is s. The roof is
// painted after the walls to cover their top edge and overhangs them by 0.12 s on each side.
void house(cairo_t* cr, double cx, double cy, double s, const Color& wall, const Color& roof) {
    const double lw = std::max(1.5, s / 70);
    const double left = cx - 0.38 * s, top = cy - 0.1 * s;
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top, 0.76 * s, 0.6 * s);
    fillStroke(cr, wall, kInk, lw);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.5 * s, top);
    cairo_line_to(cr, cx, cy - 0.5 * s);
    cairo_line_to(cr, cx + 0.5 * s, top);
    cairo_close_path(cr);
    fillStroke(cr, roof, kInk, lw);
    roundedRectPath(cr, cx - 0.1 * s, cy + 0.18 * s, 0.2 * s, 0.32 * s, 0.05 * s);
    fillStroke(cr, Color{0.55, 0.35, 0.2, 1}, kInk, lw);
    cairo_new_path(cr);
    cairo_rectangle(cr, left + 0.06 * s, top + 0.08 * s, 0.16 * s, 0.14 * s);
    fillStroke(cr, Color{0.7, 0.9, 1, 1}, kInk, lw);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx + 0.16 * s, top + 0.08 * s, 0.16 * s, 0.14 * s);
    fillStroke(cr, Color{0.7, 0.9, 1, 1}, kInk, lw);
}

// A name not tested here, such as "none", leaves the path empty, so the last fillStroke draws
// nothing and the button stays blank.
void button(cairo_t* cr, double cx, double cy, double r, const Color& fill,
            const std::string& arrow) {
    const double lw = std::max(1.5, r / 16);
    circle(cr, cx, cy + r * 0.06, r * 0.96, Color{0, 0, 0, 0.25}, 0);
    circle(cr, cx, cy, r * 0.92, fill, lw);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
    setColor(cr, Color{1, 1, 1, 0.8});
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    const double a = r * 0.42;
    cairo_new_path(cr);
    if (arrow == "home") {
        cairo_move_to(cr, cx - a, cy);
        cairo_line_to(cr, cx, cy - a);
        cairo_line_to(cr, cx + a, cy);
        cairo_line_to(cr, cx + a * 0.65, cy);
        cairo_line_to(cr, cx + a * 0.65, cy + a * 0.8);
        cairo_line_to(cr, cx - a * 0.65, cy + a * 0.8);
        cairo_line_to(cr, cx - a * 0.65, cy);
        cairo_close_path(cr);
    } else if (arrow == "play" || arrow == "right") {
        // The base sits at -0.6 a, not -a, which keeps the triangle's centre of gravity close to
        // the middle of the button. The other directions do the same.
        cairo_move_to(cr, cx - a * 0.6, cy - a);
        cairo_line_to(cr, cx + a, cy);
        cairo_line_to(cr, cx - a * 0.6, cy + a);
        cairo_close_path(cr);
    } else if (arrow == "left") {
        cairo_move_to(cr, cx + a * 0.6, cy - a);
        cairo_line_to(cr, cx - a, cy);
        cairo_line_to(cr, cx + a * 0.6, cy + a);
        cairo_close_path(cr);
    } else if (arrow == "up") {
        cairo_move_to(cr, cx - a, cy + a * 0.6);
        cairo_line_to(cr, cx, cy - a);
        cairo_line_to(cr, cx + a, cy + a * 0.6);
        cairo_close_path(cr);
    } else if (arrow == "down") {
        cairo_move_to(cr, cx - a, cy - a * 0.6);
        cairo_line_to(cr, cx, cy + a);
        cairo_line_to(cr, cx + a, cy - a * 0.6);
        cairo_close_path(cr);
    }
    fillStroke(cr, kWhite, kInk, lw * 0.6);
}

void insect(cairo_t* cr, double cx, double cy, double s, const std::string& kind, int pose) {
    const double lw = std::max(1.2, s / 60);
    const double flap = (pose % 2 ? 0.55 : 1.0);  // wings up or down
    Color body{0.25, 0.25, 0.25, 1}, wing{0.85, 0.95, 1, 0.8};
    // bodyLen is a full length but bodyW a half width: the body ellipse takes bodyW and bodyLen /
    // 2 as radii, and the bee's stripes are 2 * bodyW wide. A kind without its own case below
    // keeps these defaults.
    double bodyLen = 0.3 * s, bodyW = 0.16 * s;
    if (kind == "bee") body = Color{1, 0.8, 0.1, 1};
    if (kind == "ladybug") body = Color{0.9, 0.15, 0.15, 1};
    if (kind == "butterfly") {
        body = Color{0.3, 0.2, 0.15, 1};
        wing = Color{0.95, 0.45, 0.75, 1};
        bodyW = 0.07 * s;
    }
    if (kind == "mosquito") {
        bodyW = 0.06 * s;
        bodyLen = 0.34 * s;
        for (int i = -1; i <= 1; ++i) {
            strokeLine(cr, cx + i * 0.06 * s, cy + 0.05 * s, cx + i * 0.28 * s, cy + 0.42 * s, lw);
        }
        // The head, drawn later, reaches 0.11 s above the body, so 0.03 s of this line stays
        // visible.
        strokeLine(cr, cx, cy - bodyLen / 2, cx, cy - bodyLen / 2 - 0.14 * s, lw);
    }
    const double wr = kind == "butterfly" ? 0.24 * s : 0.17 * s;
    for (int side : {-1, 1}) {
        // `side` mirrors both offset and tilt. For a bee at s = 100, even poses put the wing 8
        // above cy with half-height 12.5 at 30 degrees, odd ones 4.4 above with 7.8 at 16.5.
        ellipse(cr, cx + side * wr * 0.9, cy - 0.08 * s * flap, wr, wr * 0.62 * flap + 0.02 * s,
                side * 30.0 * flap, wing, lw);
        if (kind == "butterfly") {
            ellipse(cr, cx + side * wr * 0.7, cy + 0.16 * s, wr * 0.6, wr * 0.5 * flap + 0.02 * s,
                    -side * 20.0, Color{0.6, 0.4, 0.95, 1}, lw);
            circle(cr, cx + side * wr, cy - 0.08 * s * flap, wr * 0.22, Color{1, 0.9, 0.3, 1}, 0);
        }
    }
    ellipse(cr, cx, cy, bodyW, bodyLen / 2, 0, body, lw);
    if (kind == "bee") {
        for (int i = -1; i <= 1; i += 2) {
            cairo_new_path(cr);
            cairo_rectangle(cr, cx - bodyW, cy + i * 0.05 * s - 0.025 * s, 2 * bodyW, 0.05 * s);
            setColor(cr, Color{0.15, 0.12, 0.1, 1});
            cairo_fill(cr);
        }
    }
    if (kind == "ladybug") {
        circle(cr, cx - 0.05 * s, cy + 0.03 * s, 0.03 * s, kInk, 0);
        circle(cr, cx + 0.05 * s, cy - 0.04 * s, 0.03 * s, kInk, 0);
    }
    // Head, eyes and antennae are placed from bodyLen, so they follow a longer body. The limit of
    // 0.06 s leaves room for both eyes on thin bodies.
    circle(cr, cx, cy - bodyLen / 2 - 0.05 * s, std::max(bodyW * 0.9, 0.06 * s),
           Color{0.2, 0.2, 0.2, 1}, lw);
    circle(cr, cx - 0.03 * s, cy - bodyLen / 2 - 0.06 * s, 0.02 * s, kWhite, 0);
    circle(cr, cx + 0.03 * s, cy - bodyLen / 2 - 0.06 * s, 0.02 * s, kWhite, 0);
    strokeLine(cr, cx - 0.02 * s, cy - bodyLen / 2 - 0.1 * s, cx - 0.1 * s,
               cy - bodyLen / 2 - 0.2 * s, lw);
    strokeLine(cr, cx + 0.02 * s, cy - bodyLen / 2 - 0.1 * s, cx + 0.1 * s,
               cy - bodyLen / 2 - 0.2 * s, lw);
}

void spider(cairo_t* cr, double cx, double cy, double s, const Color& bodyColor, int pose) {
    const double lw = std::max(2.0, s / 40);
    // For poses 0, 1, 2 this is 0, 0.04 s and 0.08 s, then it repeats. Knees of odd legs drop by
    // it and those of even legs rise, so neighbours move against each other.
    const double wiggle = (pose % 3) * 0.04 * s;
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            const double y = cy - 0.12 * s + i * 0.09 * s;
            const double kneeX = cx + side * (0.3 * s),
                         kneeY = y - 0.12 * s + (i % 2 ? wiggle : -wiggle);
            cairo_new_path(cr);
            cairo_move_to(cr, cx, y);
            cairo_line_to(cr, kneeX, kneeY);
            cairo_line_to(cr, cx + side * 0.45 * s, y + 0.14 * s);
            setColor(cr, kInk);
            cairo_set_line_width(cr, lw);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
    }
    circle(cr, cx, cy + 0.08 * s, 0.24 * s, bodyColor, lw);
    circle(cr, cx, cy - 0.2 * s, 0.14 * s, bodyColor, lw);
    circle(cr, cx - 0.05 * s, cy - 0.22 * s, 0.04 * s, kWhite, 0);
    circle(cr, cx + 0.05 * s, cy - 0.22 * s, 0.04 * s, kWhite, 0);
    circle(cr, cx - 0.045 * s, cy - 0.215 * s, 0.018 * s, kInk, 0);
    circle(cr, cx + 0.055 * s, cy - 0.215 * s, 0.018 * s, kInk, 0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 0.16 * s, 0.05 * s, 0.1 * kPi, 0.9 * kPi);
    setColor(cr, kWhite);
    cairo_set_line_width(cr, lw * 0.7);
    cairo_stroke(cr);
}

void bubble(cairo_t* cr, double x, double y, double w, double h, const Color& fill,
            const std::string& tail) {
    const double lw = std::max(2.0, std::min(w, h) / 40);
    // A tail takes the lowest fifth of the rectangle, and the inset keeps the outline inside it.
    // For 200 x 100 with a tail, lw is 2.5, bodyH 80 and the drawn body 195 x 75.
    const double bodyH = tail == "none" ? h : h * 0.8;
    const double inset = lw;
    roundedRectPath(cr, x + inset, y + inset, w - 2 * inset, bodyH - 2 * inset, bodyH * 0.3);
    if (tail != "none") {
        const double baseX = tail == "left" ? x + w * 0.25 : x + w * 0.75;
        const double tipX = tail == "left" ? x + w * 0.1 : x + w * 0.9;
        cairo_move_to(cr, baseX - w * 0.07, y + bodyH - inset - 1);
        cairo_line_to(cr, tipX, y + h - inset);
        cairo_line_to(cr, baseX + w * 0.07, y + bodyH - inset - 1);
        cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillStroke(cr, fill, kInk, lw);
    if (tail != "none" && fill.a > 0) {
        // Paint over the body's edge where the tail joins it, so they read as one outline.
        const double baseX = tail == "left" ? x + w * 0.25 : x + w * 0.75;
        const double tipX = tail == "left" ? x + w * 0.1 : x + w * 0.9;
        const double baseY = y + bodyH - inset;
        // The patch starts 1.5 lw above the edge to cover the stroke there, and is 1.2 lw narrower
        // on each side so the tail's own outline survives.
        cairo_move_to(cr, baseX - w * 0.07 + lw * 1.2, baseY - lw * 1.5);
        cairo_line_to(cr, tipX + (baseX - tipX) * 0.25, baseY + (h - bodyH) * 0.6);
        cairo_line_to(cr, baseX + w * 0.07 - lw * 1.2, baseY - lw * 1.5);
        cairo_close_path(cr);
        fillStroke(cr, fill, kInk, 0);
    }
}

void fruit(cairo_t* cr, double cx, double cy, double r, const Color& fill) {
    const double lw = std::max(1.5, r / 20);
    circle(cr, cx, cy, r, fill, lw);
    circle(cr, cx - r * 0.35, cy - r * 0.35, r * 0.18, Color{1, 1, 1, 0.6}, 0);
    strokeLine(cr, cx, cy - r * 0.9, cx + r * 0.1, cy - r * 1.25, lw * 1.5);
    ellipse(cr, cx + r * 0.35, cy - r * 1.1, r * 0.28, r * 0.12, -30, Color{0.3, 0.7, 0.25, 1}, lw);
}

void sun(cairo_t* cr, double cx, double cy, double r, int pose) {
    const Color yellow{1, 0.85, 0.1, 1};
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, pose * kPi / 24);  // rays turn from frame to frame
    // Each pose turns the star by 7.5 degrees and its 12 rays repeat every 30, so four frames make
    // a seamless loop. The disc painted afterwards covers the inner corners.
    starPath(cr, 0, 0, r * 1.35, r * 1.0, 12);
    fillStroke(cr, Color{1, 0.65, 0.1, 1}, kInk, 0);
    cairo_restore(cr);
    circle(cr, cx, cy, r, yellow, std::max(1.5, r / 25));
}

void cloud(cairo_t* cr, double cx, double cy, double w, const Color& fill) {
    const double r = w * 0.2;
    // Three circles share one path and one fill, so a translucent colour does not build up where
    // they overlap. cairo_new_sub_path prevents the line cairo_arc would draw between them, and
    // the winding rule counts overlaps as inside because they all run the same way.
    cairo_new_path(cr);
    cairo_arc(cr, cx - w * 0.25, cy + r * 0.2, r, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - r * 0.3, r * 1.25, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + w * 0.27, cy + r * 0.2, r * 0.95, 0, 2 * kPi);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, fill);
    cairo_fill(cr);
}

void fish(cairo_t* cr, double cx, double cy, double s, const Color& fill, int pose) {
    const double lw = std::max(1.5, s / 50);
    // Only the outer tail corners move, down on odd poses and up on even ones. The root stays at
    // cx + 0.25 s, hidden by the body, which reaches cx + 0.28 s.
    const double flick = (pose % 2 ? 0.12 : -0.12) * s;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 0.25 * s, cy);
    cairo_line_to(cr, cx + 0.5 * s, cy - 0.2 * s + flick);
    cairo_line_to(cr, cx + 0.5 * s, cy + 0.2 * s + flick);
    cairo_close_path(cr);
    fillStroke(cr, fill, kInk, lw);
    ellipse(cr, cx - 0.05 * s, cy, 0.33 * s, 0.2 * s, 0, fill, lw);
    circle(cr, cx - 0.22 * s, cy - 0.05 * s, 0.04 * s, kWhite, lw * 0.5);
    circle(cr, cx - 0.23 * s, cy - 0.05 * s, 0.02 * s, kInk, 0);
}

}  // namespace assetgen::figures
