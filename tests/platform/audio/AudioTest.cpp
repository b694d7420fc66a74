// What plays: the log of sounds started, and a speaker that arrives after the music started.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"

using namespace engine;

namespace {

// Stands in for the sound device and notes what Audio hands it, so a test can tell what reached a
// speaker from what only entered the play log. Volume changes are dropped, and a stop leaves just
// the source's id.
class RecordingSpeaker final : public AudioOutput {
public:
    std::vector<Sound> started;
    std::vector<std::uint64_t> stopped;
    void start(const Sound& sound) override { started.push_back(sound); }
    void stop(std::uint64_t source) override { stopped.push_back(source); }
    void setVolume(std::uint64_t, float) override {}
};

TEST(Audio, ThePlayLogHoldsEachSoundAtItsSourceAndListenerVolume) {
    World world;
    Audio& audio = world.system<Audio>();
    audio.volume = 0.5f;
    auto& source = world.createObject("cannon").addComponent<AudioSource>();
    source.clip = audio.addClip("boom", 1.0f);
    source.volume = 0.8f;
    source.play();
    source.playOneShot(audio.addClip("splash", 0.5f), 0.5f);
    // An assert, not an expect: the references below index both entries, and a shorter log would
    // be read past its end.
    ASSERT_EQ(audio.played().size(), 2u);
    const PlayedSound& play = audio.played()[0];
    const PlayedSound& shot = audio.played()[1];
    EXPECT_EQ(play.clip, "boom");
    EXPECT_EQ(play.source, "cannon");
    // The source's volume times the listener's: 0.8 × 0.5.
    EXPECT_FLOAT_EQ(play.volume, 0.4f);
    EXPECT_FALSE(play.oneShot);
    EXPECT_EQ(shot.clip, "splash");
    EXPECT_FLOAT_EQ(shot.volume, 0.2f);  // 0.8 × 0.5 × 0.5
    EXPECT_TRUE(shot.oneShot);
    EXPECT_EQ(audio.timesPlayed("boom"), 1);
}

TEST(Audio, MusicStartedBeforeTheSpeakerSoundsOnItOnceItIsSet) {
    World world;
    Audio& audio = world.system<Audio>();
    auto& music = world.createObject("music").addComponent<AudioSource>();
    music.clip = audio.addClip("theme", 30.0f);
    music.loop = true;
    music.volume = 0.6f;
    // No output is set yet, so this start reaches the log and no speaker; the loop is still
    // sounding when the speaker arrives.
    music.play();
    auto& done = world.createObject("bell").addComponent<AudioSource>();
    done.clip = audio.addClip("bell", 1.0f);
    done.play();
    done.stop();  // no longer sounding: not restarted

    RecordingSpeaker speaker;
    audio.setOutput(&speaker);
    ASSERT_EQ(speaker.started.size(), 1u);
    EXPECT_EQ(speaker.started[0].source, music.id());
    EXPECT_EQ(speaker.started[0].clip.name, "theme");
    EXPECT_TRUE(speaker.started[0].loop);
    EXPECT_FLOAT_EQ(speaker.started[0].volume, 0.6f);
    audio.setOutput(&speaker);  // the same speaker again starts nothing twice
    EXPECT_EQ(speaker.started.size(), 1u);
    // Taking the output away stops what was sounding on it. The bell is not among the stops, since
    // it never started on this speaker. It also detaches the speaker, which is destroyed before
    // the world.
    audio.setOutput(nullptr);
    EXPECT_EQ(speaker.stopped, std::vector<std::uint64_t>{music.id()});
    EXPECT_EQ(audio.timesPlayed("theme"), 1);  // the log holds what the game started, once
}

}  // namespace
