#pragma once
#include <string>

namespace assetgen {

// Values a drawing line may use inside {braces}: n = frame number, w/h = picture size.
struct ExprVars {
    double n = 0, w = 0, h = 0;
};

// Replaces every {expression} in `text` by its value (+ - * / % parentheses, numbers, n, w, h).
// On a malformed expression returns false and leaves a message in `error`.
bool expandBraces(const std::string& text, const ExprVars& vars, std::string& out,
                  std::string& error);

}  // namespace assetgen
