// The world seen from the camera.
#include "platform/backend/ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/backend/Painter.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawing.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr Color kNoCamera{0.05f, 0.05f, 0.08f, 1.0f};
constexpr float kGridSpacing = 10.0f;      // m between the sea's grid lines
constexpr float kGridHalfWidth = 0.06f;    // m
constexpr int kGridLines = 15;             // on each side of the camera
constexpr float kGridShade = 1.12f;        // grid lines are this much lighter than the sea
constexpr float kGlowAlpha = 0.25f;        // of a point light's glow at intensity 1
// Triangles are cut to the view widened by this factor on each side, so nothing is sent to the
// renderer thousands of screens away (the sea reaches far behind the camera).
constexpr float kGuardBand = 2.0f;

Color lit(Color color, Color light) { return Color{color.r * light.r, color.g * light.g, color.b * light.b, color.a}; }

// A disc of radius 1 as triangles, for every round sprite, particle and lamp glow.
const std::vector<Vec2>& unitDisc() {
    static const std::vector<Vec2> triangles = [] {
        std::vector<Vec2> ring;
        for (int i = 0; i < ShapeRenderer::kCircleSegments; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                static_cast<float>(ShapeRenderer::kCircleSegments);
            ring.emplace_back(std::cos(angle), std::sin(angle));
        }
        return ShapeRenderer::triangulate(ring);
    }();
    return triangles;
}

// A square of side 2 about the origin as two triangles.
constexpr Vec2 kUnitQuad[6] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};

glm::mat4 scaled(const glm::mat4& toWorld, Vec2 radii, bool onXz) {
    return glm::scale(toWorld, onXz ? Vec3(radii.x, 1.0f, radii.y) : Vec3(radii, 1.0f));
}

// Sutherland-Hodgman: keeps the part of `polygon` where dot(plane, (p, 1)) >= 0.
void clip(const std::vector<Vec3>& polygon, const glm::vec4& plane, std::vector<Vec3>& out) {
    out.clear();
    const auto side = [&](const Vec3& p) { return glm::dot(glm::vec3(plane), p) + plane.w; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3& a = polygon[i];
        const Vec3& b = polygon[(i + 1) % polygon.size()];
        const float sa = side(a), sb = side(b);
        if (sa >= 0.0f) out.push_back(a);
        if ((sa >= 0.0f) != (sb >= 0.0f)) out.push_back(a + (b - a) * (sa / (sa - sb)));
    }
}

}  // namespace

void ScenePainter::draw(World& world, Painter& painter) {
    const Camera* camera = Camera::current(world);
    if (!camera) {
        painter.clear(kNoCamera);
        return;
    }
    const Camera::Projection view = camera->projection(painter.size());
    const Color light = Light::sceneLight(world);
    if (camera->showSea) drawSea(*camera, view, light, painter);
    else painter.clear(lit(camera->backgroundColor, light));
    collect(world, *camera, view);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    for (const Item& item : items_)
        if (item.perVertex) fillPerVertex(view, item, item.glows ? Color{} : light, camera->nearClip, painter);
        else fill(view, &points_[item.first], item.count, item.glows ? item.color : lit(item.color, light), painter,
             camera->nearClip);
}

ScenePainter::Item& ScenePainter::addTriangles(int order, float depth, Color color, std::span<const Vec2> flat,
                                              const glm::mat4& toWorld, bool onXz) {
    Item item{order, depth, color, false, points_.size(), flat.size()};
    for (const Vec2& p : flat) {
        const glm::vec4 local = onXz ? glm::vec4(p.x, 0.0f, p.y, 1.0f) : glm::vec4(p.x, p.y, 0.0f, 1.0f);
        points_.push_back(Vec3(toWorld * local));
    }
    return items_.emplace_back(item);
}

void ScenePainter::addDrawing(int order, float depth, const glm::mat4& toWorld, bool onXz) {
    Item item{order, depth, Color{}, false, points_.size(), list_.vertices().size(), true};
    colors_.resize(points_.size());
    for (const DrawVertex& v : list_.vertices()) {
        const Vec2 p = v.position;
        const glm::vec4 local = onXz ? glm::vec4(p.x, 0.0f, p.y, 1.0f) : glm::vec4(p.x, p.y, 0.0f, 1.0f);
        points_.push_back(Vec3(toWorld * local));
        colors_.push_back(v.color);
    }
    items_.push_back(item);
}

