// The world seen from the camera.
#include "platform/backend/ScenePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/backend/Painter.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ComponentCast.h"
#include "platform/render/Drawing.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr Color kNoCamera{0.05f, 0.05f, 0.08f, 1.0f};
constexpr float kGlowAlpha = 0.25f;        // of a point light's glow at intensity 1
constexpr int kStillFramesBeforeSaving = 2;  // frames in a row with the frame before's key
constexpr float kSeaReach = 250.0f;  // m: the sea's drawings are left out beyond this from the eye
// Room a frame's lists have from the start (a match fills about half).
constexpr std::size_t kItemsKept = 2048;
constexpr std::size_t kKeptPicturesKept = 64;
constexpr std::size_t kPointsKept = 128 * 1024;
constexpr std::size_t kScreenVerticesKept = 16 * 1024;
constexpr std::size_t kDrawingVerticesKept = 4096;
constexpr std::size_t kDrawingTransformsKept = 64;
constexpr std::size_t kOutlinePointsKept = 512;
// How far a sprite's picture reaches from its centre, in halves of its size: the corner of the
// unit square it is painted in.
constexpr float kSpriteReach = std::numbers::sqrt2_v<float>;
// The night cools as it darkens: at no light at all red would lose this share, green this, and
// blue gain this, so that a dark scene reads as moonlight rather than as grey.
constexpr float kNightRed = 0.35f, kNightGreen = 0.15f, kNightBlue = 0.3f;

// Multiplies the colour channels and leaves alpha alone, so a dark scene makes things darker but
// not more transparent.
Color lit(Color color, Color light) { return Color{color.r * light.r, color.g * light.g, color.b * light.b, color.a}; }

// The scene's light with the night's cool cast, by how far it falls short of full light.
Color cooled(Color light) {
    const float dark = std::clamp(1.0f - (light.r + light.g + light.b) / 3.0f, 0.0f, 1.0f);
    return Color{light.r * (1.0f - kNightRed * dark), light.g * (1.0f - kNightGreen * dark),
                 std::min(1.0f, light.b * (1.0f + kNightBlue * dark)), light.a};
}

enum class DrawnKind : std::uint8_t { None, Drawing, Shape, Sprite, Particles, Lamp };

DrawnKind drawnKind(const Component* component) {
    const auto classify = [](const Component* c) {
        DrawnKind kind = DrawnKind::None;
        if (dynamic_cast<const Drawing*>(c)) kind = DrawnKind::Drawing;
        else if (dynamic_cast<const ShapeRenderer*>(c)) kind = DrawnKind::Shape;
        else if (dynamic_cast<const SpriteRenderer*>(c)) kind = DrawnKind::Sprite;
        else if (dynamic_cast<const ParticleSystem*>(c)) kind = DrawnKind::Particles;
        else if (dynamic_cast<const Light*>(c)) kind = DrawnKind::Lamp;
        return static_cast<std::uint8_t>(kind);
    };
    return static_cast<DrawnKind>(componentKind<ScenePainter>(component, classify));
}

