/*
 * Holds a picture as encoded bytes, as premultiplied pixels or as an empty render target, and
 * turns it into a GL texture when glName() or uploadSome() asks. File-backed pixels pass through
 * decoded_ and are dropped after the upload, while the encoded bytes stay so that a new context
 * can be served. Each GL name is stored with the context generation it was made under and counts
 * only while that generation is live; generation 0 means no context. uploadSome() fills a separate
 * partial texture, which becomes the drawable one after its last row.
 */
#include "stage/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/render/GlContext.h"

namespace stage {

namespace {

// Raised in the constructor and lowered in the destructor; the bytes follow from the picture's
// size, whether or not its pixels are in memory or on the GPU.
size_t g_liveCount = 0;
size_t g_liveBytes = 0;

// Acts on the texture currently bound, so bind first.
void setSampling() {
    // Non-power-of-two sizes in ES 2 need clamping and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : width_(width), height_(height), name_(std::move(name)) {
    ++g_liveCount;
    g_liveBytes += bytes();
}

Texture2D::~Texture2D() {
    --g_liveCount;
    g_liveBytes -= bytes();
    // A name from an earlier context is not deleted: under the live one the same number may belong
    // to another texture.
    const unsigned live = GlContext::liveGeneration();
    if (glName_ && glGeneration_ == live) glDeleteTextures(1, &glName_);
    if (partName_ && partGeneration_ == live) glDeleteTextures(1, &partName_);
}

size_t Texture2D::liveCount() {
    return g_liveCount;
}
size_t Texture2D::liveBytes() {
    return g_liveBytes;
}

Ptr<Texture2D> Texture2D::createWithFileData(std::vector<unsigned char> data,
                                             const std::string& name) {
    int w = 0, h = 0;
    if (!Image::probe(data, name, &w, &h)) return nullptr;
    auto tex = Ptr<Texture2D>(new Texture2D(w, h, name));
    tex->fileData_ = std::move(data);
    return tex;
}

Ptr<Texture2D> Texture2D::createWithImage(const Image& image, const std::string& name) {
    // A 2x3 image must hold exactly 24 bytes, because the upload reads width * height * 4 from the
    // buffer.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        log("Texture2D: no pixels for %s", name.empty() ? "an image" : name.c_str());
        return nullptr;
    }
    if (!Image::checkSize(image.width, image.height, name.empty() ? "an image" : name))
        return nullptr;
    auto tex = Ptr<Texture2D>(new Texture2D(image.width, image.height, name));
    tex->pixels_ = image.rgba;
    // Premultiplying works on the copy, so the caller's image keeps its straight alpha.
    tex->opaque_ = Image::premultiply(tex->pixels_.data(), tex->pixels_.size() / 4);
    if (!tex->opaque_)
        tex->coverage_ = Coverage::of(tex->pixels_.data(), image.width, image.height);
    return tex;
}

Ptr<Texture2D> Texture2D::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("Texture2D: invalid render target size %dx%d", width, height);
        return nullptr;
    }
    auto tex = Ptr<Texture2D>(new Texture2D(width, height, "<render target>"));
    tex->flippedY_ = true;
    tex->renderTarget_ = true;
    return tex;
}

// Textures made from an Image have no file data and so report false even before their first
// upload; glName() uploads them when drawn.
bool Texture2D::needsUpload() const {
    if (renderTarget_ || broken_ || fileData_.empty()) return false;
    return !(glName_ && glGeneration_ == GlContext::liveGeneration());
}

void Texture2D::adoptDecoded(DecodedPixels pixels) {
    if (!needsUpload() || !pixels_.empty() || !decoded_.empty()) return;
    // Pixels of the wrong size are dropped, and the next glName() decodes the file itself.
    if (pixels.width() != width_ || pixels.height() != height_) return;
    decoded_ = std::move(pixels);
    opaque_ = decoded_.opaque();
    coverage_ = decoded_.coverage();
}

