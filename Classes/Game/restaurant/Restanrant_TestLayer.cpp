/*
 * Runs a picture quiz as a chain of timed callbacks. Entering the layer lays out the answers and
 * schedules the lion's word; the end of that animation opens touches, a touch is judged, and the
 * end of the lion's reaction either calls next() or shows the reward overlay. The question index,
 * pass flag, wrong tries and answersOpen_ are the state shared along that chain. Because a step's
 * continuation usually sits in the lion's own action sequence, stopping the lion's actions also
 * drops the pending step, so answersOpen_ must stay false while a reaction that moves the quiz on
 * is running.
 */
#include "Restanrant_TestLayer.h"

#include <cstdio>
#include <string>

#include "PersonalApi.h"
#include "RestaurantData.h"
#include "SKLoading.h"
#include "WinLayer.h"
#include "ZQUmeng.h"
#include "ZQUserSingleton.h"
#include "stage/render/Animation.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "stage/sprite/Animate.h"
#include "stage/sprite/MenuItemSprite.h"
#include "stage/sprite/ParticleSystemQuad.h"
#include "stage/sprite/Sprite.h"

using namespace restaurant;
using stage::Node;
using stage::Ptr;
using stage::Sprite;
using stage::Vec2;

namespace {

float boardScale(int word) {
    for (const WordScale& small : kSmallWords)
        if (small.word == word) return small.scale;
    return kBoardScale;
}

// The three-answer scene has its own sizes and ignores kSmallWords; the other styles look the word
// up there and fall back to kAnswerScale.
float answerScale(int word, int style) {
    if (style == kThreeAnswerStyle) return word == kTinyWord ? kTinyScale : kThreeAnswerScale;
    for (const WordScale& small : kSmallWords)
        if (small.word == word) return small.scale;
    return kAnswerScale;
}

// Index 0 or 1 of a pair of sounds: the first when random mod 17 is 10 or more.
int pickSound() {
    // Remainders 10 to 16 give index 0 and 0 to 9 give index 1, so the second sound comes up
    // slightly more often, 10 times in 17 against 7.
    return stage::arc4random() % kSoundPick >= kSoundPickAtLeast ? 0 : 1;
}

// Both ends are included: range(1, 3) gives 1, 2, 3. A last below first gives an empty list.
std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

stage::AudioEngine* audio() {
    return stage::AudioEngine::getInstance();
}

}  // namespace

Ptr<stage::Scene> Restanrant_TestLayer::scene() {
    return stage::Scene::createWith(create());
}

Ptr<Restanrant_TestLayer> Restanrant_TestLayer::create() {
    return stage::createNode<Restanrant_TestLayer>();
}

bool Restanrant_TestLayer::init() {
    if (!Layer::init()) return false;
    questionIndex_ = 0;
    secondPass_ = false;
    // addAnswers() increments before use, so the first question becomes number 0, which is also
    // its star column.
    questionNumber_ = -1;
    rightAnswer_ = 0;
    wrongTries_ = 0;
    score_ = 0;
    answersOpen_ = false;

    // Words are numbered from 1. Taking the front of a shuffled full list keeps the drawn words
    // distinct; it needs kWordCount to be at least kQuestionsPerPass.
    std::vector<int> words = range(1, kWordCount);
    randomlySort(words);
    questionWords_.assign(words.begin(), words.begin() + kQuestionsPerPass);

    const stage::Size& win = stage::Director::getInstance()->getWinSize();
    if (auto background = Sprite::create(kBackground)) {
        background->setPosition(Vec2(640, 384));
        background->setScaleX(kWideScaleX);
        addChild(background, kBackgroundZ);
    }
    if (auto icon = Sprite::create(kHomeIcon)) {
        icon->setPosition(Vec2(kHomeIconInset, win.height - kHomeIconInset));
        addChild(icon, kHomeIconZ);
    }
    auto* item = ZQUserSingleton::createZQMenuItemImage(
        kHomeButton, kHomeButton, Vec2(0.5f, 0.5f), 0.9f, 0.9f, this,
        &Restanrant_TestLayer::menuItemSelected, kHomeMenuZ, kTagHomeMenu);
    if (item) {
        item->setPosition(Vec2(kHomeButtonInset, win.height - kHomeButtonInset));
        item->setTag(kTagHomeItem);
    }
    // One empty star per question over both passes. addStar() uses the same position formula to
    // cover them, so change the two together.
    for (int i = 0; i < kQuestionCount; ++i) {
        if (auto star = Sprite::create(kEmptyStar)) {
            star->setScale(kStarScale);
            star->setPosition(Vec2(win.width / 2 + kStarLeft + kStarSpacing * static_cast<float>(i),
                                   win.height / 2 + kStarRise));
            addChild(star, kEmptyStarZ);
        }
    }
    return true;
}

