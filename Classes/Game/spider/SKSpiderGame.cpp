/*
 * Runs the spider game as a set of timed call-backs around three insect lists. initOneInsect moves
 * an insect from the free list to the flying list, a touch moves it on to the caught list, and
 * dealAway or recycleInsect puts it back in the free list. A repeating tick offers the oldest
 * caught insect to a spider, and changeSpider leads from the boy to the girl, to both, and back to
 * the boy. The weather switch flips isRaining, which decides what a touch does, and sends the
 * insects off. While changingSpider is set, weather changes leave the spiders' own actions alone.
 */
#include "Game/spider/SKSpiderGame.h"

#include <algorithm>

#include "Game/spider/SKInsect.h"
#include "Game/spider/SKSpiderData.h"
#include "Game/spider/SKSpiderSpr.h"
#include "PersonalApi.h"

using namespace spider;
using stage::Node;
using stage::Ptr;
using stage::Vec2;

namespace {

constexpr int kTagRipple = 1;

// Set at the end of init and cleared by the destructor, so shareGame gives null before the first
// game is ready and after the current one is gone.
SKSpiderGame*& current() {
    static SKSpiderGame* game = nullptr;
    static const stage::SingletonReset resetHook([] { game = nullptr; });
    return game;
}

using InsectList = std::vector<Ptr<SKInsect>>;

// Returns an owning pointer, so the insect outlives its removal from the list. The result is null
// when the insect is not in the list, which then stays as it was.
Ptr<SKInsect> take(InsectList& list, SKInsect* insect) {
    auto found = std::find_if(list.begin(), list.end(),
                              [insect](const Ptr<SKInsect>& p) { return p.get() == insect; });
    if (found == list.end()) return nullptr;
    Ptr<SKInsect> kept = *found;
    list.erase(found);
    return kept;
}

Ptr<SKInsect> shared(SKInsect* insect) {
    return std::static_pointer_cast<SKInsect>(insect->self());
}

bool contains(const InsectList& list, const SKInsect* insect) {
    return std::any_of(list.begin(), list.end(),
                       [insect](const Ptr<SKInsect>& p) { return p.get() == insect; });
}

// A point with x = random mod `w` and y = random mod `h`, drawn in that order.
Vec2 randomPoint(unsigned w, unsigned h) {
    // Two statements fix the order of the draws; as arguments of one call they could be evaluated
    // in either order.
    const float x = static_cast<float>(stage::arc4random() % w);
    const float y = static_cast<float>(stage::arc4random() % h);
    return Vec2(x, y);
}

// Sets the height and keeps x, so the same step serves both spiders at their different places.
Ptr<stage::FiniteTimeAction> toY(float y) {
    return stage::CallFuncN::create([y](Node* node) { node->setPositionY(y); });
}

}  // namespace

Ptr<stage::Scene> SKSpiderGame::scene() {
    return stage::Scene::createWith(create());
}

Ptr<SKSpiderGame> SKSpiderGame::create() {
    return stage::createNode<SKSpiderGame>();
}

SKSpiderGame* SKSpiderGame::shareGame() {
    return current();
}

SKSpiderGame::~SKSpiderGame() {
    // A newer game may already have registered itself when an older one is destroyed; its entry
    // must stay.
    if (current() == this) current() = nullptr;
}

