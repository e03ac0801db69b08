#pragma once

#include "CommandLine.h"

// `seaside play`: the game in a window with sound. Sets `noWindow` (and returns without
// running) when no window can be opened here.
int runPlay(const CommandLine& cl, bool* noWindow);
// `seaside tour`: the headless walk through the game's scenes with screenshots.
int runTour(const CommandLine& cl);
