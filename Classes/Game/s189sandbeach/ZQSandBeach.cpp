/*
 * Runs the beach scene, mostly as timed action sequences. init builds the sprites, and onEnter
 * starts the first hunt on the sea sprite: things pop up, the wave buries them, the strip with the
 * swim rings rises, icons fill the rings and the detector arrives. gameEnd clears what is left and
 * runs the same steps again. sandThings is the list these steps share: addRadomSprite fills it,
 * and the burying, the ring icons and the hint read it. The lion and the weather run beside the
 * hunt on their own sprites.
 */
#include "Game/s189sandbeach/ZQSandBeach.h"

#include <limits>

#include "Game/s189sandbeach/SandHunt.h"
#include "Game/s189sandbeach/ZQRainSprite.h"
#include "Game/s189sandbeach/ZQSandBeachData.h"
#include "Game/s189sandbeach/ZQSwimSprite.h"
#include "Game/s189sandbeach/ZQToolSprite.h"
#include "PersonalApi.h"

using namespace sandbeach;
using stage::FiniteTimeAction;
using stage::Node;
using stage::Ptr;
using stage::Sprite;
using stage::Vec2;

unsigned ZQSandBeach::moveSoundId = 0;
unsigned ZQSandBeach::alarmSoundId = 0;

namespace {

// The action tag of the lion's walk across the beach.
constexpr int kTagWalk = 2;

// The function-local static is built on the first call only, so the hook is registered once
// however many beaches are initialised. The hook zeroes both shared handles.
void registerHandlesReset() {
    static const stage::SingletonReset resetHook(
        [] { ZQSandBeach::moveSoundId = ZQSandBeach::alarmSoundId = 0; });
}

stage::AudioEngine* audio() {
    return stage::AudioEngine::getInstance();
}

// A "wait, then show, pop and grow" sequence of things appearing in turn.
Ptr<FiniteTimeAction> popUp(float wait) {
    using namespace stage;
    // Show comes after the wait, so callers hide the node first and give it a small scale to grow
    // from. The growth ends at scale 1 and takes 0.4 s after the wait.
    return Sequence::create(DelayTime::create(wait), Show::create(),
                            CallFunc::create([] { audio()->playEffect(kBegin); }),
                            EaseBounceOut::create(ScaleTo::create(0.4f, 1.0f)));
}

}  // namespace

bool ZQSandBeach::init() {
    if (!GameBaseLayer::init()) return false;
    registerHandlesReset();
    // The sheets come before the sprites below, which look up their pictures by frame name.
    for (const char* sheet : kSheets) PersonalApi::addBatchNode(sheet, this);
    isDragging = false;
    revealTag = 0;
    isSunny = true;
    canMove = false;
    crabName.clear();
    hintShowing = false;
    addBeach();
    addSwimRings();
    addLion();
    if (auto tool = ZQToolSprite::CreateSpriteWithFrameName(kToolFrame)) {
        tool->setPosition(Vec2(kToolStartX, kToolY));
        tool->setScale(kToolScale);
        addChild(tool, kToolZ);
        // A plain pointer that owns nothing: the layer's child list keeps the sprite alive. The
        // other sprite members set during init work the same way, and each stays null if its
        // picture is missing, hence the null checks throughout.
        toolSprite = tool.get();
    } else {
        stage::log("ZQSandBeach: no detector (%s); nothing can be found", kToolFrame);
    }
    if (auto rain = ZQRainSprite::CreateSpriteWithFileName(kRainFrames[0])) {
        rain->setPosition(Vec2(kRainX, kRainY));
        // The rain is in the scene from the start but transparent; changeWeather only fades it in
        // and out.
        rain->setOpacity(0);
        rain->setScaleX(kBackScaleX);
        addChild(rain, kRainZ);
        rainSprite = rain.get();
    }
    addButtons();
    audio()->preloadEffect(kRainLoop);
    return true;
}

