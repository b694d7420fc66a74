#pragma once
// Finding the menu's objects by name, also hidden ones: the buy and select panels start
// switched off, yet every carousel element finds them when it is created.

#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/World.h"

namespace buscaObjeto {

// The first active object of that name, else the first switched-off one; null when there is
// none (objects being destroyed do not count).
inline engine::GameObject* porNombre(engine::World& world, std::string_view nombre) {
    if (engine::GameObject* activo = world.find(nombre)) return activo;
    for (const auto& objeto : world.objects())
        if (objeto->name() == nombre && !objeto->destroyPending()) return objeto.get();
    return nullptr;
}

inline engine::Handle<engine::GameObject> handlePorNombre(engine::World& world, std::string_view nombre) {
    engine::GameObject* objeto = porNombre(world, nombre);
    return objeto ? objeto->handle() : engine::Handle<engine::GameObject>();
}

// The component T of the object of that name, or an empty handle.
template <class T>
engine::Handle<T> componente(engine::World& world, std::string_view nombre) {
    engine::GameObject* objeto = porNombre(world, nombre);
    T* encontrado = objeto ? objeto->getComponent<T>() : nullptr;
    return encontrado ? encontrado->template handleAs<T>() : engine::Handle<T>();
}

}  // namespace buscaObjeto
