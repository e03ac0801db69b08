/*
 * Builds a page of rows over the game and turns taps on it into changes of sound, language and
 * photo choice. Each row is a plain node with its own tag; a build method empties it and fills it
 * anew from the current state, so a tap handler changes the state first and then rebuilds the row
 * that shows it. Taps run through tapAt, which finds the hit node among targets(), to tapped,
 * which acts on the tag alone. The outside services come in through Parts, and a missing one
 * leaves out the controls that need it.
 */
#include "host/GrownUpsCorner.h"

#include <algorithm>

#include "host/PlayTimeFile.h"
#include "host/TextPicture.h"
#include "host/VolumeControl.h"
#include "stage/base/Clock.h"
#include "stage/io/UserDefault.h"

namespace desktop {

namespace {

constexpr stage::Color4B kPage{250, 245, 230, 255};
constexpr stage::Color4B kTitle{20, 60, 110, 255};
constexpr stage::Color4B kButton{40, 90, 160, 255};
constexpr stage::Color4B kChosen{60, 160, 80, 255};
constexpr stage::Color4B kLabel{250, 245, 230, 0};  // text straight on the page
constexpr stage::Color4B kCell{235, 228, 205, 255};
constexpr stage::Color4B kClose{190, 70, 60, 255};
constexpr double kText = 30;
// The thumbnails keep the design's 5:3.
constexpr float kThumbW = 170, kThumbH = 102;

// Rounded to the nearest minute, so that a game played for 50 s does not read as none.
std::string minutes(long seconds) {
    // Adding half a minute before the whole-number division does the rounding: 29 s gives 59 / 60
    // = 0, 50 s gives 80 / 60 = 1, 90 s gives 120 / 60 = 2.
    return std::to_string((seconds + 30) / 60);
}

stage::Ptr<stage::Node> place(stage::Node* parent, stage::Ptr<stage::Node> node, float x, float y,
                              int tag = -1) {
    node->setPosition(x, y);
    parent->addChild(node, 1, tag);
    return node;
}

stage::Ptr<stage::Node> text(int w, int h, const std::string& line, const stage::Color4B& panel,
                             double size = kText) {
    return TextPicture::sprite(w, h, {line}, panel, size);
}

}  // namespace

stage::Ptr<GrownUpsCorner> GrownUpsCorner::create(Parts parts) {
    auto page = std::make_shared<GrownUpsCorner>();
    // The parts must be in place before build, whose rows read them.
    page->parts_ = std::move(parts);
    return page->initWithColor(kPage) && page->build() ? page : nullptr;
}

bool GrownUpsCorner::build() {
    place(this, text(640, 80, "For grown-ups", kTitle, 44), 360, 710);
    place(this, text(200, 100, "Close", kClose, 38), 1150, 700, kTagClose);
    // The rows must exist before the build calls below: row() looks them up by tag and uses the
    // result without a null test.
    for (int tag : {kTagSoundRow, kTagBoardsRow, kTagPlayTimeRow, kTagPhotosRow})
        addChild(stage::Node::create(), 1, tag);
    buildSound();
    buildBoards();
    buildPlayTime();
    buildPhotos();
    return true;
}

// Empties a row for refilling. Node pointers taken earlier from target() or targets() for that row
// must not be used afterwards.
stage::Node* GrownUpsCorner::row(int tag) {
    stage::Node* node = getChildByTag(tag);
    node->removeAllChildren();
    return node;
}

void GrownUpsCorner::buildSound() {
    stage::Node* r = row(kTagSoundRow);
    const VolumeControl* volume = parts_.volume;
    // With no control the row stays empty, so its tags are never found by targets() and tapped is
    // not reached with a null volume.
    if (!volume) return;
    place(r, text(600, 50, "Sound: music and effects", kLabel), 330, 620);
    place(r, text(110, 100, "\u2212", kButton, 56), 90, 530, kTagQuieter);
    const std::string level = volume->muted() ? "Off"
                                              : std::to_string(volume->level()) + " / " +
                                                    std::to_string(VolumeControl::kSteps);
    place(r, text(150, 100, level, kCell, 34), 230, 530, kTagLevel);
    place(r, text(110, 100, "+", kButton, 56), 370, 530, kTagLouder);
    place(r, text(180, 100, volume->muted() ? "Sound on" : "Mute", kButton, 32), 535, 530,
          kTagMute);
}

void GrownUpsCorner::buildBoards() {
    stage::Node* r = row(kTagBoardsRow);
    // Anything stored other than kEnglish, or nothing stored at all, marks Chinese as the chosen
    // one.
    const bool english =
        stage::UserDefault::getInstance()->getIntegerForKey(kLanguageKey, kChinese) == kEnglish;
    place(r, text(600, 50, "Word boards in the pool", kLabel), 330, 430);
    place(r, text(240, 100, "English", english ? kChosen : kButton, 36), 185, 340, kTagEnglish);
    place(r, text(240, 100, "Chinese", english ? kButton : kChosen, 36), 475, 340, kTagChinese);
    place(r, text(600, 40, "From the next time the pool opens", kLabel, 22), 330, 270);
}

void GrownUpsCorner::buildPlayTime() {
    stage::Node* r = row(kTagPlayTimeRow);
    place(r, text(560, 50, "Play time in minutes", kLabel), 960, 620);
    place(r, text(130, 42, "Today", kLabel, 26), 990, 570);
    place(r, text(130, 42, "7 days", kLabel, 26), 1130, 570);
    // The headings above stay even when there are no counts to list.
    if (!parts_.playTime) return;
    const PlayTime& counts = parts_.playTime->counts();
    // Read once, so that every game is counted against the same moment.
    const std::time_t now = stage::wallTime();
    float y = 524;
    for (const PlayTime::Game& game : PlayTime::games()) {
        place(r, text(260, 42, game.label, kCell, 26), 790, y);
        place(r, text(130, 42, minutes(counts.secondsOn(game.key, now)), kCell, 26), 990, y);
        place(r, text(130, 42, minutes(counts.secondsOverWeek(game.key, now)), kCell, 26), 1130, y);
        // Cells are 42 high, so a step of 46 leaves a gap of 4: rows at 524, 478, 432 and so on.
        y -= 46;
    }
}

void GrownUpsCorner::buildPhotos() {
    stage::Node* r = row(kTagPhotosRow);
    const std::vector<std::string> kept =
        parts_.photos ? parts_.photos() : std::vector<std::string>{};
    const std::string where = parts_.photosWhere.empty() ? "" : " (" + parts_.photosWhere + ")";
    place(r, text(1200, 44, "Photos, newest first" + where, kLabel, 26), 640, 200);
    // Only the photos shown, so that a thumbnail's index is its path's.
    photos_.clear();
    for (const std::string& path : kept) {
        // Counts the photos accepted, not the files tried, so an unreadable file does not use up
        // one of the places.
        if (photos_.size() == kMaxPhotos) break;
        const stage::Image image = stage::Image::loadFile(path);
        auto texture = image.empty() ? nullptr : stage::Texture2D::createWithImage(image, path);
        if (!texture) {
            stage::log("GrownUpsCorner: \"%s\" is not a picture; left out", path.c_str());
            continue;
        }
        const int i = static_cast<int>(photos_.size());
        // Centres at 110, 305, 500, 695 and 890. The last thumbnail ends at 975, short of the
        // Download button, which starts at 1060.
        const float x = 110 + i * 195.0f;
        auto thumb = stage::Sprite::createWithTexture(texture);
        const stage::Size size = thumb->getContentSize();
        // The smaller of the two ratios keeps the whole picture inside the box without distorting
        // it: 1000 x 500 gets min(0.17, 0.204) = 0.17 and shows as 170 x 85.
        thumb->setScale(std::min(kThumbW / size.width, kThumbH / size.height));
        place(r, thumb, x, 100, kTagPhotoFirst + i);
        // Choosing matters only for a download, so without one no photo is framed. The frame is 6
        // wider on each side and goes in at order 0, beneath the thumbnails at order 1.
        if (i == selected_ && parts_.download) {
            auto frame = stage::LayerColor::create(kChosen, kThumbW + 12, kThumbH + 12);
            frame->setPosition(x - kThumbW / 2 - 6, 100 - kThumbH / 2 - 6);
            r->addChild(frame, 0);
        }
        photos_.push_back(path);
    }
    const int shown = static_cast<int>(photos_.size());
    if (shown == 0) {
        place(r, text(860, 100, "No photos yet: take one in the dress-up game", kCell, 28), 460,
              100, kTagNoPhotos);
        return;
    }
    if (parts_.download) place(r, text(200, 100, "Download", kButton, 32), 1160, 100, kTagDownload);
}

// Searches only what can be tapped, so the tag of the level display or of a row gives null.
stage::Node* GrownUpsCorner::target(int tag) const {
    for (stage::Node* t : targets())
        if (t->getTag() == tag) return t;
    return nullptr;
}

std::vector<stage::Node*> GrownUpsCorner::targets() const {
    std::vector<stage::Node*> found;
    if (stage::Node* close = getChildByTag(kTagClose)) found.push_back(close);
    // The play time row is left out, as nothing in it can be tapped. Close hangs on the page
    // itself and is fetched above.
    for (int rowTag : {kTagSoundRow, kTagBoardsRow, kTagPhotosRow}) {
        stage::Node* r = getChildByTag(rowTag);
        if (!r) continue;
        for (const auto& child : r->getChildren()) {
            const int tag = child->getTag();
            const bool photo = tag >= kTagPhotoFirst && tag < kTagPhotoFirst + kMaxPhotos;
            // The tags from Close to Download are contiguous, with the level display the one among
            // them that is no button. A new button's tag has to fall in this range to be found.
            if ((tag >= kTagClose && tag <= kTagDownload && tag != kTagLevel) ||
                (photo && parts_.download))
                found.push_back(child.get());
        }
    }
    return found;
}

bool GrownUpsCorner::tapAt(stage::Vec2 world) {
    for (stage::Node* t : targets()) {
        // A bounding box is in its parent's coordinates, so the point is converted to the parent's
        // space, not the node's own.
        const stage::Vec2 p = t->getParent()->convertToNodeSpace(world);
        if (t->boundingBox().containsPoint(p)) {
            // The action may rebuild a row and destroy nodes still in the list, or close the page,
            // so the loop must end here.
            tapped(t->getTag());
            return true;
        }
    }
    return false;
}

void GrownUpsCorner::tapped(int tag) {
    VolumeControl* volume = parts_.volume;
    switch (tag) {
        case kTagClose:
            // Closing can remove this page from its parent, so nothing of it is touched after the
            // call.
            if (parts_.close) parts_.close();
            return;
        case kTagQuieter:
        case kTagLouder:
            // A step in either direction also ends muting. At kSteps, "+" leaves the level as it
            // is but still brings the sound back.
            volume->change(std::clamp(volume->level() + (tag == kTagLouder ? 1 : -1), 0,
                                      VolumeControl::kSteps),
                           false);
            buildSound();
            return;
        case kTagMute:
            // The level is passed back unchanged, so that unmuting returns to it.
            volume->change(volume->level(), !volume->muted());
            buildSound();
            return;
        case kTagEnglish:
        case kTagChinese:
            stage::UserDefault::getInstance()->setIntegerForKey(
                kLanguageKey, tag == kTagEnglish ? kEnglish : kChinese);
            buildBoards();
            return;
        case kTagDownload:
            // With no photos loaded, selected_ is still 0; the size test keeps the index inside
            // the list.
            if (parts_.download && selected_ < static_cast<int>(photos_.size()))
                parts_.download(photos_[selected_]);
            return;
        default:
            if (tag >= kTagPhotoFirst && tag < kTagPhotoFirst + kMaxPhotos) {
                // The tag's offset is the index in photos_: kTagPhotoFirst + 2 selects the third
                // photo. The rebuild then moves the frame.
                selected_ = tag - kTagPhotoFirst;
                buildPhotos();
            }
    }
}

}  // namespace desktop