// Relies on init() having drawn the words, since addAnswers() reads the first one straight away.
void Restanrant_TestLayer::onEnter() {
    Layer::onEnter();
    audio()->playBackgroundMusic(kMusic, true);
    setKeypadEnabled(true);
    // The sheets must be in the frame cache before the sprites below, and the answer pictures, are
    // created by frame name.
    PersonalApi::addPlist(kLionSheet);
    PersonalApi::addPlist(kPicturesSheet);

    if (auto cloth = Sprite::createWithSpriteFrameName(kCloth)) {
        cloth->setPosition(Vec2(kClothX, kClothY));
        cloth->setScaleX(kWideScaleX);
        addChild(cloth, kClothZ);
    }
    if (auto lion = Sprite::createWithSpriteFrameName(kLionFirstFrame)) {
        lion->setPosition(Vec2(kLionX, kLionY));
        addChild(lion, kLionZ);
        // A plain pointer: the layer's child list keeps the sprite alive. It stays null when the
        // frame is missing, which the animation code allows for.
        lion_ = lion.get();
    }
    if (auto board = Sprite::createWithSpriteFrameName(kBoard)) {
        board->setPosition(Vec2(kBoardX, kBoardY));
        // Stays hidden until addQuestion() has filled it and its delay has run out.
        board->setVisible(false);
        addChild(board, kBoardZ, kTagBoard);
    }

    addAnswers();
    lionWaitAnimation();
    // The delay runs on the layer, not on the lion, so the stopAllActions() calls of the lion
    // animations can't cancel it.
    runAction(stage::Sequence::create(stage::DelayTime::create(kAskDelay),
                                      stage::CallFunc::create([this] { lionSayWordAnimation(); })));
    enableTargetedTouches(0, false);
    releaseTexturesWhenGone();
    rewardPictures_ = WinLayer::holdPictures();
    ZQUmeng::beginLogPageView(kPageName);
}

void Restanrant_TestLayer::onExit() {
    Layer::onExit();
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic();
    stage::SpriteFrameCache* frames = stage::SpriteFrameCache::getInstance();
    frames->removeSpriteFramesFromFile(kLionSheetFile);
    frames->removeSpriteFramesFromFile(kPicturesSheetFile);
}

Restanrant_TestLayer::~Restanrant_TestLayer() {
    ZQUmeng::endLogPageView(kPageName);
}

void Restanrant_TestLayer::keyBackClicked() {
    stage::Director::getInstance()->replaceScene(SKLoading::scene(scenes::kHome));
}

void Restanrant_TestLayer::menuItemSelected(Node* item) {
    if (!item || item->getTag() != kTagHomeItem) return;
    audio()->playEffect(kClick);
    keyBackClicked();
}

// Meant to be asked while the current question still stands, before next() moves the index. With
// six words per pass it is true at index 5 of the second pass.
bool Restanrant_TestLayer::isLastQuestion() const {
    return secondPass_ && questionIndex_ == kQuestionsPerPass - 1;
}

// Returns 0 for "no question", which can't clash with a word because words start at 1. Callers
// test for 0 before using the word as an index.
int Restanrant_TestLayer::askedWord() const {
    if (questionIndex_ < 0 || questionIndex_ >= static_cast<int>(questionWords_.size())) return 0;
    return questionWords_[static_cast<size_t>(questionIndex_)];
}

void Restanrant_TestLayer::randomlySort(std::vector<int>& list) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // n - i is at least 1 here, so the modulus is valid, and j lies between i and n - 1. With
        // n = 3 and i = 1, j is 1 or 2; the last element can just swap with itself.
        size_t j = i + stage::arc4random() % (n - i);
        std::swap(list[i], list[j]);
    }
}

// Call once per question: it advances the star column as well as building the scene. The first
// question of both passes uses the three-answer layout; the others draw a style from 1 to
// kFourAnswerStyles.
void Restanrant_TestLayer::addAnswers() {
    ++questionNumber_;
    if (questionIndex_ == 0)
        randomStyle(kThreeAnswerStyle);
    else
        randomStyle(1 + static_cast<int>(stage::arc4random() % kFourAnswerStyles));
}

