/*
 * Rotates through the bullets by pointer; a later agrega or vacia can invalidate it.
 */
#include "match/ReservaBalas.h"

void ReservaBalas::vacia() {
    balas_.clear();
    puntero_ = 0;
}

BalaPool* ReservaBalas::siguiente() {
    if (balas_.empty()) return nullptr;
    if (puntero_ >= size()) puntero_ = 0;
    return &balas_[static_cast<std::size_t>(puntero_++)];
}
