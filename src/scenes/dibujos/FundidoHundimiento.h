#pragma once
// On the canvas over a ship (its name and bar): fades it out with the ship as it sinks, through
// the canvas group on the same object, and shows it again when the ship comes back.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animation;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace dibujos {

class FundidoHundimiento final : public engine::Component {
public:
    static constexpr std::size_t kMaxHundimientos = 5;  // the sinking kinds

    engine::Handle<engine::GameObject> barco;

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Handle<engine::CanvasGroup> grupo_;
    std::array<engine::Handle<engine::Animation>, kMaxHundimientos> hundimientos_;  // the ship's sinking clips
};

}  // namespace dibujos
