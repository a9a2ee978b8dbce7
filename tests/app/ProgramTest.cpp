/*
 * Tests the built program from outside, as a shell would start it, by its printed text and exit
 * status. RunProgram joins both into one string, so a single matcher can check them together.
 */
#include "engine/assets/Application.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace kivra {
namespace {

using testing::HasSubstr;

/// Runs the game's program after the shell words `before`; returns what it printed, then its exit status.
std::string RunProgram(std::string_view before, std::string_view arguments)
{
    // The variables are removed first and `before` follows, so a test can set SDL_VIDEODRIVER
    // again for its own run.
    const std::string command =
        fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER {} '{}' {} 2>&1", before,
                    Application::Folder("kivra"), arguments);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int, since EOF must differ from every byte.
    for (int letter; (letter = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(letter);
    const int status = pclose(pipe);
    return fmt::format("{}status {}", output, WEXITSTATUS(status));
}

TEST(ProgramTest, ExplainsItselfAndAMissingDisplay)
{
    EXPECT_THAT(RunProgram("", "--help"), testing::AllOf(HasSubstr("--save-dir"), HasSubstr("status 0")));
    EXPECT_THAT(RunProgram("", "--version"), testing::MatchesRegex("kivra [0-9.]+\nstatus 0"));
    EXPECT_THAT(RunProgram("timeout 10", ""), testing::EndsWith("no display to open a window on\nstatus 1"));
}

TEST(ProgramTest, PlaysWithoutAudioAndSavesWhenTerminated)
{
    const TempFolder saves;
    // timeout sends SIGTERM after 3 seconds and SIGKILL 20 seconds later. With --preserve-status
    // the program's own status comes back, so 0 means that it ended by itself.
    EXPECT_THAT(
        RunProgram(
            "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none timeout --preserve-status -k 20 3",
            fmt::format("--save-dir '{}'", saves.Path())),
        testing::EndsWith("status 0"));
    EXPECT_TRUE(std::filesystem::exists(saves / "preferences.json"));
}

} // namespace
} // namespace kivra
