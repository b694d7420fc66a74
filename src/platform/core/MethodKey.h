#pragma once
// A member-function pointer turned into a comparable key: the name of a delayed call.

#include <array>
#include <cstring>

namespace engine {

class Component;

struct MethodKey {
    static constexpr std::size_t kSize = 2 * sizeof(void*);
    std::array<unsigned char, kSize> bytes{};

    template <class T>
    static MethodKey of(void (T::*method)()) {
        static_assert(sizeof(method) <= kSize, "member-function pointers are larger than expected");
        MethodKey key;
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }

    template <class T>
    void (T::*as() const)() {
        void (T::*method)() = nullptr;
        std::memcpy(&method, bytes.data(), sizeof(method));
        return method;
    }

    // Of a fixed size, so the compiler compares the bytes in place.
    bool operator==(const MethodKey& other) const { return std::memcmp(bytes.data(), other.bytes.data(), kSize) == 0; }
};

// Calls the method a key names on its component; one instance per component type.
using MethodThunk = void (*)(Component&, const MethodKey&);

template <class T>
void callMethod(Component& component, const MethodKey& key) {
    (static_cast<T&>(component).*key.as<T>())();
}

}  // namespace engine