void ScenePainter::fillPerVertex(const Camera::Projection& view, const Item& item, Color light, float nearClip,
                                 Painter& painter) {
    screenVertices_.clear();
    for (std::size_t t = item.first; t + 2 < item.first + item.count; t += 3) {
        const Vec3 a = view.worldToView(points_[t]), b = view.worldToView(points_[t + 1]),
                   c = view.worldToView(points_[t + 2]);
        if (a.z <= nearClip || b.z <= nearClip || c.z <= nearClip) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const Vec3& corner = k == 0 ? a : (k == 1 ? b : c);
            screenVertices_.push_back({view.viewToScreen(corner), lit(colors_[t + k], light)});
        }
    }
    painter.fillVertices(screenVertices_);
}

void ScenePainter::collect(World& world, const Camera& camera, const Camera::Projection& view) {
    items_.clear();
    points_.clear();
    colors_.clear();
    const SpriteArt* art = world.findSystem<SpriteArt>();
    const float seconds = world.time().time();
    const glm::mat4 facingCamera = glm::mat4_cast(camera.transform().rotation());
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy() || object->destroyPending()) continue;
        const Transform& transform = object->transform();
        const Vec3 position = transform.position();
        if (position.y < camera.seaLevel - kSunkDepth) continue;
        const float depth = view.worldToView(position).z;
        if (depth <= camera.nearClip || depth > camera.farClip) continue;
        const glm::mat4 toWorld = transform.localToWorld();
        for (const auto& component : object->components()) {
            if (!component->enabled()) continue;
            if (const auto* drawing = dynamic_cast<const Drawing*>(component.get())) {
                list_.clear();
                drawing->paint(list_, seconds);
                addDrawing(drawing->sortingOrder, depth, toWorld, true);
                items_.back().glows = drawing->glows;
            } else if (const auto* shape = dynamic_cast<const ShapeRenderer*>(component.get())) {
                addTriangles(shape->sortingOrder, depth, shape->color, shape->triangles(), toWorld, true);
            } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
                list_.clear();
                list_.setTint(sprite->color);
                if (art && art->paint(sprite->sprite, list_, seconds)) {
                    addDrawing(sprite->sortingOrder, depth, scaled(toWorld, sprite->size * 0.5f, false), false);
                    continue;
                }
                addTriangles(sprite->sortingOrder, depth, sprite->color,
                             sprite->round ? std::span<const Vec2>(unitDisc()) : std::span<const Vec2>(kUnitQuad),
                             scaled(toWorld, sprite->size * 0.5f, false), false);
            } else if (const auto* effect = dynamic_cast<const ParticleSystem*>(component.get())) {
                particles_.clear();
                effect->particles(particles_);
                for (const auto& particle : particles_) {
                    const float radius = effect->sizeMetres * 0.5f * (1.0f - particle.life);
                    // A disc facing the camera: drawn on the camera's own x/y plane.
                    const glm::mat4 facing =
                        glm::translate(glm::mat4(1.0f), position + particle.offset) * facingCamera;
                    addTriangles(0, view.worldToView(position + particle.offset).z, effect->colorAt(particle.life),
                                 unitDisc(), scaled(facing, Vec2(radius), false), false);
                }
            } else if (const auto* lamp = dynamic_cast<const Light*>(component.get());
                       lamp && lamp->type == LightType::Point) {
                Color glow = lamp->color;
                glow.a = std::clamp(kGlowAlpha * lamp->intensity, 0.0f, 1.0f);
                const glm::mat4 flat = glm::translate(glm::mat4(1.0f), position);
                addTriangles(0, depth, glow, unitDisc(), scaled(flat, Vec2(lamp->rangeMetres), true), true).glows = true;
            }
        }
    }
}

