#include "device/desktop/Desktop.h"
#include "engine/assets/Application.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/MainController.h"
#include "tests/support/GameTest.h"
#include "tests/support/TempFolder.h"

#include <charconv>
#include <sys/wait.h>

namespace kivra {
namespace {

/// The remote values that are lists or tables of their own; every other key is in the stand-in's defaults.
constexpr std::array kListKeys{"LEVELS_SHOW_RATE_US", "FORCE_SHOW_INTER_LEVEL", "SHOW_REWARD_INGAME",
                               "TIME_DELAY_SHOW_INTER", "SET_UP_MONSTER_POWER"};

struct BadValue {
    const char* name;
    const char* json;
};

bool IsNumber(const std::string& text)
{
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

/// Every remote value at once set to one kind of nonsense, then a level played, a restart on the cached values and the
/// home screen. A number or switch that cannot be taken is named in the log and keeps its default.
class BadRemoteValuesTest : public GameTest, public testing::WithParamInterface<BadValue> {};

TEST_P(BadRemoteValuesTest, IsNamedOrLeftAtItsDefault)
{
    const RemoteValues::Texts defaults = [this] {
        Boot();
        EXPECT_TRUE(StepUntil([] { return Journal::Count("configLoadedEvt") > 0; }));
        return Desktop::Get().remoteValues.Defaults();
    }();
    ASSERT_GT(defaults.size(), 50u);
    std::string json = "{";
    for (const auto& [key, value] : defaults)
        json += fmt::format("\"{}\": {}, ", key, GetParam().json);
    for (const char* key : kListKeys)
        json += fmt::format("\"{}\": {}, ", key, GetParam().json);
    json += "\"FORCE_PLAY_BEGIN\": true}";

    Quit();
    Preferences::DeleteAll();
    Preferences::SetInt("daily-rewards-count", 6);
    UseRemoteValues(json);
    const Log::Capture log;
    Boot();
    ASSERT_TRUE(StepUntil([] { return Journal::Count("configLoadedEvt") > 0; }));
    for (const auto& [key, value] : defaults) {
        if (!IsNumber(value) || key == "FORCE_PLAY_BEGIN")
            continue;
        const bool named = log.Contains(fmt::format("The remote value {} cannot be", key));
        const bool kept = Preferences::HasKey(key) && std::to_string(Preferences::GetInt(key)) == value;
        EXPECT_TRUE(named || kept) << key << " became " << Preferences::GetInt(key) << " without a word";
    }

    WaitForInput();
    Hold(Key::Right);
    StepSeconds(3);
    Release(Key::Right);
    Restart();
    WaitForInput();
    StepSeconds(2);
    GoHome();
    StepSeconds(2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadRemoteValuesTest,
                         testing::Values(BadValue{"text", R"("many")"}, BadValue{"object", R"({"a": [1]})"},
                                         BadValue{"negative", "-5"}, BadValue{"fraction", "2.5"},
                                         BadValue{"huge", "4294967301"}, BadValue{"enormous", "1e300"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The packed content, each file cut to half its length in a copy: the game names the damaged file, or never needs
/// it, and never crashes. A level's bundle is damaged for a run of that level.
class TruncatedContentTest : public testing::TestWithParam<std::string> {
protected:
    /// The words of the play command that loads the file's level, if it is one.
    static std::string LevelOf(const std::string& file)
    {
        const auto* config = Assets::Get<GameConfigObject>("config/game").get();
        for (int world = 0; world < std::ssize(config->worlds); ++world) {
            for (int level = 0; level < std::ssize(config->worlds[world].levels); ++level) {
                const std::string& path = config->worlds[world].levels[level].levelPath;
                if (file == "level-" + path + ".bundle")
                    return fmt::format("{} {}", world, level);
                const size_t boss = path.find("boss");
                if (boss != std::string::npos && file == "level-trial_" + path.substr(boss) + ".bundle")
                    return fmt::format("{} {} boss", world, level);
            }
        }
        return "0 1";
    }
};

std::vector<std::string> ContentFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Application::ContentFolder()))
        files.push_back(entry.path().filename().string());
    std::ranges::sort(files);
    return files;
}

TEST_P(TruncatedContentTest, IsNamedAndNeverCrashesTheGame)
{
    const std::string& file = GetParam();
    std::string level;
    {
        World world;
        Assets::Mount(Application::ContentFolder());
        level = LevelOf(file);
    }
    const TempFolder folder;
    std::filesystem::copy(Application::ContentFolder(), folder.Path(), std::filesystem::copy_options::recursive);
    const std::string bytes = ReadFile(folder / file).value();
    folder.Write(file, std::string_view(bytes).substr(0, bytes.size() / 2));

    const std::string command = fmt::format(
        "printf 'wait ready\\nplay {}\\nwait input\\nstep 120\\nstate\\n' | '{}' --content '{}' 2>&1 >/dev/null", level,
        Application::Folder("playtest"), folder.Path());
    FILE* pipe = popen(command.c_str(), "r");
    std::string log;
    for (int letter; (letter = std::fgetc(pipe)) != EOF;)
        log += static_cast<char>(letter);
    const int status = pclose(pipe);

    // The shell reports a signal that ended the game as an exit status above 128.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "status " << status << "\n" << log;
    if (WEXITSTATUS(status) != 0 || log.find("fault") != std::string::npos)
        EXPECT_TRUE(log.find(fmt::format("{}/{} is damaged", folder.Path(), file)) != std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Files, TruncatedContentTest, testing::ValuesIn(ContentFiles()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
} // namespace kivra
