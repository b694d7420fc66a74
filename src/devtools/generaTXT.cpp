#include "devtools/generaTXT.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "devtools/NombresHerramientas.h"
#include "platform/core/World.h"

namespace {

constexpr std::string_view kMarcaOrdenBytes = "\xEF\xBB\xBF";  // UTF-8 byte-order mark
constexpr std::string_view kSufijoTemporal = ".tmp";

// The lines of a text: each ends at a line feed, a carriage return or both together, none of
// them part of it; a last line without an end counts, an empty end after the last does not.
std::vector<std::string> lineasDe(std::string_view texto) {
    if (texto.starts_with(kMarcaOrdenBytes)) texto.remove_prefix(kMarcaOrdenBytes.size());
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find_first_of("\r\n", inicio);
        if (fin == std::string_view::npos) {
            lineas.emplace_back(texto.substr(inicio));
            break;
        }
        lineas.emplace_back(texto.substr(inicio, fin - inicio));
        inicio = fin + (texto.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lineas;
}

}  // namespace

void generaTXT::auxGeneraTextCSV() {
    if (leeCSV()) generaArchivo();
}

bool generaTXT::leeCSV() {
    world().log().info("EJECUTADA leeCSV");
    const std::filesystem::path fuente = carpetaRaiz / kFuenteTraducciones;
    std::ifstream entrada(fuente, std::ios::binary);
    if (!entrada) {
        world().log().error("generaTXT: cannot read " + fuente.string() + ": " + std::strerror(errno));
        return false;
    }
    const std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    // Each run starts from the source as it is now: rows kept from an earlier run would be
    // written a second time.
    filas = lineasDe(texto);
    return true;
}

void generaTXT::generaArchivo() {
    world().log().info("EJECUTADO generaArchivo");
    const std::string texto = getDatosParaArchivo();
    const std::filesystem::path destino = carpetaRaiz / kCarpetaTablaTraducciones / kArchivoTablaTraducciones;
    std::filesystem::path temporal = destino;
    temporal += kSufijoTemporal;
    std::string fallo;
    {
        std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
        if (salida) salida.write(texto.data(), static_cast<std::streamsize>(texto.size()));
        salida.close();
        if (!salida) fallo = "cannot write " + temporal.string() + ": " + std::strerror(errno);
    }
    std::error_code error;
    if (fallo.empty()) {
        std::filesystem::rename(temporal, destino, error);
        if (error) fallo = "cannot replace " + destino.string() + ": " + error.message();
    }
    if (fallo.empty()) return;
    std::filesystem::remove(temporal, error);
    world().log().error("File Write Error\n" + fallo);
}

std::string generaTXT::getDatosParaArchivo() {
    world().log().info("EJECUTADO getDatosParaArchivo");
    std::string texto;
    for (std::size_t i = 0; i < filas.size(); ++i)
        texto += "arrTraduccionesRaw[" + std::to_string(i) + "]=\"" + filaTraducida(filas[i]) + "\";\n";
    texto += "numFilasRaw=" + std::to_string(filas.size()) + ";";
    world().log().info("SE VA A DEVOLVER " + texto);
    return texto;
}

std::string generaTXT::filaTraducida(std::string_view linea) {
    std::string fila;
    fila.reserve(linea.size());
    for (const char c : linea) {
        if (c == ',') fila += ' ';
        else if (c == ';') fila += ',';
        else if (c == '"' || c == '\\') (fila += '\\') += c;
        else fila += c;
    }
    return fila;
}
