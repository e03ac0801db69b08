#include "host/HostOverlay.h"

#include <algorithm>
#include <limits>

#include "host/TextPicture.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "stage/sprite/Sprite.h"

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
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

stage::Ptr<stage::Node> HostOverlay::picture(int width, int height,
                                             const std::vector<std::string>& lines,
                                             const stage::Color4B& panel, double fontSize) {
    TextPicture::Style style;
    style.panel = panel;
    style.fontSize = fontSize;
    if (panel.r + panel.g + panel.b > 600) style.text = stage::Color3B(40, 40, 40);
    stage::Ptr<stage::Texture2D> texture =
        stage::Texture2D::createWithImage(TextPicture::panel(width, height, lines, style));
    if (!texture) return stage::Node::create();
    return stage::Sprite::createWithTexture(texture);
}

void HostOverlay::showTitleCard(const std::vector<std::string>& lines, float seconds,
                                std::function<void()> done) {
    if (getChildByTag(kTagTitle)) removeChildByTag(kTagTitle);
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    stage::Ptr<stage::Node> card =
        picture(static_cast<int>(win.width), static_cast<int>(win.height), lines, kTitlePanel, 64);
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
    stopActionByTag(kTagTitle);  // a second card restarts the wait
    runAction(timer);
}

void HostOverlay::showNotice(const std::string& text) {
    if (getChildByTag(kTagNotice)) removeChildByTag(kTagNotice);
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    stage::Ptr<stage::Node> notice = picture(760, 110, {text}, kNoticePanel, 34);
    notice->setPosition(win.width / 2, win.height - 90);
    addChild(notice, 20, kTagNotice);
    notice->runAction(stage::Sequence::create(stage::DelayTime::create(kNoticeSeconds),
                                              stage::RemoveSelf::create()));
}

void HostOverlay::showPhotoNotice(const std::string& text, const std::string& path) {
    const stage::Image image = stage::Image::loadFile(path);
    stage::Ptr<stage::Texture2D> texture =
        image.empty() ? nullptr : stage::Texture2D::createWithImage(image, path);
    auto photo = texture ? stage::Sprite::createWithTexture(texture) : nullptr;
    if (!photo) {
        showNotice(text);
        return;
    }
    if (getChildByTag(kTagNotice)) removeChildByTag(kTagNotice);
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    // Bottom right, clear of the middle where the game shows its own copy.
    auto notice = stage::Node::create();
    const float w = photo->getContentSize().width * kPhotoScale;
    const float h = photo->getContentSize().height * kPhotoScale;
    const float labelW = 380;
    notice->setPosition(win.width - std::max(w, labelW) / 2 - 20, h / 2 + 30);
    photo->setScale(kPhotoScale);
    notice->addChild(photo, 0, kTagPhoto);
    stage::Ptr<stage::Node> label = picture(static_cast<int>(labelW), 56, {text}, kNoticePanel, 24);
    label->setPosition(0, h / 2 + 34);
    notice->addChild(label, 1);
    addChild(notice, 20, kTagNotice);
    notice->runAction(stage::Sequence::create(stage::DelayTime::create(kPhotoSeconds),
                                              stage::RemoveSelf::create()));
}

void HostOverlay::ask(const std::string& question, std::function<void()> yes,
                      std::function<void()> no) {
    if (isAsking()) return;
    yes_ = std::move(yes);
    no_ = std::move(no);
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    stage::Ptr<stage::LayerColor> dim = stage::LayerColor::create(stage::Color4B(0, 0, 0, 140));
    addChild(dim, 30, kTagQuestion);
    stage::Ptr<stage::Node> panel = picture(700, 320, {question, ""}, kQuestionPanel, 40);
    panel->setPosition(win.width / 2, win.height / 2);
    dim->addChild(panel);
    stage::Ptr<stage::Node> yesButton = picture(220, 90, {"Yes"}, kYesPanel, 40);
    yesButton->setPosition(win.width / 2 - 150, win.height / 2 - 80);
    dim->addChild(yesButton, 1, kTagYes);
    stage::Ptr<stage::Node> noButton = picture(220, 90, {"No"}, kNoPanel, 40);
    noButton->setPosition(win.width / 2 + 150, win.height / 2 - 80);
    dim->addChild(noButton, 1, kTagNo);
}

void HostOverlay::answer(bool yes) {
    if (!isAsking()) return;
    std::function<void()> chosen = yes ? std::move(yes_) : std::move(no_);
    yes_ = nullptr;
    no_ = nullptr;
    removeChildByTag(kTagQuestion);
    if (chosen) chosen();
}

bool HostOverlay::ccTouchBegan(stage::Touch*) {
    return isAsking();
}

void HostOverlay::ccTouchEnded(stage::Touch* touch) {
    stage::Node* dim = getChildByTag(kTagQuestion);
    if (!dim) return;
    const stage::Vec2 p = dim->convertTouchToNodeSpace(touch);
    for (int tag : {kTagYes, kTagNo}) {
        stage::Node* button = dim->getChildByTag(tag);
        if (button && button->boundingBox().containsPoint(p)) {
            answer(tag == kTagYes);
            return;
        }
    }
}

}  // namespace desktop
