#pragma once
// The match's controls, in the unit square -1..1 (y up), drawn light so that the image's tint
// gives them their colour and translucency: the joystick's round base with its four arrows, its
// knob, the round fire button with its sights, and the cannon ball on it. The shapes of each do
// not overlap, so a translucent tint stays even across them.

#include <string_view>

#include "platform/render/DrawList.h"

namespace dibujos {

inline constexpr std::string_view kSpriteBaseJoystick = "baseJoystick";
inline constexpr std::string_view kSpriteMandoJoystick = "mandoJoystick";
inline constexpr std::string_view kSpriteBotonDisparo = "botonDisparo";
inline constexpr std::string_view kSpriteBalaDisparo = "balaDisparo";

void dibujaBaseJoystick(engine::DrawList& lista);
void dibujaMandoJoystick(engine::DrawList& lista);
void dibujaBotonDisparo(engine::DrawList& lista);
// The ball in its own dark colours, with its shine: its image is left untinted.
void dibujaBalaDisparo(engine::DrawList& lista);

}  // namespace dibujos
