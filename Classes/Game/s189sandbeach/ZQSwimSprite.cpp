#include "Game/s189sandbeach/ZQSwimSprite.h"

stage::Ptr<ZQSwimSprite> ZQSwimSprite::createWithSpriteFrameName(const std::string& name) {
    auto frame = stage::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        stage::log("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    auto ring = create();
    ring->setDisplayFrame(frame);
    return ring;
}

stage::Ptr<ZQSwimSprite> ZQSwimSprite::create() {
    return std::make_shared<ZQSwimSprite>();
}
