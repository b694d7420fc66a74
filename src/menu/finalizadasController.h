#pragma once
// The badge on the menu's missions button: switched on while a finished mission waits to be
// collected, spinning about the vertical axis meanwhile. It checks once a second while enabled.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

namespace engine {
class Image;
}
class misionesController;

class finalizadasController final : public engine::Component {
public:
    static constexpr float kGradosPorSegundo = 150.0f;  // spin about y

    engine::Handle<misionesController> misionesScript;  // set in the scene
    engine::Handle<engine::Image> img;                  // the badge image, on this object
    engine::Vec3 rotationEuler{0.0f};                   // degrees
    bool auxActivo = false;                             // the badge is on

    void checkMisiones();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
};