bool SKSpiderGame::init() {
    using namespace stage;
    if (!GameBaseLayer::init()) return false;
    AudioEngine::getInstance()->preloadBackgroundMusic(kMusic);

    addBackgrounds();
    insectBatch = PersonalApi::addBatchNode(kInsectSheet, this, kInsectBatchZ, 0);
    spiderBatch = PersonalApi::addBatchNode(kSpiderSheet, this, kSpiderBatchZ, 0);
    addSpiders();

    // At 2.3 seconds the boy has just begun his last drop: the steps before it in addSpiders take
    // 0.5 + 0.1 + 1.1 + 0.5 = 2.2 seconds.
    runAction(waitThen(2.3f, [this] { comeVoice(); }));
    secondSpider = nullptr;
    AudioEngine::getInstance()->playEffect(kCrawl);

    freeInsects.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) freeInsects.push_back(SKInsect::creatInsect());
    flyingInsects.reserve(kPoolSize);
    caughtInsects.reserve(kPoolSize);

    // The ticks start during the intro already, but testEat does nothing until an insect has been
    // caught.
    schedule(&SKSpiderGame::testEat, kEatInterval);

    loadSpriteSheet(kButtonSheet);
    addWeatherButton();
    if (auto sign = Sprite::create(kClosedSign)) {
        sign->setAnchorPoint(Vec2(0.5f, 1));
        sign->setPosition(Vec2(kClosedX, kClosedY));
        sign->setOpacity(0);
        // The sign waits upside down and transparent; callRain swings it upright while fading it
        // in.
        sign->setRotation(-180);
        addChild(sign, 1);
        closedSign = sign.get();
    }

    weatherReady = true;
    isRaining = false;
    heldSpider = nullptr;
    speedLevel = 1;
    enableTargetedTouches(0, false);
    current() = this;
    return true;
}

void SKSpiderGame::addBackgrounds() {
    using namespace stage;
    const std::pair<const char*, int> backs[] = {{kBackground, kTagBackground},
                                                 {kRainyBackground, kTagRainyBackground}};
    for (const auto& [image, tag] : backs) {
        auto back = Sprite::create(image);
        if (!back) continue;
        back->setPosition(Vec2(640, 384));
        back->setScaleX(kBackgroundScaleX);
        // Both backgrounds stay in the scene at the same place, and the weather cross-fades them
        // by opacity.
        if (tag == kTagRainyBackground) back->setOpacity(0);
        addChild(back, 1, tag);
    }
    if (auto front = Sprite::create(kForeground)) {
        front->setAnchorPoint(Vec2(0, 0));
        front->setPosition(Vec2(0, 0));
        addChild(front, 2);
    }
    auto webPicture = Sprite::create(kWeb);
    if (auto web = webPicture ? ProgressTimer::create(webPicture) : nullptr) {
        web->setType(ProgressTimer::kBar);
        web->setPercentage(0);
        web->setPosition(Vec2(kWebX, kWebY));
        addChild(web, 1, kTagWeb);
        // The web starts to appear after 0.7 seconds, just after the boy has landed at 0.6
        // seconds.
        web->runAction(Sequence::create(DelayTime::create(0.7f), ProgressTo::create(1.0f, 100)));
    }
}

void SKSpiderGame::addSpiders() {
    using namespace stage;
    // Inside the batch node the spiders need no z of their own, as the batch has it. Without a
    // batch they are added to the layer itself and carry that z themselves.
    Node* parent = spiderBatch ? static_cast<Node*>(spiderBatch) : this;
    auto boy = SKSpiderSpr::creatSpider(true);
    auto girl = SKSpiderSpr::creatSpider(false);
    boy->setPosition(Vec2(521, 1500));
    girl->setPosition(Vec2(kGirlX, kAboveY));
    parent->addChild(boy, spiderBatch ? 0 : kSpiderBatchZ);
    parent->addChild(girl, spiderBatch ? 0 : kSpiderBatchZ);
    boy->setScale(kStartScale);
    girl->setScale(kStartScale);
    boySpider = boy.get();
    girlSpider = girl.get();
    mainSpider = boySpider;

    // The intro: the boy drops into the web, climbs away and comes down again at his place.
    changingSpider = true;
    // changingSpider was set just before, so that a weather change during the intro does not
    // disturb the sequence below. Its last step clears the flag and launches the first insect.
    boy->play("standBy");
    // The heights run 1500, 386, 396 (the middle of the web), 1596, then 1000 at the boy's own x,
    // and at last 500, which is kEatY.
    boy->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(521, 386)),
                                    MoveBy::create(0.1f, Vec2(0, 10)), DelayTime::create(1.1f),
                                    MoveBy::create(0.5f, Vec2(0, 1200)),
                                    Place::create(Vec2(kBoyX, kAboveY)),
                                    MoveBy::create(0.5f, Vec2(0, -500)), CallFunc::create([this] {
                                        changingSpider = false;
                                        boySpider->sayHungry();
                                        initOneInsect();
                                    })));
}

