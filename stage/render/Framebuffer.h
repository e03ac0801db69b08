#pragma once

#include "stage/base/Ptr.h"
#include "stage/render/Texture2D.h"

namespace stage {

// An off-screen target: a GL framebuffer whose colour lives in a texture (rows bottom-up).
// The GL objects are made on first use, so one can exist without a context.
class Framebuffer {
  public:
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // nullptr (logged) for a size that is not positive.
    static Ptr<Framebuffer> create(int width, int height);

    int width() const { return texture_->getPixelsWide(); }
    int height() const { return texture_->getPixelsHigh(); }
    const Ptr<Texture2D>& texture() const { return texture_; }
    // GL framebuffer name, made (and cleared to transparent) on first call; 0 without a
    // context or when the driver refuses it (logged).
    unsigned glName();

  private:
    explicit Framebuffer(Ptr<Texture2D> texture) : texture_(std::move(texture)) {}

    Ptr<Texture2D> texture_;
    unsigned fbo_ = 0;
    unsigned generation_ = 0;
};

}  // namespace stage
