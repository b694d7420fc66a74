// The player's volleys: the seven painters of JugadorControlador. Every bullet leaves one of the
// ship's own muzzles along the ship's heading and comes from the player's reserves of the pools,
// with the ship's current damage, range, speed and effect letters and the ship's name.
#include "match/JugadorControlador.h"

#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"

namespace {

// Depth first below `raiz` (not `raiz` itself); inactive objects too.
engine::Transform* buscaDebajo(const engine::Transform& raiz, std::string_view nombre) {
    for (engine::Transform* hijo : raiz.children()) {
        if (hijo->gameObject().name() == nombre) return hijo;
        if (engine::Transform* encontrado = buscaDebajo(*hijo, nombre)) return encontrado;
    }
    return nullptr;
}

}  // namespace

void JugadorControlador::pintaDisparoLateral1YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Lateral1, skinBalaAUsar); }
void JugadorControlador::pintaDisparoFrontal1YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Frontal1, skinBalaAUsar); }
void JugadorControlador::pintaDisparoTrasero1YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Trasero1, skinBalaAUsar); }
void JugadorControlador::pintaDisparoLateral2YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Lateral2, skinBalaAUsar); }
void JugadorControlador::pintaDisparoFrontal2YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Frontal2, skinBalaAUsar); }
void JugadorControlador::pintaDisparoTrasero2YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Trasero2, skinBalaAUsar); }
void JugadorControlador::pintaDisparoLateral3YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Lateral3, skinBalaAUsar); }

void JugadorControlador::pintaGrupoYO(GrupoDisparo grupo, int skinBalaAUsar) {
    PoolObjectController* pool = poolParaDisparos();
    if (!pool) return;
    for (const BocaDeGrupo& boca : patronDisparo::bocas(grupo)) {
        const engine::Transform* canon = bocaCanon(boca.boca);
        if (!canon) continue;
        pool->preparaBala(DisparoBala{canon->position(), patronDisparo::direccion(transform(), boca.sentido),
                                      velocidadBala, distanciaMaximaBala, dano, skinBalaAUsar, gameObject().name(),
                                      deMensPos, true, false});
    }
}

engine::Transform* JugadorControlador::bocaCanon(BocaCanon boca) {
    auto& cache = bocasCanon_[static_cast<std::size_t>(boca)];
    if (!cache)
        if (engine::Transform* encontrada = buscaDebajo(transform(), patronDisparo::nombreBoca(boca)))
            cache = encontrada->gameObject().handle();
    engine::GameObject* objeto = cache.get();
    return objeto ? &objeto->transform() : nullptr;
}

PoolObjectController* JugadorControlador::poolParaDisparos() {
    if (!poolObjectScript_)
        if (engine::GameObject* pool = world().find(kNombrePoolObject))
            if (auto* script = pool->getComponent<PoolObjectController>())
                poolObjectScript_ = script->handleAs<PoolObjectController>();
    return poolObjectScript_.get();
}
