// Seaside Words in a browser tab: the same game and host screens as the desktop window, on the
// page's canvas, with the asset pack preloaded at /assets and the settings in IndexedDB.
#include <emscripten.h>

#include <cstdio>

#include "AppDelegate.h"
#include "app/BrowserStorage.h"
#include "app/HostTexts.h"
#include "app/PageStats.h"
#include "app/PhotoDownload.h"
#include "host/DesktopHostApp.h"
#include "stage/base/Log.h"
#include "stage/host/AnalyticsLog.h"
#include "stage/host/Host.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"
#include "web/stage/platform/WebRunner.h"

// clang-format off
// A line for whoever looks at the page, in place of the game that cannot start.
EM_JS(void, seaside_page_message, (const char* text), {
    var line = document.getElementById("status");
    if (!line) return;
    line.textContent = UTF8ToString(text);
    line.style.display = "block";
});
// clang-format on

namespace {

constexpr const char* kAssets = "/assets";

// Everything the page runs lives as long as the page: the browser calls the frames after
// main has returned.
struct Page {
    stage::WebRunner runner;
    desktop::DesktopHostApp host{[](const stage::host::HostCall& call) {
        stage::log("analytics: %s", stage::host::AnalyticsLog::line(call).c_str());
        return true;
    }};
    AppDelegate app;
    web::PageStats stats;
    web::HostTexts hostTexts;
};

void start() {
    stage::FileUtils* files = stage::FileUtils::getInstance();
    files->setAssetRoot(kAssets);
    files->setWritablePath(web::BrowserStorage::kFolder);
    stage::UserDefault::setSavedHook(&web::BrowserStorage::save);

    auto* page = new Page;
    std::string why;
    if (!page->runner.open(&why)) {
        stage::log("web: the game cannot run here: %s", why.c_str());
        seaside_page_message("This browser cannot show the game (it needs WebGL).");
        return;
    }
    page->host.setFilesSaved(&web::BrowserStorage::save);
    // The dress-up photos stay in the browser's storage; the grown-ups' corner downloads them.
    page->host.keepPhotosIn(std::string(web::BrowserStorage::kFolder) + "/photos");
    page->host.setPhotoDownload(&web::PhotoDownload::start, "kept in this browser");
    stage::host::Host::useDesktop(page->host.backend());
    page->host.attach();
    stage::AppHandlers handlers;
    handlers.launch = [page] {
        const bool launched = page->app.applicationDidFinishLaunching();
        page->host.volume().apply();
        return launched;
    };
    handlers.keyPressed = [page](const std::string& key) { page->host.volume().keyPressed(key); };
    // A hidden page also ends the play time of a tab that is closed.
    handlers.enterBackground = [page] {
        page->app.applicationDidEnterBackground();
        page->host.enterBackground();
    };
    handlers.enterForeground = [page] {
        page->app.applicationWillEnterForeground();
        page->host.enterForeground();
    };
    page->runner.run(handlers, [page](double workMs) {
        page->stats.frameDone(workMs);
        page->hostTexts.frameDone();
    });
}

}  // namespace

int main() {
    // Log lines go to the console as they are (stdout is console.log; stderr would be a warning).
    stage::Log::setEcho(false);
    stage::Log::setSink([](const std::string& line) {
        std::fputs(line.c_str(), stdout);
        std::fputs("\n", stdout);
        std::fflush(stdout);
    });
    web::BrowserStorage::load(&start);
    return 0;
}
