// Coloured triangles made by code.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

Color multiply(Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

}  // namespace

const Affine2 DrawList::kIdentity{};

Affine2 Affine2::translation(Vec2 offset) { return Affine2{{1.0f, 0.0f, offset.x, 0.0f, 1.0f, offset.y}}; }

Affine2 Affine2::rotation(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return Affine2{{c, -s, 0.0f, s, c, 0.0f}};
}

Affine2 Affine2::scaling(Vec2 factors) { return Affine2{{factors.x, 0.0f, 0.0f, 0.0f, factors.y, 0.0f}}; }

Vec2 Affine2::apply(Vec2 p) const { return Vec2(m[0] * p.x + m[1] * p.y + m[2], m[3] * p.x + m[4] * p.y + m[5]); }

Affine2 Affine2::operator*(const Affine2& inner) const {
    const float* a = m;
    const float* b = inner.m;
    return Affine2{{a[0] * b[0] + a[1] * b[3], a[0] * b[1] + a[1] * b[4], a[0] * b[2] + a[1] * b[5] + a[2],
                    a[3] * b[0] + a[4] * b[3], a[3] * b[1] + a[4] * b[4], a[3] * b[2] + a[4] * b[5] + a[5]}};
}

void DrawList::reserve(std::size_t vertices, std::size_t transforms) {
    vertices_.reserve(vertices);
    transforms_.reserve(transforms);
}

void DrawList::clear() {
    vertices_.clear();
    transforms_.clear();
    tint_ = Color{1.0f, 1.0f, 1.0f, 1.0f};
    visibleMin_ = Vec2(-kWholePlane);
    visibleMax_ = Vec2(kWholePlane);
    detail_ = 0.0f;
}

int DrawList::sides(float radius, float sweepRadians, int segments) const {
    if (detail_ <= 0.0f) return segments;
    const float* m = current().m;
    const float scale = std::max(std::hypot(m[0], m[3]), std::hypot(m[1], m[4]));
    const float pixels = std::abs(radius) * scale * detail_;
    // A side of angle a strays radius · (1 - cos(a / 2)) ≈ radius · a² / 8 inside the curve.
    const float widest = 2.0f * std::sqrt(2.0f * kRoundness / std::max(pixels, kRoundness));
    const float fewest = static_cast<float>(kFewestSides) * std::abs(sweepRadians) / kTwoPi;
    const int needed = static_cast<int>(std::ceil(std::max(std::abs(sweepRadians) / widest, fewest)));
    return std::clamp(needed, 1, std::max(segments, 1));
}

void DrawList::push(const Affine2& transform) { transforms_.push_back(current() * transform); }

void DrawList::pop() {
    if (!transforms_.empty()) transforms_.pop_back();
}

void DrawList::add(Vec2 point, Color color) { vertices_.push_back({current().apply(point), multiply(color, tint_)}); }

void DrawList::triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    add(a, color);
    add(b, color);
    add(c, color);
}

void DrawList::triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    add(a.position, a.color);
    add(b.position, b.color);
    add(c.position, c.color);
}

void DrawList::convex(std::span<const Vec2> outline, Color color) {
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) triangle(outline[0], outline[i], outline[i + 1], color);
}

void DrawList::polygon(std::span<const Vec2> outline, Color color) {
    const std::size_t n = outline.size();
    if (n < 3) return;
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) area += cross(Vec2(0.0f), outline[i], outline[(i + 1) % n]);
    // The ear cutter walks the corners anticlockwise.
    ears_.clear();
    for (std::size_t i = 0; i < n; ++i) ears_.push_back(area >= 0.0f ? i : n - 1 - i);
    std::size_t guard = 0;
    std::size_t i = 0;
    while (ears_.size() > 3 && guard < 2 * n * n) {
        ++guard;
        const std::size_t m = ears_.size();
        const Vec2 a = outline[ears_[(i + m - 1) % m]], b = outline[ears_[i % m]], c = outline[ears_[(i + 1) % m]];
        bool ear = cross(a, b, c) > 0.0f;
        for (std::size_t k = 0; ear && k < m; ++k) {
            const Vec2 p = outline[ears_[k]];
            if (p == a || p == b || p == c) continue;
            ear = !insideTriangle(p, a, b, c);
        }
        if (ear) {
            triangle(a, b, c, color);
            ears_.erase(ears_.begin() + static_cast<std::ptrdiff_t>(i % m));
        } else {
            ++i;
        }
        i %= ears_.size();
    }
    if (ears_.size() == 3) triangle(outline[ears_[0]], outline[ears_[1]], outline[ears_[2]], color);
}

void DrawList::rect(Vec2 min, Vec2 max, Color color) {
    triangle(min, Vec2(max.x, min.y), max, color);
    triangle(min, max, Vec2(min.x, max.y), color);
}

void DrawList::circle(Vec2 centre, float radius, Color color, int segments) {
    ellipse(centre, Vec2(radius), color, segments);
}

void DrawList::ellipse(Vec2 centre, Vec2 radii, Color color, int segments) {
    segments = sides(std::max(std::abs(radii.x), std::abs(radii.y)), kTwoPi, segments);
    scratch_.clear();
    for (int i = 0; i < segments; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        scratch_.push_back(centre + Vec2(std::cos(angle) * radii.x, std::sin(angle) * radii.y));
    }
    convex(scratch_, color);
}

void DrawList::radialGradient(Vec2 centre, float radius, Color inner, Color outer, int segments) {
    segments = sides(radius, kTwoPi, segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        triangle({centre, inner}, {centre + radius * Vec2(std::cos(a0), std::sin(a0)), outer},
                 {centre + radius * Vec2(std::cos(a1), std::sin(a1)), outer});
    }
}

void DrawList::ring(Vec2 centre, float innerRadius, float outerRadius, Color color, int segments) {
    arc(centre, innerRadius, outerRadius, 0.0f, kTwoPi, color, segments);
}

void DrawList::arc(Vec2 centre, float innerRadius, float outerRadius, float fromRadians, float sweepRadians,
                   Color color, int segments) {
    segments = sides(std::max(std::abs(innerRadius), std::abs(outerRadius)), sweepRadians, segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = fromRadians + sweepRadians * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = fromRadians + sweepRadians * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        const Vec2 i0 = centre + innerRadius * d0, o0 = centre + outerRadius * d0;
        const Vec2 i1 = centre + innerRadius * d1, o1 = centre + outerRadius * d1;
        triangle(i0, o0, o1, color);
        triangle(i0, o1, i1, color);
    }
}

void DrawList::line(Vec2 a, Vec2 b, float width, Color color) {
    const Vec2 along = b - a;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    if (length <= 0.0f) return;
    const Vec2 side = Vec2(-along.y, along.x) * (0.5f * width / length);
    triangle(a - side, b - side, b + side, color);
    triangle(a - side, b + side, a + side, color);
}

void DrawList::polyline(std::span<const Vec2> points, float width, Color color, bool closed) {
    const std::size_t n = points.size();
    if (n < 2) return;
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) line(points[i], points[(i + 1) % n], width, color);
    // Round over the joints with a small disc each, so thick strokes show no notches.
    if (width > 0.0f)
        for (std::size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) circle(points[i], width * 0.5f, color, 8);
}

}  // namespace engine