void ZQSandBeach::addBeach() {
    using namespace stage;
    if (auto back = Sprite::createWithSpriteFrameName(kSunnyBackground)) {
        back->setPosition(Vec2(640, 384));
        back->setScaleX(kBackScaleX);
        addChild(back, kBackZ);
        background = back.get();
    }
    if (auto shell = Sprite::createWithSpriteFrameName(kShellA)) {
        shell->setPosition(Vec2(kShellAX, kShellAY));
        shell->setScale(kShellAScale);
        addChild(shell, kShellZ);
        shellA = shell.get();
    }
    if (auto shell = Sprite::createWithSpriteFrameName(kShellB)) {
        shell->setPosition(Vec2(kShellBX, kShellBY));
        addChild(shell, kShellZ);
        shellB = shell.get();
    }
    if (auto wave = Sprite::create(kSea)) {
        wave->setPosition(Vec2(kSeaX, kSeaAwayY));
        wave->setScaleX(kBackScaleX);
        addChild(wave, kSeaZ);
        sea = wave.get();
    }
    if (auto strip = Sprite::createWithSpriteFrameName(kSeaStrip)) {
        // With the anchor on the left edge, x = 0 keeps the strip flush with the left side in all
        // its later moves.
        strip->setAnchorPoint(Vec2(0, 0.5f));
        strip->setPosition(Vec2(0, kStripAwayY));
        strip->setScaleX(kBackScaleX);
        addChild(strip, kStripZ);
        seaStrip = strip.get();
    }
}

void ZQSandBeach::addSwimRings() {
    swimRings.reserve(std::size(kRings));
    for (const Ring& r : kRings) {
        auto ring = ZQSwimSprite::createWithSpriteFrameName(kSwimRing);
        if (!ring) continue;
        ring->homePosition = Vec2(r.x, r.y);
        ring->setPosition(ring->homePosition);
        ring->rock(r.firstAngle, r.secondAngle, kRockSeconds);
        // The rings are children of the strip, so they rise, bob and leave with it and their
        // positions are in its space. Without a strip they are still listed in swimRings but have
        // no parent.
        if (seaStrip) seaStrip->addChild(ring, kRingZ, r.tag);
        swimRings.push_back(ring);
    }
}

void ZQSandBeach::addLion() {
    using namespace stage;
    auto walker = Sprite::createWithSpriteFrameName(kLionFirst);
    if (!walker) return;
    walker->setPosition(Vec2(kLionStartX, kLionY));
    walker->setScale(kLionScale);
    addChild(walker, kLionZ);
    lion = walker.get();
    // The sway only turns the lion, so it can run together with the walk, which only moves it.
    lion->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(1.0f, 5), RotateTo::create(1.0f, -5))));
    init_Action(kLionWalk.prefix, kLionWalk.count, lion, true, 0, 0.2f);
}

void ZQSandBeach::addButtons() {
    using namespace stage;
    // The normal and pressed states each need a sprite of their own, since a node can have only
    // one parent. If either is missing, no weather button is made.
    auto normal = Sprite::createWithSpriteFrameName(kWeatherButton);
    auto pressed = Sprite::createWithSpriteFrameName(kWeatherButton);
    if (auto item = normal && pressed
                        ? MenuItemSprite::create(normal, pressed,
                                                 [this](Node* sender) { changeWeather(sender); })
                        : nullptr) {
        item->setPosition(Vec2(kWeatherX, kWeatherY));
        auto menu = Menu::create(item);
        menu->setPosition(Vec2(0, 0));
        addChild(menu, kWeatherZ);
    }
    if (auto face = Sprite::createWithSpriteFrameName(kSunFace)) {
        face->setPosition(Vec2(kWeatherX, kWeatherY));
        addChild(face, kWeatherFaceZ);
        weatherFace = face.get();
    }
    if (auto item = MenuItemImage::create(kQuestion, kQuestion,
                                          [this](Node* sender) { addAnswer(sender); })) {
        item->setPosition(Vec2(kQuestionX, kQuestionY));
        auto menu = Menu::create(item);
        menu->setPosition(Vec2(0, 0));
        // Hidden until changeCanMove calls quesShow, once the things are buried and the detector
        // is on its way.
        menu->setVisible(false);
        addChild(menu, kQuestionZ);
        questionButton = menu.get();
    }
}

void ZQSandBeach::onEnter() {
    using namespace stage;
    enableTargetedTouches(std::numeric_limits<int>::min() + 1, false);
    audio()->playBackgroundMusic(kMusic, true);
    // The sea sprite carries the whole sequence, so without it no hunt starts. The last thing
    // starts to pop up 2.0 s after the draw and is full size at 2.4 s, inside the 3 s pause before
    // the wave.
    if (sea) {
        std::vector<Ptr<FiniteTimeAction>> steps{waitThen(0.5f, [this] { addRadomSprite(); }),
                                                 DelayTime::create(3.0f)};
        for (auto& step : buryAndSearchSteps()) steps.push_back(step);
        sea->runAction(Sequence::create(steps));
    }
    walkLion(4.0f);
    GameBaseLayer::onEnter();
}

