#pragma once
// One kind of the player's bullets: a fixed array and its rotating cursor. The player's shots
// are never refused: when the cursor comes round, the oldest bullet is taken back even if it
// is still flying or waiting to be freed.

#include <vector>

#include "match/BalaPool.h"

class ReservaBalas {
public:
    void agrega(BalaPool bala) { balas_.push_back(std::move(bala)); }
    // Forgets every bullet and restarts the cursor (their folder is being cleared).
    void vacia();

    // The bullet at the cursor (entry 0 once the cursor has passed the last one), and the cursor
    // moves on; null while the reserve is empty.
    BalaPool* siguiente();

    int size() const { return static_cast<int>(balas_.size()); }
    const BalaPool& operator[](int indice) const { return balas_[static_cast<std::size_t>(indice)]; }
    int puntero() const { return puntero_; }

private:
    std::vector<BalaPool> balas_;
    int puntero_ = 0;
};
