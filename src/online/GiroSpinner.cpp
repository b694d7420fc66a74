// The waiting ring's sweep: it fills, then empties from the other end.
#include "online/GiroSpinner.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/Image.h"

void GiroSpinner::update() {
    auto* imagen = gameObject().getComponent<engine::Image>();
    if (!imagen) return;
    const double fase = std::fmod(world().time().time() * vueltasPorSegundo, 2.0);
    imagen->fillMethod = engine::FillMethod::Radial360;
    imagen->fillFromEnd = fase >= 1.0;
    imagen->fillAmount = static_cast<float>(fase >= 1.0 ? 2.0 - fase : fase);
}
