/*
 * Checks that a game killed at any moment loses no finished level. A forked child plays the
 * campaign from a save folder and writes a line into a pipe after each level; the parent reads
 * these lines, kills the child at a random time and compares the save on disk with the last line.
 * The next child goes on from the same folder. The parent boots the game itself just once, after
 * the last kill, so each child is forked from a process in which this test has not yet started it.
 */
#include "engine/base/Random.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/model/MainModel.h"
#include "game/home/evolve/EvolveTutorial.h"
#include "tests/play/PilotTest.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kivra {
namespace {

constexpr int kKills = 12;
// Refilled before each level, so that deaths on the way do not use up the hearts.
constexpr int kSpareHearts = 30;
constexpr int kLongestLifeMs = 2500;
constexpr int kLongestLevelSeconds = 300;

/// Where the campaign stood, as the game saved it.
struct Progress {
    int world = 0;
    int level = 0;
    int coins = 0;
    int faults = 0;

    // Pairs compare by world first and then by level, so world 1 level 0 is further than world 0
    // level 7.
    auto Frontier() const { return std::pair(world, level); }
};

std::ostream& operator<<(std::ostream& out, const Progress& progress)
{
    return out << "world " << progress.world << " level " << progress.level << ", " << progress.coins << " coins";
}

/// The campaign played in another process, which is killed at random moments and started again on the same save.
class KilledMidCampaignTest : public PilotTest {
protected:
    /// Plays on from the save, telling `report` about each level it has finished, until it is killed.
    [[noreturn]] void PlayUntilKilled(int report)
    {
        // The exit status tells the parent why a child ended by itself: 3 for no way to the next
        // level, 4 for a level not finished, 5 for a failed write, 6 for an exception. It leaves
        // by _exit, which runs no destructors or exit handlers, so the child does not tear down
        // its copies of the parent's test objects.
        int status = 2;
        try {
            Preferences::Open(saves.Path());
            // Its first purchase would spend coins, which the checks below take to only grow.
            for (const char* step : {EvolveTutorial::kOpenPopup, EvolveTutorial::kOpenFrame, EvolveTutorial::kBuy})
                Preferences::SetInt(step, 1);
            Boot();
            // Starts out null, so the first PlayOn accepts whichever level comes up; later ones
            // wait for a level other than the one just finished.
            for (std::shared_ptr<GameInfo> finished;;) {
                if (!PlayOn(finished))
                    _exit(3);
                finished = MainModel::gameInfo;
                MainModel::totalHeart = kSpareHearts;
                const auto result = MainModel::levelResult;
                if (!FlyLevel() || !StepUntil([&] { return result->isComplete; }))
                    _exit(4);
                // The frame that completes it saves at its end.
                Step();
                // Read back from the preferences after the saving frame, so the line claims no
                // more than the game has stored. The order of the four numbers must match the
                // parent's extraction below.
                const std::string line =
                    fmt::format("{} {} {} {}\n", Preferences::GetInt("world-level"), Preferences::GetInt("map-level"),
                                Preferences::GetInt("user-coin"), Faults::Count());
                if (write(report, line.data(), line.size()) != std::ssize(line))
                    _exit(5);
            }
        } catch (...) {
            status = 6;
        }
        _exit(status);
    }

    Progress OnDisk() const
    {
        std::ifstream stream(saves / "preferences.json");
        // A save that is absent or cannot be parsed counts as an empty one, and an absent key as
        // 0, so lost progress shows up as a failed comparison and not as an exception.
        const Value save =
            ParseJson(std::string(std::istreambuf_iterator<char>(stream), {})).value_or(Value(Value::Map{}));
        const auto number = [&](std::string_view key) {
            const Value* entry = save.Find(key);
            return entry ? entry->AsInt() : 0;
        };
        return {number("world-level"), number("map-level"), number("user-coin")};
    }

    const TempFolder saves;
};

TEST_F(KilledMidCampaignTest, LosesAtMostTheRunningLevel)
{
    // One pipe serves all the children. The parent keeps the writing end open too, so a child's
    // death does not read as end of file; the loop below ends by time alone.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    RandomStream random;
    Progress reported;
    int finished = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            PlayUntilKilled(pipeEnds[1]);

        // Reads what it reports until its time is up: mostly some time after it has finished a level, else some time
        // after it started.
        using std::chrono::steady_clock;
        // Kills 0, 3, 6 and 9 are timed from the start of the child, the other eight from its
        // first reported level.
        const bool afterALevel = kill % 3 != 0;
        std::string lines;
        // Empty until the countdown to the kill begins. Until then giveUp bounds the wait, so a
        // child that never reports is still killed after 300 seconds.
        std::optional<steady_clock::time_point> end;
        for (const auto giveUp = steady_clock::now() + std::chrono::seconds(kLongestLevelSeconds);
             end ? steady_clock::now() < *end : steady_clock::now() < giveUp;) {
            if (!end && (!afterALevel || lines.find('\n') != std::string::npos))
                end = steady_clock::now() + std::chrono::milliseconds(random.Range(0, kLongestLifeMs));
            pollfd ready{.fd = pipeEnds[0], .events = POLLIN};
            // Waits at most 10 ms, so that the deadline is looked at again even while the child is
            // silent.
            if (poll(&ready, 1, 10) <= 0)
                continue;
            char buffer[256];
            const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
            ASSERT_GT(count, 0);
            lines.append(buffer, count);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that had already exited is not affected by the kill, and its own status comes
        // back here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "it stopped by itself, with status " << WEXITSTATUS(status);

        // At the end of the text the extraction fails before it changes a field, so reported keeps
        // the last line. It also outlives the loop over kills: a child that reports nothing is
        // still held to what earlier ones finished.
        for (std::istringstream stream(lines);
             stream >> reported.world >> reported.level >> reported.coins >> reported.faults;) {
            ++finished;
            EXPECT_EQ(reported.faults, 0) << reported;
        }
        const Progress saved = OnDisk();
        // The save may be ahead of the report, because the kill can fall between saving and
        // writing the line; it must not be behind.
        EXPECT_GE(saved.Frontier(), reported.Frontier()) << "saved " << saved << ", finished " << reported;
        EXPECT_GE(saved.coins, reported.coins) << "saved " << saved << ", finished " << reported;
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    fmt::print("{} levels finished over {} kills, up to {}\n", finished, kKills, testing::PrintToString(reported));
    EXPECT_GT(finished, 3) << "the kills came too early to show anything";

    // The surviving save must also load in the game itself, not just parse as a file.
    Preferences::Open(saves.Path());
    Boot();
    EXPECT_GE(std::pair(ConfigLoader::worldLevel(), ConfigLoader::mapLevel()), reported.Frontier());
    EXPECT_GE(MainModel::totalCoin, reported.coins);
    StepSeconds(3);
}

} // namespace
} // namespace kivra
