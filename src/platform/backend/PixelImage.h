#pragma once
// An RGBA picture in memory, 8 bits a channel, rows from the top: a screen capture, a rendered
// text. Saves to PNG and JPEG files; loads either.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/Maths.h"

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width × height × 4, row 0 at the top

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    // The pixel at column x, row y (from the top), channels 0..1; transparent black outside.
    Color at(int x, int y) const;

    // Writes a PNG file, making its folder; false with the reason in `error`.
    bool savePng(const std::filesystem::path& file, std::string* error = nullptr) const;
    // Writes a JPEG file (colours only, no alpha), making its folder; false with the reason.
    bool saveJpeg(const std::filesystem::path& file, std::string* error = nullptr) const;
    // A JPEG file for a ".jpg" or ".jpeg" name (in any case), a PNG file for any other.
    bool save(const std::filesystem::path& file, std::string* error = nullptr) const;
    // Reads a PNG (or JPEG) file as RGBA; none when it is missing or not a picture.
    static std::optional<PixelImage> loadPng(const std::filesystem::path& file);
};

}  // namespace engine