void SKSpiderGame::addWeatherButton() {
    using namespace stage;
    auto normal = Sprite::createWithSpriteFrameName(kButtonFrame);
    auto pressed = Sprite::createWithSpriteFrameName(kButtonFrame);
    auto item = normal ? MenuItemSprite::create(normal, pressed,
                                                [this](Node* sender) { weatherSwitch(sender); })
                       : nullptr;
    if (item) {
        item->setPosition(Vec2(kWeatherX, kWeatherY));
        auto menu = Menu::create(item);
        menu->setPosition(Vec2(0, 0));
        addChild(menu, kWeatherZ);
    } else {
        log("SKSpiderGame: no weather button (%s); it stays sunny", kButtonFrame);
    }
    // The face is a separate sprite above the button, so weatherSwitch can change the picture
    // without touching the menu item.
    if (auto face = Sprite::createWithSpriteFrameName(kSunFace)) {
        face->setPosition(Vec2(kWeatherX, kWeatherY));
        addChild(face, kWeatherFaceZ);
        weatherFace = face.get();
    }
}

void SKSpiderGame::onEnter() {
    GameBaseLayer::onEnter();
    stage::AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
}

void SKSpiderGame::onExit() {
    setTouchEnabled(false);
    GameBaseLayer::onExit();
}

stage::ProgressTimer* SKSpiderGame::getWeb() const {
    return getChildByTag<stage::ProgressTimer>(kTagWeb);
}

stage::Rect SKSpiderGame::webArea() {
    return stage::Rect(kWebAreaX, kWebAreaY, kWebAreaW, kWebAreaH);
}

// ---- insects ----

stage::BezierConfig SKSpiderGame::getBezier() {
    stage::BezierConfig path;
    // The end lies inside the web area: x from 151 to 916 and y from 61 to 686. The control points
    // may lie anywhere on a 1024 by 768 field, which makes the curves differ widely.
    path.endPosition = Vec2(kWebAreaX, kWebAreaY) + randomPoint(kWebAreaW, kWebAreaH);
    path.controlPoint1 = randomPoint(1024, 768);
    path.controlPoint2 = randomPoint(1024, 768);
    return path;
}

stage::BezierConfig SKSpiderGame::getBezierLeave(SKInsect* insect) {
    stage::BezierConfig path;
    // The leave point was chosen by initOneInsect when the insect was launched, so it must have
    // gone through there first.
    path.endPosition = insect->leavePoint;
    path.controlPoint1 = randomPoint(1024, 768);
    path.controlPoint2 = randomPoint(1024, 768);
    return path;
}

// Launches a random free insect and books the next launch itself. The chain needs one start, given
// at the end of the intro; a second outside call would add a second chain running beside the
// first.
void SKSpiderGame::initOneInsect() {
    using namespace stage;
    // When all pooled insects are in use the pool grows by one, so the index below is drawn from a
    // list that is not empty.
    if (freeInsects.empty()) freeInsects.push_back(SKInsect::creatInsect());
    const size_t index = stage::arc4random() % freeInsects.size();
    Ptr<SKInsect> insect = freeInsects[index];
    if (isRaining)
        insect->PlayRain();
    else
        insect->PlayFly();

    // x runs from -200 to 1223. From 0 to 1023 the insect comes in from below or above, otherwise
    // from the side.
    const float x = static_cast<float>(static_cast<int>(stage::arc4random() % 1424) - 200);
    float y;
    if (x < 0 || x >= 1024) {
        y = static_cast<float>(static_cast<int>(stage::arc4random() % 1168) - 200);
        insect->leavePoint = Vec2(x + 1224, y);
        insect->setFlipX(x < 0);
    } else {
        const bool fromBelow = (stage::arc4random() & 1) == 0;
        if (fromBelow) {
            // From below y is -200 to -1 and the leave point is 1068 higher, at 868 to 1067, so
            // the insect crosses the whole height. From above it is the reverse: 768 to 967 leads
            // to -300 to -101.
            y = static_cast<float>(static_cast<int>(stage::arc4random() % 200) - 200);
            insect->leavePoint = Vec2(x, y + 1068);
        } else {
            y = static_cast<float>(768 + stage::arc4random() % 200);
            insect->leavePoint = Vec2(x, y - 1068);
        }
        insect->setFlipX(false);
    }
    insect->setPosition(Vec2(x, y));

    Node* parent = insectBatch ? static_cast<Node*>(insectBatch) : this;
    parent->addChild(insect, insectBatch ? 0 : kInsectBatchZ);
    // The index is still valid because the free list has not changed since it was drawn.
    freeInsects.erase(freeInsects.begin() + static_cast<long>(index));
    flyingInsects.push_back(insect);

    // The flight in gets shorter with the level but stays above one second: 5 seconds at level 1,
    // 3 at level 2, 2 at level 4.
    const float seconds = 1 + 4.0f / static_cast<float>(speedLevel);
    insect->runAction(Sequence::create(
        BezierTo::create(seconds, getBezier()),
        CallFuncN::create([this](Node* node) { insectAway(static_cast<SKInsect*>(node)); })));

    // The pause is 0.5, 1.5, 2.5, 3.5 or 4.5 seconds.
    const float next = 0.5f + static_cast<float>(stage::arc4random() % 5);
    runAction(waitThen(next, [this] { initOneInsect(); }));
}

