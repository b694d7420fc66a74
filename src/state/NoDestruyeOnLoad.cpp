/*
 * Hands its own object to the world's keep list on awake.
 */
#include "state/NoDestruyeOnLoad.h"

#include "platform/core/World.h"

void NoDestruyeOnLoad::awake() { world().keepAcrossLoads(gameObject()); }
