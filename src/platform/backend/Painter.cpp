// Drawing with SDL's accelerated renderer, or with the CPU canvas into the window's framebuffer.
#include "platform/backend/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backend/PixelCanvas.h"

namespace engine {
namespace {

// Draws shapes and pictures with SDL, turning y-up coordinates into SDL's y-down ones from the
// current output height. open must succeed before drawing; a frame then runs from clear through
// the draw calls to present, and endFrame releases textures that went unused. Colours go through
// channel, which clamps to 0..1 and rounds to the nearest of 256 steps, so 0.5 becomes 128.
// Textures live in a map by key, shared by drawImage, endFrame and close.
Uint8 channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color sdlColor(Color color) {
    return SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// The canvas writes 32-bit pixels with the colours in the low three bytes, whatever their order.
std::optional<PixelCanvas::Format> canvasFormat(const SDL_PixelFormat& format) {
    if (format.BytesPerPixel != 4 || (format.Rmask | format.Gmask | format.Bmask) != 0x00FFFFFFu) return std::nullopt;
    return PixelCanvas::Format{format.Rshift, format.Gshift, format.Bshift};
}

// A graphics driver that rasterises on the CPU itself (Mesa's llvmpipe or softpipe, a machine
// without a driver for its card) is slower than the canvas: it counts as no graphics card.
bool rasterisesOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view driver(reinterpret_cast<const char*>(name));
    for (const std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (driver.find(cpu) != std::string_view::npos) return true;
    return false;
}

}  // namespace

struct Painter::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // none while the CPU canvas draws

    // --- the CPU canvas, on the window's framebuffer
    bool onCanvas = false;
    PixelCanvas canvas;
    SDL_Surface* framebuffer = nullptr;  // the one the canvas is attached to
    bool framebufferAlpha = false;       // it reads the top byte as alpha: made opaque before showing
    std::vector<std::uint32_t> layer;
    std::vector<PixelCanvas::Corner> corners;  // a batch of triangles for the canvas
    std::uint64_t layerKey = 0;
    bool layerKept = false;

    // --- SDL's renderer: the shapes of the current run, in one geometry call when it ends
    std::vector<SDL_Vertex> batch;
    bool batchOpaque = true;
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };
    std::unordered_map<std::uint64_t, Picture> pictures;

    // Attaches the canvas to the window's framebuffer (made again by SDL after a resize).
    bool attachCanvas() {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) return false;
        if (surface == framebuffer && canvas.width() == surface->w && canvas.height() == surface->h) return true;
        const auto format = canvasFormat(*surface->format);
        if (!format) return false;
        framebuffer = surface;
        framebufferAlpha = surface->format->Amask != 0;
        canvas.attach(static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4, *format);
        layer.reserve(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));  // saved in a frame later
        layerKept = false;
        return true;
    }

    float height() const {
        if (onCanvas) return static_cast<float>(canvas.height());
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return static_cast<float>(h);
    }
    SDL_FPoint toSdl(Vec2 point, float outputHeight) const { return SDL_FPoint{point.x, outputHeight - point.y}; }
    PixelCanvas::Corner toCanvas(Vec2 point, Color color, float outputHeight) const {
        return PixelCanvas::Corner{Vec2(point.x, outputHeight - point.y), color};
    }

    void flush() {
        if (batch.empty()) return;
        SDL_SetRenderDrawBlendMode(renderer, batchOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
        batch.clear();
    }
    // Starts a new run when this triangle's blending differs from the run's.
    void add(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
        const bool opaque = a.color.a == 255 && b.color.a == 255 && c.color.a == 255;
        if (opaque != batchOpaque) {
            flush();
            batchOpaque = opaque;
        }
        batch.insert(batch.end(), {a, b, c});
    }

    // With onlyUnused, a picture drawn since the last sweep survives and its mark is cleared, so
    // it must be drawn again before the next sweep to stay. Without it, everything goes. erase
    // hands back the next iterator, as the erased one is no longer valid.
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
    if (!options.software) {
        impl_->renderer = SDL_CreateRenderer(impl_->window, -1,
                                             SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (impl_->renderer && !rasterisesOnCpu(impl_->renderer)) return true;
        if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
        impl_->renderer = nullptr;
    }
    // The CPU: the canvas on the framebuffer, else SDL's own CPU renderer. The framebuffer is the
    // window system's own: SDL would otherwise put it behind an OpenGL texture, which a machine
    // without a graphics card also draws on the CPU, at several times the canvas's cost.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    impl_->onCanvas = impl_->attachCanvas();
    if (impl_->onCanvas) return true;
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        error = SDL_GetError();
        close();
        return false;
    }
    return true;
}

