/*
 * Runs the shop's round: a customer walks in, orders, is served, eats and leaves, and animalchoose
 * then starts the next one. Most steps are timed action sequences whose callbacks call the next
 * method, so the delays on different sprites have to agree. Touches come in through ccTouchBegan
 * and act according to shared flags such as choiceOpen, signsLanded and rainTalkOpen, which the
 * callbacks open and close. init has to build the sprites before the first animalchoose, which
 * resets them for every customer. The animal's animations are kept apart from its walk by action
 * tags.
 */
#include "Game/icecream/ZQIcecream_JuiceLayer.h"

#include <climits>

#include "PersonalApi.h"

using namespace icecream;
using stage::CallFunc;
using stage::CallFuncN;
using stage::DelayTime;
using stage::Node;
using stage::Ptr;
using stage::Sequence;
using stage::Vec2;

namespace {

// The animal's frame animations and its waiting remarks carry these tags, so that starting a
// new animation stops them and nothing else: the walk in and out keeps going.
constexpr int kTagAnimalAnimation = 1;
constexpr int kTagAnimalRemarks = 2;

// One beat takes twice the step, so pulse(1.2f, 0.2f, 3) lasts 1.2 s and ends at scale 1. times
// must not be negative, as it is cast to unsigned.
Ptr<stage::Action> pulse(float scale, float step, int times) {
    using namespace stage;
    return Repeat::create(
        Sequence::create(ScaleTo::create(step, scale), ScaleTo::create(step, 1.0f)),
        static_cast<unsigned>(times));
}

// Show, fade in 0.5 s, wait 1 s, fade out 0.5 s, hide: how a line's picture is shown.
Ptr<stage::FiniteTimeAction> flashLine() {
    using namespace stage;
    return Sequence::create(Show::create(), FadeIn::create(0.5f), DelayTime::create(1.0f),
                            FadeOut::create(0.5f), Hide::create());
}

}  // namespace

// ---- construction ----

stage::Sprite* ZQIcecream_JuiceLayer::addSprite(const char* frame, Vec2 at, int z, Node* parent) {
    // The parent keeps the sprite alive; the returned plain pointer is good as long as the sprite
    // stays there. It is never null, so callers use it unchecked.
    auto sprite = stage::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = stage::Sprite::create();  // logged; an empty stand-in keeps play going
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite.get();
}

bool ZQIcecream_JuiceLayer::init() {
    using namespace stage;
    if (!GameBaseLayer::init()) return false;
    // The sheets come first because the sprites below are made from frame names.
    for (const char* sheet : kSheets) loadSpriteSheet(sheet);

    background = addSprite(kSunnyBackground, kCentre, -2, this);
    background->setScaleX(kBackgroundScaleX);
    rainSprite = addSprite(kRainFrames[0], kCentre, -1, this);
    rainSprite->setScaleX(kBackgroundScaleX);
    rainSprite->setVisible(false);
    rainSprite->runAction(PersonalApi::getActionByArray(
        kRainRun.count, kRainRun.prefix, kRainRun.first, false, false, 0.2f, 0, 0));  // frames 1..2
    Sprite* awning = addSprite(kAwning, Vec2(640, 768), 0, this);
    // With the anchor at the top middle, the awning hangs from its position and the 0.9 scale
    // leaves its upper edge in place.
    awning->setAnchorPoint(Vec2(0.5f, 1));
    awning->setScale(0.9f);
    addSprite(kWeatherFrame, kWeatherFrameAt, kWeatherZ, this);
    weatherButton = addSprite(kSunFace, kWeatherAt, kWeatherZ, this);
    pulseWeatherButton();

    auto batch = SpriteBatchNode::create(kProductTexture, kProductCapacity);
    if (!batch) {
        log("ZQIcecream_JuiceLayer: no product sheet (%s); the shop cannot open", kProductTexture);
        return false;
    }
    batch->setPosition(Vec2(0, 0));
    addChild(batch, kProductZ);
    productBatch = batch.get();

    animal = addSprite(kLion.standing, kAnimalStart, 0, this);
    addSprite(kCounter, kCounterAt, 0, this)->setScaleX(kBackgroundScaleX);
    auto ok = Sprite::create(kOkImage);  // logged when missing; an empty stand-in keeps play going
    if (!ok) ok = Sprite::create();
    ok->setPosition(kOkAt);
    addChild(ok, kOkZ);
    okButton = ok.get();
    okButton->setVisible(false);
    okButton->setScale(0);
    titleBoard = addSprite(kTitleSign, kTitleAt, 0, this);
    iceBoard = addSprite(kIceSign, kIceSignAt, 0, this);
    drinkBoard = addSprite(kDrinkSign, kDrinkSignAt, 0, this);
    stand = addSprite(kStandFrame, kStandAt, 0, this);
    bubble = addSprite(kSpeechBubble, kOffstage, kSpeechZ, this);
    bubble->setFlipX(true);
    bubble->setVisible(false);
    wordSprite = addSprite(kIceLines.firstPicture, kOffstage, kSpeechZ, this);
    wordSprite->setVisible(false);
    // Starting fully transparent lets the first FadeIn bring the words up from nothing.
    wordSprite->setOpacity(0);

    addCounterItems();
    // Has to come after everything above: it uses the animal, the speech sprites, the stand, the
    // ok button and the batch without checking them.
    animalchoose();

    AudioEngine::getInstance()->preloadEffect(kRain);
    AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
    enableTargetedTouches(INT_MIN + 1, false);
    return true;
}