void ZQSandBeach::onExit() {
    setTouchEnabled(false);
    GameBaseLayer::onExit();
}

// ---- the hunt ----

std::vector<Ptr<FiniteTimeAction>> ZQSandBeach::buryAndSearchSteps() {
    using namespace stage;
    auto wave = [] { return CallFunc::create([] { audio()->playEffect(kWave); }); };
    // Seconds from the start of these steps: the wave is in at 1.5, where the things shrink away
    // under it; the sea starts fading at 3.5 and has withdrawn at 5.0; the strip is up at 6.0,
    // when the icons start; the detector comes at 8.0. With five rings the last icon waits 1.6 s
    // and grows for 0.4 s, so it is just done by then. Changing one delay means checking the
    // others.
    return {
        Spawn::create(EaseIn::create(MoveTo::create(1.5f, Vec2(kSeaX, kSeaInY)), 0.6f), wave()),
        CallFunc::create([this] { hideSandThings(); }),
        DelayTime::create(2.0f),
        CallFuncN::create([this](Node* node) { coverSpriteFadeOut(node); }),
        Spawn::create(EaseOut::create(MoveTo::create(1.5f, Vec2(kSeaX, kSeaAwayY)), 0.5f), wave()),
        CallFunc::create([this] { rotateSeaCome(); }),
        DelayTime::create(1.0f),
        CallFunc::create([this] { addSwimThings(); }),
        DelayTime::create(2.0f),
        CallFunc::create([this] { changeCanMove(); }),
    };
}

void ZQSandBeach::walkLion(float wait) {
    using namespace stage;
    if (!lion) return;
    // Only the tagged walk is stopped; stopAllActions would also end the lion's sway.
    lion->stopActionByTag(kTagWalk);
    auto walk =
        Sequence::create(DelayTime::create(wait), MoveTo::create(4.0f, Vec2(kLionEndX, kLionY)),
                         CallFunc::create([this] { setLionPosition(); }));
    walk->setTag(kTagWalk);
    lion->runAction(walk);
}

std::vector<Vec2> ZQSandBeach::loadHidingPlaces(const std::string& path) {
    std::vector<Vec2> places;
    const stage::PlistValue root = stage::Plist::loadValueFile(path);
    stage::forEachDictionary(root.arrayValue(), path, [&](const stage::Dictionary& place, size_t) {
        // Entries lacking either coordinate are skipped. If too few remain, hidingPlacesOf drops
        // them all and returns the built-in list instead of filling the gaps.
        if (place.hasKey("x") && place.hasKey("y"))
            places.emplace_back(static_cast<float>(place.intForKey("x")),
                                static_cast<float>(place.intForKey("y")));
    });
    return hidingPlacesOf(places, path);
}

void ZQSandBeach::addRadomSprite() {
    using namespace stage;
    const HuntDraw hunt = drawHunt(loadHidingPlaces(kHidingPlaces), stage::arc4random);
    for (size_t j = 0; j < hunt.things.size(); ++j) {
        const HiddenThing& hidden = hunt.things[j];
        if (auto thing = Sprite::createWithSpriteFrameName(kThings[hidden.kind].picture)) {
            thing->setPosition(hidden.place);
            thing->setVisible(false);
            thing->setScale(0.1f);
            // The tag carries the kind, and addSwimThings finds the matching silhouette from it.
            addChild(thing, kThingZ, kTagFirstThing + hidden.kind);
            // Waits run 0.4, 0.8 and so on up to 2.0 s for the fifth thing, so they appear one by
            // one in list order.
            thing->runAction(popUp(static_cast<float>(j + 1) * 0.4f));
            sandThings.push_back(thing);
        }
    }
    const assets::FrameRun& crabFrames = kCrabs[hunt.crab];
    crabName = crabFrames.prefix;
    if (auto crab = Sprite::createWithSpriteFrameName(
            PersonalApi::frameName(crabFrames.prefix, crabFrames.first))) {
        crab->setPosition(hunt.crabPlace);
        // The crab gets no popUp and stays at scale 0, so it is not seen while the things show
        // themselves. It goes into the list after them.
        crab->setScale(0);
        addChild(crab, kCrabZ, kTagCrab);
        sandThings.push_back(crab);
    }
}

