#pragma once
// Marks the loading overlay's spinner: a circle the scene draws; it has no behaviour of its own.

#include "platform/core/Component.h"

class circuloCarga final : public engine::Component {};
