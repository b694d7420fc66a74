#pragma once
// The summary's doubling offer chooser: each time its panel opens it shows the free doubling
// button's container and hides the one-diamond one.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class checkAdDuplicarRecompensa final : public engine::Component {
public:
    engine::Handle<engine::GameObject> contBotonXDiamante;  // set in the scene
    engine::Handle<engine::GameObject> contBotonGratis;

protected:
    void awake() override;
    void onEnable() override;
};
