#pragma once
// Marks a scene object as the first platform; it carries no behaviour.

#include "platform/core/Component.h"

class PlataformaPrimeraCTR final : public engine::Component {};