void ZQIcecream_JuiceLayer::addCounterItems() {
    // Item n uses frame n - 1 and the tag n + kItemTagOffset. The first kIceItems go to iceItems
    // and the rest to juiceItems; showDecorations reads the latter with item - 13, so item 13 has
    // to stay the first juice item.
    for (int n = 1; n <= kIceItems + kJuiceItems; ++n) {
        Node* item = addSprite(kCounterItemFrames[n - 1], kHidden, 0, this);
        item->setTag(n + kItemTagOffset);
        // Scale 0 keeps an item unseen until it is brought to the counter, as showDecorations does
        // by growing it to 1.
        item->setScale(0);
        auto kept = std::static_pointer_cast<stage::Sprite>(item->self());
        (n <= kIceItems ? iceItems : juiceItems).push_back(kept);
    }
}

void ZQIcecream_JuiceLayer::pulseWeatherButton() {
    // A round is a 2 s rest and three beats of 0.4 s. The cast is needed because pulse returns a
    // plain Action, while a Sequence takes finite ones.
    weatherButton->runAction(stage::RepeatForever::create(
        Sequence::create(DelayTime::create(2.0f),
                         std::static_pointer_cast<stage::FiniteTimeAction>(pulse(1.2f, 0.2f, 3)))));
}

void ZQIcecream_JuiceLayer::onEnter() {
    GameBaseLayer::onEnter();
}

void ZQIcecream_JuiceLayer::onExit() {
    setTouchEnabled(false);
    // The sheets' frames go now; their textures go with the layer, once no sprite shows them.
    auto* frames = stage::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) frames->removeSpriteFramesFromFile(sheet);
    stage::TextureCache::getInstance()->removeUnusedTextures();
    stage::AudioEngine::getInstance()->unloadEffect(kRain);
    GameBaseLayer::onExit();
}

// ---- customers ----

const AnimalLook& ZQIcecream_JuiceLayer::look() const {
    return isRabbit ? kRabbit : kLion;
}

const Lines& ZQIcecream_JuiceLayer::lines() const {
    // Read afresh at each step of the order, so wantsJuice must not change while a customer is
    // speaking.
    return wantsJuice == 1 ? kJuiceLines : kIceLines;
}

