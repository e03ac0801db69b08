#include "ZQMoreIconLayer.h"

#include "AssetNames.h"
#include "JNItools.h"
#include "ZQHttpSingleton.h"

namespace {

constexpr const char* kBoardImage = assets::moreapp::more_board_png;
constexpr const char* kDefaultIcon = assets::moreapp::more_icon_default_png;
constexpr const char* kTapSound = assets::moreapp::more_mp3;

constexpr float kBoardScale = 0.5f;
const stage::Vec2 kBoardAnchor(0.52f, 0.67f);
const stage::Vec2 kIconPosition(120, 130);  // in the board's unscaled space
constexpr stage::Color3B kPressedTint(166, 166, 166);
constexpr float kHiddenLift = 400;  // times the height factor, above the top edge
constexpr float kShownLift = 60;

constexpr float kDownDelay = 0.3f;
constexpr float kDownSeconds = 0.6f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kSwingAngle = 12;
constexpr float kSwingSeconds = 2;
constexpr float kStraightenSeconds = 0.3f;
constexpr float kUpDelay = 0.2f;
constexpr float kUpSeconds = 0.6f;

}  // namespace

stage::Ptr<ZQMoreIconLayer> ZQMoreIconLayer::createTheMoreIcon() {
    return stage::createNode<ZQMoreIconLayer>();
}

bool ZQMoreIconLayer::init() {
    if (!Layer::init()) return false;
    design_ = stage::Director::getInstance()->getWinSize();

    auto board = stage::Sprite::create(kBoardImage);
    auto normal = stage::Sprite::create(kDefaultIcon);
    auto pressed = stage::Sprite::create(kDefaultIcon);
    if (!board || !normal || !pressed) {
        stage::log("ZQMoreIconLayer: no promotion sign without %s and %s", kBoardImage,
                   kDefaultIcon);
        return false;
    }
    board->setAnchorPoint(kBoardAnchor);
    board->setScale(kBoardScale);
    board->setPosition(hiddenPosition());
    addChild(board, 1, kTagBoard);
    board_ = board.get();

    defaultIconWide_ = normal->getTexture()->getPixelsWide();
    defaultIconHigh_ = normal->getTexture()->getPixelsHigh();
    pressed->setColor(kPressedTint);
    auto item = stage::MenuItemSprite::create(
        normal, pressed, [this](stage::Node* sender) { menuItemSelected(sender); });
    item->setTag(kTagIcon);
    item->setPosition(kIconPosition);
    icon_ = item.get();
    auto menu = stage::Menu::create(item);
    menu->setAnchorPoint(stage::Vec2(0, 0));
    menu->setPosition(stage::Vec2(0, 0));
    board->addChild(menu, 1, kTagMenu);

    changeTheIconImage();
    actionTheBoardDown();
    actionTheBoardUp();
    return true;
}

stage::Vec2 ZQMoreIconLayer::hiddenPosition() const {
    return stage::Vec2(kBoardX, design_.height + kHeightFactor * kHiddenLift);
}

// The anchor stays above the edge even when shown: for a height of 768 it is at 768 + 0.5 * 60 =
// 798, against 968 when hidden.
stage::Vec2 ZQMoreIconLayer::shownPosition() const {
    return stage::Vec2(kBoardX, design_.height + kHeightFactor * kShownLift);
}

// The swing begins 0.3 + 0.6 + 0.3 = 1.2 s after the call, well inside the wait of kCycleSeconds.
void ZQMoreIconLayer::actionTheBoardDown() {
    board_->runAction(stage::Sequence::create(
        stage::DelayTime::create(kDownDelay),
        stage::EaseBackOut::create(stage::MoveTo::create(kDownSeconds, shownPosition())),
        stage::DelayTime::create(kSettleSeconds),
        stage::CallFunc::create([this] { actionTheBoardRepeat(); })));
}

// The first turn goes from 0 to 12 degrees, the later ones through 24 degrees in the same 2 s, so
// a full swing takes 4 s.
void ZQMoreIconLayer::actionTheBoardRepeat() {
    auto swing = stage::Sequence::create(
        stage::EaseSineInOut::create(stage::RotateTo::create(kSwingSeconds, kSwingAngle)),
        stage::EaseSineInOut::create(stage::RotateTo::create(kSwingSeconds, -kSwingAngle)));
    board_->runAction(stage::RepeatForever::create(swing));
}

