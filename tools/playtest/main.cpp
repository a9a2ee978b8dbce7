/*
 * Entry point with two modes that share one set of options. With --show it draws a contact sheet
 * into a PNG and ends; otherwise it boots the game and answers commands from standard input until
 * the input ends or the game quits. An exception is printed to stderr and gives a failing exit
 * status.
 */
#include "device/desktop/Desktop.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Component.h"
#include "game/core/boot/Boot.h"
#include "tools/playtest/ContactSheet.h"
#include "tools/playtest/Driver.h"

#include <CLI/CLI.hpp>

namespace {

using namespace kivra;

struct Options {
    std::string saveFolder;
    std::string remoteFile;
    std::string contentFolder = Application::ContentFolder();
    // Fixed by default, so runs without --seed start from the same random sequence.
    uint64_t seed = 1;
    std::string sheetFile = "sheet.png";
    ContactSheet sheet;
};

int Drive(const Options& options)
{
    World world;
    // From here on the wall clock advances by frames.
    Clock::SetNow(Clock::Now());
    Random::Seed(options.seed);
    if (!options.saveFolder.empty())
        Preferences::Open(options.saveFolder);
    if (!options.remoteFile.empty())
        Desktop::Get().remoteValues.UseFile(options.remoteFile);
    // Exists before Boot so that events raised during start-up reach its listeners and the journal
    // is already on. Declared after world, it is also destroyed before it.
    Driver driver;
    Boot(options.contentFolder);

    // The exit status is tested before reading, so a command that quits the game does not leave
    // the loop waiting for another line. std::endl flushes each answer, which a caller on a pipe
    // needs before it can send the next command.
    for (std::string line; !world.ExitStatus() && std::getline(std::cin, line);)
        std::cout << ToJson(driver.Execute(line)) << std::endl;
    world.Quit();
    return world.ExitStatus().value_or(EXIT_SUCCESS);
}

int Show(Options& options)
{
    options.sheet.contentFolder = options.contentFolder;
    if (!options.sheet.Draw().SavePng(options.sheetFile))
        throw std::runtime_error("cannot write " + options.sheetFile);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Runs the game without a window: one command per line in, one line of JSON out.", "playtest");
    app.add_option("--save-dir", options.saveFolder, "Where the save is kept; without it nothing is");
    app.add_option("--seed", options.seed, "The seed of the game's random numbers");
    app.add_option("--remote", options.remoteFile, "A JSON object of remote values, in place of the shipped ones");
    app.add_option("--content", options.contentFolder, "A folder that pack has written");
    app.add_option("--show", options.sheet.patterns,
                   "Instead of playing, draw the templates, pictures and rigs whose keys start so");
    app.add_option("--out", options.sheetFile, "The PNG file that --show writes")->capture_default_str();
    app.add_option("--frames", options.sheet.frames, "How many frames --show lets pass first")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    try {
        if (!options.sheet.patterns.empty())
            return Show(options);
        const int status = Drive(options);
        // Read after Drive has returned, so faults counted while quitting also turn a successful
        // status into a failure.
        return Faults::Count() > 0 ? EXIT_FAILURE : status;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