void ZQIcecream_JuiceLayer::showPicture(stage::Sprite* sprite, const char* frame) {
    // A frame the cache does not know leaves the sprite with the picture it had.
    if (auto picture = stage::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
        sprite->setDisplayFrame(picture);
}

void ZQIcecream_JuiceLayer::animalchoose(Node*) {
    using namespace stage;
    productBatch->removeAllChildrenWithCleanup(true);
    // The children were just removed, so the pointers to them are cleared. They stay null for an
    // ice cream customer, which is why users of the juicer's parts test them.
    juicerBody = juicerLid = juicerBase = juicerButton = nullptr;
    productBatch->setVisible(true);
    productBatch->setScale(1);
    productBatch->setPosition(Vec2(0, 0));
    okButton->setScale(0);
    okButton->setVisible(false);

    // The four customers come round in turn: a count of 5 picks entry 1. chooseSign raises the
    // count on a right choice, so the values needed for this visit are copied here.
    const Customer& customer = kCustomers[customerCount % 4];
    isRabbit = customer.rabbit;
    wantsJuice = customer.juice ? 1 : 0;
    icePage = juicePage = 0;
    emptySlots.clear();
    placedScoops.clear();

    showPicture(animal, look().standing);
    animalWaitAction();
    animal->runAction(MoveBy::create(1.5f, kWalk));
    AudioEngine::getInstance()->playEffect(kAnimalIn);
    bubble->setPosition(kSpeechAt);
    wordSprite->setPosition(kSpeechAt);

    stand->setVisible(true);
    if (customer.juice) {
        // Four entries of "0" mean no fruit yet. dropFruit writes into them by index, so the size
        // has to be set before any fruit can be dropped.
        fruitDigits.assign(4, "0");
        juicePieces.clear();
        pieceNames.clear();
        pieceNames.assign(std::begin(kPieceFrames), std::end(kPieceFrames));
        fruitOpen = cupOpen = decorOpen = buttonReady = true;
        fruitInJuicer = false;
        pressCount = juiceKind = lastFruit = 0;
        addJuicer();
    } else {
        coneOpen = scoopOpen = toppingOpen = true;
    }
    showPicture(wordSprite, lines().firstPicture);

    showPicture(bubble, kSpeechBubble);
    // Shown from 2 s to 5 s, just as long as the first line and the wish take below.
    bubble->runAction(Sequence::create(DelayTime::create(2.0f), Show::create(),
                                       DelayTime::create(3.0f), Hide::create()));
    // The order: first line at 2 s, the wish at 3.5 s, the signs at 5 s, the blinking wish at 5.5
    // s.
    wordSprite->runAction(Sequence::create(
        DelayTime::create(2.0f), CallFunc::create([this] { wordframeChangeone(); }),
        FadeIn::create(0.5f), DelayTime::create(1.0f),
        CallFunc::create([this] { wordframeChange(); }), DelayTime::create(1.0f),
        FadeOut::create(0.5f), CallFunc::create([this] { chousemovedown(); }),
        DelayTime::create(0.5f), CallFunc::create([this] { animalWantWord(); })));
}

void ZQIcecream_JuiceLayer::wordframeChangeone(Node*) {
    // isRabbit serves as the index: 0 is the lion's clip, 1 the rabbit's.
    stage::AudioEngine::getInstance()->playEffect(lines().firstClip[isRabbit]);
    showPicture(wordSprite, lines().firstPicture);
    wordSprite->setVisible(true);
    animalSayAction();
}

void ZQIcecream_JuiceLayer::wordframeChange(Node*) {
    stage::AudioEngine::getInstance()->playEffect(lines().wishClip[isRabbit]);
    showPicture(wordSprite, lines().wishPicture);
    animalSayAction();
}

void ZQIcecream_JuiceLayer::chousemovedown(Node*) {
    using namespace stage;
    // Builds a new action on each call, because one action object cannot run on several sprites at
    // once.
    auto drop = [] { return EaseBounceOut::create(MoveBy::create(1.0f, kSignDrop)); };
    // The choice opens when the title board lands. All three boards fall for the same 1 s, so the
    // signs are down by then too.
    titleBoard->runAction(Sequence::create(drop(), CallFunc::create([this] {
                                               signsLanded = true;
                                               chouseClickChange();
                                           })));
    for (Sprite* sign : {iceBoard, drinkBoard})
        sign->runAction(
            Sequence::create(drop(), CallFuncN::create([this](Node* n) { repeatFoverSprite(n); })));
    AudioEngine::getInstance()->playEffect(kMenuDrop);
}

void ZQIcecream_JuiceLayer::chousemoveup(Node*) {
    using namespace stage;
    // Cleared before the boards move, so a tap on a rising sign is ignored. The move is the exact
    // reverse of the drop; both are relative, so each drop needs one rise or the boards drift from
    // their places.
    signsLanded = false;
    for (Sprite* board : {titleBoard, iceBoard, drinkBoard})
        board->runAction(MoveBy::create(1.0f, Vec2(-kSignDrop.x, -kSignDrop.y)));
    AudioEngine::getInstance()->playEffect(kMenuUp);
}

void ZQIcecream_JuiceLayer::chouseClickChange(Node*) {
    choiceOpen = true;
}

void ZQIcecream_JuiceLayer::repeatFoverSprite(Node* node) {
    using namespace stage;
    node->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.3f, 1.0f),
                         ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.3f, 1.0f))));
}

