/*
 * Keeps each row's bullets packed from slot 0, with a fill count that agrega advances and a
 * separate cursor that firing advances. Row numbers are checked before use, except in en, whose
 * caller must pass valid indices.
 */
#include "match/RejillaBalasDummy.h"

void RejillaBalasDummy::dimensiona(int filas, int columnas) {
    columnas_ = columnas < 0 ? 0 : columnas;
    filas_.assign(static_cast<std::size_t>(filas < 0 ? 0 : filas), Fila{});
    for (Fila& fila : filas_) fila.ranuras.resize(static_cast<std::size_t>(columnas_));
}

void RejillaBalasDummy::vacia() { dimensiona(filas(), columnas_); }

void RejillaBalasDummy::agrega(int fila, BalaPool bala) {
    if (!filaValida(fila)) return;
    Fila& destino = filas_[static_cast<std::size_t>(fila)];
    if (destino.llenas >= columnas_) return;
    destino.ranuras[static_cast<std::size_t>(destino.llenas++)] = std::move(bala);
}

void RejillaBalasDummy::reiniciaPunteros() {
    for (Fila& fila : filas_) fila.puntero = 0;
}

RanuraDummy RejillaBalasDummy::GetSiguienteBalaDummyLibre(int skin) {
    if (!filaValida(skin)) return {};
    Fila& fila = filas_[static_cast<std::size_t>(skin)];
    if (fila.llenas == 0) return {};
    BalaPool& bala = fila.ranuras[static_cast<std::size_t>(fila.puntero)];
    // The cursor wraps at the row length, not the fill count: with 2 bullets in 3 slots, the third
    // call finds SinBala and the fourth returns to slot 0. A filled row implies columnas_ is above
    // 0, so the modulo is defined.
    fila.puntero = (fila.puntero + 1) % columnas_;
    const engine::GameObject* objeto = bala.objeto.get();
    if (!objeto) return {};
    if (objeto->activeSelf()) return {EstadoRanura::Ocupada, nullptr};
    // The pointer refers into the row and goes stale once dimensiona or vacia runs.
    return {EstadoRanura::Libre, &bala};
}

int RejillaBalasDummy::llenas(int fila) const {
    return filaValida(fila) ? filas_[static_cast<std::size_t>(fila)].llenas : 0;
}

int RejillaBalasDummy::puntero(int fila) const {
    return filaValida(fila) ? filas_[static_cast<std::size_t>(fila)].puntero : 0;
}

const BalaPool& RejillaBalasDummy::en(int fila, int columna) const {
    return filas_[static_cast<std::size_t>(fila)].ranuras[static_cast<std::size_t>(columna)];
}
