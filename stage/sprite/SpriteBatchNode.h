#pragma once

#include <string>

#include "stage/base/Ptr.h"
#include "stage/core/Node.h"
#include "stage/render/Texture2D.h"

namespace stage {

// A parent for sprites that all show one texture, so that they draw as one batch. The renderer
// batches consecutive quads of one texture anyway; this node keeps the sheet's texture and
// reports children that would break the batch.
class SpriteBatchNode : public Node {
  public:
    static constexpr unsigned kDefaultCapacity = 29;
    // nullptr (logged, naming the file) when the image cannot be loaded.
    static Ptr<SpriteBatchNode> create(const std::string& file,
                                       unsigned capacity = kDefaultCapacity);
    static Ptr<SpriteBatchNode> createWithTexture(const Ptr<Texture2D>& texture,
                                                  unsigned capacity = kDefaultCapacity);

    const Ptr<Texture2D>& getTexture() const { return texture_; }

    using Node::addChild;
    void addChild(const Ptr<Node>& child, int zOrder) override;

  private:
    Ptr<Texture2D> texture_;
};

}  // namespace stage