// FNV-1a over the bytes of `value`, continuing from `hash`.
template <class T>
std::uint64_t mixHash(std::uint64_t hash, const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// The view's planes in view space: in front of `nearClip`, and within the screen widened by
// `band` on each side.
std::array<glm::vec4, 5> viewPlanes(const Camera::Projection& view, float nearClip,
                                    float band = ScenePainter::kGuardBand) {
    const float x = band * view.screen.x * 0.5f / view.focal, y = band * view.screen.y * 0.5f / view.focal;
    return {glm::vec4{0.0f, 0.0f, 1.0f, -nearClip}, glm::vec4{-1.0f, 0.0f, x, 0.0f}, glm::vec4{1.0f, 0.0f, x, 0.0f},
            glm::vec4{0.0f, -1.0f, y, 0.0f}, glm::vec4{0.0f, 1.0f, y, 0.0f}};
}

// How far `toWorld` stretches a length at most.
float largestScale(const glm::mat4& toWorld) {
    return std::max({glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
                     glm::length(glm::vec3(toWorld[2]))});
}

// How many pixels a unit of a picture placed by `toWorld` spans at most, `depth` metres away;
// none (0) where the depth is unknown (the camera within the picture).
float pixelsPerUnit(const Camera::Projection& view, float depth, const glm::mat4& toWorld) {
    return depth > 0.0f ? view.focal / depth * largestScale(toWorld) : 0.0f;
}

// A disc of radius 1 as triangles, for every round sprite, particle and lamp glow.
const std::vector<Vec2>& unitDisc() {
    // Built on the first call and kept for the rest of the run, so spans taken of it in collect
    // stay valid.
    static const std::vector<Vec2> triangles = [] {
        std::vector<Vec2> ring;
        for (int i = 0; i < ShapeRenderer::kCircleSegments; ++i) {
            // The last step stops one segment short of a full turn, so the first point is not
            // repeated at the end of the ring.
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

// The scale is applied in local space, before `toWorld` turns and moves the points. The axis the
// flat shape does not use keeps a factor of 1.
glm::mat4 scaled(const glm::mat4& toWorld, Vec2 radii, bool onXz) {
    return glm::scale(toWorld, onXz ? Vec3(radii.x, 1.0f, radii.y) : Vec3(radii, 1.0f));
}

// Sutherland-Hodgman: keeps the part of `polygon` where dot(plane, (p, 1)) >= 0.
void clip(const std::vector<Vec3>& polygon, const glm::vec4& plane, std::vector<Vec3>& out) {
    // `out` must be another vector than `polygon`, since it is emptied before the input is read.
    out.clear();
    const auto side = [&](const Vec3& p) { return glm::dot(glm::vec3(plane), p) + plane.w; };
    // The modulo closes the outline from the last point back to the first. An empty polygon skips
    // the loop and gives an empty result.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3& a = polygon[i];
        const Vec3& b = polygon[(i + 1) % polygon.size()];
        const float sa = side(a), sb = side(b);
        if (sa >= 0.0f) out.push_back(a);
        // The edge crosses the plane at the fraction sa / (sa - sb) of its length: with sa = 3 and
        // sb = -1 that is 3/4 of the way to b. The signs differ here, so the divisor is not zero.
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
    const Color light = cooled(Light::sceneLight(world));
    collect(world, *camera, view);
    const auto nearerLast = [](const auto& a, const auto& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    };
    std::sort(items_.begin(), items_.end(), nearerLast);
    std::sort(kept_.begin(), kept_.end(), nearerLast);

    // A picture kept from the frame before when nothing under it moved; saved once it has
    // stood still for two frames in a row, so a moving camera pays for no copy (a camera that
    // follows a ship stands still for a frame whenever no physics step ran in it).
    const std::uint64_t key = layerKey(*camera, view, light);
    stillFrames_ = key == lastKey_ ? stillFrames_ + 1 : 0;
    lastKey_ = key;
    if (!(stillFrames_ > 0 && painter.restoreLayer(key))) {
        drawBase(*camera, view, light, painter);
        // Without the CPU's marks the sea's drawings go first, so what stands on the sea covers them.
        if (!painter.onCpu()) drawItems(*camera, view, light, true, painter);
        drawKept(*camera, view, light, painter);
        if (stillFrames_ >= kStillFramesBeforeSaving) painter.saveLayer(key);
    }
    if (painter.onCpu()) {
        painter.setSeaOnly(true);
        drawItems(*camera, view, light, true, painter);
        painter.setSeaOnly(false);
    }
    drawItems(*camera, view, light, false, painter);
}

std::uint64_t ScenePainter::layerKey(const Camera& camera, const Camera::Projection& view, Color light) const {
    std::uint64_t hash = 14695981039346656037ull;
    hash = mixHash(hash, view.toView);
    hash = mixHash(hash, view.eye);
    hash = mixHash(hash, view.screen);
    hash = mixHash(hash, view.focal);
    hash = mixHash(hash, light);
    hash = mixHash(hash, camera.seaColor);
    hash = mixHash(hash, camera.backgroundColor);
    hash = mixHash(hash, camera.seaLevel);
    hash = mixHash(hash, camera.showSea);
    for (const Kept& kept : kept_) {
        hash = mixHash(hash, kept.drawing);
        hash = mixHash(hash, kept.toWorld);
    }
    return hash;
}

void ScenePainter::drawKept(const Camera& camera, const Camera::Projection& view, Color light, Painter& painter) {
    // Placed after the frame's other points, and let go once filled.
    const std::size_t points = points_.size(), colors = colors_.size();
    for (const Kept& kept : kept_) {
        const Item item = addDrawing(kept.drawing->keptPicture(), kept.order, kept.depth, kept.toWorld, true);
        fillPerVertex(view, item, light, camera.nearClip, painter);
        points_.resize(points);
        colors_.resize(colors);
    }
}

void ScenePainter::drawItems(const Camera& camera, const Camera::Projection& view, Color light, bool sea,
                             Painter& painter) {
    for (const Item& item : items_) {
        if (item.sea != sea) continue;
        if (item.perVertex) fillPerVertex(view, item, item.glows ? Color{} : light, camera.nearClip, painter);
        else fill(view, &points_[item.first], item.count, item.glows ? item.color : lit(item.color, light), painter,
                  camera.nearClip);
    }
}

void ScenePainter::seenArea(const Camera::Projection& view, const glm::mat4& toWorld, DrawList& list) const {
    // Each screen corner's ray meets the drawing's plane, or is cut short at kSeaReach where
    // it looks above the horizon or far off; the area is the box round those points.
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const float planeY = toWorld[3].y;
    const glm::mat3 toWorldDirections = glm::transpose(view.toView);
    Vec2 low(DrawList::kWholePlane), high(-DrawList::kWholePlane);
    for (const Vec2 corner : {Vec2(0.0f), Vec2(view.screen.x, 0.0f), view.screen, Vec2(0.0f, view.screen.y)}) {
        const Vec2 uv = (corner - view.screen * 0.5f) / view.focal;
        const Vec3 direction = toWorldDirections * Vec3(uv.x, uv.y, 1.0f);
        const float along = direction.y < 0.0f ? (planeY - view.eye.y) / direction.y : kSeaReach;
        const float reach = std::min(along, kSeaReach / glm::length(direction));
        Vec3 point = view.eye + direction * reach;
        point.y = planeY;
        const Vec3 local(toLocal * glm::vec4(point, 1.0f));
        low = glm::min(low, Vec2(local.x, local.z));
        high = glm::max(high, Vec2(local.x, local.z));
    }
    list.setVisibleArea(low, high);
}

bool ScenePainter::inView(const Camera::Projection& view, const Vec3& centre, float radius, float nearClip,
                          float band) const {
    const Vec3 p = view.worldToView(centre);
    for (const glm::vec4& plane : viewPlanes(view, nearClip, band))
        if (glm::dot(glm::vec3(plane), p) + plane.w < -radius * glm::length(glm::vec3(plane))) return false;
    return true;
}

ScenePainter::Item& ScenePainter::addTriangles(int order, float depth, Color color, std::span<const Vec2> flat,
                                              const glm::mat4& toWorld, bool onXz) {
    Item item{order, depth, color, false, points_.size(), flat.size()};
    item.index = items_.size();
    for (const Vec2& p : flat) {
        const glm::vec4 local = onXz ? glm::vec4(p.x, 0.0f, p.y, 1.0f) : glm::vec4(p.x, p.y, 0.0f, 1.0f);
        points_.push_back(Vec3(toWorld * local));
    }
    return items_.emplace_back(item);
}

ScenePainter::Item ScenePainter::addDrawing(const DrawList& list, int order, float depth, const glm::mat4& toWorld,
                                            bool onXz) {
    Item item{order, depth, Color{}, false, points_.size(), list.vertices().size(), true};
    item.index = items_.size();
    colors_.resize(points_.size());
    for (const DrawVertex& v : list.vertices()) {
        const Vec2 p = v.position;
        const glm::vec4 local = onXz ? glm::vec4(p.x, 0.0f, p.y, 1.0f) : glm::vec4(p.x, p.y, 0.0f, 1.0f);
        points_.push_back(Vec3(toWorld * local));
        colors_.push_back(v.color);
    }
    return item;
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

ScenePainter::ScenePainter() : drawn_([](const Component* c) { return drawnKind(c) != DrawnKind::None; }) {
    // A frame's lists made at their full size once, so no frame of a match grows them.
    items_.reserve(kItemsKept);
    kept_.reserve(kKeptPicturesKept);
    points_.reserve(kPointsKept);
    colors_.reserve(kPointsKept);
    screenVertices_.reserve(kScreenVerticesKept);
    list_.reserve(kDrawingVerticesKept, kDrawingTransformsKept);
    screenPoints_.reserve(kOutlinePointsKept);
    polygon_.reserve(kOutlinePointsKept);
    clipped_.reserve(kOutlinePointsKept);
}

void ScenePainter::collect(World& world, const Camera& camera, const Camera::Projection& view) {
    items_.clear();
    kept_.clear();
    points_.clear();
    colors_.clear();
    const Pass pass{camera, view, world.findSystem<SpriteArt>(), world.time().time(),
                    glm::mat4_cast(camera.transform().rotation())};
    // The drawn components come object by object: each object is placed at its first.
    const GameObject* placedObject = nullptr;
    std::optional<Placed> placed;
    drawn_.forEach(world, [&](const Component& component) {
        const GameObject& object = component.gameObject();
        if (&object != placedObject) {
            placedObject = &object;
            placed = place(object, pass);
        }
        if (placed && component.enabled()) collectOne(component, *placed, pass);
    });
}

std::optional<ScenePainter::Placed> ScenePainter::place(const GameObject& object, const Pass& pass) const {
    if (!object.activeInHierarchy() || object.destroyPending()) return std::nullopt;
    const Transform& transform = object.transform();
    const Vec3 position = transform.position();
    if (position.y < pass.camera.seaLevel - kSunkDepth) return std::nullopt;
    const float depth = pass.view.worldToView(position).z;
    // An object whose origin is out of reach still shows its static picture if that reaches
    // into the view, and the sea's drawings always.
    const bool beyond = depth <= pass.camera.nearClip || depth > pass.camera.farClip;
    return Placed{position, depth, beyond, transform.localToWorld()};
}

void ScenePainter::collectOne(const Component& component, const Placed& placed, const Pass& pass) {
    const Camera& camera = pass.camera;
    const Camera::Projection& view = pass.view;
    const auto& [position, depth, beyond, toWorld] = placed;
    const DrawnKind kind = drawnKind(&component);
    const auto* drawing = kind == DrawnKind::Drawing ? static_cast<const Drawing*>(&component) : nullptr;
    if (beyond && !(drawing && (drawing->staticPicture || drawing->seaSurface))) return;
    if (drawing) {
        if (drawing->staticPicture && !drawing->seaSurface) {
            const float radius = drawing->keptPicture().empty() ? -1.0f : drawing->keptRadius();
            if (radius >= 0.0f && inView(view, position, radius * largestScale(toWorld), camera.nearClip))
                kept_.push_back({drawing, toWorld, drawing->sortingOrder, depth, kept_.size()});
            return;
        }
        if (const float reach = drawing->reach();
            reach >= 0.0f && !onScreen(view, position, reach * largestScale(toWorld), camera.nearClip))
            return;
        list_.clear();
        if (drawing->seaSurface) seenArea(view, toWorld, list_);
        list_.setDetail(pixelsPerUnit(view, depth, toWorld));
        drawing->paint(list_, pass.seconds);
        if (list_.empty()) return;  // an effect that is over
        Item& item = items_.emplace_back(addDrawing(list_, drawing->sortingOrder, depth, toWorld, true));
        item.sea = drawing->seaSurface;
        item.glows = drawing->glows;
    } else if (kind == DrawnKind::Shape) {
        const auto* shape = static_cast<const ShapeRenderer*>(&component);
        if (!onScreen(view, position, shape->radius() * largestScale(toWorld), camera.nearClip)) return;
        addTriangles(shape->sortingOrder, depth, shape->color, shape->triangles(), toWorld, true);
    } else if (kind == DrawnKind::Sprite) {
        const auto* sprite = static_cast<const SpriteRenderer*>(&component);
        const float reach = kSpriteReach * 0.5f * std::max(std::abs(sprite->size.x), std::abs(sprite->size.y));
        if (!onScreen(view, position, reach * largestScale(toWorld), camera.nearClip)) return;
        const glm::mat4 onSprite = scaled(toWorld, sprite->size * 0.5f, false);
        list_.clear();
        list_.setTint(sprite->color);
        list_.setDetail(pixelsPerUnit(view, depth, onSprite));
        if (pass.art && pass.art->paint(sprite->sprite, list_, pass.seconds)) {
            items_.push_back(addDrawing(list_, sprite->sortingOrder, depth, onSprite, false));
            return;
        }
        addTriangles(sprite->sortingOrder, depth, sprite->color,
                     sprite->round ? std::span<const Vec2>(unitDisc()) : std::span<const Vec2>(kUnitQuad), onSprite,
                     false);
    } else if (kind == DrawnKind::Particles) {
        const auto* effect = static_cast<const ParticleSystem*>(&component);
        particles_.clear();
        effect->particles(particles_);
        for (const auto& particle : particles_) {
            const float radius = effect->sizeMetres * 0.5f * (1.0f - particle.life);
            if (!onScreen(view, position + particle.offset, radius, camera.nearClip)) continue;
            // A disc facing the camera: drawn on the camera's own x/y plane.
            const glm::mat4 facing = glm::translate(glm::mat4(1.0f), position + particle.offset) * pass.facingCamera;
            addTriangles(0, view.worldToView(position + particle.offset).z, effect->colorAt(particle.life), unitDisc(),
                         scaled(facing, Vec2(radius), false), false);
        }
    } else if (kind == DrawnKind::Lamp && static_cast<const Light*>(&component)->type == LightType::Point) {
        const auto* lamp = static_cast<const Light*>(&component);
        if (!onScreen(view, position, lamp->rangeMetres, camera.nearClip)) return;
        Color glow = lamp->color;
        glow.a = std::clamp(kGlowAlpha * lamp->intensity, 0.0f, 1.0f);
        const glm::mat4 flat = glm::translate(glm::mat4(1.0f), position);
        addTriangles(0, depth, glow, unitDisc(), scaled(flat, Vec2(lamp->rangeMetres), true), true).glows = true;
    }
}

void ScenePainter::drawBase(const Camera& camera, const Camera::Projection& view, Color light, Painter& painter) {
    if (!camera.showSea) {
        painter.clear(lit(camera.backgroundColor, light));
        return;
    }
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
}

void ScenePainter::fill(const Camera::Projection& view, const Vec3* triangles, std::size_t count, Color color,
                        Painter& painter, float nearClip) {
    const std::array<glm::vec4, 5> planes = viewPlanes(view, nearClip);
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
