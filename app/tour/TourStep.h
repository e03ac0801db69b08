#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tour {

// One step of the headless tour. Points are design points (1280 x 768, origin bottom left).
struct Step {
    enum class Kind { Tap, Press, Move, Release, Back, Wait, Shot, Seed, Random };
    Kind kind = Kind::Wait;
    float x = 0;
    float y = 0;
    int id = 0;
    double seconds = 0;
    std::string name;
    unsigned seed = 0;
    // Random: the values the game's next random draws return.
    std::vector<uint32_t> values{};
};

inline Step tap(float x, float y) {
    return {Step::Kind::Tap, x, y, 0, 0, ""};
}
inline Step press(float x, float y, int id = 0) {
    return {Step::Kind::Press, x, y, id, 0, ""};
}
inline Step move(float x, float y, int id = 0) {
    return {Step::Kind::Move, x, y, id, 0, ""};
}
inline Step release(float x, float y, int id = 0) {
    return {Step::Kind::Release, x, y, id, 0, ""};
}
inline Step back() {
    return {Step::Kind::Back, 0, 0, 0, 0, ""};
}
inline Step wait(double seconds) {
    return {Step::Kind::Wait, 0, 0, 0, seconds, ""};
}
// A screenshot "NAME.png" in the output folder; names must be unique within the tour.
inline Step shot(const std::string& name) {
    return {Step::Kind::Shot, 0, 0, 0, 0, name};
}

// The game's random draws from here on come from `seed`, so that what a section meets (where
// things hide, which way an insect flies) does not depend on the sections before it.
inline Step seed(unsigned value) {
    Step s{Step::Kind::Seed, 0, 0, 0, 0, ""};
    s.seed = value;
    return s;
}

// Queues values for the game's next random draws, so that a section can play a known round
// (the values are taken by whatever draws next: queue them when only the game draws).
inline Step scriptRandom(std::vector<uint32_t> values) {
    Step s{Step::Kind::Random, 0, 0, 0, 0, ""};
    s.values = std::move(values);
    return s;
}

const char* kindName(Step::Kind kind);

}  // namespace tour
