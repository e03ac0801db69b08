/*
 * Draws six cartoon animals with cairo from ovals, polygons and thick lines. animal() finds the
 * drawing function by name, moves and scales the context so that the figure is one unit high, and
 * hands over a Pen with the context and a line width in those units. Each function paints from
 * back to front, so the order of its calls decides what covers what. The pose goes through a sine,
 * a clamp or a parity test to shift a few parts, so the same pose gives the same picture.
 */
#include "Animals.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "Figures.h"

namespace assetgen::figures {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Color kInk{0.15, 0.12, 0.1, 1};
const Color kWhite{1, 1, 1, 1};
const Color kPink{1, 0.7, 0.75, 1};

// Drawing in figure units: the figure is 1 high, centred on (0, 0), y down.
struct Pen {
    cairo_t* cr;
    // Outline width in figure units, so it has to be divided by the figure's size beforehand, as
    // animal() does.
    double lw;

    void oval(double x, double y, double rx, double ry, const Color& fill, double deg = 0,
              bool outline = true) const {
        // The unit circle is built under the stretched transform, but cairo keeps the path when
        // the state is restored. The outline is therefore drawn unscaled and has the same width
        // all round, even on a thin ear.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, deg * kPi / 180);
        cairo_scale(cr, rx, ry);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        fillStroke(cr, fill, kInk, outline ? lw : 0);
    }
    void dot(double x, double y, double r, const Color& fill = kInk) const {
        oval(x, y, r, r, fill, 0, false);
    }
    void eye(double x, double y, double r) const {
        oval(x, y, r, r, kWhite);
        // Pupil and highlight are offset to the same side in both eyes rather than mirrored, so
        // the two eyes look the same way.
        dot(x + r * 0.2, y + r * 0.1, r * 0.55);
        dot(x + r * 0.4, y - r * 0.25, r * 0.2, kWhite);
    }
    void stroke(std::initializer_list<double> xy, double width, const Color& colour = kInk) const {
        cairo_new_path(cr);
        const double* p = xy.begin();
        // The first pair is read without a check, so the list needs at least one point; a single
        // number left over at the end is ignored.
        cairo_move_to(cr, p[0], p[1]);
        for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
        setColor(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    void smile(double x, double y, double r) const {
        cairo_new_path(cr);
        // With y pointing down, angles between 0 and pi lie on the lower half of the circle, which
        // makes the arc a smile and not a frown.
        cairo_arc(cr, x, y, r, 0.15 * kPi, 0.85 * kPi);
        setColor(cr, kInk);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    }
    void poly(std::initializer_list<double> xy, const Color& fill) const {
        cairo_new_path(cr);
        const double* p = xy.begin();
        // The path is empty at first, so the first cairo_line_to acts as a move to the starting
        // corner.
        for (size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
        cairo_close_path(cr);
        fillStroke(cr, fill, kInk, lw);
    }
};

Color pick(const Color& fill, const Color& own) {
    // Even a nearly transparent fill replaces the animal's own colour. Only the main colour is
    // chosen this way; bellies, inner ears, beaks and the duck's wing keep fixed colours.
    return fill.a > 0 ? fill : own;
}

void rabbit(const Pen& p, int pose, const Color& fill) {
    const Color fur = pick(fill, Color{0.97, 0.97, 0.97, 1});
    // Degrees, within 12 either way. At pose 1 it is about 11.2, turning the left ear from -8 to
    // about 3 and the right one, at half strength, from 8 to about 2.
    const double flop = std::sin(pose * 1.2) * 12;
    p.oval(-0.1, -0.32, 0.055, 0.17, fur, -8 + flop);
    p.oval(-0.1, -0.32, 0.025, 0.12, kPink, -8 + flop, false);
    p.oval(0.1, -0.32, 0.055, 0.17, fur, 8 - flop * 0.5);
    p.oval(0.1, -0.32, 0.025, 0.12, kPink, 8 - flop * 0.5, false);
    p.oval(-0.1, 0.44, 0.09, 0.05, fur);
    p.oval(0.1, 0.44, 0.09, 0.05, fur);
    p.oval(0, 0.24, 0.18, 0.21, fur);
    p.oval(0, 0.27, 0.1, 0.13, Color{1, 0.92, 0.93, 1}, 0, false);
    const double arm = std::sin(pose * 0.9) * 30;
    p.oval(-0.17, 0.2, 0.04, 0.1, fur, 20 + arm);
    p.oval(0.17, 0.2, 0.04, 0.1, fur, -20 - arm);
    // The head is painted after the ears, body and arms so that it hides where they join.
    p.oval(0, -0.06, 0.17, 0.15, fur);
    p.eye(-0.065, -0.09, 0.03);
    p.eye(0.065, -0.09, 0.03);
    p.oval(0, -0.02, 0.025, 0.018, kPink);
    p.smile(0, -0.03, 0.04);
    p.stroke({-0.05, -0.01, -0.14, -0.03}, p.lw * 0.6);
    p.stroke({0.05, -0.01, 0.14, -0.03}, p.lw * 0.6);
}

void elephant(const Pen& p, int pose, const Color& fill) {
    const Color skin = pick(fill, Color{0.62, 0.66, 0.74, 1});
    const Color inner{0.85, 0.68, 0.75, 1};
    p.oval(-0.12, 0.43, 0.08, 0.07, skin);
    p.oval(0.12, 0.43, 0.08, 0.07, skin);
    p.oval(0, 0.22, 0.26, 0.22, skin);
    p.oval(-0.28, -0.12, 0.17, 0.2, skin, -10);
    p.oval(-0.28, -0.12, 0.11, 0.14, inner, -10, false);
    p.oval(0.28, -0.12, 0.17, 0.2, skin, 10);
    p.oval(0.28, -0.12, 0.11, 0.14, inner, 10, false);
    p.oval(0, -0.14, 0.2, 0.19, skin);
    // The trunk rises with the pose: hanging at 0, fully up from 4.
    const double up = std::min(1.0, std::max(0.0, pose / 4.0));
    // At pose 2 `up` is 0.5 and the tip is at (0.19, -0.075), halfway between hanging at (0.1,
    // 0.2) and raised at (0.28, -0.35).
    const double tipX = 0.1 + 0.18 * up, tipY = 0.2 - 0.55 * up;
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, 0, -0.05);
    cairo_curve_to(p.cr, 0, 0.12, tipX - 0.05, tipY + 0.1 * (1 - up), tipX, tipY);
    setColor(p.cr, kInk);
    cairo_set_line_width(p.cr, 0.1 + p.lw * 2);
    cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
    // The same path is stroked twice, first in ink and then narrower in skin colour, which leaves
    // a rim of one line width on each side. Without preserve the second stroke would have no path.
    cairo_stroke_preserve(p.cr);
    setColor(p.cr, skin);
    cairo_set_line_width(p.cr, 0.1);
    cairo_stroke(p.cr);
    p.eye(-0.08, -0.18, 0.03);
    p.eye(0.08, -0.18, 0.03);
    p.poly({-0.1, 0.0, -0.06, 0.0, -0.11, 0.08}, kWhite);
    p.poly({0.1, 0.0, 0.06, 0.0, 0.11, 0.08}, kWhite);
}

void mouse(const Pen& p, int pose, const Color& fill) {
    const Color fur = pick(fill, Color{0.7, 0.7, 0.72, 1});
    const double wag = std::sin(pose * 1.5) * 0.08;
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, 0.15, 0.35);
    // The wag moves the second control point and the tip together, so the end of the tail rises
    // and falls without a kink. It comes before the body, which covers its root.
    cairo_curve_to(p.cr, 0.4, 0.4, 0.3, 0.05 + wag, 0.42, 0.0 + wag);
    setColor(p.cr, kPink);
    cairo_set_line_width(p.cr, p.lw * 2.5);
    cairo_stroke(p.cr);
    p.oval(0, 0.22, 0.2, 0.22, fur);
    p.oval(0, 0.27, 0.11, 0.13, Color{0.9, 0.9, 0.92, 1}, 0, false);
    p.oval(-0.2, -0.28, 0.13, 0.13, fur);
    p.oval(-0.2, -0.28, 0.08, 0.08, kPink, 0, false);
    p.oval(0.2, -0.28, 0.13, 0.13, fur);
    p.oval(0.2, -0.28, 0.08, 0.08, kPink, 0, false);
    p.oval(0, -0.08, 0.19, 0.17, fur);
    p.eye(-0.07, -0.11, 0.032);
    p.eye(0.07, -0.11, 0.032);
    p.dot(0, -0.02, 0.03, kPink);
    p.smile(0, -0.03, 0.04);
    for (double s : {-1.0, 1.0}) {
        p.stroke({s * 0.05, -0.02, s * 0.18, -0.05}, p.lw * 0.6);
        p.stroke({s * 0.05, -0.01, s * 0.18, 0.01}, p.lw * 0.6);
    }
}

void cat(const Pen& p, int pose, const Color& fill) {
    const Color fur = pick(fill, Color{0.98, 0.62, 0.25, 1});
    // Repeats every four poses: 0, 0.05, 0, -0.05. The feet are 0.3 apart at pose 1 and 0.1 apart
    // at pose 3, and the tip of the tail shifts sideways in time with them.
    const double step = std::sin(pose * kPi / 2) * 0.05;
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, 0.15, 0.35);
    cairo_curve_to(p.cr, 0.45, 0.35, 0.35, 0.0, 0.38 - step, -0.05);
    setColor(p.cr, kInk);
    cairo_set_line_width(p.cr, 0.07 + p.lw * 2);
    cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(p.cr);
    setColor(p.cr, fur);
    cairo_set_line_width(p.cr, 0.07);
    cairo_stroke(p.cr);
    p.oval(-0.1 - step, 0.44, 0.07, 0.05, fur);
    p.oval(0.1 + step, 0.44, 0.07, 0.05, fur);
    p.oval(0, 0.22, 0.19, 0.22, fur);
    p.oval(0, 0.26, 0.1, 0.14, Color{1, 0.9, 0.75, 1}, 0, false);
    p.poly({-0.17, -0.12, -0.16, -0.35, -0.03, -0.22}, fur);
    p.poly({0.17, -0.12, 0.16, -0.35, 0.03, -0.22}, fur);
    p.oval(0, -0.08, 0.19, 0.16, fur);
    p.stroke({-0.05, -0.23, -0.03, -0.17}, p.lw);
    p.stroke({0.05, -0.23, 0.03, -0.17}, p.lw);
    p.eye(-0.07, -0.1, 0.035);
    p.eye(0.07, -0.1, 0.035);
    p.poly({-0.025, -0.03, 0.025, -0.03, 0, 0.0}, kPink);
    p.smile(-0.02, -0.0, 0.02);
    p.smile(0.02, -0.0, 0.02);
    for (double s : {-1.0, 1.0}) {
        p.stroke({s * 0.06, -0.01, s * 0.22, -0.04}, p.lw * 0.6);
        p.stroke({s * 0.06, 0.0, s * 0.22, 0.03}, p.lw * 0.6);
    }
}

// Side view, looking left.
void duck(const Pen& p, int pose, const Color& fill) {
    const Color feather = pick(fill, Color{1, 0.86, 0.15, 1});
    const Color beak{1, 0.5, 0.1, 1};
    // Swings the wing by up to 12 degrees around its resting angle of -15, so it stays between -27
    // and -3.
    const double flap = std::sin(pose * 1.4) * 12;
    p.poly({0.32, 0.05, 0.45, -0.08, 0.4, 0.12}, feather);
    p.oval(0.05, 0.15, 0.4, 0.25, feather);
    p.oval(0.12, 0.1, 0.2, 0.1, Color{0.95, 0.75, 0.1, 1}, -15 + flap);
    p.oval(-0.22, -0.2, 0.17, 0.17, feather);
    p.poly({-0.36, -0.2, -0.5, -0.16, -0.36, -0.11}, beak);
    p.eye(-0.26, -0.25, 0.035);
}

// Side view, looking left; odd poses open the jaw.
void crocodile(const Pen& p, int pose, const Color& fill) {
    const Color skin = pick(fill, Color{0.3, 0.68, 0.3, 1});
    // Most of the opening comes from the lower jaw, whose tip drops by 0.08 between even and odd
    // poses; the upper jaw lifts by only 0.016.
    const double open = pose % 2 ? 0.1 : 0.02;
    p.poly({0.15, 0.05, 0.5, 0.15, 0.15, 0.25}, skin);
    p.oval(-0.1, 0.3, 0.06, 0.12, skin);
    p.oval(0.12, 0.3, 0.06, 0.12, skin);
    p.oval(0, 0.1, 0.25, 0.2, skin);
    for (double x : {-0.1, 0.0, 0.1}) p.poly({x - 0.04, -0.08, x, -0.14, x + 0.04, -0.08}, skin);
    // Lower jaw, teeth, upper jaw with its bumps for the eyes.
    p.poly({-0.15, 0.05, -0.5, 0.02 + open, -0.5, 0.08 + open, -0.15, 0.14}, skin);
    // Gives four teeth, starting at -0.45, -0.38, -0.31 and -0.24. They are painted before the
    // upper jaw, which then covers their points.
    for (double x = -0.45; x < -0.18; x += 0.07)
        p.poly({x, 0.0 + open * 0.5, x + 0.03, -0.04, x + 0.06, 0.0 + open * 0.5}, kWhite);
    p.poly({-0.15, -0.12, -0.52, -0.04, -0.5, 0.02 - open * 0.2, -0.15, 0.04}, skin);
    p.oval(-0.2, -0.17, 0.06, 0.06, skin);
    p.eye(-0.2, -0.18, 0.035);
    p.dot(-0.47, -0.04, 0.012);
}

}  // namespace

bool animal(cairo_t* cr, const std::string& kind, double cx, double cy, double size, int pose,
            const Color& fill) {
    using Draw = void (*)(const Pen&, int, const Color&);
    static const std::map<std::string, Draw> kinds = {
        {"rabbit", rabbit}, {"elephant", elephant}, {"mouse", mouse},
        {"cat", cat},       {"duck", duck},         {"crocodile", crocodile},
    };
    const auto found = kinds.find(kind);
    // An unknown kind leaves before the context is touched, so the caller's drawing state is
    // unchanged.
    if (found == kinds.end()) return false;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    // The outline is at least 1.5 of the caller's units and grows with figures above 120: size 80
    // gives 1.5 / 80 = 0.01875, size 240 gives 3 / 240 = 0.0125. `size` is a divisor and must not
    // be 0.
    found->second(Pen{cr, std::max(1.5, size / 80) / size}, pose, fill);
    cairo_restore(cr);
    return true;
}

}  // namespace assetgen::figures