// Second half of the flight, started when the curve into the web ends. The insect stays in the
// flying list, so it can still be caught on its way out.
void SKSpiderGame::insectAway(SKInsect* insect) {
    using namespace stage;
    if (!insect) return;
    insect->runAction(Sequence::create(
        BezierTo::create(5.0f, getBezierLeave(insect)),
        CallFuncN::create([this](Node* node) { dealAway(static_cast<SKInsect*>(node)); })));
}

void SKSpiderGame::dealAway(SKInsect* insect) {
    if (!insect) return;
    // After a weather change the insect is in none of the lists, so its parent may hold the last
    // reference. This pointer keeps it alive while it is removed.
    Ptr<SKInsect> kept = shared(insect);
    insect->hideWords();
    insect->removeFromParentAndCleanup(true);
    // An insect listed twice could be launched again while it is already on the screen.
    if (!contains(freeInsects, insect)) freeInsects.push_back(kept);
    take(flyingInsects, insect);
}

// The counterpart of dealAway for insects in the caught list; it ends in the same free list.
void SKSpiderGame::recycleInsect(SKInsect* insect) {
    if (!insect) return;
    Ptr<SKInsect> kept = shared(insect);
    insect->hideWords();
    if (!contains(freeInsects, insect)) freeInsects.push_back(kept);
    take(caughtInsects, insect);
    insect->removeFromParentAndCleanup(true);
}

void SKSpiderGame::flyOff(SKInsect* insect, float seconds, bool rainPose) {
    using namespace stage;
    // Stopping must come first: it drops the old path with its call-back, so that insectAway does
    // not start a second flight, and it would also stop a pose started before it.
    insect->stopAllActions();
    if (rainPose)
        insect->PlayRain();
    else
        insect->PlayFly();
    insect->runAction(Sequence::create(
        MoveTo::create(seconds, insect->leavePoint),
        CallFuncN::create([this](Node* node) { dealAway(static_cast<SKInsect*>(node)); })));
}

// ---- touches ----

bool SKSpiderGame::touchable(SKInsect* insect, const Vec2& point) const {
    // The insect must be hit, the point must lie in the web area, and no active spider may cover
    // it. The second spider is null in the phases with one spider.
    if (!insect->boundingBox().containsPoint(point)) return false;
    if (!webArea().containsPoint(point)) return false;
    for (SKSpiderSpr* spider : {mainSpider, secondSpider})
        if (spider && spider->boundingBox().containsPoint(point)) return false;
    return true;
}

void SKSpiderGame::escape(SKInsect* insect) {
    // The insect stays in the flying list during this half second; dealAway takes it out on
    // arrival.
    flyOff(insect, 0.5f, false);
    stage::AudioEngine::getInstance()->playEffect(kEscapeClips[stage::arc4random() & 1]);
}

