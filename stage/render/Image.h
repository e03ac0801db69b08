#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stage {

// Decoded pixels, 8-bit RGBA, rows from the top. PNG and JPEG in (stb_image), PNG out.
class Image {
  public:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }

    // `name` is used in log lines. Returns an empty image (logged) for data it cannot decode or
    // a picture too big (checkSize).
    static Image decode(const std::vector<unsigned char>& data, const std::string& name);
    // Reads an asset (or absolute) path through FileUtils.
    static Image loadFile(const std::string& path);
    // Width and height from the header alone; false (logged) for something that is not a
    // complete PNG or JPEG, or is too big (checkSize). Cheap: no pixel is decoded.
    static bool probe(const std::vector<unsigned char>& data, const std::string& name, int* width,
                      int* height);

    // False (logged) for a picture wider or higher than the largest texture the renderer can
    // hold: such a file is never decoded, whatever its source.
    static bool checkSize(int width, int height, const std::string& name);
    // Reads the header of PNG or JPEG bytes and checks its size; false (logged) when the header
    // cannot be read or the picture is too big.
    static bool fitsTexture(const unsigned char* data, size_t size, const std::string& name);

    // Decodes PNG or JPEG bytes into 8-bit RGBA (rows from the top) in a buffer to release with
    // std::free; null (logged) when they cannot be decoded or fitsTexture refuses them.
    static unsigned char* decodeRgba(const unsigned char* data, size_t size,
                                     const std::string& name, int* width, int* height);

    // Writes `rgba` (rows from the top) as a PNG file, whole or not at all (writeWholeFile);
    // false (logged) on failure, with any older file at `path` left as it was.
    static bool savePng(const std::string& path, int width, int height, const uint8_t* rgba);
    bool savePng(const std::string& path) const {
        return savePng(path, width, height, rgba.data());
    }

    // Premultiplies colour by alpha in place (what the renderer's blending expects); true when
    // every pixel is fully opaque.
    static bool premultiply(uint8_t* rgba, size_t pixels);
    // Undoes premultiplication (for PNG files, which hold straight alpha).
    static void unpremultiply(uint8_t* rgba, size_t pixels);
};

}  // namespace stage
