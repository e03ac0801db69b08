/*
 * Draws a picture from the lines of a manifest onto one cairo context, later lines over earlier
 * ones. Painter::run expands the braces in a line, finds the handler for its first token in
 * kCommands and passes it the remaining tokens as Args, with the context and picture variables in
 * a Ctx. The handlers read arguments by position or key, then build a path or call a composite
 * figure. A bad argument throws; run catches that, records it with the line's place and carries on
 * with the next line.
 */
#include "Painter.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "Animals.h"
#include "Figures.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
using namespace figures;

// Positional arguments and key=value options of one drawing line.
class Args {
  public:
    // Token 0 is the command name, so position 0 is token 1. A token splits at its first '=':
    // "stroke=red" becomes option "stroke", and a repeated key keeps its last value. Tokens that
    // begin with a quote or with '=' stay positional, so quoted words may contain '='.
    Args(const std::vector<std::string>& tokens) {
        for (size_t i = 1; i < tokens.size(); ++i) {
            const auto& t = tokens[i];
            const auto eq = t.find('=');
            if (!t.empty() && t[0] != '"' && eq != std::string::npos && eq > 0)
                opt_[t.substr(0, eq)] = t.substr(eq + 1);
            else
                pos_.push_back(t);
        }
    }
    size_t count() const { return pos_.size(); }
    double num(size_t i) const {
        need(i);
        char* end = nullptr;
        const double v = std::strtod(pos_[i].c_str(), &end);
        // The whole token must be a number: "12px" and an empty token both throw.
        if (end == pos_[i].c_str() || *end) throw std::runtime_error("not a number: " + pos_[i]);
        return v;
    }
    Color color(size_t i) const {
        need(i);
        return toColor(pos_[i]);
    }
    // The fallback is parsed like a manifest colour, so it has to be a name parseColor knows, or
    // the command throws when the argument is left out.
    Color colorOr(size_t i, const char* fallback) const {
        return i < pos_.size() ? color(i) : toColor(fallback);
    }
    std::string word(size_t i, const char* fallback) const {
        return i < pos_.size() ? pos_[i] : fallback;
    }
    std::string text(size_t i) const {
        need(i);
        // Drops the leading quote that kept the token positional in the constructor.
        return pos_[i][0] == '"' ? pos_[i].substr(1) : pos_[i];
    }
    double optNum(const std::string& key, double fallback) const {
        const auto it = opt_.find(key);
        return it == opt_.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
    }
    Color optColor(const std::string& key, const char* fallback) const {
        const auto it = opt_.find(key);
        return toColor(it == opt_.end() ? fallback : it->second);
    }
    std::string optText(const std::string& key, const char* fallback) const {
        const auto it = opt_.find(key);
        return it == opt_.end() ? fallback : it->second;
    }

  private:
    void need(size_t i) const {
        // Counted from 1 for the message: num(2) on a line with two arguments reports "missing
        // argument 3".
        if (i >= pos_.size()) throw std::runtime_error("missing argument " + std::to_string(i + 1));
    }
    static Color toColor(const std::string& s) {
        const auto c = parseColor(s);
        if (!c) throw std::runtime_error("unknown colour: " + s);
        return *c;
    }
    std::vector<std::string> pos_;
    std::map<std::string, std::string> opt_;
};

struct Ctx {
    cairo_t* cr;
    const ExprVars& vars;
};

// Fills the current path and strokes it when the line asks for an outline (stroke=COLOUR lw=N).
void finish(Ctx& c, const Args& a, const Color& fill) {
    cairo_save(c.cr);
    const double alpha = a.optNum("alpha", 1);
    Color f = fill;
    // alpha= scales the colour's own alpha and does the same for the outline: a fill of alpha 0.5
    // with alpha=0.5 is painted at 0.25.
    f.a *= alpha;
    Color line = a.optColor("stroke", "none");
    line.a *= alpha;
    fillStroke(c.cr, f, line, a.optNum("lw", 3));
    cairo_restore(c.cr);
}

