#pragma once
// Mission records: one slot's mission as six fields joined by "-" (kind, target, reward in coins,
// counting mode, finished flag, collected flag), e.g. "5-37-1000-t-0-0". Records are read
// strictly: anything but the exact shape is malformed, and every accessor of a malformed record
// gives "", 0 or false without reading past the fields. The slot functions work on the store
// only (no panel), so the menu and the match summary share them.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace registroMision {

inline constexpr char kSeparador = '-';
inline constexpr int kNumCampos = 6;
// Counting modes: summed over matches, best single match, an upgrade cap reached.
inline constexpr char kPtxTotal = 't';
inline constexpr char kPtxEnPartida = 'p';
inline constexpr char kPtxTope = 'x';

struct Mision {
    int tipo = 0;         // kind; any unsigned value, the kind table knows 1..35
    int valor = 1;        // target count, at least 1
    int recompensa = 0;   // coins paid on collection
    char ptx = kPtxTotal; // counting mode
    bool finalizada = false;
    bool recogida = false;
};

// The fields of a well-formed record: kind, target and reward unsigned decimals within int range,
// the target at least 1, the mode "t", "p" or "x", both flags "0" or "1". Otherwise none.
std::optional<Mision> lee(std::string_view registro);
std::string escribe(const Mision& mision);

bool misionEsFormatoCorrecto(std::string_view registro);
// The kind, target, reward and mode as stored; "" for a malformed record.
std::string devuelveTipoMision(std::string_view registro);
std::string devuelveValorMision(std::string_view registro);
std::string devuelveRecompensaMision(std::string_view registro);
std::string devuelveptxMision(std::string_view registro);
bool devuelveCheckMisionFinalizada(std::string_view registro);
bool devuelveCheckRecompensaRecogida(std::string_view registro);

// --- slots 1..6 in the store; a slot outside 1..6 reads as empty and is never written. Writes
// wait for the store's next save.
std::string registroDeSlot(const engine::PreferenceStore& prefs, int slot);
bool todasLasMisionesSonFormatoCorrecto(const engine::PreferenceStore& prefs);
// The counter key a slot uses for a mode: "enPartida_mision" + slot for "p", else
// "totales_mision" + slot; "" for a slot outside 1..6.
std::string_view claveContador(int slot, std::string_view ptx);
int devuelveRealizados(const engine::PreferenceStore& prefs, int slot, std::string_view ptx);
// Rewrite a well-formed slot record as finished / collected; a malformed one is left as it is.
void seteaMisionRealizada(engine::PreferenceStore& prefs, int slot);
void seteaMisionRecogida(engine::PreferenceStore& prefs, int slot);
// Marks finished every well-formed slot whose counter reached its target; true when one of
// them is not collected yet.
bool actualizaEstadoMisionesFinalizadas(engine::PreferenceStore& prefs);
bool hayAlgunaFinalizadaYNoRecogida(const engine::PreferenceStore& prefs);

}  // namespace registroMision
