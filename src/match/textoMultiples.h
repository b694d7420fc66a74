#pragma once
// The kill-streak text of the player's ship: its label `textoGO` is hidden when a streak ends.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine { class TextLabel; }

// Its operations are virtual so that tests can stand in a recording one.
class textoMultiples : public engine::Component {
public:
    float tiempoTotalAnimacion = 0.0f;  // s; kept as authored, nothing reads it
    std::string texto;                  // kept as authored, nothing reads it
    engine::Handle<engine::TextLabel> textoGO;  // the streak's label, set in the scene

    // Deactivates the object of textoGO.
    virtual void quitaPanelMuertesMultiples();
};
