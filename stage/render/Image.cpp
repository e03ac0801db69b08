#include "stage/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/render/GlContext.h"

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

}  // namespace

bool Image::probe(const std::vector<unsigned char>& data, const std::string& name, int* width,
                  int* height) {
    if (!isPng(data) && !isJpeg(data)) {
        log("Image: %s is not a PNG or JPEG file", name.c_str());
        return false;
    }
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &comp) ||
        w <= 0 || h <= 0) {
        log("Image: cannot read the header of %s: %s", name.c_str(), stbi_failure_reason());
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
    int w = 0, h = 0, comp = 0;
    if (!data || size > static_cast<size_t>(INT_MAX) ||
        !stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &comp)) {
        log("Image: cannot read the header of %s: %s", name.c_str(), stbi_failure_reason());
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
    if (!fitsTexture(data.data(), data.size(), name)) return img;
    int w = 0, h = 0, comp = 0;
    unsigned char* px =
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &comp, 4);
    if (!px) {
        log("Image: cannot decode %s: %s", name.c_str(), stbi_failure_reason());
        return img;
    }
    img.width = w;
    img.height = h;
    img.rgba.assign(px, px + static_cast<size_t>(w) * h * 4);
    stbi_image_free(px);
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
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4)) {
        log("Image: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

void Image::premultiply(uint8_t* p, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * a + 127) / 255);
    }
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
