/*
 * Keeps the list of tour sections and hands it out in playing order. A Section adds itself to a
 * shared registry when constructed, so defining one as a static object is enough to put it in the
 * tour. Queries work on sorted copies and leave the registry in registration order.
 */
#include "tour/TourScript.h"

#include <algorithm>

namespace tour {

namespace {
// A function-local list: sections register from static initialisers of other files.
std::vector<const Section*>& registry() {
    static std::vector<const Section*> list;
    return list;
}
}  // namespace

const char* kindName(Step::Kind kind) {
    switch (kind) {
        case Step::Kind::Tap:
            return "tap";
        case Step::Kind::Press:
            return "press";
        case Step::Kind::Move:
            return "move";
        case Step::Kind::Release:
            return "release";
        case Step::Kind::Back:
            return "back";
        case Step::Kind::Wait:
            return "wait";
        case Step::Kind::Shot:
            return "shot";
        case Step::Kind::Then:
            return "then";
        case Step::Kind::Setting:
            return "setting";
        case Step::Kind::Random:
            return "random";
        case Step::Kind::Seed:
            return "seed";
        case Step::Kind::Reload:
            return "reload";
        case Step::Kind::HostTap:
            return "hostTap";
        case Step::Kind::Gate:
            return "gate";
    }
    // Reached only by a value outside the enumerators; a new kind needs its own case above.
    return "?";
}

// The registry stores this object's address, so a section must outlive its use and not be a
// temporary. `steps` is kept as a function and is called when the section is played.
Section::Section(int order, std::string name, Steps steps)
    : order_(order), name_(std::move(name)), steps_(steps) {
    TourScript::add(this);
}

void TourScript::add(const Section* section) {
    registry().push_back(section);
}

std::vector<const Section*> TourScript::sections() {
    std::vector<const Section*> list = registry();
    std::stable_sort(list.begin(), list.end(), [](const Section* a, const Section* b) {
        // Registration order across source files is not fixed by the language, so the name settles
        // equal orders: "beach" at 500 comes before "pool" at 500 in any build.
        return a->order() != b->order() ? a->order() < b->order() : a->name() < b->name();
    });
    return list;
}

std::vector<const Section*> TourScript::select(const std::vector<std::string>& names) {
    std::vector<const Section*> all = sections();
    if (names.empty()) return all;
    std::vector<const Section*> chosen;
    // Walking the sorted list, not `names`, keeps tour order and yields a section once even if it
    // is named twice. A name that matches nothing is ignored, so the result can be empty.
    for (const Section* s : all)
        if (std::find(names.begin(), names.end(), s->name()) != names.end()) chosen.push_back(s);
    return chosen;
}

}  // namespace tour
