#include "stage/render/DriverWarmUp.h"

#include <cstdint>

#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/Vertex.h"

namespace stage {

namespace {

// Width and height of each size class, the commonest first: neither a power of two (most
// pictures), both (the plain-colour texel), one of them.
constexpr int kSizes[4][2] = {{3, 3}, {1, 1}, {3, 1}, {1, 3}};

}  // namespace

void DriverWarmUp::makePictures() {
    made_ = true;
    for (const auto& size : kSizes) {
        for (const uint8_t alpha : {uint8_t{255}, uint8_t{128}}) {
            Image image;
            image.width = size[0];
            image.height = size[1];
            image.rgba.assign(static_cast<size_t>(size[0] * size[1] * 4), alpha);
            pictures_.push_back(Texture2D::createWithImage(image, "<warm-up>"));
        }
    }
}

bool DriverWarmUp::drawSome(Renderer& renderer, float scaleX, float scaleY, size_t count) {
    // The first frame goes out as soon as it can: start-up waits for it.
    if (framesSeen_++ == 0) return false;
    if (!made_) makePictures();
    if (next_ >= kKinds) {
        // The last draws were sent to GL with the frame before, so their pictures can go now.
        pictures_.clear();
        finished_ = true;
        return true;
    }
    for (; count > 0 && next_ < kKinds; --count, ++next_) {
        // Kind: size class, then blended / opaque / added, each filtered and nearest.
        const size_t sizeClass = next_ / 6 % 4;
        const bool tinted = next_ >= kKinds / 2;  // white batches have a shader of their own
        const size_t fill = (next_ % 6) / 2;
        const bool nearest = next_ % 2 == 1;
        Texture2D* picture = pictures_[sizeClass * 2 + (fill == 1 ? 0 : 1)].get();
        if (!picture) continue;
        const float tw = static_cast<float>(picture->getPixelsWide());
        const float th = static_cast<float>(picture->getPixelsHigh());
        // Four corners on one line: whole pixels over whole texels samples nearest; half a
        // pixel off filters.
        const float shift = nearest ? 0.f : 0.5f;
        Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            const float k = static_cast<float>(i);
            v[i].x = (k + shift) / scaleX;
            v[i].y = (k + shift) / scaleY;
            v[i].u = k / tw;
            v[i].v = k / th;
            if (tinted) v[i].g = 254;
        }
        const uint16_t indices[6] = {0, 1, 2, 1, 2, 3};
        renderer.drawTriangles(picture, v, 4, indices, 6,
                               fill == 2 ? BlendMode::Additive : BlendMode::Normal);
    }
    return false;
}

}  // namespace stage
