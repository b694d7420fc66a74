#pragma once
// The phone services' start-up in the first scene: the consent flow and the online services.

namespace engine { class World; }

namespace serviciosArranque {

void crea(engine::World& world);

}  // namespace serviciosArranque