void ScenePainter::drawSea(const Camera& camera, const Camera::Projection& view, Color light, Painter& painter) {
    // The screen starts as sea; the sky is the part above the horizon. A screen point at
    // (u, v) focal lengths from the centre looks along rotation × (u, v, 1), which points up
    // where the rotation's second row gives a positive dot product with it.
    painter.clear(lit(camera.seaColor, light));
    const Vec2 screen = view.screen;
    const Vec3 upward = view.toView[1];  // the camera's rotation's second row
    const auto skyward = [&](Vec2 pixel) {
        const Vec2 uv = (pixel - screen * 0.5f) / view.focal;
        return upward.x * uv.x + upward.y * uv.y + upward.z;
    };
    const Vec2 corners[4] = {Vec2(0.0f), Vec2(screen.x, 0.0f), screen, Vec2(0.0f, screen.y)};
    screenPoints_.clear();
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % 4];
        const float sa = skyward(a), sb = skyward(b);
        if (sa > 0.0f) screenPoints_.push_back(a);
        if ((sa > 0.0f) != (sb > 0.0f)) screenPoints_.push_back(a + (b - a) * (sa / (sa - sb)));
    }
    const Color sky = lit(camera.backgroundColor, light);
    if (std::abs(upward.x) < 1e-4f && screenPoints_.size() == 4) {
        // A level horizon: one rect, without the seam a pair of triangles can leave.
        float low = screen.y;
        for (const Vec2& p : screenPoints_) low = std::min(low, p.y);
        painter.fillRect(Rect{Vec2(0.0f, low), screen}, sky);
    } else {
        painter.fillConvex(screenPoints_, sky);
    }

    const Vec3 eye = view.eye;
    const float y = camera.seaLevel;
    Color line = camera.seaColor;
    line.r = std::min(1.0f, line.r * kGridShade);
    line.g = std::min(1.0f, line.g * kGridShade);
    line.b = std::min(1.0f, line.b * kGridShade);
    const float reach = kGridSpacing * kGridLines;
    const float baseX = std::floor(eye.x / kGridSpacing) * kGridSpacing;
    const float baseZ = std::floor(eye.z / kGridSpacing) * kGridSpacing;
    grid_.clear();
    for (int i = -kGridLines; i <= kGridLines; ++i) {
        const float x = baseX + kGridSpacing * static_cast<float>(i);
        const float z = baseZ + kGridSpacing * static_cast<float>(i);
        const Vec3 alongZ[4] = {{x - kGridHalfWidth, y, eye.z - reach}, {x + kGridHalfWidth, y, eye.z - reach},
                                {x + kGridHalfWidth, y, eye.z + reach}, {x - kGridHalfWidth, y, eye.z + reach}};
        const Vec3 alongX[4] = {{eye.x - reach, y, z - kGridHalfWidth}, {eye.x + reach, y, z - kGridHalfWidth},
                                {eye.x + reach, y, z + kGridHalfWidth}, {eye.x - reach, y, z + kGridHalfWidth}};
        for (const Vec3* quad : {alongZ, alongX})
            grid_.insert(grid_.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
    }
    fill(view, grid_.data(), grid_.size(), lit(line, light), painter, camera.nearClip);
}

void ScenePainter::fill(const Camera::Projection& view, const Vec3* triangles, std::size_t count, Color color,
                        Painter& painter, float nearClip) {
    // The view's planes in view space: in front of `nearClip`, and within the guard band.
    const float x = kGuardBand * view.screen.x * 0.5f / view.focal, y = kGuardBand * view.screen.y * 0.5f / view.focal;
    const glm::vec4 planes[5] = {{0.0f, 0.0f, 1.0f, -nearClip}, {-1.0f, 0.0f, x, 0.0f}, {1.0f, 0.0f, x, 0.0f},
                                 {0.0f, -1.0f, y, 0.0f}, {0.0f, 1.0f, y, 0.0f}};
    const auto inside = [&](const Vec3& p) {
        return std::all_of(std::begin(planes), std::end(planes),
                           [&](const glm::vec4& plane) { return glm::dot(glm::vec3(plane), p) + plane.w >= 0.0f; });
    };
    screenPoints_.clear();
    for (std::size_t t = 0; t + 2 < count; t += 3) {
        polygon_.assign({view.worldToView(triangles[t]), view.worldToView(triangles[t + 1]),
                         view.worldToView(triangles[t + 2])});
        if (!std::all_of(polygon_.begin(), polygon_.end(), inside)) {
            for (const glm::vec4& plane : planes) {
                clip(polygon_, plane, clipped_);
                polygon_.swap(clipped_);
            }
        }
        for (std::size_t k = 1; k + 1 < polygon_.size(); ++k)
            for (const Vec3& corner : {polygon_[0], polygon_[k], polygon_[k + 1]})
                screenPoints_.push_back(view.viewToScreen(corner));
    }
    painter.fillTriangles(screenPoints_, color);
}

}  // namespace engine
