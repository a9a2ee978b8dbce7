/*
 * Checks that preferences survive restarts, damaged files, a full disk and a process killed while
 * it saves. The fixture opens Preferences on a temporary folder inside a World, and Restart ends
 * that world and opens the same folder again. Values are set through Preferences, written when a
 * frame ends, and read back after a restart or straight from the JSON on disk.
 */
#include "engine/saves/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Value.h"
#include "engine/saves/SaveFile.h"
#include "engine/scene/World.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kivra {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    void Restart()
    {
        // The old world has to end first, because a folder that is still open refuses a second
        // opening.
        world.reset();
        world.emplace();
        Preferences::Open(folder);
    }

    void SaveCoins(int coins)
    {
        Preferences::SetInt("coins", coins);
        // Flush only asks for a save; the step that follows writes it.
        Preferences::Flush();
        world->Step();
    }

    int CoinsOnDisk() const
    {
        std::ifstream stream(file);
        // A missing or broken file, or one without coins, gives -1, which no test saves.
        return ParseJson(std::string(std::istreambuf_iterator<char>(stream), {})).value_or(Value())["coins"].AsInt(-1);
    }

    const TempFolder temporary;
    const fs::path folder = temporary / "save";
    const fs::path file = folder / "preferences.json";
    // Declared last and so destroyed first, while the temporary folder is still there.
    std::optional<World> world;
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart)
{
    const Preferences::Entries entries{{"whole", -7}, {"real", 2.0f}, {"text", "a \"b\"\n\u00e9"}};
    Preferences::SetInt("whole", -7);
    Preferences::SetFloat("real", 2);
    Preferences::SetString("text", std::get<std::string>(entries.at("text")));
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::All(), entries);
    // A value of another kind yields the fallback and is not converted.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
}

TEST_F(PreferencesTest, AFlushWritesTheWholeFrameAtItsEnd)
{
    SaveCoins(1);
    Preferences::SetInt("coins", 2);
    world->Step();
    Preferences::Flush();
    Preferences::SetInt("coins", 3);
    EXPECT_EQ(CoinsOnDisk(), 1);
    world->Step();
    EXPECT_EQ(CoinsOnDisk(), 3);
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyUsed)
{
    SaveCoins(1);
    SaveCoins(2);
    // An empty file, JSON cut short, and whole JSON that is not an object. The second save left
    // the first as the backup, hence 1 and not 2.
    for (const char* damage : {"", "{\"coins\": 2", "[]"}) {
        std::ofstream(file) << damage;
        const Log::Capture log;
        Restart();
        EXPECT_EQ(Preferences::GetInt("coins"), 1);
        EXPECT_EQ(CoinsOnDisk(), 1);
        EXPECT_TRUE(log.Contains("damaged"));
    }
    // Damaged files get names of their own, so the third still holds its two bytes, "[]".
    EXPECT_EQ(fs::file_size(folder / "preferences.json.damaged-3"), 2u);
}

TEST_F(PreferencesTest, AFullDiskIsReportedLeavesTheOldSaveAndIsRetried)
{
    SaveCoins(1);
    // Writes to /dev/full fail for lack of space. A save goes to the .tmp file first, so the
    // failure comes before the real file is touched.
    fs::create_symlink("/dev/full", folder / "preferences.json.tmp");
    const Log::Capture log;
    SaveCoins(2);
    EXPECT_TRUE(log.Contains("No space left"));
    EXPECT_EQ(CoinsOnDisk(), 1);

    fs::remove(folder / "preferences.json.tmp");
    // No value is set and no flush asked for in these three seconds, so the save must be retried
    // by itself.
    for (int frame = 0; frame < 180; ++frame)
        world->Step();
    EXPECT_EQ(CoinsOnDisk(), 2);
}

TEST_F(PreferencesTest, ASecondCopyAndAnUnusableFolderAreRefused)
{
    EXPECT_THROW(SaveFile{folder}, std::runtime_error);
    SaveCoins(1);
    EXPECT_THROW(SaveFile{file / "below-a-file"}, std::runtime_error);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesAWholeSave)
{
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const auto saveForEver = [&] {
        Restart();
        for (int round = Preferences::GetInt("coins") + 1;; ++round) {
            // The letter follows from the round, 27 giving 'b', so a mixture of two saves would
            // show as coins and bulk that disagree.
            Preferences::SetString("bulk", std::string(20'000, static_cast<char>('a' + round % 26)));
            SaveCoins(round);
            if (write(saved[1], "!", 1) != 1)
                _exit(1);
        }
    };
    Preferences::SetString("bulk", std::string(20'000, 'a'));
    SaveCoins(0);
    RandomStream random;
    int latest = 0;
    for (int kills = 0; kills < 200; ++kills) {
        // Lets go of the folder so that the child can open it.
        world.reset();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // An exception ends the child at the noexcept; otherwise it could unwind into the test
        // framework and run on as a second copy of the tests.
        if (child == 0)
            [&]() noexcept { saveForEver(); }();
        // However slow the machine, the first child gets as far as a save.
        char byte = 0;
        ASSERT_TRUE(kills > 0 || read(saved[0], &byte, 1) == 1);
        usleep(random.Range(0, 15'000));
        kill(child, SIGKILL);
        // The child must be gone, and its hold on the folder with it, before the parent opens the
        // folder.
        waitpid(child, nullptr, 0);

        Restart();
        ASSERT_FALSE(fs::exists(folder / "preferences.json.damaged"));
        ASSERT_GE(Preferences::GetInt("coins", -1), latest);
        latest = Preferences::GetInt("coins");
        ASSERT_EQ(Preferences::GetString("bulk"), std::string(20'000, static_cast<char>('a' + latest % 26)));
    }
    EXPECT_GT(latest, 0);
    close(saved[0]);
    close(saved[1]);
}

} // namespace
} // namespace kivra