void SKSpiderGame::catchInsect(SKInsect* insect) {
    // The flight is stopped here before the insect changes lists, so no call-back can send a
    // caught insect away.
    insect->PlayCatched();
    if (Ptr<SKInsect> kept = take(flyingInsects, insect)) caughtInsects.push_back(kept);
    if (Node* web = getWeb()) {
        // A new catch replaces the ripple still running on the web, so ripples do not pile up.
        web->stopActionByTag(kTagRipple);
        auto ripple = stage::Liquid::create(0.5f, stage::Size(32, 24), 1, 2);
        ripple->setTag(kTagRipple);
        web->runAction(ripple);
    }
}

bool SKSpiderGame::ccTouchBegan(stage::Touch* touch) {
    stage::AudioEngine* audio = stage::AudioEngine::getInstance();
    const Vec2 point = convertTouchToNodeSpace(touch);
    const InsectList candidates = flyingInsects;  // catching changes the list
    // The loop does not end at the first hit: one tap can act on several insects that overlap at
    // the point.
    for (const Ptr<SKInsect>& insect : candidates) {
        if (!touchable(insect.get(), point)) continue;
        audio->playEffect(kClickInsect);
        // In rain a tapped insect only makes sounds; it flies on and is not caught.
        if (isRaining) {
            audio->playEffect(kEscapeClips[stage::arc4random() & 1]);
            continue;
        }
        // The draw is 0 to 8 and the values 3 and 8 mean escape, so about two taps in nine miss.
        const unsigned draw = stage::arc4random() % kCatchModulo;
        if (std::find(std::begin(kEscapeDraws), std::end(kEscapeDraws), draw) !=
            std::end(kEscapeDraws))
            escape(insect.get());
        else
            catchInsect(insect.get());
    }
    if (isRaining) {
        if (mainSpider && mainSpider->boundingBox().containsPoint(point))
            heldSpider = mainSpider;
        else if (secondSpider && secondSpider->boundingBox().containsPoint(point))
            heldSpider = secondSpider;
    }
    return true;
}

void SKSpiderGame::ccTouchMoved(stage::Touch* touch) {
    if (!heldSpider) return;
    const float y = convertTouchToNodeSpace(touch).y;
    // Only the height follows the finger. Outside 400 to 600 the move is ignored and the spider
    // stays at its last allowed height.
    if (y > 400 && y < 600) heldSpider->setPositionY(y);
}

void SKSpiderGame::ccTouchEnded(stage::Touch* touch) {
    using namespace stage;
    if (!heldSpider) return;
    const float y = convertTouchToNodeSpace(touch).y;
    const bool low = y <= 500;
    const float x = heldSpider->getPositionX();
    // The spider springs past 500 and settles there. Released at 450 it goes to 520 and back by
    // 20; released at 550 it goes to 480 and up by 20.
    heldSpider->runAction(Sequence::create(MoveTo::create(0.2f, Vec2(x, low ? 520.0f : 480.0f)),
                                           MoveBy::create(0.05f, Vec2(0, low ? -20.0f : 20.0f))));
    heldSpider->voiceRaining();
    heldSpider = nullptr;
}

void SKSpiderGame::ccTouchCancelled(stage::Touch* touch) {
    // A lost finger lets the spider spring back as a lifted one does.
    ccTouchEnded(touch);
}

// ---- eating and phases ----

void SKSpiderGame::testEat(float) {
    if (caughtInsects.empty() || !mainSpider) return;
    // The insect is handed over but not taken out of the list here; recycleInsect or the start of
    // rain does that.
    mainSpider->shoot(caughtInsects.front().get());
}

void SKSpiderGame::testEat2(float) {
    if (caughtInsects.empty()) return;
    SKInsect* insect = caughtInsects.front().get();
    // In the phase with two spiders the main one is the boy on the left, at x 190, and the second
    // is the girl at 884. An insect at exactly 512 goes to the second.
    SKSpiderSpr* spider = insect->getPositionX() < 512 ? mainSpider : secondSpider;
    if (spider) spider->shoot(insect);
}

