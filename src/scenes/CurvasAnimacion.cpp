#include "scenes/CurvasAnimacion.h"

#include <algorithm>

namespace curvasAnimacion {
namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;

// The pop of a number or banner: from 1.3 times its size down to it.
constexpr float kPopEscala = 1.3f;
constexpr float kPopSegundos = 0.15f;
constexpr float kSubidaNumero = 45.0f;       // canvas units a number drifts up
constexpr float kSalidaBanner = 0.3f;        // s of its fade
// The prize starts small and half turned, in sight from its first frame.
constexpr float kGiroPremio = 40.0f;         // degrees
constexpr float kEscalaPremio = 0.6f;

// A curve of (share of the clip, value) keys over `segundos`.
AnimationCurve curva(AnimatedProperty propiedad, float segundos, std::initializer_list<engine::Keyframe> claves) {
    AnimationCurve c{propiedad, claves};
    for (engine::Keyframe& k : c.keys) k.time *= segundos;
    return c;
}

float parte(float segundos, float s) { return segundos > 0.0f ? std::min(1.0f, s / segundos) : 1.0f; }

}  // namespace

// The pop carries the arrival: a number or banner shows at full strength from its first frame.
engine::AnimationClip numero(std::string nombre, float segundos) {
    const float pop = parte(segundos, kPopSegundos);
    return {std::move(nombre), segundos, false,
            {curva(AnimatedProperty::Scale, segundos, {{0.0f, kPopEscala}, {pop, 1.0f}}),
             curva(AnimatedProperty::PositionY, segundos, {{0.0f, 0.0f}, {1.0f, kSubidaNumero}}),
             curva(AnimatedProperty::Alpha, segundos, {{0.0f, 1.0f}, {0.55f, 1.0f}, {1.0f, 0.0f}})}};
}

engine::AnimationClip banner(std::string nombre, float segundos, float subida) {
    const float pop = parte(segundos, kPopSegundos);
    const float sale = 1.0f - parte(segundos, kSalidaBanner);
    return {std::move(nombre), segundos, false,
            {curva(AnimatedProperty::Scale, segundos, {{0.0f, kPopEscala}, {pop, 1.0f}}),
             curva(AnimatedProperty::PositionY, segundos, {{0.0f, 0.0f}, {1.0f, subida}}),
             curva(AnimatedProperty::Alpha, segundos, {{0.0f, 1.0f}, {sale, 1.0f}, {1.0f, 0.0f}})}};
}

engine::AnimationClip pulso(std::string nombre, float segundos, float crece, bool bucle) {
    return {std::move(nombre), segundos, bucle,
            {curva(AnimatedProperty::Scale, segundos, {{0.0f, 1.0f}, {0.35f, crece}, {1.0f, 1.0f}})}};
}

engine::AnimationClip premio(std::string nombre, float segundos) {
    return {std::move(nombre), segundos, false,
            {curva(AnimatedProperty::Scale, segundos, {{0.0f, kEscalaPremio}, {0.6f, 1.12f}, {1.0f, 1.0f}}),
             curva(AnimatedProperty::RotationY, segundos, {{0.0f, kGiroPremio}, {0.6f, 0.0f}})}};
}

engine::AnimationClip estallido(std::string nombre, float segundos) {
    return {std::move(nombre), segundos, false,
            {curva(AnimatedProperty::Scale, segundos, {{0.0f, 0.7f}, {1.0f, 1.25f}}),
             curva(AnimatedProperty::Alpha, segundos, {{0.0f, 0.3f}, {0.12f, 1.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}})}};
}

}  // namespace curvasAnimacion
