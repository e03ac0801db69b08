#include "stage/render/JpegReader.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace stage::jpeg {

namespace {

// A progressive file may hold any number of scans, each a pass over the whole picture; real
// pictures use about ten.
constexpr int kMostScans = 100;

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the reading function, which then cleans up. No C++ object with a destructor lives across it.
struct Errors {
    jpeg_error_mgr base;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info) {
    Errors* errors = reinterpret_cast<Errors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}

// Warnings (corrupt but readable data) are not printed; the picture is used as far as it goes.
void onMessage(j_common_ptr) {}

void onProgress(j_common_ptr info) {
    auto* d = reinterpret_cast<j_decompress_ptr>(info);
    if (d->input_scan_number > kMostScans) {
        Errors* errors = reinterpret_cast<Errors*>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMostScans);
        std::longjmp(errors->back, 1);
    }
}

// Runs `read` on a decompressor set up for `data`; false with `error` set on a fatal error.
template <class Read>
bool withDecompressor(const unsigned char* data, size_t size, std::string* error, Read read) {
    jpeg_decompress_struct info;
    Errors errors;
    jpeg_progress_mgr progress;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    errors.message[0] = '\0';
    progress.progress_monitor = onProgress;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        if (error) *error = errors.message;
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    read(info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool readSize(const unsigned char* data, size_t size, int* width, int* height, std::string* error) {
    return withDecompressor(data, size, error, [&](jpeg_decompress_struct& info) {
        *width = static_cast<int>(info.image_width);
        *height = static_cast<int>(info.image_height);
    });
}

unsigned char* decodeRgba(const unsigned char* data, size_t size, int* width, int* height,
                          std::string* error) {
    // Volatile: set between the jump point and a possible jump back to it.
    unsigned char* volatile pixels = nullptr;
    const bool read = withDecompressor(data, size, error, [&](jpeg_decompress_struct& info) {
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        const size_t stride = static_cast<size_t>(info.output_width) * 4;
        pixels = static_cast<unsigned char*>(std::malloc(stride * info.output_height));
        if (!pixels) ERREXIT(&info, JERR_OUT_OF_MEMORY);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        *width = static_cast<int>(info.output_width);
        *height = static_cast<int>(info.output_height);
    });
    if (!read) {
        std::free(pixels);
        return nullptr;
    }
    return pixels;
}

}  // namespace stage::jpeg
