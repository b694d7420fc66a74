#pragma once
// A picture made by code: coloured triangles on a flat plane, three vertices each, with a colour
// per vertex (so a triangle can carry a gradient). Drawings fill one through the shapes below;
// the backends only read `vertices()`. Units are the caller's: metres on an object's x/z plane
// for a scene drawing (x right, z forward), the unit square -1..1 for a sprite.
//
// A stack of affine transforms places what follows (a mast on a hull, a hull turned and listed),
// and one colour multiplier (`setTint`) darkens or fades all that follows (night, sinking).
// The list keeps its memory across `clear()`, so a picture redrawn every frame allocates nothing
// once it has been drawn once.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/Maths.h"

namespace engine {

struct DrawVertex {
    Vec2 position;
    Color color;
};

// x' = m[0] * x + m[1] * y + m[2], y' = m[3] * x + m[4] * y + m[5].
struct Affine2 {
    float m[6] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f};

    static Affine2 translation(Vec2 offset);
    static Affine2 rotation(float radians);  // anticlockwise, seen with x right and y up
    static Affine2 scaling(Vec2 factors);
    Vec2 apply(Vec2 point) const;
    // This transform applied after `inner`.
    Affine2 operator*(const Affine2& inner) const;
};

class DrawList {
public:
    void clear();
    // Room for `vertices` and `transforms` made now, so a list filled again each frame asks for no memory.
    void reserve(std::size_t vertices, std::size_t transforms);
    bool empty() const { return vertices_.empty(); }
    std::span<const DrawVertex> vertices() const { return vertices_; }

    // Transforms: `push` composes with the current one (the new one applies first to what follows).
    void push(const Affine2& transform);
    void translate(Vec2 offset) { push(Affine2::translation(offset)); }
    void rotate(float radians) { push(Affine2::rotation(radians)); }
    void scale(Vec2 factors) { push(Affine2::scaling(factors)); }
    void pop();  // undoes the last push; a pop without a push is ignored
    const Affine2& current() const { return transforms_.empty() ? kIdentity : transforms_.back(); }

    // The part of the plane the picture is seen through this frame (the caller's units, before
    // any push), when the painter knows it: a drawing much larger than the view (the sea) may
    // leave out what lies outside. `clear` makes it the whole plane.
    static constexpr float kWholePlane = 1.0e9f;
    void setVisibleArea(Vec2 min, Vec2 max) {
        visibleMin_ = min;
        visibleMax_ = max;
    }
    Vec2 visibleMin() const { return visibleMin_; }
    Vec2 visibleMax() const { return visibleMax_; }

    // How many screen pixels one unit of the list (before any push) spans at most, when the
    // painter knows it: a round shape then takes no more sides than its size on the screen
    // needs to look round (no side strays more than kRoundness pixels inside the curve), and
    // never more than asked for. 0 (what `clear` leaves): unknown, every side asked for.
    static constexpr float kRoundness = 0.25f;  // pixels
    static constexpr int kFewestSides = 6;      // of a whole circle
    void setDetail(float pixelsPerUnit) { detail_ = pixelsPerUnit; }

    // Every colour added from here on is multiplied by `tint` (alpha included); white undoes it.
    void setTint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }

    void triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    // A convex outline, filled as a fan from its first corner.
    void convex(std::span<const Vec2> outline, Color color);
    // Any simple outline (either winding), cut into ears.
    void polygon(std::span<const Vec2> outline, Color color);
    void rect(Vec2 min, Vec2 max, Color color);
    void circle(Vec2 centre, float radius, Color color, int segments = 24);
    void ellipse(Vec2 centre, Vec2 radii, Color color, int segments = 24);
    // A disc fading from `inner` at the centre to `outer` at the rim (a glow).
    void radialGradient(Vec2 centre, float radius, Color inner, Color outer, int segments = 24);
    // The band between two radii, optionally only the arc from `fromRadians` over `sweepRadians`.
    void ring(Vec2 centre, float innerRadius, float outerRadius, Color color, int segments = 32);
    void arc(Vec2 centre, float innerRadius, float outerRadius, float fromRadians, float sweepRadians, Color color,
             int segments = 16);
    // A stroke `width` wide along the segment, or along the points (closed joins the last to the first).
    void line(Vec2 a, Vec2 b, float width, Color color);
    void polyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
    // The outline as a stroke of `width` centred on it.
    void outline(std::span<const Vec2> points, float width, Color color) { polyline(points, width, color, true); }

private:
    static const Affine2 kIdentity;

    void add(Vec2 point, Color color);
    // The sides to draw of a curve of `radius` (current units) over `sweepRadians`, asked with `segments`.
    int sides(float radius, float sweepRadians, int segments) const;

    std::vector<DrawVertex> vertices_;
    std::vector<Affine2> transforms_;
    std::vector<Vec2> scratch_;        // outlines built by the round shapes
    std::vector<std::size_t> ears_;    // the ear cutter's corner list
    Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
    Vec2 visibleMin_{-kWholePlane}, visibleMax_{kWholePlane};
    float detail_ = 0.0f;
};

}  // namespace engine
