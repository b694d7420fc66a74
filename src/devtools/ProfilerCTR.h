#pragma once
// Memory overlay: while enabled, the process's memory counters in white bold lines at the top
// left of the screen, drawn through the immediate-mode interface.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/device/MemoryRecorder.h"
#include "platform/ui/ImmediateGui.h"

class ProfilerCTR final : public engine::Component {
public:
    static constexpr engine::GuiRect kAreaTexto{40.0f, 120.0f, 900.0f, 200.0f};  // top-left pixels

    std::string statsText;  // the lines shown, rebuilt each frame
    engine::MemoryRecorder totalReservedMemoryRecorder;
    engine::MemoryRecorder gcReservedMemoryRecorder;
    engine::MemoryRecorder systemUsedMemoryRecorder;
    engine::GuiStyle largeFont;

protected:
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    static constexpr std::size_t kCapacidadTexto = 500;  // characters
    static constexpr float kTamanoLetra = 32.0f;         // pixels

    void onGui(engine::ImmediateGui& gui);
    void anadeLinea(const engine::MemoryRecorder& recorder);
};
