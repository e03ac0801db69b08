/*
 * Turns layout dictionaries into sprites under one parent, one entry at a time. Frames are looked
 * up by name, so the sheet holding them has to be loaded first.
 */
#include "Game/swimming/SwimmingLayout.h"

namespace swimming {

stage::Sprite* addLayoutSprite(const stage::Dictionary& entry, stage::Node* parent) {
    const std::string& name = entry.stringForKey("name");
    auto sprite = stage::Sprite::createWithSpriteFrameName(name);
    if (!sprite || !parent) return nullptr;
    sprite->setFlipX(entry.boolForKey("flipx"));
    sprite->setFlipY(entry.boolForKey("flipy"));
    sprite->setPosition(stage::Vec2(static_cast<float>(entry.intForKey("x")),
                                    static_cast<float>(entry.intForKey("y"))));
    sprite->setVisible(!entry.boolForKey("hidden"));
    sprite->setScaleX(entry.floatForKey("scalex"));
    sprite->setScaleY(entry.floatForKey("scaley"));
    const int tag = entry.intForKey("tag");
    // Tag 0 counts as "no tag": the sprite is added without one and keeps its default.
    if (tag != 0)
        parent->addChild(sprite, entry.intForKey("z"), tag);
    else
        parent->addChild(sprite, entry.intForKey("z"));
    return sprite.get();
}

int addLayoutList(const std::string& file, const std::string& listKey, stage::Node* parent) {
    const stage::Dictionary root = stage::Plist::loadFile(file);
    const stage::Array& list = root.arrayForKey(listKey);
    for (const stage::PlistValue& entry : list) addLayoutSprite(entry.dictValue(), parent);
    // Skipped entries count too: five entries with one frame missing still give 5.
    return static_cast<int>(list.count());
}

}  // namespace swimming
