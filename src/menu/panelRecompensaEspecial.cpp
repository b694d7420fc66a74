#include "menu/panelRecompensaEspecial.h"

#include "platform/core/World.h"
#include "platform/ui/ImmediateGui.h"

void panelRecompensaEspecial::onEnable() { world().system<engine::ImmediateGui>().focusWindow(kVentana); }

void panelRecompensaEspecial::onDisable() {
    // Only our own focus: a window that took it since keeps it.
    engine::ImmediateGui* gui = world().findSystem<engine::ImmediateGui>();
    if (gui && gui->focusedWindow() == kVentana) gui->unfocusWindow();
}
