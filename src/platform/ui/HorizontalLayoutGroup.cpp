// A row's settings: each change tells the layout to work the row out again.
#include "platform/ui/HorizontalLayoutGroup.h"

namespace engine {

template <class T>
void HorizontalLayoutGroup::set(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    UiLayout::noteSettingsChange();
}

void HorizontalLayoutGroup::setSpacing(float spacing) { set(spacing_, spacing); }
void HorizontalLayoutGroup::setPadding(const Padding& padding) { set(padding_, padding); }
void HorizontalLayoutGroup::setChildAlignment(Alignment alignment) { set(childAlignment_, alignment); }
void HorizontalLayoutGroup::setFitWidthToChildren(bool fit) { set(fitWidthToChildren_, fit); }
void HorizontalLayoutGroup::setCellWidth(float width) { set(cellWidth_, width); }

}  // namespace engine
