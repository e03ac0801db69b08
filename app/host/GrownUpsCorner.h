#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/stage.h"

namespace desktop {

class PlayTimeFile;
class VolumeControl;

// The grown-ups' corner, behind the gate in place of the phone host's user centre: sound, the
// pool's word boards, play time, the dress-up photos and Close. Drawn over the game with the game
// held still below it; every target is at least kMinTargetMm on a screen of ScreenDensity.
class GrownUpsCorner : public stage::LayerColor {
  public:
    struct Parts {
        VolumeControl* volume = nullptr;
        PlayTimeFile* playTime = nullptr;
        // Full paths of the photos, newest first.
        std::function<std::vector<std::string>()> photos;
        // Saves a photo where the grown-up can take it (the browser's download); none on the
        // desktop, where the photos are in the pictures folder already.
        std::function<void(const std::string& path)> download;
        // Where the photos are kept, for the page's line about them.
        std::string photosWhere;
        std::function<void()> close;
    };
    enum Tag {
        kTagClose = 1,
        kTagQuieter,
        kTagLouder,
        kTagMute,
        kTagLevel,
        kTagEnglish,
        kTagChinese,
        kTagDownload,
        kTagSoundRow = 20,
        kTagBoardsRow,
        kTagPlayTimeRow,
        kTagPhotosRow,
        kTagNoPhotos,
        kTagPhotoFirst = 40  // .. kTagPhotoFirst + kMaxPhotos - 1, newest first
    };
    static constexpr int kMaxPhotos = 5;
    static constexpr float kMinTargetMm = 9.0f;
    // "gameLanguage" as the phone host writes it.
    static constexpr const char* kLanguageKey = "gameLanguage";
    static constexpr int kEnglish = 1;
    static constexpr int kChinese = 0;

    static stage::Ptr<GrownUpsCorner> create(Parts parts);

    // A tap at a world point; true when it hit one of the page's targets.
    bool tapAt(stage::Vec2 world);
    // The target with this tag (in whichever row holds it), or null.
    stage::Node* target(int tag) const;
    // Every target on the page now.
    std::vector<stage::Node*> targets() const;
    // The photo the download button takes (the newest until another is tapped).
    int selectedPhoto() const { return selected_; }
    const std::vector<std::string>& photoPaths() const { return photos_; }

  private:
    bool build();
    void buildSound();
    void buildBoards();
    void buildPlayTime();
    void buildPhotos();
    stage::Node* row(int tag);
    void tapped(int tag);

    Parts parts_;
    std::vector<std::string> photos_;
    int selected_ = 0;
};

}  // namespace desktop