bool Texture2D::decodePixels() {
    if (!pixels_.empty() || !decoded_.empty()) return true;
    if (fileData_.empty()) return false;
    decoded_ = DecodedPixels::decode(fileData_.data(), fileData_.size(), name_);
    if (decoded_.empty()) return false;
    // Both upload paths take their row length and row count from width_ and height_, so a buffer
    // of another size would be read wrongly or past its end.
    if (decoded_.width() != width_ || decoded_.height() != height_) {
        log("Texture2D: %s decodes to %dx%d, its header said %dx%d", name_.c_str(),
            decoded_.width(), decoded_.height(), width_, height_);
        decoded_.reset();
        return false;
    }
    opaque_ = decoded_.opaque();
    coverage_ = decoded_.coverage();
    return true;
}

// Needs decoded_ filled and storage already allocated for partName_. At width 100 a row is 400
// bytes, so with 50 rows done the next band starts at byte 20000.
void Texture2D::uploadRows(int rows) {
    glBindTexture(GL_TEXTURE_2D, partName_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rowsUploaded_, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    decoded_.data() + rowBytes * static_cast<size_t>(rowsUploaded_));
    rowsUploaded_ += rows;
}

bool Texture2D::isUploadUnderWay() const {
    return partName_ != 0 && partGeneration_ == GlContext::liveGeneration();
}

// Also returns true when nothing can be uploaded (no context, or broken), so a caller repeating
// until true does not hang.
bool Texture2D::uploadSome(size_t bytes) {
    const unsigned live = GlContext::liveGeneration();
    if (live == 0 || broken_) return true;
    if (glName_ && glGeneration_ == live) return true;
    if (renderTarget_ || decoded_.empty()) {
        glName();  // nothing adopted: in one go
        return true;
    }
    // On a first band or a new context, start again at row 0. This is possible because decoded_ is
    // kept until the last band is in.
    if (!partName_ || partGeneration_ != live) {
        glGenTextures(1, &partName_);
        partGeneration_ = live;
        rowsUploaded_ = 0;
        glBindTexture(GL_TEXTURE_2D, partName_);
        setSampling();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    // With 524288 bytes and width 1024 (4096 a row) a band is 128 rows; a height of 1000 takes
    // seven of these and a last one of 104. The lower bound of 1 guarantees progress when a row is
    // larger than `bytes`.
    const int rows = static_cast<int>(
        std::clamp<size_t>(bytes / rowBytes, 1, static_cast<size_t>(height_ - rowsUploaded_)));
    uploadRows(rows);
    if (rowsUploaded_ < height_) return false;
    glName_ = partName_;
    glGeneration_ = live;
    partName_ = 0;
    decoded_.reset();
    return true;
}

unsigned Texture2D::glName() {
    const unsigned live = GlContext::liveGeneration();
    if (live == 0 || broken_) return 0;
    if (glName_ && glGeneration_ == live) return glName_;
    glName_ = 0;  // made under a context that is gone
    // Asking for the full height is clamped to the rows left, so this single call finishes the
    // texture and sets glName_.
    if (partName_ && partGeneration_ == live && !decoded_.empty()) {
        // Drawn before its upload was through: the rest of the rows now.
        uploadSome(static_cast<size_t>(width_) * 4 * static_cast<size_t>(height_));
        return glName_;
    }
    partName_ = 0;
    if (!renderTarget_ && !decodePixels()) {
        // Remembered for good, so a bad file is not decoded and logged again at each draw.
        broken_ = true;
        log("Texture2D: %s cannot be drawn", name_.c_str());
        return 0;
    }
    glGenTextures(1, &glName_);
    glGeneration_ = live;
    glBindTexture(GL_TEXTURE_2D, glName_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    setSampling();
    const uint8_t* pixels = nullptr;
    // A render target passes null, which allocates storage without filling it. pixels_ is not
    // freed after the upload, as no file could restore it on a new context.
    if (!renderTarget_) pixels = pixels_.empty() ? decoded_.data() : pixels_.data();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL holds the pixels now; a file-backed texture decodes again on a new context.
    decoded_.reset();
    return glName_;
}

}  // namespace stage
