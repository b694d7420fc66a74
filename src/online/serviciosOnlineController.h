#pragma once
// Starts the engine's online services once per start of the component, in the first scene.
// Nothing else in the game uses them; a failure is only logged.

#include <string>

#include "online/NombresOnline.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class serviciosOnlineController final : public engine::Component {
public:
    std::string environment = std::string(kEntornoServicios);  // the services' environment name

protected:
    void start() override;

private:
    engine::Routine inicializa();
};
