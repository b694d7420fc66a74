/*
 * Shows three memory counters as text on the screen. The recorders and the drawer live from
 * onEnable to onDisable, update rebuilds the text each frame, and the drawer paints whatever
 * update last left there.
 */
#include "devtools/ProfilerCTR.h"

#include <charconv>

#include "platform/core/World.h"

void ProfilerCTR::onEnable() {
    totalReservedMemoryRecorder = engine::MemoryRecorder::start(engine::MemoryRecorder::kTotalReserved);
    gcReservedMemoryRecorder = engine::MemoryRecorder::start(engine::MemoryRecorder::kGcReserved);
    systemUsedMemoryRecorder = engine::MemoryRecorder::start(engine::MemoryRecorder::kSystemUsed);
    world().system<engine::ImmediateGui>().addDrawer(*this, [this](engine::ImmediateGui& gui) { onGui(gui); });
}

void ProfilerCTR::start() { largeFont = engine::GuiStyle{kTamanoLetra, true}; }

void ProfilerCTR::update() {
    statsText.clear();
    // Room is reserved up front so that adding the lines need not grow the string step by step.
    statsText.reserve(kCapacidadTexto);
    anadeLinea(totalReservedMemoryRecorder);
    anadeLinea(gcReservedMemoryRecorder);
    anadeLinea(systemUsedMemoryRecorder);
}

void ProfilerCTR::onDisable() {
    // The drawer's lambda holds this, so it has to be removed before the component goes away.
    world().system<engine::ImmediateGui>().removeDrawer(*this);
    totalReservedMemoryRecorder.dispose();
    gcReservedMemoryRecorder.dispose();
    systemUsedMemoryRecorder.dispose();
}

void ProfilerCTR::onGui(engine::ImmediateGui& gui) { gui.textArea(kAreaTexto, statsText, largeFont); }

// "<counter>: <value>" and a line end, for a valid recorder only.
void ProfilerCTR::anadeLinea(const engine::MemoryRecorder& recorder) {
    if (!recorder.valid()) return;
    // Enough for any 64-bit integer, which takes at most 20 characters. to_chars writes no
    // terminator, so the digits are appended up to the end pointer it returns.
    char cifras[24];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, recorder.lastValue()).ptr;
    ((statsText += recorder.name()) += ": ").append(cifras, fin) += '\n';
}
