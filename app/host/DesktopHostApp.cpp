/*
 * Registers an answer for each host call and turns it into something on the overlay, a kept photo
 * or counted play time. The constructor builds the parts and registers the answers; attach() then
 * makes the overlay visible to the director and gives it first say on the back key. Where the game
 * waits for an outcome, as after the intro card or the close question, the overlay's callback
 * queues the matching native entry point. Calls that lead to outside content or to the corner pass
 * through the overlay's guard first.
 */
#include "host/DesktopHostApp.h"

#include <cstdlib>
#include <ctime>

#include "HostEntryPoints.h"
#include "JNItools.h"

namespace desktop {

namespace {

// Queued rather than called directly, so the entry point runs on the director's thread and not
// inside the overlay's callback.
void onRenderingThread(void (*entry)()) {
    stage::Director::getInstance()->runOnMainThread(entry);
}

// The host screens the desktop has no counterpart for, and what it says instead. Screens that
// leave the game for outside content (the maker's other apps, the user centre with its
// settings and purchases) open only past the grown-ups' gate.
struct NoticeAnswer {
    const char* classPath;
    const char* method;
    const char* text;
    bool gated;
};
constexpr NoticeAnswer kNotices[] = {
    {kHostMainActivityClass, "sendMSG_PlayGameVedio", "The game's video would play here", false},
    {kHostMainActivityClass, "sendMSG_toMore", "More apps from the maker", true},
};

// A folder as the notice shows it: the home folder as "~", a long path shortened in the middle.
std::string shownFolder(const std::string& folder) {
    std::string shown = folder;
    const char* home = std::getenv("HOME");
    const size_t homeLength = home ? std::char_traits<char>::length(home) : 0;
    // The character after the match must be a slash or the end: with HOME "/home/ann",
    // "/home/ann/Pictures" becomes "~/Pictures" but "/home/anna" stays whole. A home of "/" is not
    // shortened.
    if (homeLength > 1 && shown.compare(0, homeLength, home) == 0 &&
        (shown.size() == homeLength || shown[homeLength] == '/'))
        shown = "~" + shown.substr(homeLength);
    constexpr size_t kMost = 44;
    // 12 characters, three dots and the last 29 make exactly 44, so a path of 60 loses 19 from its
    // middle.
    if (shown.size() > kMost) shown = shown.substr(0, 12) + "..." + shown.substr(shown.size() - 29);
    return shown;
}

}  // namespace

// volume_ is built from the overlay's pointer, so overlay_ has to stay declared before it in the
// class.
DesktopHostApp::DesktopHostApp(AnalyticsSink analytics)
    : host_(std::make_shared<stage::host::DesktopHost>()),
      overlay_(HostOverlay::create()),
      analytics_(std::make_shared<stage::host::AnalyticsLog>()),
      sink_(std::move(analytics)),
      volume_(overlay_.get()),
      playTime_(std::make_shared<PlayTimeFile>()) {
    if (!sink_) {
        // The sink shares ownership of the log instead of capturing this, so copies of it work on
        // their own.
        auto file = analytics_;
        sink_ = [file](const stage::host::HostCall& call) { return file->append(call); };
    }
    // Comes last because the analytics answer copies sink_ and playTime_ as they stand now;
    // replacing either member later would not reach it.
    answerAll();
}

void DesktopHostApp::attach() {
    stage::Director* director = stage::Director::getInstance();
    director->setNotificationNode(overlay_);
    // The back key closes the gate, as it closes a dialog on the phone, and goes no further.
    std::weak_ptr<HostOverlay> overlay = overlay_;
    // The filter is held by the director, so it keeps only a weak pointer; once the overlay is
    // gone it returns false and the key is not taken.
    director->setBackKeyFilter([overlay] {
        const stage::Ptr<HostOverlay> open = overlay.lock();
        return open && open->takeBackKey();
    });
}

void DesktopHostApp::setFilesSaved(std::function<void()> saved) {
    // Copied here before the move below empties it: photo copies and the play-time file each need
    // the callback.
    filesSaved_ = saved;
    playTime_->setSaved(std::move(saved));
}

void DesktopHostApp::openCorner() {
    GrownUpsCorner::Parts parts;
    parts.volume = &volume_;
    parts.playTime = playTime_.get();
    // Without an album the photo parts stay unset. With one, the list is read afresh at each call,
    // and a text given through setPhotoDownload replaces the folder's name.
    if (album_) {
        parts.photos = [this] { return album_->newestFirst(); };
        parts.photosWhere = photosWhere_.empty() ? shownFolder(album_->folder()) : photosWhere_;
    }
    parts.download = download_;
    overlay_->openCorner(std::move(parts));
}

void DesktopHostApp::answerAll() {
    // Several answers below use this bare pointer or this, so both have to be alive whenever the
    // host calls them.
    HostOverlay* overlay = overlay_.get();
    host_->on(kHostMainActivityClass, "sendMSG_PlayVedio", "()V", [overlay](const auto&) {
        overlay->showTitleCard({"Seaside Words", "", "(the intro video)"},
                               HostOverlay::kTitleSeconds,
                               [] { onRenderingThread(&nativePlayMovieEnd); });
        return true;
    });
    // Both buttons report back, so the game also learns that the player chose to stay.
    host_->on(kHostMainActivityClass, "sendMSG_ColoseAPPDialog", "()V", [overlay](const auto&) {
        overlay->ask(
            "Close Seaside Words?", [] { onRenderingThread(&nativeCloseApp); },
            [] { onRenderingThread(&nativeCancleCloseApp); });
        return true;
    });
    for (const NoticeAnswer& n : kNotices) {
        const std::string text = n.text;
        const bool gated = n.gated;
        // A gated notice is handed to the guard as a callback, while the others show at once.
        host_->on(n.classPath, n.method, "()V", [overlay, text, gated](const auto&) {
            if (gated)
                overlay->guard([overlay, text] { overlay->showNotice(text); });
            else
                overlay->showNotice(text);
            return true;
        });
    }
    host_->on(kHostUserPluginClass, "sendMSG_openUsercenter", "()V", [this](const auto&) {
        overlay_->guard([this] { openCorner(); });
        return true;
    });
    host_->on(
        kHostMainActivityClass, "sendMSG_UpdateMediaImages", "(Ljava/lang/String;)V",
        [this](const stage::host::HostCall& call) {
            photoSaved(call.args.empty() ? std::string() : stage::host::argText(call.args[0]));
            return true;
        });
    host_->on(kHostMainActivityClass, "sendMSG_UmengAnalytics", "(Ljava/lang/String;I)V",
              [sink = sink_, playTime = playTime_](const stage::host::HostCall& call) {
                  // Only a call with exactly a string and an int counts towards play time; the
                  // sink receives every call, and its result is the answer the game gets.
                  if (call.args.size() == 2 && std::holds_alternative<std::string>(call.args[0]) &&
                      std::holds_alternative<int>(call.args[1]))
                      playTime->message(std::get<std::string>(call.args[0]),
                                        std::get<int>(call.args[1]));
                  return sink(call);
              });
    host_->on(kHostMainActivityClass, "isNetWorkOk", "()Z", [](const auto&) { return true; });
}

void DesktopHostApp::photoSaved(const std::string& path) {
    if (!album_) {
        overlay_->showPhotoNotice({"Photo saved", shownFolder(path)}, path);
        return;
    }
    // An empty result means no copy was kept: the notice then shows the game's own file, and
    // filesSaved_ does not run.
    const std::string kept = album_->add(path, std::time(nullptr));
    if (kept.empty())
        overlay_->showPhotoNotice({"The photo could not be added to the gallery"}, path);
    else
        overlay_->showPhotoNotice({"Photo added to the gallery", shownFolder(album_->folder())},
                                  kept);
    if (!kept.empty() && filesSaved_) filesSaved_();
}

}  // namespace desktop
