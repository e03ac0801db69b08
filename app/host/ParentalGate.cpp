/*
 * Draws a keypad beside a number in words and reports, key by key, whether the gate is passed,
 * closed or still waiting. The node tree is built once for the present screen; restart then gives
 * it a fresh number, so the same gate can be shown again. The number and the digits typed live in
 * code_, and showNumber and showEntry copy them to the screen after a change. A wrong answer
 * starts a lock, counted down by a repeating action, during which only the close key works.
 */
#include "host/ParentalGate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/NumberWords.h"
#include "host/TextPicture.h"

namespace desktop {

namespace {
constexpr stage::Color4B kDim{0, 0, 0, 170};
constexpr stage::Color4B kPanel{250, 245, 230, 255};  // opaque: quick to draw again
constexpr stage::Color4B kDigitKey{40, 90, 160, 255};
constexpr stage::Color4B kEraseKey{200, 120, 40, 255};
constexpr stage::Color4B kEnterKey{60, 150, 80, 255};
constexpr stage::Color4B kCloseKey{190, 70, 60, 255};
constexpr stage::Color4B kLocked{120, 60, 50, 255};
// Keys are drawn at least this big in design points, larger where the screen needs it for a
// finger, and never so large that the keypad leaves the screen.
constexpr float kKeyW = 130, kKeyH = 100, kMaxKeyW = 180, kMaxKeyH = 160;
constexpr float kGap = 14, kMargin = 20;
constexpr int kPanelW = 620, kHeadingH = 70, kWordsH = 150, kBoxSize = 110;
constexpr stage::Color3B kLockedKeys{110, 110, 110};  // greyed while locked
constexpr stage::Color3B kKeysShown{255, 255, 255};
constexpr int kLockTag = 1;
// The index just after the pictures of the digits 0 to 9.
constexpr int kEmptyBox = 10;
// Rows of the keypad from the top, as on a phone.
constexpr int kLayout[4][3] = {
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {ParentalGate::kKeyErase, 0, ParentalGate::kKeyEnter}};

// Design points that make `mm` on the screen along each axis: the design space is stretched to
// the window, so the two differ.
stage::Size designSizeOf(float mm) {
    const stage::Director* director = stage::Director::getInstance();
    const stage::Size frame = director->getFrameSize();
    const stage::Size design = director->getWinSize();
    const float pixels = stage::ScreenDensity::pixelsForInches(mm / 25.4f);
    // Without a frame size there is no stretch to work out, and dividing by it would fail, so
    // pixels count as design points.
    if (frame.width <= 0 || frame.height <= 0) return {pixels, pixels};
    // Each axis is scaled by itself: 50 pixels on a frame 640 wide with a design 1280 wide come to
    // 100 points.
    return {pixels * design.width / frame.width, pixels * design.height / frame.height};
}

stage::Size keySize() {
    // The finger's size is held between the two limits, then rounded up: a width of 100 gives 130,
    // 145.2 gives 146 and 200 gives 180. Whole numbers lose nothing when the key pictures are made
    // with int sizes.
    const stage::Size finger = designSizeOf(ParentalGate::kKeyMillimetres);
    return {std::ceil(std::min(std::max(kKeyW, finger.width), kMaxKeyW)),
            std::ceil(std::min(std::max(kKeyH, finger.height), kMaxKeyH))};
}

std::string label(int key) {
    switch (key) {
        case ParentalGate::kKeyErase:
            return "Del";
        case ParentalGate::kKeyEnter:
            return "OK";
        case ParentalGate::kKeyClose:
            return "Close";
        default:
            return std::to_string(key);
    }
}

stage::Color4B colour(int key) {
    switch (key) {
        case ParentalGate::kKeyErase:
            return kEraseKey;
        case ParentalGate::kKeyEnter:
            return kEnterKey;
        case ParentalGate::kKeyClose:
            return kCloseKey;
        default:
            return kDigitKey;
    }
}

// "three hundred and twelve" on two lines, so that the longest number fits the panel.
std::vector<std::string> wordLines(int n) {
    const std::string words = numberInWords(n);
    const size_t cut = words.find(" and ");
    if (cut == std::string::npos) return {words};
    // Cutting one past the match drops the space but keeps the "and": "three hundred", then "and
    // twelve". A number without " and ", such as 500, stays on one line.
    return {words.substr(0, cut), words.substr(cut + 1)};
}

void replaceChild(stage::Node* parent, const stage::Ptr<stage::Node>& child, int tag) {
    if (parent->getChildByTag(tag)) parent->removeChildByTag(tag);
    parent->addChild(child, 0, tag);
}
}  // namespace

stage::Ptr<ParentalGate> ParentalGate::create() {
    auto gate = std::make_shared<ParentalGate>();
    return gate->init() ? gate : nullptr;
}

bool ParentalGate::init() {
    if (!LayerColor::initWithColor(kDim)) return false;
    // Has to come before restart, which looks up the nodes made here.
    build();
    restart();
    return true;
}

bool ParentalGate::fitsScreen() const {
    // Compares with the size the keys were built at. A change of window or density that leaves the
    // rounded size the same needs no new gate.
    return keySize() == keySize_;
}

// The close key at the top left, under it the heading, the number in words and the boxes of the
// digits typed; the keypad at the right, its middle at the screen's middle height.
void ParentalGate::build() {
    const stage::Size win = stage::Director::getInstance()->getWinSize();
    keySize_ = keySize();
    auto makeKey = [this](int k) {
        return TextPicture::sprite(static_cast<int>(keySize_.width),
                                   static_cast<int>(keySize_.height), {label(k)}, colour(k), 40);
    };
    auto close = makeKey(kKeyClose);
    close->setPosition(kMargin + keySize_.width / 2, win.height - kMargin - keySize_.height / 2);
    addChild(close, 1, kTagKeyFirst + kKeyClose);

    auto keypad = stage::Node::create();
    // Lets one setColor on the keypad tint all of its keys. The close key is outside the keypad,
    // so it keeps its colour during a lock.
    keypad->setCascadeColorEnabled(true);
    const float padW = 3 * keySize_.width + 2 * kGap;
    keypad->setPosition(win.width - kMargin - padW / 2, win.height / 2);
    addChild(keypad, 1, kTagKeypad);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const int k = kLayout[row][col];
            auto node = makeKey(k);
            // Measured from the keypad's middle: columns at -1, 0 and 1 steps, rows from 1.5 steps
            // above to 1.5 below.
            node->setPosition((col - 1) * (keySize_.width + kGap),
                              (1.5f - row) * (keySize_.height + kGap));
            keypad->addChild(node, 0, kTagKeyFirst + k);
        }

