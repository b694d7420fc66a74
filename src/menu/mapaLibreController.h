#pragma once
// One free-map marker of the campaign map: a map to play with no kill target, never locked
// once the screen is drawn.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Image;
}

class mapaLibreController final : public engine::Component {
public:
    engine::Handle<engine::Image> imgMapa;

    void setBloqueado();
    void setDesbloqueado();

protected:
    void awake() override;
};
