#pragma once
// The full-screen flash of a telling hit landed.

#include "match/DestelloPantalla.h"

class panelImpactoCerteroController final : public DestelloPantalla {};
