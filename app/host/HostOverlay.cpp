/*
 * Lays the host's own panels over the game and steers touches and the back key to whichever is
 * open. What is open is read from the child nodes by tag, not from flags, so adding or removing a
 * child is what opens or closes a panel. Passing panels remove themselves by timed actions, while
 * the question, the gate and the corner hold touches until they are closed. Callbacks are taken
 * out of their members and the panel closed before they run, so that a callback can open the next
 * one.
 */
#include "host/HostOverlay.h"

#include <algorithm>
#include <limits>
#include <string>

#include "host/TextPicture.h"

namespace desktop {

namespace {
// Ahead of every game handler (menus sit at -128).
constexpr int kOverlayPriority = std::numeric_limits<int>::min() + 1;
constexpr stage::Color4B kTitlePanel{20, 60, 110, 255};
constexpr stage::Color4B kNoticePanel{30, 40, 70, 225};
constexpr stage::Color4B kQuestionPanel{250, 245, 230, 245};
constexpr stage::Color4B kYesPanel{60, 160, 80, 255};
constexpr stage::Color4B kNoPanel{190, 70, 60, 255};
}  // namespace

stage::Ptr<HostOverlay> HostOverlay::create() {
    auto overlay = std::make_shared<HostOverlay>();
    return overlay->init() ? overlay : nullptr;
}

bool HostOverlay::init() {
    if (!Layer::init()) return false;
    setTouchMode(stage::Touch::OneByOne);
    setTouchPriority(kOverlayPriority);
    // A touch claimed in ccTouchBegan stops here; one it declines goes on to the game.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void HostOverlay::showTitleCard(const std::vector<std::string>& lines, float seconds,
                                std::function<void()> done) {
    // A card still showing is replaced, and its own `done` never runs, because its timer is
    // stopped below.
    if (getChildByTag(kTagTitle)) removeChildByTag(kTagTitle);
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    stage::Ptr<stage::Node> card = TextPicture::sprite(
        static_cast<int>(win.width), static_cast<int>(win.height), lines, kTitlePanel, 64);
    card->setPosition(win.width / 2, win.height / 2);
    addChild(card, 10, kTagTitle);
    // Timed on the overlay, which outlives the card it removes.
    auto timer = stage::Sequence::create(stage::DelayTime::create(seconds),
                                         stage::CallFunc::create([this, done] {
                                             if (getChildByTag(kTagTitle))
                                                 removeChildByTag(kTagTitle);
                                             if (done) done();
                                         }));
    timer->setTag(kTagTitle);
    // Both timers carry the same tag, so the old one has to be stopped before the new one starts;
    // the other way round could stop the new one.
    stopActionByTag(kTagTitle);  // a second card restarts the wait
    runAction(timer);
}

void HostOverlay::showNotice(const std::string& text) {
    if (getChildByTag(kTagNotice)) removeChildByTag(kTagNotice);
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    stage::Ptr<stage::Node> notice = TextPicture::sprite(760, 110, {text}, kNoticePanel, 34);
    notice->setPosition(win.width / 2, win.height - 90);
    addChild(notice, 20, kTagNotice);
    // The timer runs on the notice itself, so a notice that is replaced takes its timer along and
    // cannot remove its successor early.
    notice->runAction(stage::Sequence::create(stage::DelayTime::create(kNoticeSeconds),
                                              stage::RemoveSelf::create()));
}

void HostOverlay::showPhotoNotice(const std::vector<std::string>& lines, const std::string& path) {
    const stage::Image image = stage::Image::loadFile(path);
    stage::Ptr<stage::Texture2D> texture =
        image.empty() ? nullptr : stage::Texture2D::createWithImage(image, path);
    auto photo = texture ? stage::Sprite::createWithTexture(texture) : nullptr;
    // A file that cannot be read or made into a texture falls back to the plain notice; with no
    // lines at all its text is empty.
    if (!photo) {
        showNotice(lines.empty() ? std::string() : lines.front());
        return;
    }
    if (getChildByTag(kTagNotice)) removeChildByTag(kTagNotice);
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    // Bottom right, clear of the middle where the game shows its own copy.
    auto notice = stage::Node::create();
    // The content size is that of the unscaled picture, so the scale is applied by hand for the
    // layout.
    const float w = photo->getContentSize().width * kPhotoScale;
    const float h = photo->getContentSize().height * kPhotoScale;
    const float labelW = 520;
    // 30 for each line and 20 of padding: two lines make 80. No lines still get the height of one.
    const float labelH = 20 + 30 * static_cast<float>(std::max<size_t>(lines.size(), 1));
    // The node's origin is the middle of the photo. The wider of photo and label sets the distance
    // from the right edge: a photo 500 wide once shrunk is narrower than the label's 520, so the
    // middle lies 280 from the edge.
    notice->setPosition(win.width - std::max(w, labelW) / 2 - 20, h / 2 + 30);
    photo->setScale(kPhotoScale);
    notice->addChild(photo, 0, kTagPhoto);
    stage::Ptr<stage::Node> label = TextPicture::sprite(
        static_cast<int>(labelW), static_cast<int>(labelH), lines, kNoticePanel, 22);
    label->setPosition(0, h / 2 + 6 + labelH / 2);
    notice->addChild(label, 1);
    addChild(notice, 20, kTagNotice);
    notice->runAction(stage::Sequence::create(stage::DelayTime::create(kPhotoSeconds),
                                              stage::RemoveSelf::create()));
}

void HostOverlay::ask(const std::string& question, std::function<void()> yes,
                      std::function<void()> no) {
    // A second question is dropped together with its callbacks, which leaves those of the open one
    // untouched.
    if (isAsking()) return;
    yes_ = std::move(yes);
    no_ = std::move(no);
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    stage::Ptr<stage::LayerColor> dim = stage::LayerColor::create(stage::Color4B(0, 0, 0, 140));
    addChild(dim, 30, kTagQuestion);
    stage::Ptr<stage::Node> panel =
        TextPicture::sprite(700, 320, {question, ""}, kQuestionPanel, 40);
    panel->setPosition(win.width / 2, win.height / 2);
    dim->addChild(panel);
    // The buttons are children of the dimming layer, not of the panel; ccTouchEnded relies on this
    // when it looks them up and converts the touch. They span 35 to 125 below the middle, inside
    // the panel's 160.
    stage::Ptr<stage::Node> yesButton = TextPicture::sprite(220, 90, {"Yes"}, kYesPanel, 40);
    yesButton->setPosition(win.width / 2 - 150, win.height / 2 - 80);
    dim->addChild(yesButton, 1, kTagYes);
    stage::Ptr<stage::Node> noButton = TextPicture::sprite(220, 90, {"No"}, kNoPanel, 40);
    noButton->setPosition(win.width / 2 + 150, win.height / 2 - 80);
    dim->addChild(noButton, 1, kTagNo);
}

void HostOverlay::answer(bool yes) {
    if (!isAsking()) return;
    // Moved out first, and both members cleared, so that the callback may call ask again without
    // its new answers being wiped.
    std::function<void()> chosen = yes ? std::move(yes_) : std::move(no_);
    yes_ = nullptr;
    no_ = nullptr;
    removeChildByTag(kTagQuestion);
    if (chosen) chosen();
}

void HostOverlay::guard(std::function<void()> open) {
    // An open corner does not stop the gate, which is added above it (40 over 35).
    if (isAsking() || gate()) return;
    // Built once and shown again; built anew when the screen asks for other keys.
    if (gate_ && gate_->fitsScreen())
        gate_->restart();
    else
        gate_ = ParentalGate::create();
    if (!gate_) return;
    // Kept only once there is a gate to pass; if none could be made, `open` is dropped.
    open_ = std::move(open);
    addChild(gate_, 40, kTagGate);
    // Timed on the overlay, which outlives the gate it closes.
    auto timer = stage::Sequence::create(stage::DelayTime::create(kGateSeconds),
                                         stage::CallFunc::create([this] { closeGate(); }));
    timer->setTag(kTagGate);
    runAction(timer);
}

// Open means being a child of the overlay. gate_ keeps a closed gate for reuse, so it does not
// tell whether one is showing.
ParentalGate* HostOverlay::gate() const {
    return dynamic_cast<ParentalGate*>(getChildByTag(kTagGate));
}

void HostOverlay::pressGateKey(int key) {
    ParentalGate* open = gate();
    if (!open) return;
    switch (open->press(key)) {
        case ParentalGate::Outcome::None:
            return;
        case ParentalGate::Outcome::Closed:
            closeGate();
            return;
        case ParentalGate::Outcome::Passed: {
            // Taken out before closeGate, which clears open_.
            std::function<void()> chosen = std::move(open_);
            closeGate();
            if (chosen) chosen();
            return;
        }
    }
}

void HostOverlay::answerGate(int value) {
    // 312 presses 3, 1, 2 and then enter. Should the gate close on the way, the remaining presses
    // do nothing.
    for (char digit : std::to_string(value)) pressGateKey(digit - '0');
    pressGateKey(ParentalGate::kKeyEnter);
}

void HostOverlay::closeGate() {
    // Dropping the callback here is what makes every way of closing, other than the right number,
    // open nothing.
    open_ = nullptr;
    stopActionByTag(kTagGate);
    if (gate()) removeChildByTag(kTagGate);
}

void HostOverlay::openCorner(GrownUpsCorner::Parts parts) {
    if (corner()) return;
    // Whatever close action the caller supplied is replaced, since the overlay has to resume the
    // game as well.
    parts.close = [this] { closeCorner(); };
    auto page = GrownUpsCorner::create(std::move(parts));
    if (!page) return;
    addChild(page, 35, kTagCorner);
    // The game stands still below the page, so that Close finds it as it was.
    stage::Director* director = stage::Director::getInstance();
    // Remembers whether the pause is the corner's own. A game that was already paused gives false
    // here and stays paused after closing.
    pausedGame_ = !director->isPaused();
    if (pausedGame_) director->pause();
}

GrownUpsCorner* HostOverlay::corner() const {
    return dynamic_cast<GrownUpsCorner*>(getChildByTag(kTagCorner));
}

void HostOverlay::closeCorner() {
    if (!corner()) return;
    removeChildByTag(kTagCorner);
    if (pausedGame_) stage::Director::getInstance()->resume();
    pausedGame_ = false;
}

// An open question is not handled: with nothing but a question up, this returns false and the key
// is left to the caller.
bool HostOverlay::takeBackKey() {
    if (gate()) {  // on top of everything else
        closeGate();
        return true;
    }
    if (!corner()) return false;
    closeCorner();
    return true;
}

void HostOverlay::showIndicator(const std::string& text) {
    if (corner()) return;  // the corner shows the level itself
    if (getChildByTag(kTagIndicator)) removeChildByTag(kTagIndicator);
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    stage::Ptr<stage::Node> label = TextPicture::sprite(300, 70, {text}, kNoticePanel, 30);
    label->setPosition(win.width - 190, win.height - 60);
    // Order 50 puts the label above the gate as well, and as with notices its timer goes with it.
    addChild(label, 50, kTagIndicator);
    label->runAction(stage::Sequence::create(stage::DelayTime::create(kIndicatorSeconds),
                                             stage::RemoveSelf::create()));
}

// Claims a touch only while a panel needs an answer; title cards, notices and the indicator let
// touches through.
bool HostOverlay::ccTouchBegan(stage::Touch*) {
    return isAsking() || gate() != nullptr || corner() != nullptr;
}

void HostOverlay::ccTouchEnded(stage::Touch* touch) {
    // Tested from the top down, in step with the drawing orders 40, 35 and 30, so that a touch
    // reaches the panel seen there. A touch beside the keys gives kNoKey, which the gate ignores.
    if (ParentalGate* open = gate()) {
        pressGateKey(open->keyAt(touch->getLocation()));
        return;
    }
    if (GrownUpsCorner* page = corner()) {
        // Close removes the page while its tap runs.
        stage::Ptr<stage::Node> hold = page->shared_from_this();
        page->tapAt(touch->getLocation());
        return;
    }
    stage::Node* dim = getChildByTag(kTagQuestion);
    if (!dim) return;
    const stage::Vec2 p = dim->convertTouchToNodeSpace(touch);
    for (int tag : {kTagYes, kTagNo}) {
        stage::Node* button = dim->getChildByTag(tag);
        if (button && button->boundingBox().containsPoint(p)) {
            // Answering removes the layer that holds both buttons, so the loop must not go on. A
            // touch beside them leaves the question open.
            answer(tag == kTagYes);
            return;
        }
    }
}

}  // namespace desktop
