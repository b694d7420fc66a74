// Filled images.
#include "platform/ui/Image.h"

namespace engine {

Rect Image::filledRect(const Rect& rect) const {
    const float amount = maths::clamp01(fillAmount);
    Rect filled = rect;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // With x from 10 to 110 and amount 0.25, a fill from the end keeps 85 to 110, the
            // other 10 to 35.
            if (fillFromEnd) filled.min.x = rect.max.x - rect.width() * amount;
            else filled.max.x = rect.min.x + rect.width() * amount;
            break;
        case FillMethod::Vertical:
            if (fillFromEnd) filled.min.y = rect.max.y - rect.height() * amount;
            else filled.max.y = rect.min.y + rect.height() * amount;
            break;
        // A radial fill is no smaller rect, so the whole rect comes back and the amount goes
        // unused.
        case FillMethod::None:
        case FillMethod::Radial360:
            break;
    }
    return filled;
}

}  // namespace engine
