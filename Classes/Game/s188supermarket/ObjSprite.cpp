/*
 * Makes item sprites by frame name: the frame is looked up before create() runs, so a failed
 * lookup costs a log line and no sprite.
 */
#include "Game/s188supermarket/ObjSprite.h"

stage::Ptr<ObjSprite> ObjSprite::create() {
    return std::make_shared<ObjSprite>();
}

stage::Ptr<ObjSprite> ObjSprite::createWithSpriteFrameName(const std::string& name) {
    auto frame = stage::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        stage::log("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    auto sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}