// Turns the drawing by rot=DEG around (x, y) for the rest of the line.
void rotateAbout(Ctx& c, const Args& a, double x, double y) {
    const double deg = a.optNum("rot", 0);
    if (deg == 0) return;
    // Cairo transforms points as they are added to a path, so handlers call this before building
    // theirs. With y pointing down, positive angles turn clockwise: around (60, 40), rot=90 takes
    // the point (10, 40) to (60, -10).
    cairo_translate(c.cr, x, y);
    cairo_rotate(c.cr, deg * kPi / 180);
    cairo_translate(c.cr, -x, -y);
}

// Font families by the name a manifest gives with font=: Latin words in DejaVu Sans, Chinese
// words in WenQuanYi Micro Hei (fonts-wqy-microhei).
const char* fontFamily(const std::string& name) {
    if (name == "sans") return "DejaVu Sans";
    if (name == "cjk") return "WenQuanYi Micro Hei";
    throw std::runtime_error("unknown font '" + name + "' (sans or cjk)");
}

// Fails when the selected font has no glyph for a letter of `s`, so that a missing font shows
// up as an error instead of empty boxes in the picture.
void checkGlyphs(cairo_t* cr, const std::string& s, const char* family) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // Uses the face and size already selected on the context, so drawText sets both first. Cairo
    // owns this font object; it is not destroyed here.
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, s.c_str(), -1, &glyphs, &count, nullptr,
                                         nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("text is not UTF-8: " + s);
    bool missing = false;
    // Glyph index 0 is the font's "missing glyph". The glyphs are freed before the throw below.
    for (int i = 0; i < count; ++i) missing |= glyphs[i].index == 0;
    cairo_glyph_free(glyphs);
    if (missing)
        throw std::runtime_error(std::string("font ") + family + " lacks letters of \"" + s +
                                 "\" (is it installed? scripts/setup)");
}

void drawText(Ctx& c, const std::string& s, double cx, double cy, double size, const Color& color,
              double maxWidth, const Color& outline, const std::string& font = "sans") {
    cairo_t* cr = c.cr;
    const char* family = fontFamily(font);
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    checkGlyphs(cr, s, family);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    // Shrinks text that is too wide and never enlarges it; a maxWidth of 0 means no limit. Size 40
    // measuring 300 wide with a limit of 150 becomes size 20, measured again because the centring
    // below needs the new extents.
    if (maxWidth > 0 && ext.width > maxWidth) {
        size *= maxWidth / ext.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, s.c_str(), &ext);
    }
    cairo_new_path(cr);
    // Centres the inked box, not the text origin. For cx 200, width 100 and x_bearing 4 the origin
    // is 146, so the ink runs from 150 to 250.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, s.c_str());
    if (outline.a > 0) {
        setColor(cr, outline);
        cairo_set_line_width(cr, std::max(2.0, size / 8));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The path is kept for the fill, which then covers the inner half of the outline. At size
        // 48 the stroke is 6 wide and about 3 show around the letters.
        cairo_stroke_preserve(cr);
    }
    setColor(cr, color);
    cairo_fill(cr);
}

using Handler = void (*)(Ctx&, const Args&);