    const float x = kMargin + kPanelW / 2.0f;
    // The upper edge of the next block down; each block is centred half its height below it, then
    // takes its height and a gap off.
    float top = win.height - kMargin - keySize_.height - kGap;
    auto heading =
        TextPicture::sprite(kPanelW, kHeadingH, {"For grown-ups: type the number"}, kPanel, 32);
    heading->setPosition(x, top - kHeadingH / 2.0f);
    addChild(heading, 0, kTagHeading);
    top -= kHeadingH + kGap;
    auto words = stage::Node::create();  // filled by showNumber
    words->setPosition(x, top - kWordsH / 2.0f);
    addChild(words, 0, kTagWords);
    top -= kWordsH + kGap;

    // Drawn once and kept, so that typing a digit only swaps textures.
    for (int d = 0; d < 10; ++d)
        digitPictures_[d] =
            TextPicture::texture(kBoxSize, kBoxSize, {std::to_string(d)}, kPanel, 64);
    digitPictures_[kEmptyBox] = TextPicture::texture(kBoxSize, kBoxSize, {""}, kPanel, 64);
    auto entry = stage::Node::create();
    entry->setPosition(x, top - kBoxSize / 2.0f);
    addChild(entry, 0, kTagEntry);
    for (int i = 0; i < GateCode::kDigits; ++i) {
        auto box = stage::Sprite::createWithTexture(digitPictures_[kEmptyBox]);
        if (!box) continue;
        // Centres the boxes about the entry: with three digits and a step of 124 they stand at
        // -124, 0 and 124.
        box->setPosition((i - (GateCode::kDigits - 1) / 2.0f) * (kBoxSize + kGap), 0);
        entry->addChild(box, 0, i);
    }
    auto countdown = stage::Sprite::create();
    // In the same place as the boxes; showEntry makes just one of the two visible.
    countdown->setPosition(x, entry->getPositionY());
    addChild(countdown, 0, kTagCountdown);
}

void ParentalGate::restart() {
    // A gate may have been closed in the middle of a lock, so its countdown, seconds and grey keys
    // are all cleared before it is shown again.
    stopActionByTag(kLockTag);
    lockLeft_ = 0;
    getChildByTag(kTagKeypad)->setColor(kKeysShown);
    code_.drawNumber();
    showNumber();
    showEntry();
}

