#pragma once
// One route segment of the campaign map, joining a level to the next: faint until the later
// level is open.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Image;
}

class unionesMapasController final : public engine::Component {
public:
    engine::Handle<engine::Image> imgRuta;

    void setBloqueado();
    void setDesbloqueado();

protected:
    void awake() override;
};
