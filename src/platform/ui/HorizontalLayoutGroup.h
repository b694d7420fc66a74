#pragma once
// Lines up the active children of its object from left to right, each at its own width (or in a
// fixed cell) and height, with `spacing` between neighbours, inside the object's rect less the padding. The
// children's anchors and anchored positions are not used while the group places them.

#include "platform/core/Component.h"
#include "platform/ui/Alignment.h"

namespace engine {

class HorizontalLayoutGroup final : public Component {
public:
    float spacing = 0.0f;  // canvas units between neighbours
    float paddingLeft = 0.0f, paddingRight = 0.0f, paddingTop = 0.0f, paddingBottom = 0.0f;  // canvas units
    // Where the row sits when it is narrower than the rect, and each child within the row's height.
    Alignment childAlignment = Alignment::UpperLeft;
    // The object's own width becomes the row's (padding included), as a scroll view's content
    // wants; its anchors should then meet on the x axis.
    bool fitWidthToChildren = false;
    // Above 0, every child takes a cell this wide (canvas units) and sits centred in it at its own
    // width, so a child that grows or shrinks moves none of its neighbours.
    float cellWidth = 0.0f;
};

}  // namespace engine