void SKSpiderGame::changeSpider() {
    using namespace stage;
    // The level rises on every call, even when the check below returns early, and it is not reset
    // when the round starts again.
    ++speedLevel;
    if (!mainSpider) return;
    std::vector<SKSpiderSpr*> leaving;
    if (secondSpider) {
        // Two spiders share one goal: at 19 meals together they stay, at 20 they leave. A single
        // spider's meals are not checked here, so the caller decides when it is done.
        if (mainSpider->meals + secondSpider->meals <= 19) return;
        // Feeding stops before the spiders leave; startEating books the tick for the next phase.
        unschedule(&SKSpiderGame::testEat2);
        leaving = {mainSpider, secondSpider};
    } else {
        unschedule(&SKSpiderGame::testEat);
        leaving = {mainSpider};
    }
    changingSpider = true;
    for (SKSpiderSpr* spider : leaving) {
        spider->stopAllActions();
        spider->sayMarvo();
        // After 2.5 seconds for the goodbye the spider drops from 500 to -100, out of sight, and
        // is then put at 1000, ready to come in from above.
        std::vector<Ptr<FiniteTimeAction>> steps = {
            DelayTime::create(2.5f), MoveBy::create(0.5f, Vec2(0, -600)), toY(kAboveY)};
        // Only the main spider carries the next step, so that two leaving spiders do not start the
        // next phase twice.
        if (spider == mainSpider) {
            const bool both = secondSpider != nullptr;
            const bool boy = spider->isBoy;
            steps.push_back(CallFunc::create([this, both, boy] {
                if (both)
                    changeSpider4();
                else if (boy)
                    changeSpider2();
                else
                    changeSpider3();
            }));
        }
        spider->runAction(Sequence::create(steps));
    }
}

// The caller must first put the spider at kAboveY, because the move is relative: 1000 - 500 gives
// the eating height of 500.
void SKSpiderGame::dropIn(SKSpiderSpr* spider) {
    using namespace stage;
    spider->stopAllActions();
    spider->play("standBy");
    spider->runAction(
        Sequence::create(MoveBy::create(0.5f, Vec2(0, -500)), CallFunc::create([this, spider] {
                             changingSpider = false;
                             spider->sayHungry();
                         })));
}

void SKSpiderGame::startEating(bool twoSpiders) {
    using namespace stage;
    runAction(waitThen(0.5f, [this] { comeVoice(); }));
    // The first tick comes after 0.6 seconds, just after the 0.5 second drop in dropIn has ended.
    if (twoSpiders)
        schedule(&SKSpiderGame::testEat2, kEatInterval, Node::kRepeatForever, kEatFirstDelay);
    else
        schedule(&SKSpiderGame::testEat, kEatInterval, Node::kRepeatForever, kEatFirstDelay);
}

void SKSpiderGame::changeSpider2() {
    boySpider->setPositionY(kAboveY);
    girlSpider->setPositionY(kAboveY);
    // The girl eats alone. The second spider is still null, so her next changeSpider takes the
    // branch for one spider and leads to changeSpider3.
    mainSpider = girlSpider;
    girlSpider->setScale(kStartScale);
    dropIn(girlSpider);
    startEating(false);
}

void SKSpiderGame::changeSpider3() {
    for (SKSpiderSpr* spider : {boySpider, girlSpider}) {
        spider->setPositionY(kAboveY);
        // The shared goal of 20 counts the meals of this phase alone, so both counts start from
        // zero.
        spider->meals = 0;
        spider->setScale(kStartScale);
    }
    mainSpider = boySpider;
    secondSpider = girlSpider;
    dropIn(boySpider);
    dropIn(girlSpider);
    runAction(stage::waitThen(0.5f, [this] { comeVoice(); }));
    startEating(true);
}

void SKSpiderGame::changeSpider4() {
    mainSpider->setPositionY(kAboveY);
    mainSpider = boySpider;
    boySpider->meals = 0;
    girlSpider->meals = 0;
    // With no second spider, changeSpider treats the boy as a single spider again and the cycle
    // starts over, while the girl waits above the screen.
    secondSpider = nullptr;
    boySpider->setScale(kStartScale);
    boySpider->setPositionY(kAboveY);
    girlSpider->setPositionY(kAboveY);
    dropIn(boySpider);
    startEating(false);
}

// ---- weather ----

