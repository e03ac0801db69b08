#pragma once

#include <cstddef>
#include <string>

namespace stage::jpeg {

// JPEG pictures go through libjpeg-turbo, whose reader is hardened against broken and hostile
// files; stb's, which reads the PNGs, writes past its tables for some of them.

// Width and height from the header; false with `error` set when it cannot be read.
bool readSize(const unsigned char* data, size_t size, int* width, int* height, std::string* error);

// 8-bit RGBA (alpha 255), rows from the top, in a buffer to release with std::free; null with
// `error` set when the picture cannot be decoded.
unsigned char* decodeRgba(const unsigned char* data, size_t size, int* width, int* height,
                          std::string* error);

}  // namespace stage::jpeg
