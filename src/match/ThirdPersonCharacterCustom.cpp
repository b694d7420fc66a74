#include "match/ThirdPersonCharacterCustom.h"

// The ship's controller also freezes the vertical position when it is first run; the motor
// asks only for the rotations.
void ThirdPersonCharacterCustom::start() { tomaCuerpo(engine::RigidbodyConstraints::FreezeRotation); }
