// Drawing with SDL's renderer.
#include "platform/backend/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

Uint8 channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color sdlColor(Color color) {
    return SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

struct Painter::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Vertex> vertices;  // reused every call
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };
    std::unordered_map<std::uint64_t, Picture> pictures;

    float height() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return static_cast<float>(h);
    }
    SDL_FPoint toSdl(Vec2 point, float outputHeight) const { return SDL_FPoint{point.x, outputHeight - point.y}; }

    void dropPictures(bool onlyUnused) {
        for (auto it = pictures.begin(); it != pictures.end();) {
            if (onlyUnused && it->second.used) {
                it->second.used = false;
                ++it;
                continue;
            }
            SDL_DestroyTexture(it->second.texture);
            it = pictures.erase(it);
        }
    }
};

Painter::Painter() : impl_(std::make_unique<Impl>()) {}

Painter::~Painter() { close(); }

bool Painter::open(const Options& options, std::string& error) {
    if (impl_->window) return true;
    const Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!impl_->window) {
        error = SDL_GetError();
        return false;
    }
    const Uint32 rendererFlags = (options.software ? SDL_RENDERER_SOFTWARE : 0) |
                                 (options.vsync && !options.software ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, rendererFlags);
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        error = SDL_GetError();
        close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    return true;
}

void Painter::close() {
    impl_->dropPictures(false);
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_->renderer = nullptr;
    impl_->window = nullptr;
}

bool Painter::isOpen() const { return impl_->renderer != nullptr; }

std::uint32_t Painter::windowId() const { return impl_->window ? SDL_GetWindowID(impl_->window) : 0; }

Vec2 Painter::size() const {
    int w = 0, h = 0;
    if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void Painter::setVsync(bool on) {
    if (impl_->renderer) SDL_RenderSetVSync(impl_->renderer, on ? 1 : 0);
}

void Painter::clear(Color color) {
    const SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(impl_->renderer);
}

void Painter::fillTriangles(std::span<const Vec2> points, Color color) {
    if (points.size() < 3 || color.a <= 0.0f) return;
    const SDL_Color c = sdlColor(color);
    const float height = impl_->height();
    auto& vertices = impl_->vertices;
    vertices.clear();
    for (std::size_t i = 0; i + 2 < points.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k) vertices.push_back(SDL_Vertex{impl_->toSdl(points[i + k], height), c, {0, 0}});
    SDL_RenderGeometry(impl_->renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Painter::fillConvex(std::span<const Vec2> outline, Color color) {
    if (outline.size() < 3 || color.a <= 0.0f) return;
    const SDL_Color c = sdlColor(color);
    const float height = impl_->height();
    auto& vertices = impl_->vertices;
    vertices.clear();
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        for (const Vec2& point : {outline[0], outline[i], outline[i + 1]})
            vertices.push_back(SDL_Vertex{impl_->toSdl(point, height), c, {0, 0}});
    SDL_RenderGeometry(impl_->renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Painter::fillVertices(std::span<const DrawVertex> vertices) {
    if (vertices.size() < 3) return;
    const float height = impl_->height();
    auto& out = impl_->vertices;
    out.clear();
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k)
            out.push_back(SDL_Vertex{impl_->toSdl(vertices[i + k].position, height), sdlColor(vertices[i + k].color), {0, 0}});
    SDL_RenderGeometry(impl_->renderer, nullptr, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

void Painter::fillRect(const Rect& rect, Color color) {
    if (color.a <= 0.0f || rect.width() <= 0.0f || rect.height() <= 0.0f) return;
    const SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect target{rect.min.x, impl_->height() - rect.max.y, rect.width(), rect.height()};
    SDL_RenderFillRectF(impl_->renderer, &target);
}

void Painter::drawImage(const PixelImage& image, std::uint64_t key, const Rect& destination, Color tint) {
    if (image.width <= 0 || image.height <= 0 || tint.a <= 0.0f) return;
    auto& picture = impl_->pictures[key];
    if (!picture.texture) {
        picture.texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height);
        if (!picture.texture) {
            impl_->pictures.erase(key);
            return;
        }
        SDL_UpdateTexture(picture.texture, nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    }
    picture.used = true;
    const SDL_Color c = sdlColor(tint);
    SDL_SetTextureColorMod(picture.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(picture.texture, c.a);
    const float height = impl_->height();
    const SDL_FRect target{destination.min.x, height - destination.max.y, destination.width(), destination.height()};
    SDL_RenderCopyF(impl_->renderer, picture.texture, nullptr, &target);
}

void Painter::setClip(const std::optional<Rect>& rect) {
    if (!impl_->renderer) return;
    if (!rect) {
        SDL_RenderSetClipRect(impl_->renderer, nullptr);
        return;
    }
    const float height = impl_->height();
    const SDL_Rect clip{static_cast<int>(std::lround(rect->min.x)), static_cast<int>(std::lround(height - rect->max.y)),
                        static_cast<int>(std::lround(rect->width())), static_cast<int>(std::lround(rect->height()))};
    SDL_RenderSetClipRect(impl_->renderer, &clip);
}

void Painter::present() { SDL_RenderPresent(impl_->renderer); }

void Painter::endFrame() { impl_->dropPictures(true); }

std::optional<PixelImage> Painter::readPixels() const {
    if (!impl_->renderer) return std::nullopt;
    const Vec2 pixels = size();
    PixelImage image(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
        return std::nullopt;
    return image;
}

}  // namespace engine
