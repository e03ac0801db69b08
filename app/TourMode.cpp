#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "AppDelegate.h"
#include "Modes.h"
#include "PromoHttpServer.h"
#include "PromoServer.h"
#include "Session.h"
#include "host/DesktopHostApp.h"
#include "host/ObservedHost.h"
#include "stage/base/Log.h"
#include "stage/base/Singletons.h"
#include "stage/core/Director.h"
#include "stage/host/Host.h"
#include "stage/platform/HeadlessRunner.h"
#include "tour/Journeys.h"
#include "tour/ReferencePictures.h"
#include "tour/TourRunner.h"
#include "tour/TourScript.h"
#include "tour/WebJourney.h"

namespace {

// The build's own folder, so that tours of different checkouts do not overwrite each other.
std::string defaultOut() {
#ifdef SEASIDE_TOUR_OUT
    return SEASIDE_TOUR_OUT;
#else
    return (std::filesystem::temp_directory_path() / "seaside-tour").string();
#endif
}

// A fresh writable folder for each tour, so that it starts like a first launch.
std::string freshWritable() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seaside-tour-data-XXXXXX");
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// False, naming the sections there are, when --only names one the tour does not have.
bool sectionsExist(const std::vector<std::string>& names) {
    const std::vector<const tour::Section*> all = tour::TourScript::sections();
    for (const std::string& name : names) {
        if (std::any_of(all.begin(), all.end(), [&](auto* s) { return s->name() == name; }))
            continue;
        std::string known;
        for (const tour::Section* s : all) known += (known.empty() ? "" : ", ") + s->name();
        std::fprintf(stderr, "seaside: the tour has no section '%s'; its sections are %s\n",
                     name.c_str(), known.c_str());
        return false;
    }
    return true;
}

// The browser test's walk, recorded into `path` with a screenshot of each scene it meets.
bool recordJourneys(tour::TourRunner& walk, const std::string& path) {
    tour::StepRecord record;
    walk.record(&record);
    walk.run({tour::wait(tour::kIntroSeconds)});
    walk.run(tour::webJourney());
    walk.markScene();
    walk.record(nullptr);
    if (!tour::onHomeScreen()) {
        std::fprintf(stderr, "seaside: the browser journey did not end on the home screen\n");
        return false;
    }
    if (!record.write(path)) {
        std::fprintf(stderr, "seaside: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int runTour(const CommandLine& cl) {
    if (!sectionsExist(cl.only)) return 2;
    const std::string out = cl.out.empty() ? defaultOut() : cl.out;
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (!std::filesystem::is_directory(out, ec)) {
        std::fprintf(stderr,
                     "seaside: cannot create the output folder %s; choose another with --out DIR\n",
                     out.c_str());
        return 1;
    }
    std::printf("seaside: touring the game; screenshots and logs go to %s\n", out.c_str());
    std::fflush(stdout);
    const std::string ownWritable = cl.writable.empty() ? freshWritable() : std::string();
    CommandLine seeded = cl;  // the same tour on every run
    if (!seeded.hasSeed) {
        seeded.hasSeed = true;
        seeded.seed = 1;
    }
    Session session(seeded, ownWritable);
    if (!session.ok()) return 1;
    // Without --promo the tour serves the pack's promotion icons itself, from the first home
    // screen on, so that no request goes to a server that is not there.
    promo::PromoHttpServer promoServer;
    if (cl.promo.empty()) serveOwnPromotions(promoServer, session.assets(), "tour");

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
        if (!cl.journeys.empty()) {
            if (!recordJourneys(walk, cl.journeys)) code = 1;
        } else {
            // The start section brings the game to the home screen, where every other one
            // begins.
            std::vector<std::string> only = cl.only;
            if (!only.empty()) only.push_back("start");
            // Every section ends on the home screen; one that does not fails the tour by its
            // name.
            if (!tour::runSections(walk, events, tour::TourScript::select(only))) code = 1;
        }
        if (!walk.finish()) code = 1;
        if (!cl.accept.empty() && !tour::ReferencePictures::accept(walk.shots(), cl.accept))
            code = 1;
        if (!cl.reference.empty() &&
            !tour::ReferencePictures::check(walk.shots(), cl.reference, out))
            code = 1;
        std::filesystem::copy_file(hostApp.analyticsPath(), out + "/analytics.log",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        std::printf("seaside: tour wrote %zu screenshots, %s and %s to %s\n", walk.shots().size(),
                    tour::TourRunner::kContactSheet, tour::TourRunner::kEventLog, out.c_str());
        // Stop and join what the engine still runs (the HTTP worker and a transfer in flight,
        // the audio thread) while the GL context and the promotion server are still up, rather
        // than leave it to static destruction and the leak checker at exit. The scene goes
        // first, so that leaving it does not start the audio again.
        stage::Director::reset();
        stage::resetAllSingletons();
    }
    if (!ownWritable.empty()) std::filesystem::remove_all(ownWritable, ec);
    return code;
}
