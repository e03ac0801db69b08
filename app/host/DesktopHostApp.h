#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/HostOverlay.h"
#include "host/PhotoAlbum.h"
#include "host/PlayTimeFile.h"
#include "host/VolumeControl.h"
#include "stage/host/AnalyticsLog.h"
#include "stage/host/DesktopHost.h"

namespace desktop {

// Plays the phone host app's part on the desktop: answers every host call the game makes
// through the desktop backend of stage/host. The intro video is a title card, the close
// question an on-screen yes/no, the user centre the grown-ups' corner behind the gate, the other
// screens brief notices; analytics messages count the play time and go to
// "analytics.log" in the writable folder unless another sink is given (the browser page logs
// them); the network is always there. The game's entry points
// are delivered on the rendering thread through the director's queue.
class DesktopHostApp {
  public:
    // Takes each analytics call; true when it was kept.
    using AnalyticsSink = std::function<bool(const stage::host::HostCall&)>;
    // Without a sink, analytics go to the writable folder's "analytics.log".
    explicit DesktopHostApp(AnalyticsSink analytics = nullptr);
    // The host calls' answers point back at this object.
    DesktopHostApp(const DesktopHostApp&) = delete;
    DesktopHostApp& operator=(const DesktopHostApp&) = delete;

    // The backend to install with stage::host::Host::use / useDesktop.
    const std::shared_ptr<stage::host::DesktopHost>& backend() const { return host_; }
    // Puts the overlay on stage as the director's notification node.
    void attach();
    HostOverlay* overlay() const { return overlay_.get(); }
    const std::string& analyticsPath() const { return analytics_->path(); }
    // The sound keys, and the corner's sound row.
    VolumeControl& volume() { return volume_; }
    PlayTimeFile& playTime() { return *playTime_; }
    // Keeps a copy of each photo the game reports in an album at `folder` (the program gives
    // PhotoAlbum::desktopFolder()), and the photo's notice says where. Without one, the
    // notice names the game's own file.
    void keepPhotosIn(const std::string& folder) { album_.emplace(folder); }
    const PhotoAlbum* album() const { return album_ ? &*album_ : nullptr; }
    // In the browser: how the corner hands a photo over (a download) and where it says the
    // photos are kept; on the desktop there is no download and the album's folder is named.
    void setPhotoDownload(std::function<void(const std::string& path)> download,
                          std::string where) {
        download_ = std::move(download);
        photosWhere_ = std::move(where);
    }
    // Runs after the host writes a file of its own (the browser copies the folder then).
    void setFilesSaved(std::function<void()> saved);

    // The program goes to the background (or ends) and comes back: play time stops and restarts.
    void enterBackground() { playTime_->pause(); }
    void enterForeground() { playTime_->resume(); }

  private:
    void answerAll();
    void photoSaved(const std::string& path);
    void openCorner();

    std::shared_ptr<stage::host::DesktopHost> host_;
    stage::Ptr<HostOverlay> overlay_;
    std::shared_ptr<stage::host::AnalyticsLog> analytics_;
    AnalyticsSink sink_;
    VolumeControl volume_;
    // Shared with the analytics answer, which the game may still call while this object goes.
    std::shared_ptr<PlayTimeFile> playTime_;
    std::optional<PhotoAlbum> album_;
    std::function<void(const std::string& path)> download_;
    std::string photosWhere_;
    std::function<void()> filesSaved_;
};

}  // namespace desktop
