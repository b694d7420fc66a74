#pragma once
// The floating power-up boxes of the match scene, on the object tagged "--PowerUps": scatters
// two boxes around every even-numbered spawn point and one around every odd one when first
// run, and moves a touched box to another random spot at once, so the number of boxes on the
// map never changes. What a ship gains from a box is the ship's own business.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

class PowerUpController final : public engine::Component {
public:
    std::string powerUp;  // box template, set in the scene

    // Moves the box whose object name is `name` near a random spawn point; a name that is not
    // the number of a filled slot is ignored.
    void generaPowerUpAleatorio(std::string_view name);

    // Transforms of the spawn-point tree collected when first run (root first).
    int numHijos() const { return numHijos_; }
    // Boxes by slot (2 x numHijos slots; slot numHijos + i is empty for odd i).
    const std::vector<engine::Handle<engine::GameObject>>& arrPowerUps() const { return arrPowerUps_; }

protected:
    void start() override;

private:
    void recogeHijos(engine::GameObject& raiz);
    void creaCaja(int indiceTransform, int ranura);
    // A spot on the water near transform k, x and z offsets drawn -4..4 in that order.
    engine::Vec3 puntoCerca(int k);

    std::vector<engine::Handle<engine::GameObject>> auxChildren_;  // the spawn-point tree, depth first
    int numHijos_ = 0;
    std::vector<engine::Handle<engine::GameObject>> arrPowerUps_;
};
