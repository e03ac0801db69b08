/*
 * Keeps the texture its child sprites are expected to share and logs a sprite that shows another
 * one. Both create functions refuse to make a node without a texture.
 */
#include "stage/sprite/SpriteBatchNode.h"

#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/sprite/Sprite.h"

namespace stage {

Ptr<SpriteBatchNode> SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    auto tex = TextureCache::getInstance()->addImage(file);
    if (!tex) {
        log("SpriteBatchNode: cannot load \"%s\"", file.c_str());
        return nullptr;
    }
    return createWithTexture(tex, capacity);
}

Ptr<SpriteBatchNode> SpriteBatchNode::createWithTexture(const Ptr<Texture2D>& texture,
                                                        unsigned capacity) {
    (void)capacity;  // storage grows as needed
    if (!texture) {
        log("SpriteBatchNode: no texture given");
        return nullptr;
    }
    auto node = std::make_shared<SpriteBatchNode>();
    node->texture_ = texture;
    return node;
}

void SpriteBatchNode::addChild(const Ptr<Node>& child, int zOrder) {
    auto* sprite = dynamic_cast<Sprite*>(child.get());
    // The check only warns: the child is added either way. Sprites without a texture and other
    // kinds of node pass silently, and a texture changed after adding is not checked here.
    if (sprite && sprite->getTexture() && sprite->getTexture() != texture_)
        log("SpriteBatchNode: child shows %s, not the batch texture %s",
            sprite->getTexture()->name().c_str(), texture_->name().c_str());
    Node::addChild(child, zOrder);
}

}  // namespace stage
