#pragma once
// Switches on, when created, the buttons this platform offers: the shop's coupon button and the
// Thai language button.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class controlPlataformaMenu final : public engine::Component {
public:
    engine::Handle<engine::GameObject> botCupon, botThai;

protected:
    void awake() override;
};
