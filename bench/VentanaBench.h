#pragma once
// The window a frame benchmark draws into: offscreen, silent, on the CPU renderer, 1280x720,
// with the match camera looking down from `ojo` toward the sea ahead.

#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace bench {

inline constexpr int kAnchoVentana = 1280, kAltoVentana = 720;  // px
inline constexpr float kCampoCamara = 50.0f;                    // degrees

inline bool abreVentanaPartida(engine::World& world, engine::Vec3 ojo) {
    world.device().setScreenSize(kAnchoVentana, kAltoVentana);
    engine::WindowOptions options;
    options.videoDriver = "offscreen";
    options.sound = false;
    options.softwareRenderer = true;
    if (!world.system<engine::Window>().open(options)) return false;
    engine::GameObject& camara = world.createObject("Main Camera");
    camara.transform().setPosition(ojo);
    camara.transform().setRotation(engine::maths::lookRotation(engine::Vec3(0.0f, -15.0f, 7.0f)));
    camara.addComponent<engine::Camera>().fieldOfView = kCampoCamara;
    return true;
}

}  // namespace bench
