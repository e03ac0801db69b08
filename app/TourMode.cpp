#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "AppDelegate.h"
#include "Modes.h"
#include "Session.h"
#include "host/DesktopHostApp.h"
#include "host/ObservedHost.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/host/Host.h"
#include "stage/platform/HeadlessRunner.h"
#include "tour/Journeys.h"
#include "tour/TourRunner.h"
#include "tour/TourScript.h"

namespace {

std::string defaultOut() {
    return (std::filesystem::temp_directory_path() / "seaside-tour").string();
}

// A fresh writable folder for each tour, so that it starts like a first launch.
std::string freshWritable() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seaside-tour-data-XXXXXX");
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

int runTour(const CommandLine& cl) {
    const std::string out = cl.out.empty() ? defaultOut() : cl.out;
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (!std::filesystem::is_directory(out, ec)) {
        std::fprintf(stderr, "seaside: cannot create the output folder %s\n", out.c_str());
        return 1;
    }
    const std::string ownWritable = cl.writable.empty() ? freshWritable() : std::string();
    CommandLine seeded = cl;  // the same tour on every run
    if (!seeded.hasSeed) {
        seeded.hasSeed = true;
        seeded.seed = 1;
    }
    Session session(seeded, ownWritable);
    if (!session.ok()) return 1;

    int code = 0;
    {
        stage::HeadlessRunner runner;
        if (!runner.initGraphics())
            std::fprintf(stderr,
                         "seaside: no headless OpenGL ES; the tour runs without "
                         "screenshots\n");
        tour::EventLog events;
        desktop::DesktopHostApp hostApp;
        stage::host::Host::use(std::make_shared<desktop::ObservedHost>(
            hostApp.backend(),
            [&events](const stage::host::HostCall& call) { events.hostCall(call); }));
        hostApp.attach();

        AppDelegate app;
        events.add("app", "launch");
        if (!app.applicationDidFinishLaunching()) {
            std::fprintf(stderr, "seaside: the game failed to launch\n");
            code = 1;
        }
        tour::TourRunner walk(runner, events, out);
        // The start section brings the game to the home screen, where every other one begins.
        std::vector<std::string> only = cl.only;
        if (!only.empty()) only.push_back("start");
        // Every section ends on the home screen; one that does not fails the tour by its name.
        if (!tour::runSections(walk, events, tour::TourScript::select(only))) code = 1;
        if (!walk.finish()) code = 1;
        std::filesystem::copy_file(hostApp.analyticsPath(), out + "/analytics.log",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        std::printf("seaside: tour wrote %zu screenshots, %s and %s to %s\n", walk.shots().size(),
                    tour::TourRunner::kContactSheet, tour::TourRunner::kEventLog, out.c_str());
        stage::Director::reset();
        stage::host::Host::reset();
    }
    if (!ownWritable.empty()) std::filesystem::remove_all(ownWritable, ec);
    return code;
}
