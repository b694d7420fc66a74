#pragma once
// A light of the scene. A directional light (the sun) lights the world by how high it stands: its
// object's forward axis pointing down lights fully, pointing along the horizon or upwards not at
// all. A point light (a lamp, a brazier) adds a glow of its colour around its object. A light is
// on while it is enabled on an active object.

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

class World;

enum class LightType { Directional, Point };

class Light final : public Component {
public:
    static constexpr float kAmbient = 0.3f;  // share of full light left when no sun shines

    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    float rangeMetres = 10.0f;  // point lights: radius of the glow, m

    // How lit the world is, per channel 0..1: full when the scene has no directional light at
    // all; otherwise the ambient share plus what the directional lights that are on give.
    static Color sceneLight(const World& world);
};

}  // namespace engine
