#include "stage/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/io/WholeFile.h"
#include "stage/render/GlContext.h"
#include "stage/render/JpegReader.h"

namespace stage {

namespace {

bool isPng(const std::vector<unsigned char>& d) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return d.size() >= 8 && std::memcmp(d.data(), sig, 8) == 0;
}

bool isJpeg(const std::vector<unsigned char>& d) {
    return d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF;
}

// A cut-off file still has a valid header; its end marker tells it apart without decoding.
bool hasEndMarker(const std::vector<unsigned char>& d) {
    if (isPng(d)) {
        static const unsigned char iend[8] = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
        return d.size() >= 20 && std::memcmp(d.data() + d.size() - 8, iend, 8) == 0;
    }
    // JPEG writers may pad after the end-of-image marker; look for it near the end.
    for (size_t i = d.size(); i >= 2 && i + 64 >= d.size(); --i)
        if (d[i - 2] == 0xFF && d[i - 1] == 0xD9) return true;
    return false;
}

// The header's size, from libjpeg for a JPEG and from stb for a PNG (the stb reader is built
// for PNG alone, so no JPEG ever reaches it); false with `why` set when it cannot be read.
bool readHeader(const unsigned char* data, size_t size, int* w, int* h, std::string* why) {
    if (!data || size > static_cast<size_t>(INT_MAX)) {
        *why = "no data";
        return false;
    }
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return jpeg::readSize(data, size, w, h, why) && *w > 0 && *h > 0;
    int comp = 0;
    if (stbi_info_from_memory(data, static_cast<int>(size), w, h, &comp)) return true;
    *why = stbi_failure_reason();
    return false;
}

// The image-data chunks of a PNG, as the stb reader meets them: it acts on a chunk once its
// length and type are in (its checksum may be cut off).
//  - A chunk that claims more bytes than the file holds is refused: the reader would first grow
//    its buffer to the claimed size (gigabytes for a few bytes of file).
//  - Empty chunks are left out (they add no data): the reader copies an empty first chunk into
//    a buffer it does not have yet (undefined, though nothing is copied).
// Returns false for a refused file; `cleaned` holds the file without its empty chunks, or stays
// empty when there is nothing to leave out.
bool checkDataChunks(const unsigned char* d, size_t size, std::vector<unsigned char>* cleaned) {
    const auto be32 = [d](size_t at) {
        return (size_t(d[at]) << 24) | (size_t(d[at + 1]) << 16) | (size_t(d[at + 2]) << 8) |
               d[at + 3];
    };
    size_t copied = 0;
    for (size_t at = 8; at + 8 <= size;) {
        const size_t length = be32(at);
        const bool data = std::memcmp(d + at + 4, "IDAT", 4) == 0;
        if (data && length > size - at - 8) return false;
        if (data && length == 0) {
            cleaned->insert(cleaned->end(), d + copied, d + at);
            copied = std::min(at + 12, size);
        }
        if (at + 12 + length > size) break;
        at += 12 + length;
    }
    if (copied > 0) cleaned->insert(cleaned->end(), d + copied, d + size);
    return true;
}

}  // namespace

unsigned char* Image::decodeRgba(const unsigned char* data, size_t size, const std::string& name,
                                 int* width, int* height) {
    if (!fitsTexture(data, size, name)) return nullptr;
    std::string why;
    unsigned char* px = nullptr;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        px = jpeg::decodeRgba(data, size, width, height, &why);
    } else {
        std::vector<unsigned char> cleaned;
        if (!checkDataChunks(data, size, &cleaned)) {
            why = "its image data is cut off";
        } else {
            if (!cleaned.empty()) {
                data = cleaned.data();
                size = cleaned.size();
            }
            int comp = 0;
            px = stbi_load_from_memory(data, static_cast<int>(size), width, height, &comp, 4);
            if (!px) why = stbi_failure_reason();
        }
    }
    if (!px) log("Image: cannot decode %s: %s", name.c_str(), why.c_str());
    return px;
}

bool Image::probe(const std::vector<unsigned char>& data, const std::string& name, int* width,
                  int* height) {
    if (!isPng(data) && !isJpeg(data)) {
        log("Image: %s is not a PNG or JPEG file", name.c_str());
        return false;
    }
    int w = 0, h = 0;
    std::string why;
    if (!readHeader(data.data(), data.size(), &w, &h, &why) || w <= 0 || h <= 0) {
        log("Image: cannot read the header of %s: %s", name.c_str(), why.c_str());
        return false;
    }
    if (!checkSize(w, h, name)) return false;
    if (!hasEndMarker(data)) {
        log("Image: %s is truncated", name.c_str());
        return false;
    }
    *width = w;
    *height = h;
    return true;
}

bool Image::checkSize(int width, int height, const std::string& name) {
    const int most = GlContext::maxTextureSize();
    if (width <= most && height <= most) return true;
    log("Image: %s is %dx%d pixels, over the largest texture (%dx%d); not loaded", name.c_str(),
        width, height, most, most);
    return false;
}

bool Image::fitsTexture(const unsigned char* data, size_t size, const std::string& name) {
    int w = 0, h = 0;
    std::string why;
    if (!readHeader(data, size, &w, &h, &why)) {
        log("Image: cannot read the header of %s: %s", name.c_str(), why.c_str());
        return false;
    }
    return checkSize(w, h, name);
}

Image Image::decode(const std::vector<unsigned char>& data, const std::string& name) {
    Image img;
    if (data.empty()) {
        log("Image: %s is empty or missing", name.c_str());
        return img;
    }
    int w = 0, h = 0;
    unsigned char* px = decodeRgba(data.data(), data.size(), name, &w, &h);
    if (!px) return img;
    img.width = w;
    img.height = h;
    img.rgba.assign(px, px + static_cast<size_t>(w) * h * 4);
    std::free(px);
    return img;
}

Image Image::loadFile(const std::string& path) {
    return decode(FileUtils::getInstance()->getFileData(path), path);
}

bool Image::savePng(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        log("Image: nothing to save to %s", path.c_str());
        return false;
    }
    // Encoded in memory and written whole: a kill or a full disk leaves any older file intact.
    std::vector<unsigned char> png;
    const auto append = [](void* to, void* bytes, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(to);
        out->insert(out->end(), static_cast<unsigned char*>(bytes),
                    static_cast<unsigned char*>(bytes) + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba, width * 4)) {
        log("Image: cannot encode %s", path.c_str());
        return false;
    }
    std::string why;
    if (!writeWholeFile(path, png.data(), png.size(), 0644, &why)) {
        log("Image: cannot save %s: %s", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

bool Image::premultiply(uint8_t* p, size_t pixels) {
    bool opaque = true;
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        opaque = false;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * a + 127) / 255);
    }
    return opaque;
}

void Image::unpremultiply(uint8_t* p, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        if (a == 0) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            const unsigned v = (p[c] * 255u + a / 2) / a;
            p[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
}

}  // namespace stage
