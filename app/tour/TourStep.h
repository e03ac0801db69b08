#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tour {

// One step of the headless tour. Points are design points (1280 x 768, origin bottom left).
struct Step {
    enum class Kind {
        Tap,
        Press,
        Move,
        Release,
        Back,
        Wait,
        Shot,
        Then,
        Setting,
        Seed,
        Random,
        Reload,
        HostTap,
        Gate
    };
    Kind kind = Kind::Wait;
    float x = 0;
    float y = 0;
    int id = 0;
    double seconds = 0;
    std::string name;
    // Then: steps made when this step is reached, from what is on stage at that moment.
    std::function<std::vector<Step>()> then;
    unsigned seed = 0;
    // Random: the values the game's next random draws return.
    std::vector<uint32_t> values{};
};

inline Step makeStep(Step::Kind kind, float x = 0, float y = 0, int id = 0) {
    Step s;
    s.kind = kind;
    s.x = x;
    s.y = y;
    s.id = id;
    return s;
}
inline Step tap(float x, float y) {
    return makeStep(Step::Kind::Tap, x, y);
}
inline Step press(float x, float y, int id = 0) {
    return makeStep(Step::Kind::Press, x, y, id);
}
inline Step move(float x, float y, int id = 0) {
    return makeStep(Step::Kind::Move, x, y, id);
}
inline Step release(float x, float y, int id = 0) {
    return makeStep(Step::Kind::Release, x, y, id);
}
inline Step back() {
    return makeStep(Step::Kind::Back);
}
inline Step wait(double seconds) {
    Step s = makeStep(Step::Kind::Wait);
    s.seconds = seconds;
    return s;
}
// A screenshot "NAME.png" in the output folder; names must be unique within the tour.
inline Step shot(const std::string& name) {
    Step s = makeStep(Step::Kind::Shot);
    s.name = name;
    return s;
}
// Steps computed when this step is reached (where a house is after the map has scrolled).
inline Step then(std::function<std::vector<Step>()> steps) {
    Step s = makeStep(Step::Kind::Then);
    s.then = std::move(steps);
    return s;
}
// Appends `more` to `steps`.
inline void append(std::vector<Step>& steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
}

// The integer setting NAME written as the host app writes it (for example "gameLanguage").
inline Step setting(const std::string& name, int value) {
    Step s = makeStep(Step::Kind::Setting);
    s.name = name;
    s.id = value;
    return s;
}

// The game's random draws from here on come from `seed`, so that what a section meets (where
// things hide, which way an insect flies) does not depend on the sections before it.
inline Step seed(unsigned value) {
    Step s = makeStep(Step::Kind::Seed);
    s.seed = value;
    return s;
}

// Queues values for the game's next random draws, so that a section can play a known round
// (the values are taken by whatever draws next: queue them when only the game draws).
inline Step scriptRandom(std::vector<uint32_t> values) {
    Step s = makeStep(Step::Kind::Random);
    s.values = std::move(values);
    return s;
}

const char* kindName(Step::Kind kind);

// A tap on the host's screen over the game (the gate, the grown-ups' corner) at the picture whose
// text is `text`, wherever it is drawn at that moment.
inline Step hostTap(const std::string& text) {
    Step s = makeStep(Step::Kind::HostTap);
    s.name = text;
    return s;
}

// The grown-ups' gate answered as a grown-up reads it (the browser reads the number off the
// page and types it).
inline Step answerGate() {
    return makeStep(Step::Kind::Gate);
}

// The game started anew where a browser reloads its page; here `restart` plays the part.
inline Step reload(std::function<std::vector<Step>()> restart) {
    Step s = makeStep(Step::Kind::Reload);
    s.then = std::move(restart);
    return s;
}

}  // namespace tour
