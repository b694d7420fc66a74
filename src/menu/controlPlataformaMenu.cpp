// The platform's buttons.
#include "menu/controlPlataformaMenu.h"

#include "platform/core/GameObject.h"

// Each handle is tested on its own, so a scene that lacks one button still gets the other.
void controlPlataformaMenu::awake() {
    if (engine::GameObject* cupon = botCupon.get()) cupon->setActive(true);
    if (engine::GameObject* thai = botThai.get()) thai->setActive(true);
}