void ZQIcecream_JuiceLayer::animalWantWord(Node*) {
    using namespace stage;
    showPicture(wordSprite, lines().wantPicture);
    // One round takes 4 s: 2.5 s hidden, then 1.5 s fading in, holding and fading out. It goes on
    // until chooseSign stops the words' actions.
    wordSprite->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(2.5f), Show::create(), FadeIn::create(0.5f),
                         DelayTime::create(0.5f), FadeOut::create(0.5f), Hide::create())));
}

// The wish again: the second line over the wish picture, then the signs listen again.
void ZQIcecream_JuiceLayer::sayWish(bool thenWantWord) {
    using namespace stage;
    showPicture(wordSprite, lines().wantPicture);
    AudioEngine::getInstance()->playEffect(lines().wishClip[isRabbit]);
    // Callers close choiceOpen first; it opens again when the picture has faded after 2 s, so taps
    // cannot pile up several wishes.
    std::vector<Ptr<FiniteTimeAction>> steps = {CallFunc::create([this] { animalSayAction(); }),
                                                flashLine(),
                                                CallFunc::create([this] { chouseClickChange(); })};
    // Needed when the caller has stopped the words' actions, as a wrong sign does. A tap on the
    // animal leaves the blinking running and passes false, which avoids a second loop.
    if (thenWantWord) {
        steps.push_back(DelayTime::create(0.5f));
        steps.push_back(CallFunc::create([this] { animalWantWord(); }));
    }
    wordSprite->runAction(Sequence::create(steps));
}

void ZQIcecream_JuiceLayer::stopSigns() {
    for (stage::Sprite* sign : {iceBoard, drinkBoard}) {
        sign->stopAllActions();
        sign->setScale(1);
        sign->setRotation(0);  // a shake cut short must not leave the sign tilted
    }
}

void ZQIcecream_JuiceLayer::burst(const char* particle, Vec2 at) {
    if (auto sparks = stage::ParticleSystemQuad::create(particle)) {
        sparks->setPosition(at);
        sparks->setAutoRemoveOnFinish(true);
        addChild(sparks, kParticleZ, kTagParticle);
    }
}

// Handles a tap on either sign. The right one closes the choice and starts the serving; the wrong
// one shakes, and makes the animal repeat its wish if the choice was open.
void ZQIcecream_JuiceLayer::chooseSign(bool juiceSign, Vec2 point) {
    using namespace stage;
    AudioEngine* audio = AudioEngine::getInstance();
    Sprite* sign = juiceSign ? drinkBoard : iceBoard;
    // Signs still falling (or flying up) are not there to be chosen yet.
    if (!signsLanded) return;
    // Right means the sign and the order agree either way: the juice sign with wantsJuice 1, or
    // the ice sign with wantsJuice 0.
    const bool right = juiceSign == (wantsJuice == 1);
    if (right) {
        if (!choiceOpen) return;
        log(juiceSign ? "选择 冷饮 " : "选择 冰淇淋");
        // Counts towards the next animalchoose; this customer's kind and order are already copied
        // and do not change.
        ++customerCount;
        animalWaiticeaction();
        burst(kClickParticle, point);
        rainTalkOpen = true;
        choiceOpen = false;
        audio->playEffect(kMenu);
        // Has to come before the sign's own bounce below, which stopAllActions would otherwise
        // cancel.
        stopSigns();
        wordSprite->stopAllActions();
        wordSprite->setVisible(false);
        wordSprite->setOpacity(0);
        const auto slideIn = [](float wait) {
            return Sequence::create(DelayTime::create(wait), MoveBy::create(0.5f, kSlide));
        };
        if (juiceSign) {
            // The parts slide in together from 0.7 s to 1.2 s. The lid then rests 0.5 s and moves
            // aside by 1.9 s, leaving the juicer open for fruit. The stand stays out for now;
            // changJuicing brings it in.
            for (Sprite* part : {juicerBody, juicerBase, juicerButton})
                if (part) part->runAction(slideIn(0.7f));
            if (juicerLid)
                juicerLid->runAction(Sequence::create(slideIn(0.7f), DelayTime::create(0.5f),
                                                      MoveTo::create(0.2f, kLidAside)));
        } else {
            stand->runAction(slideIn(0.6f));
        }
        // The bounce and pause take 0.6 s before the signs go up and the counter is filled.
        sign->runAction(Sequence::create(ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.2f, 1.0f),
                                         DelayTime::create(0.2f),
                                         CallFunc::create([this, juiceSign] {
                                             chousemoveup();
                                             if (juiceSign)
                                                 addJstuffOnboard();
                                             else
                                                 addstuffOnboard();
                                         })));
        return;
    }
    // While a wish is being repeated the choice is closed, so more wrong taps bring just the
    // sparks, the sound and the shake.
    if (choiceOpen) {
        choiceOpen = false;
        stopSigns();
        wordSprite->stopAllActions();
        sayWish(true);
    }
    burst(kClickParticle, point);
    audio->playEffect(kMenu);
    // Swings to both sides and ends upright after 0.4 s.
    sign->runAction(Sequence::create(RotateTo::create(0.1f, 10), RotateTo::create(0.1f, 0),
                                     RotateTo::create(0.1f, -10), RotateTo::create(0.1f, 0)));
}

