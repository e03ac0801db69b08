#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/base/Types.h"
#include "stage/render/DecodedPixels.h"
#include "stage/render/Image.h"

namespace stage {

// A picture the renderer can draw. Its size is known from the file header alone, so game logic
// runs without a GL context; pixels are decoded and uploaded on first draw, and the decoded
// buffer is freed once GL holds it. Colour is stored with premultiplied alpha. One texel is one
// design point.
class Texture2D {
  public:
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // From the bytes of a PNG or JPEG file; nullptr (logged, naming `name`) when the header is
    // unreadable or the file is cut off.
    static Ptr<Texture2D> createWithFileData(std::vector<unsigned char> data,
                                             const std::string& name);
    // From decoded straight-alpha pixels; nullptr for an empty image.
    static Ptr<Texture2D> createWithImage(const Image& image, const std::string& name = "");
    // Storage for a framebuffer (render targets); rows run bottom-up.
    static Ptr<Texture2D> createRenderTarget(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const {
        return Size(static_cast<float>(width_), static_cast<float>(height_));
    }
    size_t bytes() const { return static_cast<size_t>(width_) * height_ * 4; }
    const std::string& name() const { return name_; }
    // Rows stored bottom-up, as a framebuffer fills them.
    bool isFlippedY() const { return flippedY_; }
    bool isRenderTarget() const { return renderTarget_; }

    // GL texture name, decoding and uploading first if needed; 0 when no context is current or
    // the pixels cannot be decoded (logged once). Needs a current context.
    unsigned glName();
    // True once pixels failed to decode; the texture then draws nothing.
    bool isBroken() const { return broken_; }
    // True while a file-backed picture still has to reach the GPU of the live context.
    bool needsUpload() const;
    // The encoded file; fixed at creation, so another thread may read it while this lives.
    const std::vector<unsigned char>& fileData() const { return fileData_; }
    // Pixels decoded elsewhere (another thread) for the next upload; ignored when the texture
    // has its pixels already or they do not fit its size.
    void adoptDecoded(DecodedPixels pixels);
    // Rendering thread: uploads the next rows of pixels that adoptDecoded() gave it, about
    // `bytes` of them, so that a big picture reaches the GPU over several frames. True once all
    // of it is there (glName() then returns at once); a draw before that uploads the rest then.
    // Without adopted pixels it uploads in one go.
    bool uploadSome(size_t bytes);
    // True between the first and the last band of such an upload.
    bool isUploadUnderWay() const;
    // True when every pixel is fully opaque, known once the pixels are decoded (false before,
    // and for render targets): such a picture can be drawn without blending.
    bool isOpaque() const { return opaque_; }
    // Where the picture shows anything, known with the pixels as isOpaque is (unknown: anywhere).
    const Coverage& coverage() const { return coverage_; }

    // Every texture alive in the process, and their pixel bytes: for leak checks.
    static size_t liveCount();
    static size_t liveBytes();

  private:
    Texture2D(int width, int height, std::string name);
    bool decodePixels();
    // Uploads rows [rowsUploaded_, rowsUploaded_ + rows) of the decoded pixels.
    void uploadRows(int rows);

    int width_;
    int height_;
    std::string name_;
    std::vector<unsigned char> fileData_;  // encoded source, kept to re-upload on a new context
    DecodedPixels decoded_;                // from fileData_, only until the upload
    std::vector<uint8_t> pixels_;          // premultiplied, rows from the top; no file behind
    bool flippedY_ = false;
    bool renderTarget_ = false;
    bool broken_ = false;
    bool opaque_ = false;
    Coverage coverage_;
    unsigned glName_ = 0;
    unsigned glGeneration_ = 0;
    // A texture being uploaded a band of rows at a time (uploadSome), not drawable yet.
    unsigned partName_ = 0;
    unsigned partGeneration_ = 0;
    int rowsUploaded_ = 0;
};

}  // namespace stage