void Painter::close() {
    impl_->dropPictures(false);
    impl_->batch.clear();
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_->renderer = nullptr;
    impl_->window = nullptr;
    impl_->onCanvas = false;
    impl_->framebuffer = nullptr;
    impl_->canvas.attach(nullptr, 0, 0, 0, {});
    impl_->layerKept = false;
}

bool Painter::isOpen() const { return impl_->renderer != nullptr || impl_->onCanvas; }

std::uint32_t Painter::windowId() const { return impl_->window ? SDL_GetWindowID(impl_->window) : 0; }

Vec2 Painter::size() const {
    if (impl_->onCanvas) {
        impl_->attachCanvas();
        return Vec2(static_cast<float>(impl_->canvas.width()), static_cast<float>(impl_->canvas.height()));
    }
    int w = 0, h = 0;
    if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void Painter::setVsync(bool on) {
    if (impl_->renderer) SDL_RenderSetVSync(impl_->renderer, on ? 1 : 0);
}

void Painter::clear(Color color) {
    if (impl_->onCanvas) {
        if (impl_->attachCanvas()) impl_->canvas.clear(color);
        return;
    }
    impl_->batch.clear();
    const SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(impl_->renderer);
}

void Painter::fillTriangles(std::span<const Vec2> points, Color color) {
    if (points.size() < 3 || color.a <= 0.0f) return;
    const float height = impl_->height();
    if (impl_->onCanvas) {
        for (std::size_t i = 0; i + 2 < points.size(); i += 3)
            impl_->canvas.triangle(impl_->toCanvas(points[i], color, height), impl_->toCanvas(points[i + 1], color, height),
                                   impl_->toCanvas(points[i + 2], color, height));
        return;
    }
    const SDL_Color c = sdlColor(color);
    for (std::size_t i = 0; i + 2 < points.size(); i += 3)
        impl_->add(SDL_Vertex{impl_->toSdl(points[i], height), c, {0, 0}},
                   SDL_Vertex{impl_->toSdl(points[i + 1], height), c, {0, 0}},
                   SDL_Vertex{impl_->toSdl(points[i + 2], height), c, {0, 0}});
}

void Painter::fillConvex(std::span<const Vec2> outline, Color color) {
    if (outline.size() < 3 || color.a <= 0.0f) return;
    const float height = impl_->height();
    if (impl_->onCanvas) {
        const PixelCanvas::Corner first = impl_->toCanvas(outline[0], color, height);
        for (std::size_t i = 1; i + 1 < outline.size(); ++i)
            impl_->canvas.triangle(first, impl_->toCanvas(outline[i], color, height),
                                   impl_->toCanvas(outline[i + 1], color, height));
        return;
    }
    const SDL_Color c = sdlColor(color);
    const SDL_Vertex first{impl_->toSdl(outline[0], height), c, {0, 0}};
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        impl_->add(first, SDL_Vertex{impl_->toSdl(outline[i], height), c, {0, 0}},
                   SDL_Vertex{impl_->toSdl(outline[i + 1], height), c, {0, 0}});
}

void Painter::fillVertices(std::span<const DrawVertex> vertices) {
    if (vertices.size() < 3) return;
    const float height = impl_->height();
    impl_->corners.clear();
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const DrawVertex& a = vertices[i];
        const DrawVertex& b = vertices[i + 1];
        const DrawVertex& c = vertices[i + 2];
        if (a.color.a <= 0.0f && b.color.a <= 0.0f && c.color.a <= 0.0f) continue;
        if (impl_->onCanvas) {
            for (const DrawVertex* v : {&a, &b, &c})
                impl_->corners.push_back(impl_->toCanvas(v->position, v->color, height));
        } else {
            impl_->add(SDL_Vertex{impl_->toSdl(a.position, height), sdlColor(a.color), {0, 0}},
                       SDL_Vertex{impl_->toSdl(b.position, height), sdlColor(b.color), {0, 0}},
                       SDL_Vertex{impl_->toSdl(c.position, height), sdlColor(c.color), {0, 0}});
        }
    }
    if (impl_->onCanvas) impl_->canvas.triangles(impl_->corners);
}

