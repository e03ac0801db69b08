#pragma once

#include <functional>

namespace stage {

// Process-wide objects register how to put themselves back to their initial state, so that
// tests can start from a clean slate. Resets run in reverse order of registration.
void registerSingletonReset(std::function<void()> reset);
void resetAllSingletons();

// The one way to register: a function-local static beside the state it resets, so the reset is
// registered the first time the state is used.
//     static const stage::SingletonReset resetHook(&Director::reset);
struct SingletonReset {
    explicit SingletonReset(std::function<void()> reset) {
        registerSingletonReset(std::move(reset));
    }
};

}  // namespace stage