std::vector<SKSpiderSpr*> SKSpiderGame::presentSpiders() const {
    // A spider on its way in or out keeps going, so that the phase change is not lost.
    if (changingSpider) return {};
    std::vector<SKSpiderSpr*> spiders;
    for (SKSpiderSpr* spider : {mainSpider, secondSpider})
        if (spider) spiders.push_back(spider);
    return spiders;
}

void SKSpiderGame::weatherSwitch(Node*) {
    using namespace stage;
    if (!weatherReady) return;
    weatherReady = false;
    // The lock of 2.8 seconds outlasts the 1.5 second delay before callRain2 or callSun2, so one
    // switch is finished before the next can begin.
    runAction(waitThen(kWeatherLockSeconds, [this] { turnOnWeather(); }));
    isRaining = !isRaining;
    auto* frames = SpriteFrameCache::getInstance();
    if (isRaining) {
        if (weatherFace) weatherFace->setDisplayFrame(frames->spriteFrameByName(kRainFace));
        callRain();
        const InsectList caught = caughtInsects;
        // The lists are copied and emptied before the insects fly off, so they can no longer be
        // eaten from the list or touched. dealAway returns them to the free list later.
        caughtInsects.clear();
        for (const Ptr<SKInsect>& insect : caught) flyOff(insect.get(), 0.3f, false);
    } else {
        if (weatherFace) weatherFace->setDisplayFrame(frames->spriteFrameByName(kSunFace));
        callSun();
    }
    const InsectList flying = flyingInsects;
    flyingInsects.clear();
    // isRaining is already flipped, so !isRaining is the weather before the switch: the insects
    // leave in the pose of the weather they came in.
    for (const Ptr<SKInsect>& insect : flying) flyOff(insect.get(), 0.3f, !isRaining);
}

void SKSpiderGame::turnOnWeather() {
    weatherReady = true;
}

void SKSpiderGame::callRain() {
    using namespace stage;
    isRaining = true;
    if (Node* back = getChildByTag(kTagBackground)) back->runAction(FadeOut::create(1.0f));
    if (Node* rainy = getChildByTag(kTagRainyBackground)) rainy->runAction(FadeIn::create(1.0f));
    runAction(waitThen(1.5f, [this] { callRain2(); }));
    if (closedSign) {
        closedSign->stopAllActions();
        // Starting from -180 again makes the swing end upright whatever the last one left: -180 +
        // 200 = 20, then 20 - 20 = 0.
        closedSign->setRotation(-180);
        closedSign->runAction(Spawn::create(
            FadeIn::create(1.0f),
            Sequence::create(RotateBy::create(0.9f, 200), RotateBy::create(0.1f, -20))));
    }
    AudioEngine::getInstance()->playEffect(kClosed);
    AudioEngine::getInstance()->playEffect(kRain, true);
}

void SKSpiderGame::callRain2() {
    // With a spider arriving or leaving the list is empty and none takes the rain pose.
    for (SKSpiderSpr* spider : presentSpiders()) spider->PlayRain();
}

void SKSpiderGame::callSun() {
    using namespace stage;
    if (Node* back = getChildByTag(kTagBackground)) back->runAction(FadeIn::create(1.0f));
    if (Node* rainy = getChildByTag(kTagRainyBackground)) rainy->runAction(FadeOut::create(1.0f));
    if (closedSign) {
        closedSign->stopAllActions();
        closedSign->runAction(FadeOut::create(1.0f));
    }
    runAction(waitThen(1.5f, [this] { callSun2(); }));
    // This ends the rain sound that callRain started as a loop, and with it any other effect still
    // playing.
    AudioEngine::getInstance()->stopAllEffects();
    // With the girl as main spider the background music is left as it is.
    if (mainSpider == boySpider) AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
}

void SKSpiderGame::callSun2() {
    // callSun does not change the flag itself, so when it is called directly the rain rules last
    // until this step, 1.5 seconds later.
    isRaining = false;
    for (SKSpiderSpr* spider : presentSpiders()) spider->turnToStandBy();
}

void SKSpiderGame::comeVoice() {
    stage::AudioEngine::getInstance()->playEffect(kCome);
}
