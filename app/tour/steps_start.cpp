// The start of every tour: the intro video's title card, then the home screen.
#include "tour/TourScript.h"

namespace {
tour::Section start(0, "start", [] {
    using namespace tour;
    return std::vector<Step>{wait(0.5), shot("intro-card"), wait(2.0), shot("home")};
});
}  // namespace
