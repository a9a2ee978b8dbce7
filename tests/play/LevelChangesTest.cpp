#include "engine/audio/SoundSource.h"
#include "engine/tween/Tween.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/model/MainModel.h"
#include "tests/play/PilotTest.h"

#include <malloc.h>

namespace kivra {
namespace {

constexpr int kChanges = 100;
/// Over the changes in the loop, a leak of some ten kilobytes on each comes to more.
constexpr double kMemoryTolerance = 1 << 19;

/// A level that is won in a few steps, in the place of every level of the campaign.
constexpr std::string_view kShortLevel = R"(
extends: levels/spring
map: |
  ..........................
  ..........................
  ..H...o...o...........G...
  ##########################
  ##########################)";

/// What stays alive in the world, and the memory in use.
struct Census {
    int objects = 0;
    int tweens = 0;
    int routines = 0;
    int sounds = 0;
    double bytes = 0;

    static Census Take()
    {
        const struct mallinfo2 heap = mallinfo2();
        return {World::Current().ObjectCount(), Tween::LiveCount(), Routine::RunningCount(),
                SoundSource::PlayingCount(), static_cast<double>(heap.uordblks + heap.hblkhd)};
    }
};

std::ostream& operator<<(std::ostream& out, const Census& census)
{
    return out << census.objects << " objects, " << census.tweens << " tweens, " << census.routines << " routines, "
               << census.sounds << " sounds, " << census.bytes / (1 << 20) << " MB";
}

class LevelChangesTest : public PilotTest {
protected:
    /// Taps pause, again while something covers it or a closing popup took the tap, and then the button.
    void Pause(std::string_view button)
    {
        ASSERT_TRUE(StepUntil([&] {
            if (Clock::Frame() % 30 == 0)
                TapIfShown("hud/pause");
            return IsOpen(PopupType::Pause);
        }));
        StepSeconds(0.5f);
        ASSERT_TRUE(TapIfShown(button));
    }

    /// Home, after leaving a level and once no popup has come for a while, is where the same things should be alive
    /// each time.
    Census AtHome()
    {
        WaitForRoot(SceneType::Home);
        const auto quiet = [&] { return GetDriver().State()["popups"].Items().empty(); };
        for (int look = 0; look < 10; ++look) {
            EXPECT_TRUE(StepUntil(
                [&] {
                    if (Clock::Frame() % 15 == 0 && !quiet())
                        TapTheWayOn();
                    return quiet();
                },
                30));
            StepSeconds(3);
            if (quiet())
                break;
        }
        // The record of events is the tests' own, and grows with every frame.
        Journal::Take();
        return Census::Take();
    }
};

TEST_F(LevelChangesTest, AHundredLeaveTheWorldAsTheyFoundIt)
{
    const int worlds = static_cast<int>(Assets::Get<GameConfigObject>("config/game")->worlds.size());
    for (const auto& world : Assets::Get<GameConfigObject>("config/game")->worlds)
        for (const auto& level : world.levels)
            DefineAs("levels/" + level.levelPath, kShortLevel);
    Boot();
    WaitForInput();

    // The home screen shows the levels up to the next boss, so each level's objects are compared with its own. The
    // memory is compared from the loop on, once every world has filled the caches.
    std::map<std::string, Census> firstVisits;
    std::optional<Census> inTheLoop;
    std::string lastPath;
    Census last;
    for (int change = 0; change < kChanges; ++change) {
        const std::shared_ptr<GameInfo> run = MainModel::gameInfo;
        switch (change % 4) {
        case 0:
        case 1: {
            const auto result = MainModel::levelResult;
            Hold(Key::Right);
            ASSERT_TRUE(StepUntil([&] { return result->isComplete; })) << run->levelPath;
            Release(Key::Right);
            break;
        }
        case 2:
            ASSERT_NO_FATAL_FAILURE(Pause("home"));
            last = AtHome();
            lastPath = run->levelPath;
            firstVisits.try_emplace(lastPath, last);
            if (!inTheLoop && run->world >= worlds)
                inTheLoop = last;
            break;
        default:
            ASSERT_NO_FATAL_FAILURE(Pause("restart"));
        }
        ASSERT_TRUE(PlayOn(run)) << "change " << change;
    }
    ASSERT_TRUE(inTheLoop) << "the loop comes round to levels seen before";
    const Census& first = firstVisits.at(lastPath);
    fmt::print("{} first: {}\nin the loop: {}\nlast: {}\n", lastPath, testing::PrintToString(first),
               testing::PrintToString(*inTheLoop), testing::PrintToString(last));
    EXPECT_EQ(last.objects, first.objects);
    EXPECT_LE(last.tweens, first.tweens);
    EXPECT_LE(last.routines, first.routines);
    EXPECT_LE(last.sounds, first.sounds);
    // A sanitizer's allocator reports nothing here; it looks for leaks itself.
    if (inTheLoop->bytes > 0)
        EXPECT_LT(last.bytes, inTheLoop->bytes + kMemoryTolerance);
}

} // namespace
} // namespace kivra
