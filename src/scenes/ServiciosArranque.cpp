#include "scenes/ServiciosArranque.h"

#include "online/MensajeGDRP.h"
#include "online/NombresOnline.h"
#include "online/serviciosOnlineController.h"
#include "platform/core/World.h"

namespace serviciosArranque {

// The first scene is opened once per process, so each runs once.
void crea(engine::World& world) {
    world.createObject(std::string(kNombreMensajeGDRP)).addComponent<MensajeGDRP>();
    world.createObject(std::string(kNombreServiciosOnline)).addComponent<serviciosOnlineController>();
}

}  // namespace serviciosArranque
