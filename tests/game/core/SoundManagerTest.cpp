/*
 * Checks how sounds are started, how long their players live and how mute and volume settings
 * apply. The manager hands out a scene object with a sound source for each sound it plays, and the
 * tests read volume and lifetime from that object. Settings come from the preferences when the
 * manager starts, so a test must store them first.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/saves/Preferences.h"
#include "game/core/model/MainModel.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

class SoundManagerTest : public SceneTest {
protected:
    // Called by each test rather than by a constructor, so that a test can save settings
    // beforehand.
    void Start() { Place("core/sound-manager"); }
    static Sound Clip(const std::string& key) { return Assets::Get<SoundClip>(key); }
    static Ref<SceneObject> PlayMusic() { return SoundManager::PlaySound(Clip("music/home"), true, true); }
    static float Volume(const Ref<SceneObject>& player) { return player->Get<SoundSource>()->volume; }
};

TEST_F(SoundManagerTest, OneShotsRemoveThemselvesAndLoopsLastAsLongAsTheyAreHeld)
{
    Start();
    const Ref<SceneObject> click = SoundManager::PlaySound("click");
    // On the heap, so that the test decides when the holder dies and the loop with it.
    auto held = std::make_unique<HeldSound>();
    *held = SoundManager::PlaySound3D(Clip("sounds/fire-loop"), 7, true, {3, 4});
    const Ref<SceneObject> loop = held->Player();
    EXPECT_EQ(click->Get<SoundSource>()->spatialBlend, 0);
    EXPECT_EQ(loop->Get<SoundSource>()->spatialBlend, 1);
    EXPECT_EQ(loop->Position(), Vec3(3, 4, 0));

    // Long enough for the click to play out and remove itself.
    StepSeconds(3);
    EXPECT_FALSE(click);
    EXPECT_TRUE(loop);
    held.reset();
    Step();
    EXPECT_FALSE(loop);

    const Log::Capture log;
    EXPECT_FALSE(SoundManager::PlaySound("no-such-clip"));
    EXPECT_TRUE(log.Contains("no-such-clip"));
    EXPECT_FALSE(SoundManager::PlaySound(Sound()));
}

TEST_F(SoundManagerTest, CoinSoundsAreThinnedOut)
{
    Start();
    const Sound coin = Clip("sounds/collect-coin");
    EXPECT_TRUE(SoundManager::PlaySound3D(coin, 10, false, {}));
    // Same frame as the positioned play above. This plain one is recorded and starts the wait.
    EXPECT_TRUE(SoundManager::PlaySound(coin)) << "a positioned play is not recorded";
    Step(3);
    EXPECT_FALSE(SoundManager::PlaySound(coin));
    EXPECT_FALSE(SoundManager::PlaySound3D(coin, 10, false, {}));
    Step(3);
    // Six frames after the recorded play. The refused attempts at frame 3 did not restart the
    // wait, or this would be refused too.
    EXPECT_TRUE(SoundManager::PlaySound(coin));
    // A looping play is exempt from the thinning.
    EXPECT_TRUE(SoundManager::PlaySound(coin, true));
}

TEST_F(SoundManagerTest, MusicSwitchedOnAfterASilentStartIsHeardInLaterTracksToo)
{
    Preferences::SetInt("music-setting", 0);
    Start();
    const Ref<SceneObject> first = PlayMusic();
    // Must not make a muted track audible.
    SoundManager::AdjustVolumeMusic(0.5f);
    EXPECT_EQ(Volume(first), 0);

    SoundManager::MuteMusic(false, true);
    EXPECT_EQ(Volume(first), 1);
    EXPECT_EQ(Volume(PlayMusic()), 1);
    // A new track replaces the old one, whose player is gone a step later.
    Step();
    EXPECT_FALSE(first);

    SoundManager::StopMusic();
    // No track is playing, so the level is only remembered, and the next track starts with it.
    SoundManager::AdjustVolumeMusic(0.25f);
    EXPECT_EQ(SoundManager::GetCurrentMusicVolume(), 1);
    EXPECT_EQ(Volume(PlayMusic()), 0.25f);
}

TEST_F(SoundManagerTest, OnlyASavedMuteOutlastsAnUnmuteThatIsNotSaved)
{
    Start();
    const Ref<SceneObject> music = PlayMusic();
    const Ref<SceneObject> effect = SoundManager::PlaySound(Clip("sounds/fire-loop"), true);
    SoundManager::MuteSound(true, true);
    SoundManager::MuteMusic(true, false);
    // One sum covers all three: a sound started after the mute has to be as silent as those
    // already playing.
    EXPECT_EQ(Volume(effect) + Volume(music) + Volume(SoundManager::PlaySound("click")), 0);

    SoundManager::MuteMusic(false, false);
    EXPECT_EQ(Volume(music), 1);
    EXPECT_FALSE(SoundManager::IsSoundOn());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("sound-setting", -1), 0);
    EXPECT_EQ(Preferences::GetInt("music-setting", -1), 1);
}

TEST_F(SoundManagerTest, QuittingSavesThePlayer)
{
    Start();
    // Set directly, without a save, so only quitting can bring it into the preferences.
    MainModel::totalCoin = 70;
    World::Current().Quit();
    EXPECT_EQ(Preferences::GetInt("user-coin"), 70);
}

} // namespace
} // namespace kivra
