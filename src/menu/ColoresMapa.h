#pragma once
// The looks of the campaign map's elements: the colours each state paints its images with.

#include "platform/core/Handle.h"
#include "platform/core/Maths.h"
#include "platform/ui/Image.h"

namespace coloresMapa {

inline constexpr engine::Color kBlanco{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kBloqueado{0.3f, 0.3f, 0.3f, 1.0f};     // a locked level, chest or free map
inline constexpr engine::Color kTransparente{1.0f, 1.0f, 1.0f, 0.0f};  // a background at rest, an opened chest
inline constexpr engine::Color kRutaBloqueada{1.0f, 1.0f, 1.0f, 0.3f};
inline constexpr engine::Color kRosa{1.0f, 0.0f, 1.0f, 1.0f};          // the far end of a highlight's pulse

inline void pinta(const engine::Handle<engine::Image>& imagen, const engine::Color& color) {
    if (engine::Image* i = imagen.get()) i->color = color;
}

}  // namespace coloresMapa
