// The kept picture of a static drawing.
#include "platform/render/Drawing.h"

#include <algorithm>
#include <cmath>

namespace engine {

const DrawList& Drawing::keptPicture() const {
    if (keptMade_) return kept_;
    kept_.clear();
    paint(kept_, 0.0f);
    keptRadius_ = 0.0f;
    for (const DrawVertex& v : kept_.vertices())
        keptRadius_ = std::max(keptRadius_, std::sqrt(v.position.x * v.position.x + v.position.y * v.position.y));
    keptMade_ = true;
    return kept_;
}

}  // namespace engine
