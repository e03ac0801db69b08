// seaside: play the game in a window, or walk through it headless and take screenshots.
#include <cstdio>

#include "CommandLine.h"
#include "Modes.h"
#include "QuietAudioLibrary.h"
#include "Session.h"

int main(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    if (!CommandLine::parse(argc, argv, &cl, &error)) {
        std::fprintf(stderr, "seaside: %s\n%s", error.c_str(), CommandLine::usage());
        return 2;
    }
    quietAudioLibrary();
    switch (cl.mode) {
        case CommandLine::Mode::Help:
            std::printf("%s", CommandLine::usage());
            return 0;
        case CommandLine::Mode::Tour:
            if (!Session::assetsPresent(cl)) return 1;
            return runTour(cl);
        case CommandLine::Mode::Play: {
            if (!Session::assetsPresent(cl)) return 1;
            bool noWindow = false;
            const int code = runPlay(cl, &noWindow);
            if (!noWindow) return code;
            std::fprintf(stderr, "seaside: no window here; running the headless tour instead\n");
            // The tour walks every scene on its own clock; a frame count and a last frame belong
            // to a window's run.
            if (cl.frames || !cl.screenshot.empty())
                std::fprintf(stderr, "seaside: the tour ignores --frames and --screenshot\n");
            return runTour(cl);
        }
    }
    return 2;
}