void ZQSandBeach::hideSandThings() {
    using namespace stage;
    // The things are shrunk to nothing, not removed: their positions and tags are still needed for
    // the hint and the ring icons.
    for (const Ptr<Sprite>& thing : sandThings) thing->setScale(0);
    if (lion) {
        if (auto box = Sprite::createWithSpriteFrameName(kSpeechBox)) {
            const stage::Size& size = lion->getContentSize();
            box->setPosition(Vec2(size.width / 2, size.height + 45));
            box->setScale(0.9f);
            if (auto line = Sprite::createWithSpriteFrameName(kFindLine)) {
                const stage::Size& boxSize = box->getContentSize();
                line->setPosition(Vec2(boxSize.width / 2, boxSize.height / 2));
                box->addChild(line);
            }
            // Removing the box also takes its child, the line of text, off the lion.
            box->runAction(Sequence::create(DelayTime::create(2.5f), RemoveSelf::create()));
            lion->addChild(box);
        }
    }
    playAudio(kChange);
}

void ZQSandBeach::coverSpriteFadeOut(Node* node) {
    // The fade outlasts the sea's 1.5 s withdrawal and leaves the sprite transparent, so gameEnd
    // has to restore the opacity before the next wave.
    if (node) node->runAction(stage::FadeOut::create(5.0f));
}

void ZQSandBeach::rotateSeaCome() {
    using namespace stage;
    if (!seaStrip) return;
    // Any move or bobbing still running would set the position against the new move.
    seaStrip->stopAllActions();
    // The endless bobbing is started by a callback because a RepeatForever has no finite length
    // and cannot be a step of a Sequence.
    seaStrip->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(0, kStripUpY)),
                                         CallFunc::create([this] { seaRotate(); })));
}

void ZQSandBeach::seaRotate() {
    using namespace stage;
    if (!seaStrip) return;
    seaStrip->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(1.0f, Vec2(0, 0)), MoveTo::create(1.5f, Vec2(0, kStripUpY)))));
}

void ZQSandBeach::rotateSeaGo() {
    if (!seaStrip) return;
    // The bobbing never ends by itself, so it must be stopped before the strip can leave.
    seaStrip->stopAllActions();
    seaStrip->runAction(stage::MoveTo::create(1.0f, Vec2(0, kStripAwayY)));
}

void ZQSandBeach::addSwimThings() {
    using namespace stage;
    // Counts rings apart from things: the crab is skipped without using one up, but a thing whose
    // icon cannot be made still does. The second thing thus belongs to the second ring even if the
    // first icon is missing.
    size_t ring = 0;
    for (const Ptr<Sprite>& thing : sandThings) {
        if (ring >= swimRings.size()) break;
        if (isCrab(thing.get())) continue;
        const int tag = thing->getTag();
        const Thing* kind = thingOfTag(tag);
        if (auto icon = kind ? Sprite::createWithSpriteFrameName(kind->silhouette) : nullptr) {
            icon->setPosition(Vec2(kIconX, kIconY));
            icon->setVisible(false);
            icon->setScale(0.1f);
            // The offset keeps icon tags apart from thing tags while letting one be worked out
            // from the other.
            swimRings[ring]->addChild(icon, 0, tag + kIconTagOffset);
            icon->runAction(popUp(static_cast<float>(ring) * 0.4f));
        }
        ++ring;
    }
}

void ZQSandBeach::removeSwimThings() {
    // Empties the rings but keeps them, as the next hunt fills the same ones.
    for (const Ptr<ZQSwimSprite>& ring : swimRings) ring->removeAllChildrenWithCleanup(true);
}

void ZQSandBeach::changeCanMove() {
    if (toolSprite) toolSprite->runAction(stage::MoveTo::create(0.3f, Vec2(kToolX, kToolY)));
    canMove = true;
    quesShow();
    if (!isSunny) {
        // The loop already playing is stopped, so that only one rain sound is left to stop.
        if (rainSoundId) audio()->stopEffect(rainSoundId);
        rainSoundId = audio()->playEffect(kRainLoop, true);
    }
}

void ZQSandBeach::quesShow() {
    if (questionButton) questionButton->setVisible(true);
}

void ZQSandBeach::quesHide() {
    if (questionButton) questionButton->setVisible(false);
}

