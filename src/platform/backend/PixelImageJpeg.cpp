// JPEG files through libjpeg-turbo, and the choice of format by a file's extension.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <jpeglib.h>  // after <cstdio>: it needs FILE and size_t declared first

#include "platform/backend/PixelImage.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 92;  // 0..100: screenshots for the store, so close to lossless

// libjpeg reports a fault by calling error_exit, which must not return: it jumps back into
// compress() with the library's message.
struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onJpegError(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Compresses `height` rows of packed RGB into a buffer libjpeg allocates (`*out`, freed with
// free()); false with libjpeg's message. No object with a destructor lives here, so the jump
// back from an error skips nothing.
bool compress(const unsigned char* rgb, int width, int height, unsigned char** out, unsigned long* size,
              char* message) {
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = onJpegError;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::strncpy(message, error.message, JMSG_LENGTH_MAX);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(rgb + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool isJpegName(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

bool PixelImage::saveJpeg(const std::filesystem::path& file, std::string* error) const {
    const auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    if (width <= 0 || height <= 0) return fail("empty image");
    // A screen is opaque: the alpha channel is left out.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t pixel = 0, count = rgb.size() / 3; pixel < count; ++pixel)
        std::memcpy(&rgb[pixel * 3], &rgba[pixel * 4], 3);
    unsigned char* encoded = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    if (!compress(rgb.data(), width, height, &encoded, &size, message)) {
        std::free(encoded);
        return fail(message);
    }
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded), static_cast<std::streamsize>(size));
    out.close();
    std::free(encoded);
    return out ? true : fail("cannot write " + file.string() + ": " + std::strerror(errno));
}

bool PixelImage::save(const std::filesystem::path& file, std::string* error) const {
    return isJpegName(file) ? saveJpeg(file, error) : savePng(file, error);
}

}  // namespace engine