void bg(Ctx& c, const Args& a) {
    setColor(c.cr, a.color(0));
    cairo_paint(c.cr);
}
void gradient(Ctx& c, const Args& a) {  // top colour to bottom colour
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.vars.h);
    const Color t = a.color(0), b = a.color(1);
    cairo_pattern_add_color_stop_rgba(p, 0, t.r, t.g, t.b, t.a);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(c.cr, p);
    cairo_paint(c.cr);
    // The context holds its own reference to the pattern; this drops the local one.
    cairo_pattern_destroy(p);
}
void rect(Ctx& c, const Args& a) {
    const double x = a.num(0), y = a.num(1), w = a.num(2), h = a.num(3);
    rotateAbout(c, a, x + w / 2, y + h / 2);
    cairo_new_path(c.cr);
    cairo_rectangle(c.cr, x, y, w, h);
    finish(c, a, a.color(4));
}
void rrect(Ctx& c, const Args& a) {
    const double x = a.num(0), y = a.num(1), w = a.num(2), h = a.num(3);
    rotateAbout(c, a, x + w / 2, y + h / 2);
    roundedRectPath(c.cr, x, y, w, h, a.num(4));
    finish(c, a, a.color(5));
}
void circleCmd(Ctx& c, const Args& a) {
    cairo_new_path(c.cr);
    cairo_arc(c.cr, a.num(0), a.num(1), a.num(2), 0, 2 * kPi);
    finish(c, a, a.color(3));
}
void ellipseCmd(Ctx& c, const Args& a) {
    const double x = a.num(0), y = a.num(1);
    rotateAbout(c, a, x, y);
    cairo_save(c.cr);
    cairo_translate(c.cr, x, y);
    cairo_scale(c.cr, a.num(2), a.num(3));
    cairo_new_path(c.cr);
    cairo_arc(c.cr, 0, 0, 1, 0, 2 * kPi);
    // The path survives the restore, but the scaling does not. Stroking while still scaled would
    // stretch the outline with the radii, making it thicker along the longer axis.
    cairo_restore(c.cr);
    finish(c, a, a.color(4));
}
void arcCmd(Ctx& c, const Args& a) {  // arc CX CY R FROM TO WIDTH COLOUR (degrees, 0 = right)
    cairo_new_path(c.cr);
    // Angles grow clockwise on the picture, so 0 to 90 runs from the right to the bottom. When TO
    // is below FROM cairo adds full turns: 270 to 90 passes through the right side.
    cairo_arc(c.cr, a.num(0), a.num(1), a.num(2), a.num(3) * kPi / 180, a.num(4) * kPi / 180);
    cairo_set_line_width(c.cr, a.num(5));
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    setColor(c.cr, a.color(6));
    cairo_stroke(c.cr);
}
void star(Ctx& c, const Args& a) {
    const double x = a.num(0), y = a.num(1), r = a.num(2);
    rotateAbout(c, a, x, y);
    const int points = static_cast<int>(a.num(3));
    if (points < 3 || points > 50) throw std::runtime_error("a star has 3..50 points");
    // inner= is a share of the outer radius: radius 100 gives inner points at 45 by default.
    starPath(c.cr, x, y, r, r * a.optNum("inner", 0.45), points);
    finish(c, a, a.color(4));
}
void triangle(Ctx& c, const Args& a) {
    cairo_new_path(c.cr);
    cairo_move_to(c.cr, a.num(0), a.num(1));
    cairo_line_to(c.cr, a.num(2), a.num(3));
    cairo_line_to(c.cr, a.num(4), a.num(5));
    cairo_close_path(c.cr);
    finish(c, a, a.color(6));
}
void polygon(Ctx& c, const Args& a) {  // polygon COLOUR X1 Y1 X2 Y2 ...
    // A colour plus x y pairs is always an odd count, and three pairs make 7. The first line_to on
    // an empty path acts as a move_to.
    if (a.count() < 7 || a.count() % 2 == 0)
        throw std::runtime_error("polygon needs a colour and at least three x y pairs");
    cairo_new_path(c.cr);
    for (size_t i = 1; i + 1 < a.count(); i += 2) cairo_line_to(c.cr, a.num(i), a.num(i + 1));
    cairo_close_path(c.cr);
    finish(c, a, a.color(0));
}
void line(Ctx& c, const Args& a) {
    cairo_new_path(c.cr);
    cairo_move_to(c.cr, a.num(0), a.num(1));
    cairo_line_to(c.cr, a.num(2), a.num(3));
    cairo_set_line_width(c.cr, a.num(4));
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    setColor(c.cr, a.color(5));
    cairo_stroke(c.cr);
}
void text(Ctx& c, const Args& a) {  // text CX CY SIZE COLOUR "words" [outline=COLOUR]
    drawText(c, a.text(4), a.num(0), a.num(1), a.num(2), a.color(3), a.optNum("maxw", 0),
             a.optColor("outline", "none"), a.optText("font", "sans"));
}
void label(Ctx& c, const Args& a) {  // label "word" [COLOUR]: the word along the bottom edge
    const double size = a.optNum("size", c.vars.h * 0.2);
    // The centre sits three quarters of the size above the bottom edge: a height of 200 gives size
    // 40 and centre 170. Words wider than 92% of the picture are shrunk.
    drawText(c, a.text(0), c.vars.w / 2, c.vars.h - size * 0.75, size, a.colorOr(1, "navy"),
             c.vars.w * 0.92, a.optColor("outline", "white"), a.optText("font", "sans"));
}
void card(Ctx& c,
          const Args& a) {  // card [COLOUR] [border=COLOUR]: a rounded card filling the picture
    // The border follows the shorter side: 300 x 200 gives about 6.7. Insetting the path by a full
    // width keeps the outer half of the stroke inside the picture.
    const double lw = std::max(2.0, std::min(c.vars.w, c.vars.h) / 30);
    roundedRectPath(c.cr, lw, lw, c.vars.w - 2 * lw, c.vars.h - 2 * lw,
                    std::min(c.vars.w, c.vars.h) * 0.15);
    fillStroke(c.cr, a.colorOr(0, "cream"), a.optColor("border", "orange"), lw);
}
void wordbox(Ctx& c, const Args& a) {  // wordbox [COLOUR]: an empty word box with a soft shadow
    // Shadow and box have the same size, with the shadow one lw further right and down. For 250 x
    // 100 lw is 4: the box spans x 4 to 242 and the shadow 8 to 246. The shadow goes first so that
    // the box covers it.
    const double w = c.vars.w, h = c.vars.h, lw = std::max(2.0, std::min(w, h) / 25);
    roundedRectPath(c.cr, lw * 2, lw * 2, w - 3 * lw, h - 3 * lw, h * 0.25);
    fillStroke(c.cr, Color{0, 0, 0, 0.2}, Color{0, 0, 0, 0}, 0);
    roundedRectPath(c.cr, lw, lw, w - 3 * lw, h - 3 * lw, h * 0.25);
    fillStroke(c.cr, a.colorOr(0, "white"), a.optColor("border", "sea"), lw);
}
void silhouette(Ctx& c, const Args& a) {  // silhouette COLOUR: all drawn so far, in one colour
    // ATOP keeps the alpha already in the picture, so transparent ground stays transparent. Shapes
    // drawn by later lines keep their own colours.
    cairo_set_operator(c.cr, CAIRO_OPERATOR_ATOP);
    setColor(c.cr, a.color(0));
    cairo_paint(c.cr);
}
void lionCmd(Ctx& c, const Args& a) {
    // The pose defaults to the frame number, so an animation moves without further options; pose=N
    // holds it still. The other posed figures do the same.
    lion(c.cr, a.num(0), a.num(1), a.num(2), static_cast<int>(a.optNum("pose", c.vars.n)));
}
void houseCmd(Ctx& c, const Args& a) {
    house(c.cr, a.num(0), a.num(1), a.num(2), a.colorOr(3, "cream"), a.optColor("roof", "red"));
}
void buttonCmd(Ctx& c, const Args& a) {
    button(c.cr, a.num(0), a.num(1), a.num(2), a.colorOr(3, "orange"), a.optText("arrow", "none"));
}
void insectCmd(Ctx& c, const Args& a) {
    insect(c.cr, a.num(0), a.num(1), a.num(2), a.word(3, "bee"),
           static_cast<int>(a.optNum("pose", c.vars.n)));
}
void spiderCmd(Ctx& c, const Args& a) {
    spider(c.cr, a.num(0), a.num(1), a.num(2), a.colorOr(3, "purple"),
           static_cast<int>(a.optNum("pose", c.vars.n)));
}
void bubbleCmd(Ctx& c, const Args& a) {  // bubble [X Y W H] [COLOUR] [tail=left|right|none]
    // With fewer than four positional arguments the bubble fills the picture and the first one, if
    // given, is the colour; otherwise the colour follows the rectangle.
    if (a.count() >= 4)
        bubble(c.cr, a.num(0), a.num(1), a.num(2), a.num(3), a.colorOr(4, "white"),
               a.optText("tail", "left"));
    else
        bubble(c.cr, 0, 0, c.vars.w, c.vars.h, a.colorOr(0, "white"), a.optText("tail", "left"));
}
void fruitCmd(Ctx& c, const Args& a) {
    fruit(c.cr, a.num(0), a.num(1), a.num(2), a.color(3));
}
void sunCmd(Ctx& c, const Args& a) {
    sun(c.cr, a.num(0), a.num(1), a.num(2), static_cast<int>(a.optNum("pose", c.vars.n)));
}
void cloudCmd(Ctx& c, const Args& a) {
    cloud(c.cr, a.num(0), a.num(1), a.num(2), a.colorOr(3, "white"));
}
void animalCmd(Ctx& c, const Args& a) {  // animal CX CY SIZE KIND [COLOUR] [pose=N]
    // Without a colour the fill has alpha 0, which keeps the animal's own colour.
    const Color fill = a.count() > 4 ? a.color(4) : Color{0, 0, 0, 0};
    if (!animal(c.cr, a.word(3, ""), a.num(0), a.num(1), a.num(2),
                static_cast<int>(a.optNum("pose", c.vars.n)), fill))
        throw std::runtime_error("unknown animal '" + a.word(3, "") +
                                 "' (rabbit elephant mouse cat duck crocodile)");
}
void fishCmd(Ctx& c, const Args& a) {
    fish(c.cr, a.num(0), a.num(1), a.num(2), a.colorOr(3, "orange"),
         static_cast<int>(a.optNum("pose", c.vars.n)));
}

