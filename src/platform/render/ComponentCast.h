#pragma once
// `componentAs<T>(component)`: the component as a T, or null, like a dynamic_cast, with the answer
// remembered per dynamic type. A failed dynamic_cast walks the class tree comparing type names
// as strings; the window asks it of every component of every object in each drawn frame.
// T must derive from Component without virtual inheritance.
//
// `componentKind<Table>(component, classify)` is the same for a small number: what `classify`
// answers for the component's dynamic type, asked once per type for each Table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"

namespace engine {

template <class Table, class Classify>
std::uint8_t componentKind(const Component* component, Classify&& classify) {
    // An open table of the types met, by their addresses (probed a few slots on); per thread,
    // so worlds drawn on different threads never share it. Past the probes, asked each time.
    struct Known {
        const std::type_info* type = nullptr;
        std::uint8_t kind = 0;
    };
    constexpr std::size_t kSlots = 1024, kProbes = 8;
    thread_local std::array<Known, kSlots> known{};
    const std::type_info* type = &typeid(*component);
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
    std::size_t at = static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> 54);  // 10 bits
    for (std::size_t probe = 0; probe < kProbes; ++probe, at = (at + 1) % kSlots) {
        Known& slot = known[at];
        if (slot.type == type) return slot.kind;
        if (slot.type) continue;
        slot = Known{type, classify(component)};
        return slot.kind;
    }
    return classify(component);
}

template <class T>
const T* componentAs(const Component* component) {
    static_assert(std::is_base_of_v<Component, T>);
    if (!component) return nullptr;
    const auto is = [](const Component* c) { return static_cast<std::uint8_t>(dynamic_cast<const T*>(c) != nullptr); };
    return componentKind<T>(component, is) ? static_cast<const T*>(component) : nullptr;
}

template <class T>
T* componentAs(Component* component) {
    return const_cast<T*>(componentAs<T>(static_cast<const Component*>(component)));
}

}  // namespace engine
