#pragma once
// An object drawn by code, seen from above: when the window draws a frame it asks each active
// drawing for its picture on the object's x/z plane (metres, x right, z forward), placed, turned
// and scaled with the object. Headless nobody asks, so a drawing costs a match nothing; and
// `paint` only reads the game, it never changes it.
//
// The game subclasses it per kind of thing (a ship, a ball, an island) and draws from the
// object's own components: its skin, speed, health, affliction, animation time.

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"

namespace engine {

class Drawing : public Component {
public:
    int sortingOrder = 0;  // drawn after lower orders, whatever the distance
    // A picture that never changes once made (an island, a map's coast): the painter paints it
    // once, keeps its triangles, and on the CPU keeps it with the sea in one saved picture while
    // the camera stands still. The object may still move (the picture moves with it).
    bool staticPicture = false;
    // Its own light (a flame, a flash, a glowing ring): drawn at full strength whatever the
    // scene's light, so it shines at night.
    bool glows = false;
    // Part of the sea itself (waves, foam): drawn over the open sea only, under every other
    // drawing and shape whatever its order, and painted every frame.
    bool seaSurface = false;

    // Adds this frame's picture to `list` (cleared by the caller), in the object's x/z plane.
    // `seconds` is the world's time, for what moves by itself (sails, waves, flames).
    virtual void paint(DrawList& list, float seconds) const = 0;
    // The radius about the object's origin (metres, before its scale) that holds whatever
    // `paint` adds at any time, or none (below 0) when it is not known: a drawing of known reach
    // is not even painted in a frame where that disc lies outside the view.
    virtual float reach() const { return -1.0f; }

    // A static picture as painted the first time it was asked for, and the radius about the
    // object's origin (metres, before its scale) that holds it.
    const DrawList& keptPicture() const;
    float keptRadius() const { return keptRadius_; }

private:
    mutable DrawList kept_;
    mutable float keptRadius_ = 0.0f;
    mutable bool keptMade_ = false;
};

}  // namespace engine
