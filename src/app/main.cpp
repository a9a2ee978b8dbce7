/*
 * Reads the command line into Options, then sets up and runs the game in Play. Play opens the
 * window and audio, makes the world, seeds the random numbers, opens the preferences and names the
 * remote values file before Boot, so that boot code finds them all in place. The status of the
 * window's loop becomes the exit code.
 */
#include "device/desktop/Desktop.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Random.h"
#include "engine/saves/Preferences.h"
#include "engine/window/Window.h"
#include "game/core/boot/Boot.h"

#include <CLI/CLI.hpp>
#include <random>

namespace {

struct Options {
    bool fullscreen = false;
    std::string saveDir;
    std::string remote;
    bool stats = false;
};

int Play(const Options& options)
{
    using namespace kivra;
    Window window("Kivra", options.fullscreen);
    const AudioOutput audio;
    World world;
    Random::Seed(std::random_device()());
    Preferences::Open(options.saveDir.empty() ? Preferences::DefaultFolder() : options.saveDir);
    if (!options.remote.empty())
        Desktop::Get().remoteValues.UseFile(options.remote);
    Boot();
    const int status = window.Run(world);
    if (options.stats) {
        const Window::Tally& tally = window.Counted();
        fmt::print(stderr,
                   "kivra: {} frames, {} drawn, {:.1f} per second, {:.2f} ms of processor time each; the first "
                   "shown {:.3f} s after start\n",
                   tally.frames, tally.draws, tally.framesPerSecond, tally.cpuMillisecondsPerFrame,
                   tally.firstDrawSeconds);
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Kivra, an action platformer. Arrow keys run, Space jumps, S strikes, F11 fills the screen.", "kivra");
    app.set_version_flag("--version", "kivra " KIVRA_VERSION);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--save-dir", options.saveDir, "Keep the save in this folder instead of the user's data folder");
    app.add_option("--remote", options.remote, "A JSON file of remote values, in place of the shipped one");
    app.add_flag("--stats", options.stats, "On leaving, say how many frames ran and how long they took");
    // Returns from main on a bad option, --help or --version, so in those cases no window is
    // opened.
    CLI11_PARSE(app, argc, argv);

    // Unwinding destroys Play's window, audio and world before the handler prints the error.
    try {
        return Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kivra: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