// Builds the table picture for a 1-based style and records in rightAnswer_ which tag is correct.
// An invalid style or a missing question is logged and leaves the scene as it was.
void Restanrant_TestLayer::randomStyle(int style) {
    const int asked = askedWord();
    if (asked == 0 || style < 1 || style > kThreeAnswerStyle) {
        stage::log("Restanrant_TestLayer: no question %d in answer scene %d", questionIndex_,
                   style);
        return;
    }
    const AnswerScene& layout = kScenes[style - 1];
    // Wrong answers come from the words other than the asked one, so the right picture appears
    // once and no picture is repeated. A four-answer layout takes three of them.
    std::vector<int> others;
    for (int word = 1; word <= kWordCount; ++word)
        if (word != asked) others.push_back(word);
    randomlySort(others);
    std::vector<int> answers{asked};
    answers.insert(answers.end(), others.begin(), others.begin() + (layout.answers - 1));
    randomlySort(answers);

    auto picture = Sprite::createWithSpriteFrameName(layout.frame);
    if (!picture) return;
    picture->setPosition(Vec2(layout.x, layout.y));
    picture->setScaleX(layout.scaleX);
    addChild(picture, kAnswerSceneZ, kTagAnswerScene);
    for (size_t j = 0; j < answers.size(); ++j) {
        const int word = answers[j];
        // Tags are slot numbers from 1, matching the loop in ccTouchBegan(). A picture whose frame
        // is missing is skipped without shifting the slots or tags of the others.
        const int tag = static_cast<int>(j) + 1;
        if (word == asked) rightAnswer_ = tag;
        auto answer = Sprite::createWithSpriteFrameName(pictureOf(word));
        if (!answer) continue;
        answer->setPosition(Vec2(layout.places[j].x, layout.places[j].y));
        answer->setScale(answerScale(word, style));
        picture->addChild(answer, 1, tag);
    }
}

void Restanrant_TestLayer::lionSayWordAnimation() {
    const int asked = askedWord();
    if (asked == 0) return;
    // Clips are stored from index 0, so word 1 plays clip 0.
    audio()->playEffect(kWordClips[asked - 1]);
    // Answers open when the lion's frames end, so touches made while it is still speaking its
    // frames are ignored.
    runLion(lionFrames(kSayFrames), stage::CallFunc::create([this] {
                mySetTouchEnabled();
                lionWaitAnimation();
            }));
    if (!secondPass_) addQuestion();
}

void Restanrant_TestLayer::addQuestion() {
    Node* board = getChildByTag(kTagBoard);
    const int asked = askedWord();
    if (!board || asked == 0) return;
    if (auto picture = Sprite::createWithSpriteFrameName(pictureOf(asked))) {
        picture->setPosition(Vec2(kBoardPictureX, kBoardPictureY));
        picture->setScale(boardScale(asked));
        board->addChild(picture);
    }
    if (auto word = Sprite::createWithSpriteFrameName(writtenWordOf(asked))) {
        word->setPosition(Vec2(kBoardPictureX, kBoardWordY));
        board->addChild(word);
    }
    // The delay runs on the board itself so that answerRight() can cancel it with
    // stopAllActions(). Otherwise an early right answer could be followed by an emptied board
    // popping up.
    board->runAction(stage::Sequence::create(stage::DelayTime::create(kBoardDelay),
                                             stage::CallFunc::create([this] { ResetVisible(); })));
}

void Restanrant_TestLayer::ResetVisible() {
    if (Node* board = getChildByTag(kTagBoard)) board->setVisible(true);
}

void Restanrant_TestLayer::mySetTouchEnabled() {
    answersOpen_ = true;
}

