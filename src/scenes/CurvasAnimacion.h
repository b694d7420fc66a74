#pragma once
// The clips of the interface's animations, with their curves: a floating number pops in, drifts
// up and fades; a banner pops in, holds and fades; a counter or a ready button pulses; a prize
// turns in out of its chest. Each keeps the name and length the game knows it by.

#include <string>

#include "platform/render/Animation.h"

namespace curvasAnimacion {

engine::AnimationClip numero(std::string nombre, float segundos);
// `subida` canvas units it drifts up over its time (none for one that stays on its backing).
engine::AnimationClip banner(std::string nombre, float segundos, float subida);
// A swell to `crece` times its size and back, over the clip.
engine::AnimationClip pulso(std::string nombre, float segundos, float crece, bool bucle = false);
engine::AnimationClip premio(std::string nombre, float segundos);
// A burst: grows from most of its size past it and fades out.
engine::AnimationClip estallido(std::string nombre, float segundos);

}  // namespace curvasAnimacion
