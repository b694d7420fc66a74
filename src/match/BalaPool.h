#pragma once
// One pooled cannon ball: its object and its projectile behaviour, both held weakly, since a
// folder clear or a scene load may destroy them at any frame end.

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class PolygonProjectileScript;

struct BalaPool {
    engine::Handle<engine::GameObject> objeto;
    engine::Handle<PolygonProjectileScript> script;
};
