#pragma once
// One power-up box: any collider entering its trigger volume has the box moved elsewhere.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class PowerUpController;

class BoxPowerUpController final : public engine::Component {
protected:
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Handle<PowerUpController> powerUpControllerScript_;  // the controller tagged "--PowerUps"
};