struct CommandDef {
    const char* name;
    Handler run;
};

// A row here makes a command known both to Painter::run and to drawingCommandNames. Names must be
// unique, since the lookup in run does not stop at the first match and a later row would win.
constexpr CommandDef kCommands[] = {
    {"bg", bg},
    {"gradient", gradient},
    {"rect", rect},
    {"rrect", rrect},
    {"circle", circleCmd},
    {"ellipse", ellipseCmd},
    {"arc", arcCmd},
    {"star", star},
    {"triangle", triangle},
    {"polygon", polygon},
    {"line", line},
    {"text", text},
    {"label", label},
    {"card", card},
    {"wordbox", wordbox},
    {"silhouette", silhouette},
    {"lion", lionCmd},
    {"house", houseCmd},
    {"button", buttonCmd},
    {"insect", insectCmd},
    {"spider", spiderCmd},
    {"bubble", bubbleCmd},
    {"fruit", fruitCmd},
    {"sun", sunCmd},
    {"cloud", cloudCmd},
    {"fish", fishCmd},
    {"animal", animalCmd},
};

}  // namespace

std::vector<std::string> drawingCommandNames() {
    std::vector<std::string> names;
    for (const auto& c : kCommands) names.push_back(c.name);
    return names;
}

void Painter::run(const std::vector<Command>& commands, std::vector<std::string>& errors) {
    Ctx ctx{cr_, vars_};
    for (const auto& cmd : commands) {
        std::vector<std::string> tokens;
        std::string error;
        // Expansion comes before Args splits the tokens, so braces work in positions, in option
        // values such as rot={n*10} and even in the command name.
        for (const auto& t : cmd.tokens) {
            std::string expanded;
            if (!expandBraces(t, vars_, expanded, error)) break;
            tokens.push_back(expanded);
        }
        if (!error.empty()) {
            errors.push_back(cmd.where + ": " + error);
            continue;
        }
        const CommandDef* def = nullptr;
        for (const auto& d : kCommands)
            if (tokens[0] == d.name) def = &d;
        if (!def) {
            errors.push_back(cmd.where + ": unknown drawing command '" + tokens[0] + "'");
            continue;
        }
        // When a handler returns normally, the restore below undoes its rotation, line settings
        // and operator before the next line.
        cairo_save(cr_);
        const Args args(tokens);
        // op=clear: the shape cuts a transparent hole instead of painting.
        if (args.optText("op", "") == "clear") cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
        try {
            def->run(ctx, args);
        } catch (const std::exception& e) {
            errors.push_back(cmd.where + ": " + tokens[0] + ": " + e.what());
        }
        cairo_restore(cr_);
    }
}

}  // namespace assetgen