// ---- weather ----

void ZQIcecream_JuiceLayer::switchWeather() {
    using namespace stage;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playEffect(kClick);
    // The pulse is stopped and started afresh: without the stop a second loop would run beside the
    // first, and without the scale reset a tap in mid-beat would begin from an enlarged button.
    weatherButton->setScale(1);
    weatherButton->stopAllActions();
    pulseWeatherButton();
    if (isSunny) {
        isSunny = false;
        // The rain sound loops, so its id is kept for the switch back to sun to stop it.
        rainSoundId = audio->playEffect(kRain, true);
        showPicture(background, kRainyBackground);
        showPicture(weatherButton, kRainFace);
        rainSprite->setVisible(true);
        if (rainTalkOpen) remarkOnRain();
    } else {
        isSunny = true;
        audio->stopEffect(rainSoundId);
        showPicture(background, kSunnyBackground);
        showPicture(weatherButton, kSunFace);
        rainSprite->setVisible(false);
    }
}

void ZQIcecream_JuiceLayer::remarkOnRain() {
    using namespace stage;
    // Closed until changtianqi opens it 2 s later, so quick switching of the weather does not
    // stack remarks.
    rainTalkOpen = false;
    AudioEngine::getInstance()->playEffect(kRainRemark);
    Sprite* box = addSprite(kSpeechBubble, kSpeechAt, kRainBubbleZ, this);
    box->setFlipX(true);
    Sprite* line = addSprite(kRainLine, kSpeechAt, kRainBubbleZ, this);
    // Both go once they have been seen, so that many rainy spells leave nothing behind.
    line->runAction(Sequence::create(CallFunc::create([this] { animalSayAction(); }), flashLine(),
                                     RemoveSelf::create()));
    // Showing for 2 s matches the length of flashLine, so box and words disappear together.
    box->runAction(Sequence::create(Show::create(), DelayTime::create(2.0f), Hide::create(),
                                    CallFunc::create([this] { changtianqi(); }),
                                    RemoveSelf::create()));
}

void ZQIcecream_JuiceLayer::changtianqi(Node*) {
    rainTalkOpen = true;
}

// ---- the animal's animations ----

void ZQIcecream_JuiceLayer::stopAnimalAnimation() {
    animal->stopActionByTag(kTagAnimalAnimation);
    animal->stopActionByTag(kTagAnimalRemarks);
}

// Replaces the animal's current animation. With times at 0 or below it loops until something
// replaces it; otherwise it plays that often and, with thenIdle, returns to the idle loop.
void ZQIcecream_JuiceLayer::playAnimal(const Frames& frames, int times, bool thenIdle) {
    using namespace stage;
    stopAnimalAnimation();
    auto animation = Animation::createWithSpriteFrames(
        PersonalApi::getArrayOfFrames(frames.count, frames.prefix, frames.first, false),
        kAnimalFrameDelay);
    Ptr<Action> action;
    if (times <= 0) {
        action = RepeatForever::create(Animate::create(animation));
    } else {
        Ptr<FiniteTimeAction> run =
            Repeat::create(Animate::create(animation), static_cast<unsigned>(times));
        if (thenIdle) run = Sequence::create(run, CallFunc::create([this] { animalWaitAction(); }));
        action = run;
    }
    // The tag goes on the outermost action, the one the animal runs; stopAnimalAnimation would not
    // find it on an inner one.
    action->setTag(kTagAnimalAnimation);
    animal->runAction(action);
}

