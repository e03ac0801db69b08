#pragma once

#include <functional>

namespace stage {

// Process-wide objects register how to put themselves back to their initial state, so that
// tests can start from a clean slate. Resets run in reverse order of registration.
void registerSingletonReset(std::function<void()> reset);
void resetAllSingletons();

}  // namespace stage
