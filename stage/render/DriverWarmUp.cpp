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

Ptr<Texture2D> solid(int width, int height, uint8_t grey, uint8_t alpha) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = grey;
        image.rgba[i + 3] = alpha;
    }
    return Texture2D::createWithImage(image, "<warm-up>");
}

// The plain-colour class is drawn as solid rectangles are: with no picture (the renderer's
// white texel).
bool isPlain(const int (&size)[2]) {
    return size[0] == 1 && size[1] == 1;
}

}  // namespace

void DriverWarmUp::makePictures() {
    made_ = true;
    for (const auto& size : kSizes) {
        if (isPlain(size)) {  // keeps two slots a class, uploads nothing
            pictures_.emplace_back();
            pictures_.emplace_back();
            continue;
        }
        pictures_.push_back(solid(size[0], size[1], 255, 255));
        pictures_.push_back(solid(size[0], size[1], 255, 128));
    }
}

void DriverWarmUp::drawBatch(Renderer& renderer, float scaleX, float scaleY, size_t kind) {
    // Kind: size class, then colouring, then blended / opaque / added, each filtered and nearest.
    const size_t sizeClass = kind / kPerSizeClass;
    const size_t colouring = kind % kPerSizeClass / 6;
    const size_t fill = kind % 6 / 2;
    const bool nearest = kind % 2 == 1;
    // The plain-colour class is see-through by the vertices' opacity.
    const bool plain = isPlain(kSizes[sizeClass]);
    Texture2D* picture = plain ? nullptr : pictures_[sizeClass * 2 + (fill == 1 ? 0 : 1)].get();
    if (!plain && !picture) return;
    const float tw = plain ? 1.f : static_cast<float>(picture->getPixelsWide());
    const float th = plain ? 1.f : static_cast<float>(picture->getPixelsHigh());
    // Four corners on one line: whole pixels over whole texels samples nearest; half a pixel
    // off filters.
    const float shift = nearest ? 0.f : 0.5f;
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const float k = static_cast<float>(i);
        v[i].x = (k + shift) / scaleX;
        v[i].y = (k + shift) / scaleY;
        v[i].u = k / tw;
        v[i].v = k / th;
        // White; one tint on every corner; a tint that changes from corner to corner.
        if (colouring == 1) v[i].g = 254;
        if (colouring == 2) v[i].g = static_cast<uint8_t>(254 - i);
        if (plain && fill != 1) v[i].a = 128;
    }
    const uint16_t indices[6] = {0, 1, 2, 1, 2, 3};
    renderer.drawTriangles(picture, v, 4, indices, 6,
                           fill == 2 ? BlendMode::Additive : BlendMode::Normal);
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
    for (; count > 0 && next_ < kKinds; --count, ++next_)
        drawBatch(renderer, scaleX, scaleY, next_);
    return false;
}

}  // namespace stage