// The wait begins again only when the board is up, so a full round takes 16 + 0.3 + 0.2 + 0.6 =
// 17.1 s.
void ZQMoreIconLayer::actionTheBoardUp() {
    runAction(stage::Sequence::create(stage::DelayTime::create(kCycleSeconds),
                                      stage::CallFunc::create([this] { callBackTheBoardUp(); })));
}

void ZQMoreIconLayer::callBackTheBoardUp() {
    // With no icons listed there is nothing to change to: the board stays down and swinging, and
    // the list is looked at again after another wait.
    if (ZQHttpSingleton::getInstance()->getIconsArray().empty()) {
        actionTheBoardUp();
        return;
    }
    // The endless swing must end first, or it would work against the turn back to 0. It can be cut
    // off at any angle.
    board_->stopAllActions();
    board_->runAction(stage::Sequence::create(
        stage::RotateTo::create(kStraightenSeconds, 0), stage::DelayTime::create(kUpDelay),
        stage::EaseBackIn::create(stage::MoveTo::create(kUpSeconds, hiddenPosition())),
        stage::CallFunc::create([this] { callBackTheBoardUpFinished(); })));
}

void ZQMoreIconLayer::callBackTheBoardUpFinished() {
    changeTheIconImage();
    actionTheBoardUp();
    actionTheBoardDown();
}

void ZQMoreIconLayer::changeTheIconImage() {
    ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
    const std::vector<std::string> icons = http->getIconsArray();
    const int n = static_cast<int>(icons.size());
    if (n == 0) {
        http->downloadTheIcons();
        return;
    }
    int index = http->rotationIndex();
    // The list may be shorter than when the index was stored.
    if (index < 0 || index >= n) index = 0;
    bool wrapped = false;
    // Looks for the next icon whose file exists, from the stored index to the end and then at
    // entry 0 only. With three icons and a start at 1, if files 1 and 2 are missing, icon 0 is
    // shown and 1 is stored; if 0 is missing too, 0 is stored for the next call.
    for (;;) {
        const std::string& name = icons[static_cast<size_t>(index)];
        if (http->isFileExist(name)) {
            http->setRotationIndex(index + 1 == n ? 0 : index + 1);
            setTheIconImage(http->getImageIconFullPath(name));
            return;
        }
        if (wrapped) break;  // a missing file after the wrap: keep the picture
        if (++index == n) {
            index = 0;
            wrapped = true;
        }
    }
    http->setRotationIndex(index);
}

bool ZQMoreIconLayer::iconFits(const std::string& path) const {
    int wide = 0, high = 0;
    if (!stage::Image::probe(stage::FileUtils::getInstance()->getFileData(path), path, &wide,
                             &high))
        return false;
    if (wide <= kMostIconScale * defaultIconWide_ && high <= kMostIconScale * defaultIconHigh_)
        return true;
    stage::log(
        "ZQMoreIconLayer: the icon %s is %dx%d pixels, over %d times the board's %dx%d; "
        "skipped",
        path.c_str(), wide, high, kMostIconScale, defaultIconWide_, defaultIconHigh_);
    return false;
}

void ZQMoreIconLayer::setTheIconImage(const std::string& path) {
    if (!iconFits(path)) return;  // the icon keeps its picture
    auto texture = stage::TextureCache::getInstance()->addImage(path);
    if (!texture) return;  // logged by the cache; the icon keeps its picture
    for (stage::Node* picture : {icon_->getNormalImage(), icon_->getSelectedImage()}) {
        if (auto* sprite = dynamic_cast<stage::Sprite*>(picture))
            sprite->setTexture(texture, sprite->getTextureRect());
    }
}

void ZQMoreIconLayer::menuItemSelected(stage::Node* item) {
    stage::AudioEngine::getInstance()->playEffect(kTapSound);
    if (item && item->getTag() == kTagIcon) JNItools::callJavaToMore();
}
