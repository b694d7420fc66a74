// Every sprite the game draws by code, by name.
#include "scenes/dibujos/Dibujos.h"

#include "platform/core/World.h"
#include "platform/render/SpriteArt.h"

namespace dibujos {

void registra(engine::World& world) {
    [[maybe_unused]] engine::SpriteArt& art = world.system<engine::SpriteArt>();
}

}  // namespace dibujos