void ZQIcecream_JuiceLayer::animalWaitAction(Node*) {
    playAnimal(look().idle, 0, false);
}

void ZQIcecream_JuiceLayer::animalSayAction(Node*) {
    playAnimal(look().talk, 4, true);
}

void ZQIcecream_JuiceLayer::animalSeeAction(Node*) {
    playAnimal(look().look, 3, true);
}

void ZQIcecream_JuiceLayer::animalHappyAction(Node*) {
    playAnimal(look().cheer, 3, true);
    stage::AudioEngine::getInstance()->playEffect(kHappy);
    burst(kHappyParticle, Vec2(512, 384));
    stage::AudioEngine::getInstance()->playEffect(kSuccess);
}

// The waiting state while an order is being made: a loop of idle and impatient frames, with a
// second loop beside it for the spoken remarks. Each loop has its own tag, and stopAnimalAnimation
// ends both.
void ZQIcecream_JuiceLayer::animalWaiticeaction(Node*) {
    using namespace stage;
    stopAnimalAnimation();
    const AnimalLook& a = look();
    // Makes new actions on each call, as the idle run appears twice in the same sequence.
    auto run = [](const Frames& f, unsigned times) -> Ptr<FiniteTimeAction> {
        return Repeat::create(Animate::create(Animation::createWithSpriteFrames(
                                  PersonalApi::getArrayOfFrames(f.count, f.prefix, f.first, false),
                                  kAnimalFrameDelay)),
                              times);
    };
    auto waiting = RepeatForever::create(
        Sequence::create(run(a.idle, 5), run(a.impatient, 3), run(a.idle, 5)));
    waiting->setTag(kTagAnimalAnimation);
    animal->runAction(waiting);
    // The first remark comes after 4 s and the next ones every 9.2 s.
    auto remarks = RepeatForever::create(
        Sequence::create(DelayTime::create(4.0f), CallFunc::create([this] { animalReaPtAc(); }),
                         DelayTime::create(5.2f)));
    remarks->setTag(kTagAnimalRemarks);
    animal->runAction(remarks);
}

void ZQIcecream_JuiceLayer::animalReaPtAc(Node*) {
    stage::AudioEngine::getInstance()->playEffect(kWaitingClip[isRabbit]);
}

// Plays the pleased frames once and goes back to waiting. That restarts the remarks as well, so
// the next one comes 4 s after the frames end, and a player who keeps adding things is not nagged.
void ZQIcecream_JuiceLayer::animalDragballaction(Node*) {
    using namespace stage;
    stopAnimalAnimation();
    const Frames& f = look().pleased;
    auto pleased = Sequence::create(
        Animate::create(Animation::createWithSpriteFrames(
            PersonalApi::getArrayOfFrames(f.count, f.prefix, f.first, false), kAnimalFrameDelay)),
        CallFunc::create([this] { animalWaiticeaction(); }));
    pleased->setTag(kTagAnimalAnimation);
    animal->runAction(pleased);
    AudioEngine::getInstance()->playEffect(kTaste);
}

// ---- serving, eating and leaving ----

void ZQIcecream_JuiceLayer::icecremGotoEat(Node*) {
    using namespace stage;
    // The stand and the batch shrink over the same 0.5 s, so the product seems to travel on its
    // stand.
    stand->runAction(
        Spawn::create(ScaleTo::create(0.5f, 0.2f), MoveBy::create(0.5f, Vec2(-615, -30))));
    AudioEngine::getInstance()->playEffect(kThingIn);
    productBatch->runAction(ScaleTo::create(0.5f, 0.2f));
    // Counted from the start, the animal looks at 1.0 s, talks at 3.5 s, cheers at 7.0 s and
    // leaves at 9.5 s. The second move goes to the point already reached and serves as a 0.5 s
    // pause.
    productBatch->runAction(
        Sequence::create(MoveTo::create(0.5f, Vec2(0, 200)), MoveTo::create(0.5f, Vec2(0, 200)),
                         CallFunc::create([this] { animalSeeAction(); }), DelayTime::create(2.5f),
                         CallFunc::create([this] { animalSayAction(); }), DelayTime::create(3.5f),
                         CallFunc::create([this] { animalHappyAction(); }), DelayTime::create(2.5f),
                         CallFunc::create([this] { animalMoveOut(); })));
    // Dragging carries the bubble and the words along with the finger, so both are put back before
    // the closing line.
    bubble->setPosition(kSpeechAt);
    wordSprite->setPosition(kSpeechAt);
    showPicture(bubble, kSpeechBubble);
    bubble->runAction(Sequence::create(DelayTime::create(3.5f), Show::create(),
                                       DelayTime::create(2.0f), Hide::create()));
    // Starts at 3.5 s, together with the bubble and the talking. animalSayLike changes the picture
    // before the fade, so the old words are not seen.
    wordSprite->runAction(Sequence::create(
        DelayTime::create(3.5f), Show::create(), CallFunc::create([this] { animalSayLike(); }),
        FadeIn::create(0.5f), DelayTime::create(1.0f), FadeOut::create(0.5f), Hide::create()));
}

