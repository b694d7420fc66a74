#pragma once
// The revive panel's offer chooser: the free revive is always offered, so each showing of the
// panel shows the free button's container and hides the one-diamond one.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class checkAdRevivir final : public engine::Component {
public:
    engine::Handle<engine::GameObject> contBotonXDiamante;  // the one-diamond button's container
    engine::Handle<engine::GameObject> contBotonGratis;     // the free button's container

protected:
    void awake() override;
    void onEnable() override;
};
