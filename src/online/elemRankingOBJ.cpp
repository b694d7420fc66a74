// Reading leaderboard replies: strict types, stopping at the first bad element.
#include "online/elemRankingOBJ.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/net/SocketIoProtocol.h"

namespace rankingTexto {

namespace {

using Json = nlohmann::json;

// No conversion takes place: a number under the key fails, and destino then keeps its earlier
// value.
bool leeTexto(const Json& objeto, const char* clave, std::string& destino) {
    const auto it = objeto.find(clave);
    if (it == objeto.end() || !it->is_string()) return false;
    destino = it->get<std::string>();
    return true;
}

// Accepts negative integers, but not 5.0, which the parser stores as a float.
bool leeEntero(const Json& objeto, const char* clave, long long& destino) {
    const auto it = objeto.find(clave);
    if (it == objeto.end() || !(it->is_number_integer())) return false;
    // An unsigned value above INT64_MAX wouldn't fit the signed destination, so it is refused
    // before the conversion.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return false;
    destino = it->get<long long>();
    return true;
}

// All six keys are required, so a row without "pos" is bad even though its place is not painted.
// Extra keys are ignored.
std::optional<elemRankingOBJ> leeElemento(const Json& valor) {
    if (!valor.is_object()) return std::nullopt;
    elemRankingOBJ e;
    if (!leeTexto(valor, "n", e.n) || !leeEntero(valor, "l", e.l) || !leeTexto(valor, "p", e.p) ||
        !leeTexto(valor, "k", e.k) || !leeTexto(valor, "s", e.s) || !leeEntero(valor, "pos", e.pos))
        return std::nullopt;
    return e;
}

}  // namespace

// Text nested too deep, invalid JSON and a non-array all give no elements with completa false. An
// empty array gives completa true, so callers must test for emptiness before taking the last
// element as the own entry.
RespuestaRanking leeRespuesta(std::string_view datos) {
    RespuestaRanking respuesta;
    // Measured on the raw text, so nothing too deep reaches the parser.
    if (engine::net::protocol::jsonNestingDepth(datos) > engine::net::protocol::kMaxJsonDepth) return respuesta;
    // With exceptions turned off, invalid text yields a discarded value, which the is_array test
    // below turns away.
    const Json raiz = Json::parse(datos, nullptr, false);
    if (!raiz.is_array()) return respuesta;
    for (const Json& valor : raiz) {
        auto e = leeElemento(valor);
        if (!e) return respuesta;
        respuesta.elementos.push_back(std::move(*e));
    }
    respuesta.completa = true;
    return respuesta;
}

// The limit counts characters, not bytes: 32 characters of three bytes each give 96 bytes. Skipped
// control characters don't count towards it.
std::string textoPlano(std::string_view texto) {
    std::string limpio;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size() && caracteres < kMaxCaracteresTexto;) {
        const auto byte = static_cast<unsigned char>(texto[i]);
        // The first byte gives the UTF-8 length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3. Near
        // the end, substr returns only what is left.
        const std::size_t largo = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        const std::string_view caracter = texto.substr(i, largo);
        i += largo;
        // The last case covers U+0080 to U+009F, which UTF-8 writes as 0xC2 followed by 0x80 to
        // 0x9F.
        const bool control = byte < 0x20 || byte == 0x7F ||
                             (byte == 0xC2 && caracter.size() == 2 && static_cast<unsigned char>(caracter[1]) < 0xA0);
        if (control) continue;
        limpio += caracter;
        ++caracteres;
    }
    return limpio;
}

// "4-2-7" gives 4, 2 and 7; "4-2" gives 4, 2 and "-1". Empty text is a single part, so it gives
// "-1" three times.
std::array<std::string, 3> partesSkins(std::string_view cadena) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    for (;;) {
        const auto guion = cadena.find('-', inicio);
        partes.push_back(cadena.substr(inicio, guion == std::string_view::npos ? std::string_view::npos : guion - inicio));
        if (guion == std::string_view::npos) break;
        inicio = guion + 1;
    }
    const std::string sin(kSinSkin);
    if (partes.size() == 2) return {std::string(partes[0]), std::string(partes[1]), sin};
    if (partes.size() == 3) return {std::string(partes[0]), std::string(partes[1]), std::string(partes[2])};
    return {sin, sin, sin};
}

std::optional<int> indiceSkin(std::string_view parte) {
    if (parte == kSinSkin) return std::nullopt;
    int valor = 0;
    const auto [fin, error] = std::from_chars(parte.data(), parte.data() + parte.size(), valor);
    // The whole part must be consumed, so "12a" is refused. The result has no range check here:
    // "-5" comes back as -5.
    if (error != std::errc() || fin != parte.data() + parte.size() || parte.empty()) return std::nullopt;
    return valor;
}

}  // namespace rankingTexto
