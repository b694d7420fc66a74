// Opening a URL: only the game's own store page is ever opened; headless it is only logged, in a
// window it goes to the desktop's opener as one argument, without a shell, and a failure to
// start the opener is logged.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "fixtures/CarpetaTemporal.h"
#include "platform/core/World.h"

namespace {

constexpr const char* kIdentificador = "org.example.barcos_2";

std::string paginaTienda() { return std::string(engine::Device::kStorePagePrefix) + kIdentificador; }

// A stand-in for the desktop's opener that appends its argument count and arguments to a file.
class AbridorDePrueba : public ::testing::Test {
protected:
    void SetUp() override {
        programa = carpeta / "abridor";
        registro = carpeta / "abridor.args";
        std::ofstream(programa) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> \"$0.args\"\n";
        std::filesystem::permissions(programa, std::filesystem::perms::owner_all);
        world.log().startCapture();
        world.device().setApplicationIdentifier(kIdentificador);
    }

    // What the opener wrote, once it has written a line for `url` (the child is not waited for).
    std::string registroCon(const std::string& url) {
        for (int intento = 0; intento < 500; ++intento) {
            std::ifstream archivo(registro);
            std::stringstream texto;
            texto << archivo.rdbuf();
            if (texto.str().find(url + "\n") != std::string::npos) return texto.str();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }

    engine::World world;
    fixtures::CarpetaTemporal carpeta{"broadside-abridor"};
    std::filesystem::path programa, registro;
};

TEST_F(AbridorDePrueba, OnlyTheStorePageIsOpenedAndAsOneArgument) {
    world.device().useDesktopOpener(programa.string());
    const std::string rechazadas[] = {
        std::string(engine::Device::kStorePagePrefix),
        std::string(engine::Device::kStorePagePrefix) + "com.other.game",
        paginaTienda() + "&referrer=x",
        paginaTienda() + ";touch gotcha",
        "https://example.com/" + std::string(kIdentificador),
        "MARKET://details?id=" + std::string(kIdentificador),
        " " + paginaTienda(),
    };
    for (const auto& url : rechazadas) {
        SCOPED_TRACE(url);
        world.device().openUrl(url);
        EXPECT_TRUE(world.log().contains("Open URL refused, not the game's store page: " + url));
    }
    world.device().openUrl(paginaTienda());
    EXPECT_TRUE(world.log().contains("Open URL: " + paginaTienda()));
    EXPECT_EQ(registroCon(paginaTienda()), "1\n" + paginaTienda() + "\n") << "one start, with the page as its only argument";
    EXPECT_EQ(world.device().openedUrls().size(), std::size(rechazadas) + 1) << "every request is recorded";
}

TEST_F(AbridorDePrueba, AnIdentifierOutsideTheStoreAlphabetOpensNothing) {
    world.device().useDesktopOpener(programa.string());
    for (const std::string identificador : {"", "com.game;reboot", "com.game game", "com/game"}) {
        SCOPED_TRACE(identificador);
        world.device().setApplicationIdentifier(identificador);
        const std::string url = std::string(engine::Device::kStorePagePrefix) + identificador;
        world.device().openUrl(url);
        EXPECT_TRUE(world.log().contains("Open URL refused, not the game's store page: " + url));
    }
}

TEST_F(AbridorDePrueba, HeadlessThePageIsOnlyLogged) {
    world.device().openUrl(paginaTienda());
    EXPECT_TRUE(world.log().contains("Open URL: " + paginaTienda()));
    world.device().useDesktopOpener(programa.string());
    const std::string marca = paginaTienda();
    world.device().openUrl(marca);
    EXPECT_EQ(registroCon(marca), "1\n" + marca + "\n") << "only the window run's request reached the opener";
}

TEST_F(AbridorDePrueba, AnOpenerThatCannotStartIsLogged) {
    world.device().useDesktopOpener((carpeta / "no-such-opener").string());
    world.device().openUrl(paginaTienda());
    EXPECT_TRUE(world.log().contains("Open URL: could not start " + (carpeta / "no-such-opener").string()));
}

}  // namespace
