#include "state/RegistroMision.h"

#include <array>
#include <charconv>

#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"

namespace registroMision {

namespace {

using Campos = std::array<std::string_view, kNumCampos>;

// Exactly six fields, or none.
std::optional<Campos> separa(std::string_view registro) {
    Campos campos;
    std::size_t inicio = 0;
    for (int i = 0; i < kNumCampos; ++i) {
        const std::size_t fin = registro.find(kSeparador, inicio);
        const bool ultimo = i == kNumCampos - 1;
        // A separator must follow each field but the last. "5-37-1000-t-0" stops at i = 4 because
        // none is found, and a seventh field stops at i = 5 because one is.
        if (ultimo != (fin == std::string_view::npos)) return std::nullopt;
        campos[static_cast<std::size_t>(i)] = registro.substr(inicio, ultimo ? std::string_view::npos : fin - inicio);
        inicio = fin + 1;
    }
    return campos;
}

std::optional<int> decimalSinSigno(std::string_view texto) {
    if (texto.empty()) return std::nullopt;
    int valor = 0;
    // from_chars would accept a leading minus, so digits are checked first. Leading zeros pass:
    // "007" reads as 7.
    for (const char c : texto)
        if (c < '0' || c > '9') return std::nullopt;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // Catches overflow: "2147483648" does not fit a 32-bit int and gives none.
    if (error != std::errc{} || fin != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

std::optional<bool> bandera(std::string_view texto) {
    if (texto == "1") return true;
    if (texto == "0") return false;
    return std::nullopt;
}

bool esPtx(std::string_view texto) {
    return texto.size() == 1 && (texto[0] == kPtxTotal || texto[0] == kPtxEnPartida || texto[0] == kPtxTope);
}

// Validates the whole record before copying one field, so a bad flag also empties the kind. The
// text is returned as stored: "007" stays "007".
std::string campoSiCorrecto(std::string_view registro, int campo) {
    if (!lee(registro)) return "";
    return std::string((*separa(registro))[static_cast<std::size_t>(campo)]);
}

bool slotValido(int slot) { return slot >= 1 && slot <= claves::kNumMisiones; }

// The slot's record as stored, without a copy: valid until the next write to the store.
std::string_view vistaDeSlot(const engine::PreferenceStore& prefs, int slot) {
    if (!slotValido(slot)) return "";
    return prefs.getStringView(claves::clavesMision[static_cast<std::size_t>(slot - 1)]);
}

template <typename Cambio>
void reescribe(engine::PreferenceStore& prefs, int slot, Cambio cambio) {
    std::optional<Mision> mision = lee(vistaDeSlot(prefs, slot));
    if (!mision) return;
    cambio(*mision);
    prefs.setString(claves::clavesMision[static_cast<std::size_t>(slot - 1)], escribe(*mision));
}

}  // namespace

std::optional<Mision> lee(std::string_view registro) {
    const std::optional<Campos> campos = separa(registro);
    if (!campos) return std::nullopt;
    const auto tipo = decimalSinSigno((*campos)[0]);
    const auto valor = decimalSinSigno((*campos)[1]);
    const auto recompensa = decimalSinSigno((*campos)[2]);
    const auto finalizada = bandera((*campos)[4]);
    const auto recogida = bandera((*campos)[5]);
    if (!tipo || !valor || *valor < 1 || !recompensa || !esPtx((*campos)[3]) || !finalizada || !recogida)
        return std::nullopt;
    return Mision{*tipo, *valor, *recompensa, (*campos)[3][0], *finalizada, *recogida};
}

// Checks nothing: a negative number would add a separator, and lee would then refuse the record.
std::string escribe(const Mision& m) {
    const std::string sep(1, kSeparador);
    return std::to_string(m.tipo) + sep + std::to_string(m.valor) + sep + std::to_string(m.recompensa) + sep +
           m.ptx + sep + (m.finalizada ? "1" : "0") + sep + (m.recogida ? "1" : "0");
}

bool misionEsFormatoCorrecto(std::string_view registro) { return lee(registro).has_value(); }
std::string devuelveTipoMision(std::string_view registro) { return campoSiCorrecto(registro, 0); }
std::string devuelveValorMision(std::string_view registro) { return campoSiCorrecto(registro, 1); }
std::string devuelveRecompensaMision(std::string_view registro) { return campoSiCorrecto(registro, 2); }
std::string devuelveptxMision(std::string_view registro) { return campoSiCorrecto(registro, 3); }

bool devuelveCheckMisionFinalizada(std::string_view registro) {
    const std::optional<Mision> mision = lee(registro);
    return mision && mision->finalizada;
}

bool devuelveCheckRecompensaRecogida(std::string_view registro) {
    const std::optional<Mision> mision = lee(registro);
    return mision && mision->recogida;
}

std::string registroDeSlot(const engine::PreferenceStore& prefs, int slot) { return std::string(vistaDeSlot(prefs, slot)); }

bool todasLasMisionesSonFormatoCorrecto(const engine::PreferenceStore& prefs) {
    for (int slot = 1; slot <= claves::kNumMisiones; ++slot)
        if (!misionEsFormatoCorrecto(vistaDeSlot(prefs, slot))) return false;
    return true;
}

// Only an exact "p" selects the per-match counter; "x", an empty text or anything else selects the
// totals.
std::string_view claveContador(int slot, std::string_view ptx) {
    if (!slotValido(slot)) return "";
    const auto indice = static_cast<std::size_t>(slot - 1);
    const bool enPartida = ptx.size() == 1 && ptx[0] == kPtxEnPartida;
    return enPartida ? claves::contadoresMisionEnPartida[indice] : claves::contadoresMisionTotales[indice];
}

int devuelveRealizados(const engine::PreferenceStore& prefs, int slot, std::string_view ptx) {
    if (!slotValido(slot)) return 0;
    return prefs.getInt(claveContador(slot, ptx), 0);
}

void seteaMisionRealizada(engine::PreferenceStore& prefs, int slot) {
    reescribe(prefs, slot, [](Mision& m) { m.finalizada = true; });
}

void seteaMisionRecogida(engine::PreferenceStore& prefs, int slot) {
    reescribe(prefs, slot, [](Mision& m) { m.recogida = true; });
}

bool actualizaEstadoMisionesFinalizadas(engine::PreferenceStore& prefs) {
    bool hayPorRecoger = false;
    for (int slot = 1; slot <= claves::kNumMisiones; ++slot) {
        const std::optional<Mision> mision = lee(vistaDeSlot(prefs, slot));
        if (!mision) continue;
        if (devuelveRealizados(prefs, slot, std::string_view(&mision->ptx, 1)) < mision->valor) continue;
        seteaMisionRealizada(prefs, slot);
        hayPorRecoger = hayPorRecoger || !mision->recogida;
    }
    return hayPorRecoger;
}

bool hayAlgunaFinalizadaYNoRecogida(const engine::PreferenceStore& prefs) {
    for (int slot = 1; slot <= claves::kNumMisiones; ++slot) {
        const std::optional<Mision> mision = lee(vistaDeSlot(prefs, slot));
        if (mision && mision->finalizada && !mision->recogida) return true;
    }
    return false;
}

}  // namespace registroMision
