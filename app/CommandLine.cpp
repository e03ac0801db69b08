#include "CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool number(const std::string& text, unsigned long long max, unsigned long long* value) {
    // strtoull would accept a minus sign and wrap the value round to a huge one.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    // strtoull sets errno on overflow but does not clear it on success.
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    // A stop before the end means trailing text, as in "12x".
    if (errno != 0 || *end != '\0' || v > max) return false;
    *value = v;
    return true;
}

// Empty parts are dropped: "a,,b," gives a and b. After a final comma start equals the size, which
// substr still accepts.
std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty()) parts.push_back(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

}  // namespace

const char* CommandLine::usage() {
    return "usage: seaside play [--frames N] [--screenshot FILE] [common options]\n"
           "       seaside tour [--out DIR] [--only SECTION,...] [--reference DIR | --accept DIR]\n"
           "                    [common options]\n"
           "       seaside tour --journeys FILE [--out DIR] [common options]\n"
           "       seaside --help\n"
           "common options: --assets DIR  --writable DIR  --promo URL  --seed N\n";
}

namespace {

// The options each mode takes; every one takes a value.
bool knownOption(CommandLine::Mode mode, const std::string& opt) {
    for (const char* common : {"--assets", "--writable", "--promo", "--seed"})
        if (opt == common) return true;
    if (mode == CommandLine::Mode::Tour)
        return opt == "--out" || opt == "--only" || opt == "--journeys" || opt == "--reference" ||
               opt == "--accept";
    return opt == "--frames" || opt == "--screenshot";
}

}  // namespace

bool CommandLine::parse(int argc, const char* const* argv, CommandLine* cl, std::string* error) {
    *cl = CommandLine();
    const std::string mode = argc < 2 ? "help" : argv[1];
    if (mode == "play") {
        cl->mode = Mode::Play;
    } else if (mode == "tour") {
        cl->mode = Mode::Tour;
    } else if (mode == "help" || mode == "--help" || mode == "-h") {
        cl->mode = Mode::Help;
        return true;
    } else {
        *error = "unknown mode '" + mode + "'; the modes are play and tour";
        return false;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--help" || opt == "-h") {
            cl->mode = Mode::Help;
            return true;
        }
        if (opt.rfind("-", 0) != 0) {
            *error = "unexpected argument '" + opt + "'; " + mode + " takes options only";
            return false;
        }
        if (!knownOption(cl->mode, opt)) {
            *error = "unknown option '" + opt + "' for " + mode;
            return false;
        }
        if (i + 1 >= argc) {
            *error = "option '" + opt + "' needs a value";
            return false;
        }
        const std::string value = argv[++i];
        unsigned long long n = 0;
        if (opt == "--assets") {
            cl->assets = value;
        } else if (opt == "--writable") {
            cl->writable = value;
        } else if (opt == "--promo") {
            if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) {
                *error = "--promo needs an http:// or https:// address";
                return false;
            }
            cl->promo = value;
        } else if (opt == "--seed") {
            if (!number(value, 0xffffffffull, &n)) {
                *error = "--seed needs a whole number from 0 to 4294967295";
                return false;
            }
            cl->hasSeed = true;
            cl->seed = static_cast<uint32_t>(n);
        } else if (opt == "--out") {
            cl->out = value;
        } else if (opt == "--journeys") {
            cl->journeys = value;
        } else if (opt == "--reference") {
            cl->reference = value;
        } else if (opt == "--accept") {
            cl->accept = value;
        } else if (opt == "--only") {
            cl->only = splitCommas(value);
        } else if (opt == "--frames") {
            if (!number(value, 1ull << 40, &n)) {
                *error = "--frames needs a whole number";
                return false;
            }
            cl->frames = static_cast<unsigned long>(n);
        } else {
            cl->screenshot = value;
        }
    }
    return true;
}
