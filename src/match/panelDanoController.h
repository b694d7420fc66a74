#pragma once
// The full-screen flash of a hit taken.

#include "match/DestelloPantalla.h"

class panelDanoController final : public DestelloPantalla {};
