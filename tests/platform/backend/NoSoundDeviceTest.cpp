// A window opened where the sound library finds no device: the game says so in its own one log
// line, and nothing of the libraries' own reaches standard error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "fixtures/CarpetaTemporal.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"

namespace {

// Standard error into a file for the life of the guard.
class StandardErrorToFile {
public:
    explicit StandardErrorToFile(const std::string& file) : saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int target = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(target, STDERR_FILENO);
        close(target);
    }
    ~StandardErrorToFile() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

TEST(NoSoundDevice, TheWindowOpensSayingSoInOneLineAndNothingElseOnStandardError) {
    fixtures::CarpetaTemporal folder{"broadside-no-sound"};
    const std::string file = (folder.ruta() / "stderr").string();
    engine::World world;
    world.log().startCapture();
    engine::WindowOptions options;
    options.videoDriver = "offscreen";
    options.audioDriver = "alsa";  // the usual desktop driver, with no card on a test machine
    options.softwareRenderer = true;
    {
        const StandardErrorToFile redirected(file);
        ASSERT_TRUE(world.system<engine::Window>().open(options));
        world.system<engine::Window>().close();
    }
    std::FILE* read = std::fopen(file.c_str(), "r");
    ASSERT_NE(read, nullptr);
    std::string text;
    for (int c = std::fgetc(read); c != EOF; c = std::fgetc(read)) text.push_back(static_cast<char>(c));
    std::fclose(read);
    EXPECT_EQ(text, "");
    EXPECT_LE(world.log().count("no sound"), 1);  // none where a device was found
}

}  // namespace