void Painter::fillRect(const Rect& rect, Color color) {
    if (color.a <= 0.0f || rect.width() <= 0.0f || rect.height() <= 0.0f) return;
    const float height = impl_->height();
    if (impl_->onCanvas) {
        impl_->canvas.fillRect(Vec2(rect.min.x, height - rect.max.y), Vec2(rect.max.x, height - rect.min.y), color);
        return;
    }
    const SDL_Color c = sdlColor(color);
    const SDL_Vertex corners[4] = {{impl_->toSdl(rect.min, height), c, {0, 0}},
                                   {impl_->toSdl(Vec2(rect.max.x, rect.min.y), height), c, {0, 0}},
                                   {impl_->toSdl(rect.max, height), c, {0, 0}},
                                   {impl_->toSdl(Vec2(rect.min.x, rect.max.y), height), c, {0, 0}}};
    impl_->add(corners[0], corners[1], corners[2]);
    impl_->add(corners[0], corners[2], corners[3]);
}

void Painter::drawImage(const PixelImage& image, std::uint64_t key, const Rect& destination, Color tint) {
    if (image.width <= 0 || image.height <= 0 || tint.a <= 0.0f) return;
    const float height = impl_->height();
    if (impl_->onCanvas) {
        impl_->canvas.drawImage(image, Vec2(destination.min.x, height - destination.max.y),
                                Vec2(destination.max.x, height - destination.min.y), tint);
        return;
    }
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
    impl_->flush();
    const SDL_Color c = sdlColor(tint);
    SDL_SetTextureColorMod(picture.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(picture.texture, c.a);
    const SDL_FRect target{destination.min.x, height - destination.max.y, destination.width(), destination.height()};
    SDL_RenderCopyF(impl_->renderer, picture.texture, nullptr, &target);
}

void Painter::setClip(const std::optional<Rect>& rect) {
    if (!isOpen()) return;
    const float height = impl_->height();
    std::optional<SDL_Rect> clip;
    if (rect)
        clip = SDL_Rect{static_cast<int>(std::lround(rect->min.x)), static_cast<int>(std::lround(height - rect->max.y)),
                        static_cast<int>(std::lround(rect->width())), static_cast<int>(std::lround(rect->height()))};
    if (impl_->onCanvas) {
        if (!clip) impl_->canvas.setClip(std::nullopt);
        else impl_->canvas.setClip(PixelCanvas::Box{clip->x, clip->y, clip->x + clip->w, clip->y + clip->h});
        return;
    }
    impl_->flush();
    SDL_RenderSetClipRect(impl_->renderer, clip ? &*clip : nullptr);
}

bool Painter::onCpu() const { return impl_->onCanvas; }

void Painter::setSeaOnly(bool on) { impl_->canvas.setSeaOnly(on && impl_->onCanvas); }

void Painter::saveLayer(std::uint64_t key) {
    if (!impl_->onCanvas) return;
    impl_->canvas.saveLayer(impl_->layer);
    impl_->layerKey = key;
    impl_->layerKept = true;
}

bool Painter::restoreLayer(std::uint64_t key) {
    if (!impl_->onCanvas || !impl_->layerKept || impl_->layerKey != key || !impl_->attachCanvas()) return false;
    return impl_->layerKept && impl_->canvas.restoreLayer(impl_->layer);
}

void Painter::present() {
    if (impl_->onCanvas) {
        impl_->canvas.settle();
        if (impl_->framebufferAlpha) impl_->canvas.makeOpaque();
        SDL_UpdateWindowSurface(impl_->window);
        return;
    }
    impl_->flush();
    SDL_RenderPresent(impl_->renderer);
}

void Painter::endFrame() { impl_->dropPictures(true); }

std::optional<PixelImage> Painter::readPixels() const {
    if (impl_->onCanvas) return impl_->canvas.read();
    if (!impl_->renderer) return std::nullopt;
    impl_->flush();
    const Vec2 pixels = size();
    PixelImage image(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
        return std::nullopt;
    return image;
}

}  // namespace engine
