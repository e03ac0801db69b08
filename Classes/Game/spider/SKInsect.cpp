/*
 * Builds the insects with their hidden word boxes and stored animations, and plays their states.
 * The animations are made once in creatInsect and cloned for each play, so one insect can be used
 * from the pool again and again. PlayCatched fades in the word box that suits the insect's height,
 * and hideWords clears both boxes before the insect is used again.
 */
#include "Game/spider/SKInsect.h"

#include "Game/spider/SKSpiderData.h"
#include "PersonalApi.h"

using namespace spider;

namespace {

int& kindCounter() {
    static int counter = 0;
    static const stage::SingletonReset resetHook([] { counter = 0; });
    return counter;
}

}  // namespace

int SKInsect::createdCount() {
    return kindCounter();
}

stage::Ptr<SKInsect> SKInsect::creatInsect() {
    // Kinds follow the table order and wrap round: with four kinds, a counter of 5 gives 5 % 4 =
    // 1, the bee. Twelve insects made in a row therefore hold three of each kind.
    const int kind = kindCounter() % kInsectKindCount;
    ++kindCounter();
    const InsectKind& k = kInsectKinds[kind];
    auto insect = stage::createNode<SKInsect>();
    if (!insect) return nullptr;
    insect->kind = kind;
    insect->framePrefix = k.framePrefix;
    insect->wordClip = k.wordClip;
    auto first = stage::SpriteFrameCache::getInstance()->spriteFrameByName(
        PersonalApi::frameName(k.framePrefix, 1));
    if (first) insect->setDisplayFrame(first);
    for (const Anim& a : kInsectAnims) {
        insect->actions[a.name] = PersonalApi::getActionByArray(a.count, k.framePrefix, a.first,
                                                                false, false, a.delay, a.pause, 0);
    }
    for (const WordBox& w : kWordBoxes) {
        auto box = stage::Sprite::createWithSpriteFrameName(w.frame);
        if (!box) continue;
        box->setPosition(stage::Vec2(w.x, w.y));
        box->setOpacity(0);
        insect->addChild(box, 1, w.tag);
        if (auto word = stage::Sprite::createWithSpriteFrameName(k.wordPicture)) {
            const stage::Size& size = box->getContentSize();
            word->setPosition(stage::Vec2(size.width / 2, size.height / 2));
            word->setOpacity(0);
            // This tag equals the first box's tag, but the picture is looked up among the children
            // of its box, so the two do not clash.
            box->addChild(word, 0, kTagWordPicture);
        }
    }
    return insect;
}

void SKInsect::play(const std::string& name) {
    auto found = actions.find(name);
    if (found != actions.end() && found->second) runAction(found->second->clone());
}

void SKInsect::PlayFly() {
    play("fly");
}

void SKInsect::PlayRain() {
    play("rain");
}

stage::Sprite* SKInsect::wordBoxInUse() const {
    // Above the middle of the screen the box below the insect is used.
    return getChildByTag<stage::Sprite>(getPositionY() > 384 ? kWordBoxes[1].tag
                                                             : kWordBoxes[0].tag);
}

void SKInsect::PlayCatched() {
    using namespace stage;
    // This ends the flight too, with the call-back that would send the insect on its way out, so
    // it stays where it was caught.
    stopAllActions();
    if (auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(
            PersonalApi::frameName(framePrefix.c_str(), kCaughtFrame)))
        setDisplayFrame(frame);
    if (Sprite* box = wordBoxInUse()) {
        auto show = [] {
            return Sequence::create(FadeIn::create(0.1f), DelayTime::create(1.0f),
                                    FadeOut::create(0.1f));
        };
        box->stopAllActions();
        box->runAction(show());
        if (Node* word = box->getChildByTag(kTagWordPicture)) {
            word->stopAllActions();
            word->runAction(show());
        }
    }
    AudioEngine::getInstance()->playEffect(wordClip);
}

void SKInsect::hideWords() {
    for (const WordBox& w : kWordBoxes) {
        stage::Node* box = getChildByTag(w.tag);
        if (!box) continue;
        // A fade still running would set the opacity again after this, so it is stopped first.
        box->stopAllActions();
        box->setOpacity(0);
        if (stage::Node* word = box->getChildByTag(kTagWordPicture)) {
            word->stopAllActions();
            word->setOpacity(0);
        }
    }
}
