#pragma once
// The opponents' bullets: one row per bullet template, one column per slot, and one slot
// cursor per row. Only the rows filled for this match hold bullets; the others stay empty.
// A slot is free when its bullet is inactive; a busy slot at the cursor is not skipped.

#include <vector>

#include "match/BalaPool.h"

// What the cursor of a row found.
enum class EstadoRanura {
    Libre,    // the slot's bullet is inactive: fire it
    Ocupada,  // the slot's bullet is flying or parked: the shot goes without the pool
    SinBala,  // no bullet there (a row not filled this match, an unknown template): no shot
};

struct RanuraDummy {
    EstadoRanura estado = EstadoRanura::SinBala;
    BalaPool* bala = nullptr;  // the slot's bullet when Libre
};

class RejillaBalasDummy {
public:
    // Empties the whole grid and gives it `filas` rows of `columnas` slots, cursors at 0.
    void dimensiona(int filas, int columnas);
    // Forgets every bullet (their folder is being cleared); the shape stays.
    void vacia();
    // Puts `bala` in the next slot of `fila` not yet filled; ignored when the row is full.
    void agrega(int fila, BalaPool bala);
    void reiniciaPunteros();

    // The slot at the cursor of the row of template `skin`; the cursor moves on, wrapping at
    // the row length, whenever the row holds bullets.
    RanuraDummy GetSiguienteBalaDummyLibre(int skin);

    int filas() const { return static_cast<int>(filas_.size()); }
    int columnas() const { return columnas_; }
    // Bullets put in a row this match.
    int llenas(int fila) const;
    int puntero(int fila) const;
    const BalaPool& en(int fila, int columna) const;

private:
    struct Fila {
        std::vector<BalaPool> ranuras;
        int llenas = 0;
        int puntero = 0;
    };
    bool filaValida(int fila) const { return fila >= 0 && fila < filas(); }

    std::vector<Fila> filas_;
    int columnas_ = 0;
};
