#pragma once
// Keeps the object it sits on alive across every later scene load.

#include "platform/core/Component.h"

class NoDestruyeOnLoad final : public engine::Component {
public:
    void awake() override;
};
