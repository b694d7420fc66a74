#pragma once
// The codes an item's upgrade slots hold. Slots 1 and 2 hold a basic code with a
// percentage; a filled slot 3 holds either a trigger with an effect or a passive.
// The match turns them into bonuses and abilities; the menus turn them into text.

#include <string_view>

namespace codigoMejora {

// Basic upgrades (slots 1 and 2); the slot's value is a percentage.
namespace codigoBasico {
inline constexpr std::string_view kVida = "vi";
inline constexpr std::string_view kDano = "da";
inline constexpr std::string_view kVelocidadBarco = "veb";
inline constexpr std::string_view kVelocidadBala = "veba";
inline constexpr std::string_view kVelocidadRecarga = "ver";
inline constexpr std::string_view kDistanciaBala = "dis";
inline constexpr std::string_view kExperiencia = "exp";
}  // namespace codigoBasico

// When a slot-3 effect may fire; the slot's value is both its chance (%) and its length (s).
namespace codigoDisparador {
inline constexpr std::string_view kAlDisparar = "pdis";
inline constexpr std::string_view kAlImpactar = "pimp";
inline constexpr std::string_view kAlMatar = "pmat";
inline constexpr std::string_view kAlMorir = "pmor";
inline constexpr std::string_view kAlRecibirDano = "prec";
inline constexpr std::string_view kAlSubirNivel = "psub";
}  // namespace codigoDisparador

// What a triggered slot-3 ability does.
namespace codigoEfecto {
inline constexpr std::string_view kFuego = "fue";
inline constexpr std::string_view kHielo = "hie";
inline constexpr std::string_view kBrea = "bre";
inline constexpr std::string_view kRobaVida = "rob";
inline constexpr std::string_view kCura = "vid";
inline constexpr std::string_view kRevive = "rev";  // paired only with kAlMorir
}  // namespace codigoEfecto

// Always-on slot-3 abilities: the code sits in both the type and the effect, value 1.
namespace codigoPasivo {
inline constexpr std::string_view kReiniciaRecarga = "rese";  // reload reset after a hit
inline constexpr std::string_view kTresOfertas = "trip";      // three offers at a level-up
}  // namespace codigoPasivo

}  // namespace codigoMejora
