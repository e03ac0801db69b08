#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/stage.h"

namespace desktop {

// What the desktop host shows in place of the phone host's own screens: the intro video's title
// card, brief notices and the yes/no close question. The director draws it last, over the
// scene (its notification node). While a question is open it takes every touch.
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
        kTagPhoto = 6
    };

    static stage::Ptr<HostOverlay> create();
    bool init() override;

    // A full-screen card for `seconds`, then `done`.
    void showTitleCard(const std::vector<std::string>& lines, float seconds,
                       std::function<void()> done);
    // A panel at the top of the screen for kNoticeSeconds; a new notice replaces the last.
    void showNotice(const std::string& text);
    // The gallery's notice: the picture at `path` (shrunk) under a line of text, for
    // kPhotoSeconds; a plain notice when the picture cannot be read.
    void showPhotoNotice(const std::string& text, const std::string& path);
    static constexpr float kPhotoSeconds = 2.5f;
    static constexpr float kPhotoScale = 0.4f;
    // A question with Yes and No; one answer runs, then the question closes. Ignored while a
    // question is already open.
    void ask(const std::string& question, std::function<void()> yes, std::function<void()> no);
    bool isAsking() const { return getChildByTag(kTagQuestion) != nullptr; }
    // Answers the open question as a tap on the button would.
    void answer(bool yes);

    bool ccTouchBegan(stage::Touch* touch) override;
    void ccTouchEnded(stage::Touch* touch) override;

  private:
    stage::Ptr<stage::Node> picture(int width, int height, const std::vector<std::string>& lines,
                                    const stage::Color4B& panel, double fontSize);

    std::function<void()> yes_;
    std::function<void()> no_;
};

}  // namespace desktop
