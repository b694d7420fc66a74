// PNG files through SDL_image.
#include "platform/backend/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <system_error>

namespace engine {

// Reads single pixels and moves whole pictures between memory and PNG files through SDL surfaces.
// Both directions use RGBA32, whose bytes lie in R, G, B, A order on any machine, so they match
// rgba without swapping.
Color PixelImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color{0.0f, 0.0f, 0.0f, 0.0f};
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool PixelImage::savePng(const std::filesystem::path& file, std::string* error) const {
    const auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    if (width <= 0 || height <= 0) return fail("empty image");
    // A folder that cannot be made is not reported here; the save that follows fails and gives the
    // reason.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    // The surface borrows rgba rather than copying it, so freeing the surface leaves the pixels
    // alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(SDL_GetError());
    const int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    return result == 0 || fail(IMG_GetError());
}

std::optional<PixelImage> PixelImage::loadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return std::nullopt;
    PixelImage image(converted->w, converted->h);
    // Copied row by row because SDL may pad rows: pitch can exceed width × 4, while rgba is
    // packed.
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * image.width * 4],
                    static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::size_t>(y) * converted->pitch,
                    static_cast<std::size_t>(image.width) * 4);
    SDL_FreeSurface(converted);
    return image;
}

}  // namespace engine