bool Restanrant_TestLayer::ccTouchBegan(stage::Touch* touch) {
    // This gate also covers the lion: tapping it during a happy or sad reaction would replace the
    // sequence whose callback moves the quiz on.
    if (!answersOpen_) return true;
    const Vec2 point = touch->getLocation();
    if (lion_ && lion_->boundingBox().containsPoint(point)) lionPointAnimation();
    Node* scene = getChildByTag(kTagAnswerScene);
    if (!scene) return true;
    // Answers are children of the table picture, which may be stretched, so their bounding boxes
    // are in its space and not the layer's.
    const Vec2 local = scene->convertToNodeSpace(point);
    // Three-answer scenes have no child with tag 4, and the null test skips it. Overlapping
    // pictures are judged in tag order: a wrong tag 1 and a right tag 2 under one touch count a
    // wrong try and then the right answer.
    for (int tag = 1; tag <= 4; ++tag) {
        // Once the question is over (right, or wrong twice) an overlapping picture must not
        // answer it again.
        if (!answersOpen_) break;
        Node* answer = scene->getChildByTag(tag);
        if (!answer || !answer->boundingBox().containsPoint(local)) continue;
        if (tag == rightAnswer_)
            answerRight(answer);
        else
            answerWrong();
    }
    return true;
}

void Restanrant_TestLayer::answerWrong() {
    audio()->playEffect(kWrongSound);
    // Must come before lionNoNoNoAnimation(), which reads the count to choose between another try
    // and the sad ending. The first mistake leaves the answers open, the second closes them.
    ++wrongTries_;
    if (wrongTries_ >= 2) answersOpen_ = false;
    lionNoNoNoAnimation();
}

// Also reached after one wrong try, which costs neither the star nor the point.
void Restanrant_TestLayer::answerRight(Node* answer) {
    if (auto flash = stage::ParticleSystemQuad::create(kRightFlash)) {
        // The flash joins the answer's parent, so the answer's position can be used unconverted;
        // depth 2 puts it above the pictures at 1.
        flash->setPosition(answer->getPosition());
        flash->setAutoRemoveOnFinish(true);
        answer->getParent()->addChild(flash, 2);
    }
    addStar();
    lionHappyAnimation();
    audio()->playEffect(kRightSound);
    ++score_;
    if (Node* board = getChildByTag(kTagBoard)) board->stopAllActions();
    clearBoard();
    answersOpen_ = false;
}

void Restanrant_TestLayer::clearBoard() {
    if (Node* board = getChildByTag(kTagBoard)) {
        board->setVisible(false);
        board->removeAllChildrenWithCleanup(true);
    }
}

// The column is the question's number, not the score, so a question missed twice leaves a gap:
// failing number 3 keeps the fourth star empty.
void Restanrant_TestLayer::addStar() {
    const stage::Size& win = stage::Director::getInstance()->getWinSize();
    if (auto star = Sprite::create(kFullStar)) {
        star->setScale(kStarScale);
        star->setPosition(
            Vec2(win.width / 2 + kStarLeft + kStarSpacing * static_cast<float>(questionNumber_),
                 win.height / 2 + kStarRise));
        addChild(star, kFullStarZ);
    }
}

void Restanrant_TestLayer::next() {
    // Has to be tested before wrongTries_ is reset below. After a right answer the board was
    // already cleared by answerRight().
    if (wrongTries_ >= 2) clearBoard();
    // The second pass reuses the same words in the same order. With six words, index 5 of the
    // first pass is followed by index 0 of the second, while questionNumber_ goes on from 5 to 6.
    if (!secondPass_ && questionIndex_ == kQuestionsPerPass - 1) {
        secondPass_ = true;
        questionIndex_ = 0;
    } else {
        ++questionIndex_;
    }
    wrongTries_ = 0;
    // The old table goes before the new one is added because both carry the same tag, by which
    // ccTouchBegan() finds the scene.
    removeChildByTag(kTagAnswerScene);
    addAnswers();
    runAction(stage::Sequence::create(stage::DelayTime::create(kAskDelay),
                                      stage::CallFunc::create([this] { lionSayWordAnimation(); })));
}

Ptr<stage::FiniteTimeAction> Restanrant_TestLayer::lionFrames(const assets::FrameRun& run) const {
    // The last frame number is included, hence the - 1: first 4 and count 3 give frames 4, 5, 6.
    return lionFrames(run.prefix, range(run.first, run.first + run.count - 1));
}

Ptr<stage::FiniteTimeAction> Restanrant_TestLayer::lionFrames(
    const char* prefix, const std::vector<int>& numbers) const {
    std::vector<Ptr<stage::SpriteFrame>> frames;
    stage::SpriteFrameCache* cache = stage::SpriteFrameCache::getInstance();
    // Frames missing from the cache are left out, which shortens the animation, and with it the
    // wait before any callback that follows.
    for (int n : numbers)
        if (auto frame = cache->spriteFrameByName(PersonalApi::frameName(prefix, n)))
            frames.push_back(frame);
    return stage::Animate::create(
        stage::Animation::createWithSpriteFrames(frames, kLionFrameSeconds));
}

