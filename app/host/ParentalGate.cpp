/*
 * Asks the player to match a number written in words to one of several digit buttons. Opening it
 * draws the answer and the wrong choices, shuffles them and then builds the panel and buttons from
 * the result. The gate only maps touches to values; HostOverlay compares them with the answer and
 * closes it.
 */
#include "host/ParentalGate.h"

#include <algorithm>
#include <string>

#include "host/NumberWords.h"
#include "host/TextPicture.h"

namespace desktop {

namespace {
constexpr stage::Color4B kDim{0, 0, 0, 170};
constexpr stage::Color4B kPanel{250, 245, 230, 250};
constexpr stage::Color4B kButton{40, 90, 160, 255};
constexpr int kPanelW = 760, kPanelH = 220;
constexpr int kButtonW = 150, kButtonH = 110;
constexpr float kButtonGap = 180, kButtonY = 250;

// Looks only at the first `count` entries, as the rest are not drawn yet.
bool contains(const std::array<int, ParentalGate::kChoices>& values, int count, int v) {
    return std::find(values.begin(), values.begin() + count, v) != values.begin() + count;
}

}  // namespace

stage::Ptr<ParentalGate> ParentalGate::create() {
    auto gate = std::make_shared<ParentalGate>();
    return gate->init() ? gate : nullptr;
}

bool ParentalGate::init() {
    if (!LayerColor::initWithColor(kDim)) return false;
    drawNumbers();
    build();
    return true;
}

// Two-digit numbers only, so that the words are a real reading task; the digits reversed are one
// of the wrong choices, so that knowing one digit is not enough.
void ParentalGate::drawNumbers() {
    // Gives 21 to 99. A multiple of ten moves up by one, 30 to 31, so the reversed number never
    // starts with a zero.
    answer_ = 21 + static_cast<int>(stage::arc4random() % 79);
    if (answer_ % 10 == 0) ++answer_;
    int count = 0;
    choices_[count++] = answer_;
    const int reversed = (answer_ % 10) * 10 + answer_ / 10;
    // 72 adds 27, while 55 is its own reverse and would appear twice, so it adds nothing.
    if (reversed >= 10 && reversed != answer_) choices_[count++] = reversed;
    while (count < kChoices) {
        const int v = 10 + static_cast<int>(stage::arc4random() % 90);
        if (!contains(choices_, count, v)) choices_[count++] = v;
    }
    // Shuffles from the end, swapping each place with one at or before it, since the answer was
    // stored first.
    for (int i = kChoices - 1; i > 0; --i)
        std::swap(choices_[i], choices_[stage::arc4random() % static_cast<unsigned>(i + 1)]);
}

void ParentalGate::build() {
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    auto panel = TextPicture::sprite(
        kPanelW, kPanelH, {"For grown-ups", "Tap " + numberInWords(answer_)}, kPanel, 44);
    panel->setPosition(win.width / 2, win.height / 2 + 60);
    addChild(panel, 0, kTagPanel);
    for (int i = 0; i < kChoices; ++i) {
        auto button =
            TextPicture::sprite(kButtonW, kButtonH, {std::to_string(choices_[i])}, kButton, 56);
        // Centres the row: with three choices the offsets would be -180, 0 and 180. Dividing by
        // 2.0f keeps an even number centred too.
        button->setPosition(win.width / 2 + (i - (kChoices - 1) / 2.0f) * kButtonGap, kButtonY);
        addChild(button, 1, kTagChoiceFirst + i);
    }
}

stage::Node* ParentalGate::buttonFor(int value) const {
    for (int i = 0; i < kChoices; ++i)
        if (choices_[i] == value) return getChildByTag(kTagChoiceFirst + i);
    return nullptr;
}

int ParentalGate::valueAt(stage::Vec2 world) const {
    const stage::Vec2 p = convertToNodeSpace(world);
    for (int i = 0; i < kChoices; ++i) {
        stage::Node* button = getChildByTag(kTagChoiceFirst + i);
        if (button && button->boundingBox().containsPoint(p)) return choices_[i];
    }
    // Cannot be mistaken for a choice, as those are 10 or more.
    return -1;
}

}  // namespace desktop
