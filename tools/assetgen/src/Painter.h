#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "Expr.h"
#include "Manifest.h"

namespace assetgen {

// Runs the drawing lines of one picture on a cairo context of the picture's size.
class Painter {
  public:
    Painter(cairo_t* cr, const ExprVars& vars) : cr_(cr), vars_(vars) {}
    // Draws every line; a bad line is reported in `errors` and skipped.
    void run(const std::vector<Command>& commands, std::vector<std::string>& errors);

  private:
    cairo_t* cr_;
    ExprVars vars_;
};

// Names of every drawing command, for the README check and error messages.
std::vector<std::string> drawingCommandNames();

}  // namespace assetgen
