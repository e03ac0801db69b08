// The browser build's JPEG reader, on stb_image (libjpeg-turbo is not built for the browser).
// Same interface and answers as the libjpeg one; the image loader has refused oversized pictures
// by their header before a decode starts. stb's JPEG code lives here, private to this file, so
// it cannot clash with the PNG reader compiled in StbImpl.cpp.
#include <cstdlib>

#include "stage/render/JpegReader.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace stage::jpeg {

namespace {

bool isJpeg(const unsigned char* data, size_t size) {
    return data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool fits(size_t size, std::string* error) {
    if (size <= 0x7fffffff) return true;
    if (error) *error = "file too large";
    return false;
}

}  // namespace

bool readSize(const unsigned char* data, size_t size, int* width, int* height, std::string* error) {
    if (!fits(size, error)) return false;
    int comp = 0;
    if (isJpeg(data, size) &&
        stbi_info_from_memory(data, static_cast<int>(size), width, height, &comp))
        return true;
    if (error) *error = isJpeg(data, size) ? stbi_failure_reason() : "not a JPEG file";
    return false;
}

unsigned char* decodeRgba(const unsigned char* data, size_t size, int* width, int* height,
                          std::string* error) {
    if (!fits(size, error)) return nullptr;
    if (!isJpeg(data, size)) {
        if (error) *error = "not a JPEG file";
        return nullptr;
    }
    int comp = 0;
    // stb allocates with malloc, so the caller's std::free releases it.
    unsigned char* pixels =
        stbi_load_from_memory(data, static_cast<int>(size), width, height, &comp, 4);
    if (!pixels && error) *error = stbi_failure_reason();
    return pixels;
}

}  // namespace stage::jpeg
