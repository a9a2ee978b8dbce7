/*
 * Plays clips through a SoundSource with no output open, where the clock alone ends them, and then
 * through SDL_mixer on a dummy driver, where channel 0 tells the volume. The last test measures
 * clips straight from their bytes and needs no scene.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioOutput.h"
#include "tests/support/SceneTest.h"

#include <SDL_mixer.h>

namespace kivra {
namespace {

using SoundSourceTest = SceneTest;

TEST_F(SoundSourceTest, AClipTakesItsLengthInRealTimeWithNoDevice)
{
    const Log::Capture log;
    Load("SoundSource: {clip: sounds/explosion, playOnEnable: true, volume: 0}");
    SoundSource& source = The<SoundSource>();
    EXPECT_TRUE(log.Contains("Sound explosion")) << "a silent run still says what it would play";
    // A clip that ran on scaled time would never end here. The steps stop 0.05 short of its
    // length, then pass it by 0.05.
    Clock::SetTimeScale(0);
    StepSeconds(source.clip->Length() - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, APositionedLoopFadesWithDistanceAndEndsWithItsObject)
{
    // SDL reads this when audio is opened, so it has to be set before the AudioOutput is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioOutput output;
    ASSERT_TRUE(AudioOutput::IsOpen());
    Load(R"(
children:
  ear: {SoundListener: {}}
  fire: {SoundSource: {clip: sounds/fire-loop, loop: true, playOnEnable: true, spatialBlend: 1, maxDistance: 10}}
)");
    // Mix_Volume with -1 only asks for the volume. With no channel playing the result is 0.
    const auto volumeAt = [](float x) {
        Named("ear").SetPosition(Vec2(x, 0));
        Step();
        return Mix_Playing(-1) > 0 ? Mix_Volume(0, -1) : 0;
    };
    EXPECT_EQ(volumeAt(1), MIX_MAX_VOLUME);
    EXPECT_THAT(volumeAt(7), testing::AllOf(testing::Gt(20), testing::Lt(100)));
    EXPECT_EQ(volumeAt(11), 0);
    EXPECT_EQ(volumeAt(0), MIX_MAX_VOLUME);
    Named("fire").Destroy();
    EXPECT_EQ(volumeAt(0), 0);
}

TEST(SoundClipTest, LengthOfWavFilesAndOfRubbish)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, where a plain literal would end.
    const std::string wav = "RIFF....WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\x64\0\0\0\1\0\x08\0data\x32\0\0\0"s;
    EXPECT_FLOAT_EQ(SoundClip(wav + std::string(50, 'x')).Length(), 0.5f);
    for (const std::string& broken : {""s, wav.substr(0, 25), "OggS"s, "OggS\1vorbis"s})
        EXPECT_EQ(SoundClip(broken).Length(), 0);
}

} // namespace
} // namespace kivra
