#pragma once
// A folder of its own for one test (under the test temporary directory, unique to the process
// and the test), removed with everything in it when the test ends; and what the tools leave there.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct CarpetaPrueba {
    std::filesystem::path raiz;

    CarpetaPrueba() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        raiz = std::filesystem::path(::testing::TempDir()) /
               ("broadside-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(raiz);
        std::filesystem::create_directories(raiz);
    }
    ~CarpetaPrueba() {
        std::error_code ignorado;
        std::filesystem::remove_all(raiz, ignorado);
    }
    CarpetaPrueba(const CarpetaPrueba&) = delete;
    CarpetaPrueba& operator=(const CarpetaPrueba&) = delete;

    // Every file below the folder, as relative paths with '/', sorted.
    std::vector<std::string> archivos() const {
        std::vector<std::string> nombres;
        for (const auto& entrada : std::filesystem::recursive_directory_iterator(raiz))
            if (entrada.is_regular_file()) nombres.push_back(entrada.path().lexically_relative(raiz).generic_string());
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

    void escribe(const std::string& relativo, const std::string& contenido) const {
        const auto archivo = raiz / relativo;
        std::filesystem::create_directories(archivo.parent_path());
        std::ofstream(archivo, std::ios::binary) << contenido;
    }

    std::string lee(const std::string& relativo) const {
        std::ifstream entrada(raiz / relativo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
    }
};
