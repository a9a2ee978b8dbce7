/*
 * Measures frames of the whole game: one benchmark has the pilot play each level, the other steps
 * a crowd of monsters and coins. Both start from a Session, which boots the game into a level and
 * steps it until input is live. The campaign takes its times from the Stopwatch, a system that
 * runs inside the world's frames, while the crowd relies on the benchmark library's own clock
 * around the step.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "game/core/GameLayers.h"
#include "game/core/boot/Boot.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/PopupShopIngame.h"
#include "tests/play/routes/Routes.h"
#include "tools/pilot/Pilot.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <numeric>

namespace kivra {
namespace {

constexpr int kLevelsPerWorld = 8;
constexpr int kLevels = 3 * kLevelsPerWorld;

/// Times each frame from its first stage to its last, which leaves the pilot's thinking out.
class Stopwatch final : public System {
public:
    void Run(Stage stage) override
    {
        if (stage == Stage::Input)
            m_start = std::chrono::steady_clock::now();
        else if (stage == Stage::Save)
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count());
    }

    double Total() const { return std::reduce(milliseconds.begin(), milliseconds.end()); }

    std::vector<double> milliseconds;

private:
    std::chrono::steady_clock::time_point m_start;
};

/// The real game, booted into a level.
struct Session {
    Session(int worldIndex, int level)
    {
        // Set up before Boot, so that the frames of loading are timed as well.
        Stopwatch& stopwatch = World::Use<Stopwatch>();
        ConfigLoader::SetWorldLevel(worldIndex);
        ConfigLoader::SetMapLevel(level);
        Boot();
        while (!Driver::Hero()) {
            // The game goes home from a level it cannot load.
            if (MainModel::currentSceneType == SceneType::Home)
                return;
            // Times are thrown away until gameInfo exists, so the load time begins with the frame
            // that creates it.
            if (!MainModel::gameInfo)
                stopwatch.milliseconds.clear();
            world.Step();
        }
        loaded = true;
        // One more step, so that the load time includes the first frame after the hero has
        // appeared.
        world.Step();
        loadMilliseconds = stopwatch.Total();
        while (!driver.InputLive()) {
            DeclineCards();
            world.Step();
        }
        MainModel::totalHeart = 99;
        // Drops the frames of loading and waiting, so that what follows is play alone.
        stopwatch.milliseconds.clear();
    }

    static void DeclineCards()
    {
        if (const Ref<PopupShopIngame> shop = World::Find<PopupShopIngame>())
            shop->BackOnClick();
    }

    // Declared before the driver, so it is constructed first and destroyed last.
    World world;
    Driver driver;
    double loadMilliseconds = 0;
    bool loaded = false;
};

/// The logic of a level as the pilot plays it. The time is the mean of a frame.
void CampaignLevel(benchmark::State& state)
{
    for ([[maybe_unused]] auto run : state) {
        // Argument 13 means world 13 / 8 = 1 and level 13 % 8 = 5.
        const int worldIndex = static_cast<int>(state.range()) / kLevelsPerWorld;
        const int level = static_cast<int>(state.range()) % kLevelsPerWorld;
        Session session(worldIndex, level);
        if (!session.loaded) {
            state.SkipWithError(fmt::format("level {} of world {} cannot be loaded", level, worldIndex).c_str());
            break;
        }
        const std::string path = MainModel::gameInfo->levelPath;
        const std::string trouble = Pilot(session.driver, Session::DeclineCards).Finish(RouteOf(path), 480);
        state.SetLabel(path + " " + trouble);

        Stopwatch& stopwatch = World::Use<Stopwatch>();
        std::vector<double>& frames = stopwatch.milliseconds;
        // Sorted for the percentile below: of 1000 frames it reads the one at index 990.
        std::ranges::sort(frames);
        // The mean is in milliseconds, but the library expects seconds.
        state.SetIterationTime(stopwatch.Total() / static_cast<double>(frames.size()) / 1000);
        state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
        state.counters["load_ms"] = session.loadMilliseconds;
    }
}
// A level is played once per run, and the library reports the time set by hand instead of its own.
BENCHMARK(CampaignLevel)->DenseRange(0, kLevels - 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Real monsters, each among ten real coins on a floor of its own. Compare 200 of them with CrowdOnBareBox2D/200, and
/// 800 with 800.
void CrowdOfMonsters(benchmark::State& state)
{
    Session session(0, 0);
    for (int i = 0; i < state.range(); ++i) {
        // Twenty floors make a row. Monster 45 gets column 5 and row 2, which puts its floor at x
        // = 5 * 25 + 20 = 145 and y = 2 * 6 + 60 = 72.
        const Vec2 place{static_cast<float>(i % 20) * 25 + 20, static_cast<float>(i / 20) * 6 + 60};
        const Ref<SceneObject> floor = SceneObject::Create("floor", Driver::Level());
        floor->SetPosition(place);
        floor->SetLayer(layers::kGround);
        floor->Add<BoxCollider>()->SetSize({20, 1});
        Instantiate(Assets::Template("monsters/bone-pig"), place + Vec2(i % 7, 0.52f), Driver::Level());
        for (int coin = 0; coin < 10; ++coin)
            Instantiate(Assets::Template("objects/coin"), place + Vec2(coin * 2 - 9, 1), Driver::Level());
    }
    // Sixty frames pass untimed, so the cost of the first frames after spawning stays out of the
    // result.
    for (int frame = 0; frame < 60; ++frame)
        session.world.Step();
    for ([[maybe_unused]] auto frame : state)
        session.world.Step();
}
BENCHMARK(CrowdOfMonsters)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kivra
