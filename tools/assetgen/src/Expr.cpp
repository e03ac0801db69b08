/*
 * Replaces each {expression} in a text with its computed value, such as "f{n+1}" with n = 2
 * becoming "f3". expandBraces() cuts out the expressions and gives each to a new Parser, which
 * evaluates while it reads, with one method per level of precedence. The first error ends the
 * expansion.
 */
#include "Expr.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace assetgen {
namespace {

// Every method starts at pos_ and leaves it after what it read. Errors only clear ok_ and reading
// goes on, so values count only once parse() has returned true. The text and variables are held by
// reference and must outlive the parser, which is good for one parse.
class Parser {
  public:
    Parser(const std::string& s, const ExprVars& v) : s_(s), v_(v) {}
    bool parse(double& value) {
        value = sum();
        skip();
        // Leftover text is an error, so "2 3" and "2n" fail: there is no implied multiplication.
        return ok_ && pos_ == s_.size();
    }

  private:
    void skip() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    bool eat(char c) {
        skip();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    double sum() {
        // Products are read whole before adding, so 2+3*4 is 14, and the loop works from the left,
        // so 10-3-2 is 5.
        double v = product();
        for (;;) {
            if (eat('+'))
                v += product();
            else if (eat('-'))
                v -= product();
            else
                return v;
        }
    }
    double product() {
        double v = unary();
        for (;;) {
            if (eat('*'))
                v *= unary();
            else if (eat('/')) {
                const double d = unary();
                if (d == 0)
                    ok_ = false;
                else
                    v /= d;
            } else if (eat('%')) {
                const double d = unary();
                if (d == 0)
                    ok_ = false;
                else
                    v = std::fmod(v, d);
            } else
                return v;
        }
    }
    double unary() {
        // The minus belongs to the operand that follows, so 2*-3 and --2 are both accepted.
        if (eat('-')) return -unary();
        if (eat('(')) {
            const double v = sum();
            if (!eat(')')) ok_ = false;
            return v;
        }
        skip();
        if (pos_ < s_.size() &&
            (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
            char* end = nullptr;
            const double v = std::strtod(s_.c_str() + pos_, &end);
            // A lone "." converts nothing and leaves pos_ where it was, so parse() then fails on
            // the leftover text.
            pos_ = static_cast<size_t>(end - s_.c_str());
            return v;
        }
        if (pos_ < s_.size()) {
            const char c = s_[pos_++];
            if (c == 'n') return v_.n;
            if (c == 'w') return v_.w;
            if (c == 'h') return v_.h;
        }
        ok_ = false;
        return 0;
    }

    const std::string& s_;
    const ExprVars& v_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace

bool expandBraces(const std::string& text, const ExprVars& vars, std::string& out,
                  std::string& error) {
    // `out` must not be the same string as `text`, which this would empty. After an error it holds
    // the part expanded so far.
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('{', i);
        if (open == std::string::npos) {
            out += text.substr(i);
            break;
        }
        // The first } closes the expression, so braces do not nest; a } outside an expression is
        // copied as it is.
        const size_t close = text.find('}', open);
        if (close == std::string::npos) {
            error = "unclosed { in '" + text + "'";
            return false;
        }
        out += text.substr(i, open - i);
        const std::string expr = text.substr(open + 1, close - open - 1);
        double v = 0;
        if (!Parser(expr, vars).parse(v)) {
            error = "bad expression {" + expr + "}";
            return false;
        }
        char buf[32];
        // %g drops trailing zeros and keeps six significant digits: 6/3 prints "2", 10/4 prints
        // "2.5".
        std::snprintf(buf, sizeof buf, "%g", v);
        out += buf;
        i = close + 1;
    }
    return true;
}

}  // namespace assetgen
