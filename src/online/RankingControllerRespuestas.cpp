// The leaderboard panel: reading a reply and painting its rows and the own entry.
#include "online/RankingController.h"

#include "online/RankingListaCTR.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/AlmacenGoController.h"

namespace {
constexpr int kSinPuestoAnterior = 999999;  // no earlier reply of this list
}

void RankingController::recibeDatosRankingTotal(const std::string& datos) { recibe(vistaTodas(), datos); }

void RankingController::recibeDatosRankingPartida(const std::string& datos) { recibe(vistaMejor(), datos); }

// Rows first (at most 50), then the own entry; a bad element stops the painting there. The
// spinner goes off either way: a reply has come.
void RankingController::recibe(VistaLista lista, const std::string& datos) {
    lista.estado.datos = datos;
    lista.estado.hayDatos = true;
    RespuestaRanking respuesta = rankingTexto::leeRespuesta(datos);
    lista.estado.json = respuesta.elementos;
    const auto& elementos = lista.estado.json;
    // In a reply cut short by a bad element every good one before it is a row.
    const std::size_t filas = respuesta.completa && !elementos.empty() ? elementos.size() - 1 : elementos.size();
    if (lista.filas) {
        for (std::size_t k = 0; k < filas && k < static_cast<std::size_t>(kFilasRanking); ++k) {
            engine::GameObject* fila = lista.filas->elementosGO[k].get();
            ElementoRankingCTR* elemento = lista.filas->elementosScript[k].get();
            if (!fila || !elemento) continue;
            fila->setActive(true);
            const elemRankingOBJ& e = elementos[k];
            const auto skins = rankingTexto::partesSkins(e.s);
            elemento->pintaElemento(std::to_string(e.l), e.n, skins[0], skins[1], skins[2], e.k, e.p);
        }
    }
    // The own entry is the last element of a complete reply only.
    if (respuesta.completa && !elementos.empty()) pintaPropia(lista, elementos.back());
    if (lista.spinner) lista.spinner->setActive(false);
}

void RankingController::pintaPropia(VistaLista lista, const elemRankingOBJ& propia) {
    EntradaPropiaRanking& vista = lista.propia;
    pintaRanking::texto(vista.posTexto.get(), std::to_string(propia.pos));
    pintaRanking::texto(vista.valorKD.get(), propia.k);
    pintaRanking::texto(vista.nombre.get(), propia.n);
    pintaRanking::texto(vista.lvl.get(), std::to_string(propia.l));
    pintaRanking::texto(vista.puntuacion.get(), propia.p);
    pintaRanking::insignias(std::to_string(propia.l), vista.rango);

    using pintaRanking::TipoSkin;
    const auto skins = rankingTexto::partesSkins(propia.s);
    const AlmacenGoController* almacen = almacenScript_.get();
    pintaRanking::skin(almacen, TipoSkin::Personaje, skins[0], vista.imgPersonaje.get());
    pintaRanking::skin(almacen, TipoSkin::Barco, skins[1], vista.imgArma.get());
    pintaRanking::skin(almacen, TipoSkin::Bala, skins[2], vista.imgSeguidor.get());

    // A place below 1 is no place: the last one stays stored and no gain is shown.
    if (propia.pos < 1) return;
    auto& prefs = world().prefs();
    const long long anterior = prefs.getInt(lista.claveUltimoPuesto, kSinPuestoAnterior);
    const int guardado = propia.pos > INT32_MAX ? INT32_MAX : static_cast<int>(propia.pos);
    prefs.setInt(lista.claveUltimoPuesto, guardado);
    prefs.save();
    const long long subida = anterior - propia.pos;
    if (anterior != kSinPuestoAnterior && subida >= 1)
        pintaRanking::texto(vista.mejoraRanking.get(), "-" + std::to_string(subida));
}