void ParentalGate::showNumber() {
    stage::Node* words = getChildByTag(kTagWords);
    std::vector<std::string> lines = wordLines(code_.answer());
    // Tag 0 is counted within the words node, so it does not clash with the tags of the gate's own
    // children.
    replaceChild(words, TextPicture::sprite(kPanelW, kWordsH, lines, kPanel, 46), 0);
}

// The digits typed so far, or the seconds of the lock.
void ParentalGate::showEntry() {
    stage::Node* entry = getChildByTag(kTagEntry);
    auto* countdown = getChildByTag<stage::Sprite>(kTagCountdown);
    entry->setVisible(!isLocked());
    countdown->setVisible(isLocked());
    if (isLocked()) {
        // One picture for each number of seconds, made when first needed and reused in later
        // locks.
        stage::Ptr<stage::Texture2D>& picture = countdownPictures_[lockLeft_];
        if (!picture)
            picture = TextPicture::texture(
                kPanelW, kBoxSize, {"Try again in " + std::to_string(lockLeft_)}, kLocked, 44);
        if (picture) countdown->setTexture(picture);
        return;
    }
    for (int i = 0; i < GateCode::kDigits; ++i) {
        auto* box = entry->getChildByTag<stage::Sprite>(i);
        const bool typed = i < static_cast<int>(entered().size());
        // With "47" typed the boxes get pictures 4, 7 and the empty one; subtracting '0' turns the
        // character into its index.
        if (box) box->setTexture(digitPictures_[typed ? entered()[i] - '0' : kEmptyBox]);
    }
}

stage::Node* ParentalGate::keyNode(int key) const {
    // The close key is a child of the gate, the others of the keypad.
    if (key == kKeyClose) return getChildByTag(kTagKeyFirst + key);
    stage::Node* keypad = getChildByTag(kTagKeypad);
    return keypad ? keypad->getChildByTag(kTagKeyFirst + key) : nullptr;
}

int ParentalGate::keyAt(stage::Vec2 world) const {
    for (int k = 0; k < kKeyCount; ++k) {
        const stage::Node* node = keyNode(k);
        // The keypad has its own position, so the point is converted to the space of each key's
        // parent before the test.
        if (node && node->boundingBox().containsPoint(node->getParent()->convertToNodeSpace(world)))
            return k;
    }
    return kNoKey;
}

ParentalGate::Outcome ParentalGate::press(int key) {
    // Tested before the lock, so that the gate can be left at any time.
    if (key == kKeyClose) return Outcome::Closed;
    if (isLocked() || key == kNoKey) return Outcome::None;
    if (key == kKeyEnter) {
        // Every result returns from here, so enter never reaches the typing below. A part of the
        // number, such as 31 for 312, counts as wrong and locks; an empty entry costs nothing.
        switch (code_.check()) {
            case GateCode::Check::Right:
                return Outcome::Passed;
            case GateCode::Check::Wrong:
                lock();
                return Outcome::None;
            case GateCode::Check::Empty:
                return Outcome::None;
        }
    }
    if (key == kKeyErase)
        code_.erase();
    else if (!code_.type(key))
        return Outcome::None;
    showEntry();
    return Outcome::None;
}

// The new number shows at once, so that a grown-up can read it while the seconds run down.
void ParentalGate::lock() {
    // Set before showEntry, which then shows the countdown in place of the boxes.
    lockLeft_ = kLockSeconds;
    // Also empties the entry, so the boxes are blank when they come back.
    code_.drawNumber();
    showNumber();
    getChildByTag(kTagKeypad)->setColor(kLockedKeys);
    showEntry();
    auto second = stage::Sequence::create(stage::DelayTime::create(1.0f),
                                          stage::CallFunc::create([this] { tickLock(); }));
    // One tick a second, as many as there are seconds, so the last tick brings lockLeft_ to zero
    // and the action ends by itself.
    auto countdown = stage::Repeat::create(second, kLockSeconds);
    countdown->setTag(kLockTag);
    runAction(countdown);
}

void ParentalGate::tickLock() {
    // The keys regain their colour on the tick that reaches zero; the call below then brings the
    // boxes back.
    if (--lockLeft_ == 0) getChildByTag(kTagKeypad)->setColor(kKeysShown);
    showEntry();
}

}  // namespace desktop
