// A notice that goes by itself.
#include "menu/panelAvisoControler.h"

#include "platform/core/GameObject.h"

// A call left from an earlier showing would cut this one short: delayed calls outlive a switch-off.
void panelAvisoControler::onEnable() {
    cancelInvoke(&panelAvisoControler::desactivaPanel);
    invoke(&panelAvisoControler::desactivaPanel, kEsperaSegundos);
}

void panelAvisoControler::desactivaPanel() { gameObject().setActive(false); }
