#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/GrownUpsCorner.h"
#include "host/ParentalGate.h"
#include "stage/stage.h"

namespace desktop {

// What the desktop host shows in place of the phone host's own screens: the intro video's title
// card, brief notices and the yes/no close question. The director draws it last, over the
// scene (its notification node). While a question, the grown-ups' gate or the grown-ups' corner
// is open it takes every touch.
class HostOverlay : public stage::Layer {
  public:
    static constexpr float kTitleSeconds = 2.0f;
    static constexpr float kNoticeSeconds = 1.6f;
    // Tags of the overlay's parts, for tests and the tour.
    enum Tag {
        kTagTitle = 1,
        kTagNotice = 2,
        kTagQuestion = 3,
        kTagYes = 4,
        kTagNo = 5,
        kTagGate = 6,
        kTagIndicator = 7,
        kTagPhoto = 8,
        kTagCorner = 9
    };
    static constexpr float kIndicatorSeconds = 1.0f;

    static stage::Ptr<HostOverlay> create();
    bool init() override;

    // A full-screen card for `seconds`, then `done`.
    void showTitleCard(const std::vector<std::string>& lines, float seconds,
                       std::function<void()> done);
    // A panel at the top of the screen for kNoticeSeconds; a new notice replaces the last.
    void showNotice(const std::string& text);
    // The gallery's notice: the picture at `path` (shrunk) under the lines of text, for
    // kPhotoSeconds; a plain notice of the first line when the picture cannot be read.
    void showPhotoNotice(const std::vector<std::string>& lines, const std::string& path);
    static constexpr float kPhotoSeconds = 2.5f;
    static constexpr float kPhotoScale = 0.4f;
    // A question with Yes and No; one answer runs, then the question closes. Ignored while a
    // question is already open.
    void ask(const std::string& question, std::function<void()> yes, std::function<void()> no);
    bool isAsking() const { return getChildByTag(kTagQuestion) != nullptr; }
    // Answers the open question as a tap on the button would.
    void answer(bool yes);

    // The grown-ups' gate: `open` runs once the right number is typed, after the gate has
    // closed. Its close key, the back key or kGateSeconds without the right number close it
    // with nothing opened. Ignored while a gate or a question is open.
    void guard(std::function<void()> open);
    static constexpr float kGateSeconds = 30.0f;
    ParentalGate* gate() const;
    // A key of the open gate, as a tap on it would press it.
    void pressGateKey(int key);
    // Types `value` on the open gate and confirms it, as a grown-up would.
    void answerGate(int value);

    // The grown-ups' corner over the game, which holds still below it until the corner closes
    // (its Close button or the back key). Ignored while the corner is open.
    void openCorner(GrownUpsCorner::Parts parts);
    GrownUpsCorner* corner() const;
    void closeCorner();
    // The back key, before the game sees it: true when it closed one of the host's screens, the
    // gate first (the game must not act on it as well, e.g. ask to close the app beneath).
    bool takeBackKey();

    // A small label near the top right for kIndicatorSeconds (volume changes).
    void showIndicator(const std::string& text);

    bool ccTouchBegan(stage::Touch* touch) override;
    void ccTouchEnded(stage::Touch* touch) override;

  private:
    void closeGate();

    std::function<void()> yes_;
    std::function<void()> no_;
    std::function<void()> open_;
    stage::Ptr<ParentalGate> gate_;
    bool pausedGame_ = false;
};

}  // namespace desktop
