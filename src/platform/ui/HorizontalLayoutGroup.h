#pragma once
// Lines up the active children of its object from left to right, each at its own width (or in a
// fixed cell) and height, with `spacing` between neighbours, inside the object's rect less the
// padding. The children's anchors and anchored positions are not used while the group places
// them. The layout keeps each row it works out until something in it changes, so the settings
// are set through their setters.

#include "platform/core/Component.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/UiLayout.h"

namespace engine {

class HorizontalLayoutGroup final : public Component {
public:
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;  // canvas units
        bool operator==(const Padding&) const = default;
    };

    float spacing() const { return spacing_; }  // canvas units between neighbours
    void setSpacing(float spacing);
    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& padding);
    // Where the row sits when it is narrower than the rect, and each child within the row's height.
    Alignment childAlignment() const { return childAlignment_; }
    void setChildAlignment(Alignment alignment);
    // The object's own width becomes the row's (padding included), as a scroll view's content
    // wants; its anchors should then meet on the x axis.
    bool fitWidthToChildren() const { return fitWidthToChildren_; }
    void setFitWidthToChildren(bool fit);
    // Above 0, every child takes a cell this wide (canvas units) and sits centred in it at its own
    // width, so a child that grows or shrinks moves none of its neighbours.
    float cellWidth() const { return cellWidth_; }
    void setCellWidth(float width);

private:
    friend class UiLayout;
    template <class T>
    void set(T& setting, const T& value);

    float spacing_ = 0.0f;
    Padding padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;
    bool fitWidthToChildren_ = false;
    float cellWidth_ = 0.0f;
    mutable UiLayout::RowMemo memo_;  // the layout's own, see UiLayout
};

}  // namespace engine
