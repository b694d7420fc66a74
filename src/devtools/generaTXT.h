#pragma once
// Source rows of the translation table: reads the semicolon-separated table
// "Assets/bdTraducciones.csv" and writes "Assets/ImportanteCSV.txt", one assignment of a
// comma-separated row to arrTraduccionesRaw a line, then the row count as numFilasRaw.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

class generaTXT final : public engine::Component {
public:
    std::filesystem::path carpetaRaiz;  // where "Assets/" is; empty: the working folder

    std::vector<std::string> filas;  // the source's lines, as last read

    // Reads the source, then writes the file (a handler for a button); a missing source stops
    // it before anything is written.
    void auxGeneraTextCSV();
    // Writes the file from `filas` as they stand (a handler for a button). The new text goes to
    // a temporary name first and takes the file's place only once it is whole.
    void generaArchivo();
    // The file's text for `filas`.
    std::string getDatosParaArchivo();

    // One source line as the output's row: commas become spaces, then semicolons commas; a
    // double quotation mark and a backslash are escaped, as the row sits between quotation marks.
    static std::string filaTraducida(std::string_view linea);

private:
    // Reads the whole source afresh into `filas`; false (with a log line) when it cannot be read.
    bool leeCSV();
};
