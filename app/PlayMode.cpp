#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>

#include "AppDelegate.h"
#include "Modes.h"
#include "PromoHttpServer.h"
#include "PromoServer.h"
#include "Session.h"
#include "host/DesktopHostApp.h"
#include "host/TextPicture.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/Singletons.h"
#include "stage/core/Director.h"
#include "stage/host/Host.h"
#include "stage/platform/DesktopRunner.h"

int runPlay(const CommandLine& cl, bool* noWindow) {
    *noWindow = false;
    std::string why;
    if (!stage::DesktopRunner::displayConfigured(&why)) {
        std::fprintf(stderr, "seaside: %s\n", why.c_str());
        *noWindow = true;
        return 0;
    }
    Session session(cl, Session::userDataFolder());
    if (!session.ok()) return 1;

    // The fonts of the host's cards load while the window opens, and so does the promotion
    // board's server of the pack's own icons, unless --promo names another.
    std::future<void> fonts = std::async(std::launch::async, &desktop::TextPicture::warmUp);
    promo::PromoHttpServer promoServer;
    std::future<bool> promoStarted;
    if (cl.promo.empty())
        promoStarted = std::async(std::launch::async, [&promoServer, &session] {
            return serveOwnPromotions(promoServer, session.assets(), "seaside");
        });
    stage::DesktopRunner runner;
    stage::DesktopRunner::Options options;
    options.maxFrames = cl.frames;
    options.screenshotPath = cl.screenshot;
    if (const char* report = std::getenv("SEASIDE_REPORT_FIRST_FRAME"); report && *report) {
        // For start-up measurements: the monotonic clock is the system's, so a caller that read
        // it before starting the program gets the whole time to the first frame.
        options.firstFramePresented = [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::fprintf(stderr, "seaside: first frame presented at %lld.%09ld s (monotonic)\n",
                         static_cast<long long>(now.tv_sec), now.tv_nsec);
        };
    }
    if (!runner.open(options, &why)) {
        std::fprintf(stderr, "seaside: cannot open a window: %s\n", why.c_str());
        *noWindow = true;
        return 0;
    }

    // The sound system opens while the game launches and draws its first frame (after the
    // window: SDL's video is set up on this thread first).
    stage::AudioEngine::openInBackground();
    fonts.wait();
    if (promoStarted.valid()) promoStarted.wait();  // the home screen asks it at launch
    desktop::DesktopHostApp hostApp;
    hostApp.keepPhotosIn(desktop::PhotoAlbum::desktopFolder());
    stage::host::Host::useDesktop(hostApp.backend());
    hostApp.attach();
    desktop::VolumeControl& volume = hostApp.volume();
    AppDelegate app;
    stage::AppHandlers handlers;
    handlers.launch = [&app, &volume] {
        const bool launched = app.applicationDidFinishLaunching();
        volume.apply();
        return launched;
    };
    handlers.keyPressed = [&volume](const std::string& key) { volume.keyPressed(key); };
    handlers.enterBackground = [&app, &hostApp] {
        app.applicationDidEnterBackground();
        hostApp.enterBackground();
    };
    handlers.enterForeground = [&app, &hostApp] {
        app.applicationWillEnterForeground();
        hostApp.enterForeground();
    };
    std::fprintf(stderr, "seaside: playing (settings in %s)\n", session.writable().c_str());
    const int code = runner.run(handlers);
    hostApp.enterBackground();  // the play time up to the window's close
    // Stop and join what the engine still runs (the HTTP worker and a transfer in flight, the
    // audio thread) while the window's GL context is still up, not in static destruction. The
    // scene goes first, so that leaving it does not start the audio again.
    stage::Director::reset();
    stage::resetAllSingletons();
    return code;
}