void ZQSandBeach::gameEnd() {
    using namespace stage;
    // Takes away whatever was not found, such as a crab. The list is cleared after the loop, so
    // the loop never walks a changing list.
    for (const Ptr<Sprite>& left : sandThings) left->removeFromParentAndCleanup(true);
    sandThings.clear();
    revealTag = 0;
    playAudio(kEnd);
    if (sea) {
        // Ends what is left of the old sequence and a fade that may still be running, which would
        // otherwise go on lowering the opacity set on the next line.
        sea->stopAllActions();
        sea->setOpacity(255);
        // The strip leaves at 2.0 s and needs 1 s, so it is away when the new things are drawn at
        // 3.0 s and the old icons are removed. The 3 s pause then matches the one in onEnter.
        std::vector<Ptr<FiniteTimeAction>> steps{
            waitThen(2.0f, [this] { rotateSeaGo(); }),
            waitThen(1.0f, [this] { addRadomSprite(); }),
            CallFunc::create([this] { removeSwimThings(); }),
            DelayTime::create(3.0f),
        };
        for (auto& step : buryAndSearchSteps()) steps.push_back(step);
        sea->runAction(Sequence::create(steps));
    }
    // The wave sets off at 2 + 1 + 3 = 6 s and the lion half a second later, the same gap as in
    // onEnter (3.5 and 4.0 s).
    walkLion(6.5f);
}

void ZQSandBeach::setLionPosition() {
    if (lion) lion->setPosition(Vec2(kLionStartX, kLionY));
}

void ZQSandBeach::playAudio(const std::string& path) {
    audio()->playEffect(path);
}

void ZQSandBeach::playAudioLoop() {
    // Only one handle is kept, so a running loop must be stopped before another starts, or its
    // handle is lost.
    crabSoundId = audio()->playEffect(kCrabRun, true);
}

void ZQSandBeach::stopAudioLoop() {
    audio()->stopEffect(crabSoundId);
    crabSoundId = 0;
}

void ZQSandBeach::remove(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
    // Allows the next hint. addAnswer relies on this call at the end of its circle's sequence;
    // without it the button would only click.
    hintShowing = false;
}

// ---- buttons ----

void ZQSandBeach::addAnswer(Node*) {
    using namespace stage;
    playAudio(kClick);
    if (sandThings.empty() || hintShowing) return;
    auto circle = Sprite::createWithSpriteFrameName(kCircle);
    if (!circle) return;
    // Set only once the circle exists, because only the circle's own sequence clears it again.
    hintShowing = true;
    circle->setPosition(sandThings.front()->getPosition());
    circle->setScale(0.1f);
    circle->setVisible(false);
    addChild(circle, kHintZ);
    // One pulse lasts 1.5 + 0.1 + 0.1 = 1.7 s, so the hint takes 3.4 s in all. The quick shrink
    // happens after the fade and gives the second pulse the same starting size.
    auto pulse = Sequence::create(Show::create(),
                                  Spawn::create(ScaleTo::create(1.5f, 0.8f), FadeOut::create(1.5f)),
                                  ScaleTo::create(0.1f, 0.1f), DelayTime::create(0.1f));
    circle->runAction(Sequence::create(Repeat::create(pulse, 2),
                                       CallFuncN::create([this](Node* node) { remove(node); })));
}

void ZQSandBeach::changeWeather(Node*) {
    using namespace stage;
    // Flipped first, so the branches below test the new weather, not the old one.
    isSunny = !isSunny;
    auto* frames = SpriteFrameCache::getInstance();
    if (!isSunny) {
        rainSoundId = audio()->playEffect(kRainLoop, true);
        if (weatherFace) weatherFace->setDisplayFrame(frames->spriteFrameByName(kRainFace));
        if (background) background->setDisplayFrame(frames->spriteFrameByName(kRainyBackground));
        if (rainSprite) {
            // A second press can come before the 1 s fade is over; stopping it keeps two opposite
            // fades from both setting the opacity.
            rainSprite->stopAllActions();
            rainSprite->runAction(FadeIn::create(1.0f));
            rainSprite->bubbleFadeIn();
        }
    } else {
        audio()->stopEffect(rainSoundId);
        // Zero means no rain loop is held; changeCanMove tests for it before stopping one.
        rainSoundId = 0;
        if (weatherFace) weatherFace->setDisplayFrame(frames->spriteFrameByName(kSunFace));
        if (rainSprite) {
            rainSprite->stopAllActions();
            rainSprite->runAction(FadeOut::create(1.0f));
        }
        if (background) background->setDisplayFrame(frames->spriteFrameByName(kSunnyBackground));
        if (rainSprite) rainSprite->bubbleFadeOut();
    }
}