// `then` is part of the lion's sequence, so a later runLion() or lionWaitAnimation() before the
// frames end discards it. Without a lion, the layer waits the same duration instead.
void Restanrant_TestLayer::runLion(const Ptr<stage::FiniteTimeAction>& frames,
                                   const Ptr<stage::FiniteTimeAction>& then) {
    if (!lion_) {
        // Without a lion the quiz still has to go on.
        if (then)
            runAction(
                stage::Sequence::create(stage::DelayTime::create(frames->getDuration()), then));
        return;
    }
    lion_->stopAllActions();
    if (then)
        lion_->runAction(stage::Sequence::create(frames, then));
    else
        lion_->runAction(frames);
}

// Plays the run forward and back, holding the last frame for three steps: frames 1 to 3 give 1, 2,
// 3, 3, 3, 2, 1. It repeats until another lion animation stops it.
void Restanrant_TestLayer::lionWaitAnimation() {
    const int last = kWaitFrames.first + kWaitFrames.count - 1;
    std::vector<int> numbers = range(kWaitFrames.first, last);
    numbers.push_back(last);
    for (int n = last; n >= kWaitFrames.first; --n) numbers.push_back(n);
    if (!lion_) return;
    lion_->stopAllActions();
    lion_->runAction(stage::RepeatForever::create(lionFrames(kWaitFrames.prefix, numbers)));
}

void Restanrant_TestLayer::lionPointAnimation() {
    audio()->playEffect(kPointSound);
    runLion(lionFrames(kPointFrames), stage::CallFunc::create([this] { lionWaitAnimation(); }));
}

void Restanrant_TestLayer::lionHappyAnimation() {
    audio()->playEffect(kHappySounds[pickSound()]);
    Ptr<stage::FiniteTimeAction> then;
    // Decided now, while the index still points at the answered question. On the last one next()
    // is not called, as there is no further word to ask.
    if (isLastQuestion())
        then = stage::Sequence::create(stage::DelayTime::create(kAfterReaction),
                                       stage::CallFunc::create([this] { replaceWinScene(); }));
    else
        then = stage::CallFunc::create([this] {
            next();
            lionWaitAnimation();
        });
    runLion(lionFrames(kHappyFrames), then);
}

// After a first mistake the callback just resumes waiting, so a tap on the lion may cut this short
// without harm to the quiz; after the second it leads to the sad reaction.
void Restanrant_TestLayer::lionNoNoNoAnimation() {
    audio()->playEffect(kNoSounds[pickSound()]);
    Ptr<stage::FiniteTimeAction> then;
    if (wrongTries_ >= 2)
        then = stage::CallFunc::create([this] { lionSadAnimation(); });
    else
        then = stage::CallFunc::create([this] { lionWaitAnimation(); });
    runLion(lionFrames(kNoFrames), then);
}

void Restanrant_TestLayer::lionSadAnimation() {
    Ptr<stage::FiniteTimeAction> then;
    if (isLastQuestion())
        then = stage::Sequence::create(stage::DelayTime::create(kAfterReaction),
                                       stage::CallFunc::create([this] { replaceWinScene(); }));
    else
        then = stage::Sequence::create(stage::DelayTime::create(kAfterReaction),
                                       stage::CallFunc::create([this] {
                                           lionWaitAnimation();
                                           next();
                                       }));
    runLion(lionFrames(kSadFrames), then);
}

// Despite the name, the scene stays: the sound stops and the overlay is added on top of this
// layer.
void Restanrant_TestLayer::replaceWinScene() {
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic();
    createTheWinLayer();
}

void Restanrant_TestLayer::createTheWinLayer() {
    auto win = WinLayer::createTheWinLayer(this, &Restanrant_TestLayer::buttonClickedTheWinLayer);
    if (!win) return;
    win->createTheLayer(score_);
    addChild(win, kWinLayerZ);
}

// Type 1 starts the quiz again in a new scene, whose layer draws new words and starts from zero;
// other types are ignored here.
void Restanrant_TestLayer::buttonClickedTheWinLayer(int type) {
    if (type != 1) return;
    if (auto fresh = scene()) stage::Director::getInstance()->replaceScene(fresh);
}