void ZQIcecream_JuiceLayer::animalSayLike(Node*) {
    // Closes the flag switchWeather reads, as a rain remark would bring its own speech and talking
    // frames over the closing line.
    rainTalkOpen = false;
    const ClosingLine& line = kClosingLines[stage::arc4random() % 3];
    stage::AudioEngine::getInstance()->playEffect(line.clip[isRabbit]);
    showPicture(wordSprite, line.picture);
}

// Sends the animal, the stand and the product out together and starts the next customer 2 s later.
void ZQIcecream_JuiceLayer::animalMoveOut(Node*) {
    using namespace stage;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playEffect(kThingIn);
    // Once out of view the stand is put back at its start at full size, undoing the shrinking and
    // the relative moves of this visit.
    stand->runAction(Sequence::create(MoveBy::create(0.5f, kSlide), DelayTime::create(1.5f),
                                      Place::create(kStandAt),
                                      CallFuncN::create([](Node* n) { n->setScale(1); })));
    productBatch->runAction(MoveBy::create(0.5f, kSlide));
    audio->playEffect(kAnimalIn);
    // The reverse of the walk in, so the animal is back where it started when animalchoose moves
    // it by kWalk again.
    animal->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(-kWalk.x, -kWalk.y)),
                                       DelayTime::create(1.5f),
                                       CallFunc::create([this] { animalchoose(); })));
}

// ---- touches ----

bool ZQIcecream_JuiceLayer::ccTouchBegan(stage::Touch* touch) {
    // The tests below are not exclusive: one touch goes through them all, and a flag changed by an
    // earlier one counts for the later ones. A tap on the animal, for instance, closes the choice
    // before the signs are tested.
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (weatherButton->boundingBox().containsPoint(point)) switchWeather();
    if (choiceOpen && animal->boundingBox().containsPoint(point)) {
        choiceOpen = false;
        stage::AudioEngine::getInstance()->playEffect(kClick);
        sayWish(false);
    }
    if (iceBoard->boundingBox().containsPoint(point)) chooseSign(false, point);
    if (drinkBoard->boundingBox().containsPoint(point)) chooseSign(true, point);
    // A dragTag of -1 means nothing is being dragged, so a second finger cannot start another
    // drag.
    if (dragTag == -1) startDrag(point);
    // A hidden ok button cannot be pressed, so the juice is not served before it is decorated.
    if (decorOpen && okButton->isVisible() && okButton->boundingBox().containsPoint(point))
        finishJuice();
    // The button counts once a fruit has landed and no blend is running; the pointer test covers
    // the times when no juicer is there.
    if (fruitInJuicer && buttonReady && juicerButton &&
        juicerButton->boundingBox().containsPoint(point))
        pressJuicerButton();
    return true;
}

void ZQIcecream_JuiceLayer::ccTouchMoved(stage::Touch* touch) {
    if (dragTag == -1) return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    // The copy is looked up by tag on each move, so one that has left the batch is simply not
    // moved.
    if (Node* copy = productBatch->getChildByTag(dragTag)) copy->setPosition(point);
    wordSprite->setPosition(point + kWordAbove);
    bubble->setPosition(point + kWordAbove);
}

void ZQIcecream_JuiceLayer::ccTouchEnded(stage::Touch* touch) {
    endDrag(convertTouchToNodeSpace(touch), false);
}

// Ends the drag the same way as a lifted finger, but passes true so that endDrag can tell the two
// apart.
void ZQIcecream_JuiceLayer::ccTouchCancelled(stage::Touch* touch) {
    endDrag(convertTouchToNodeSpace(touch), true);
}
