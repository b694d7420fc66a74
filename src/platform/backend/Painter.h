#pragma once
// The window's drawing surface (an SDL window underneath): filled triangles and pictures in
// screen pixels, x right and y up from the lower-left corner, alpha-blended in the order they
// are drawn. On a machine with a graphics driver SDL's accelerated renderer draws them, shapes
// gathered into one geometry call per run between pictures and clip changes, pictures kept on
// the graphics side under a key while they are in use. Asked for the CPU (or with no driver)
// the shapes are filled by the game's own CPU canvas straight into the window's framebuffer.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/backend/PixelImage.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Rect.h"

namespace engine {

class Painter {
public:
    struct Options {
        std::string title = "broadside";
        int width = 1280;   // pixels
        int height = 720;
        bool resizable = true;
        bool software = false;  // the CPU canvas: the same pixels everywhere, for tests
        bool vsync = true;
    };

    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Opens the window (the video subsystem must be up); false with SDL's reason in `error`.
    bool open(const Options& options, std::string& error);
    void close();
    bool isOpen() const;
    std::uint32_t windowId() const;
    Vec2 size() const;  // drawable pixels

    // Whether presenting waits for the display's refresh.
    void setVsync(bool on);

    void clear(Color color);
    // Triangles, three points each.
    void fillTriangles(std::span<const Vec2> points, Color color);
    // A convex outline, filled as a fan.
    void fillConvex(std::span<const Vec2> outline, Color color);
    void fillRect(const Rect& rect, Color color);
    // Triangles with a colour per vertex (three vertices each), positions in screen pixels.
    void fillVertices(std::span<const DrawVertex> vertices);
    // `image` (straight alpha) stretched over `destination`, its colours multiplied by `tint`.
    // It is uploaded once per `key`; a key must always name the same picture.
    void drawImage(const PixelImage& image, std::uint64_t key, const Rect& destination, Color tint);
    // Drawing from here on is cut off outside `rect` (screen pixels); none: the whole surface.
    void setClip(const std::optional<Rect>& rect);

    // Whether drawing happens on the CPU (the canvas), where a saved layer saves work.
    bool onCpu() const;
    // While on, shapes are the sea's own: drawn only where nothing but `clear` and other sea
    // shapes have drawn since the last clear. Only a restored layer makes this differ from
    // drawing the same shapes in order.
    void setSeaOnly(bool on);
    // The picture drawn so far, kept under `key` (one layer at a time, on the CPU only), and
    // drawn again in place of a clear while the key stays the same: false when it is not kept.
    void saveLayer(std::uint64_t key);
    bool restoreLayer(std::uint64_t key);
    void present();
    // Drops the pictures not drawn since the last call.
    void endFrame();
    // What is drawn now, rows from the top.
    std::optional<PixelImage> readPixels() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
