/*
 * Command line tool that checks content and, on request, writes the compiled result. The options
 * go to Pack, which gathers base, font and folder in one Content and has a Packer compile it.
 * Problems collect in one shared list, and output starts only when that list is empty.
 */
#include "engine/assets/Application.h"
#include "tools/pack/Packer.h"

#include <CLI/CLI.hpp>

namespace {

using namespace kivra;

struct Options {
    // CLI11 changes a field only when its option is given, so these initial values are the
    // defaults.
    std::string folder = std::filesystem::path(Application::Folder(KIVRA_CONTENT_SOURCE)).lexically_normal();
    std::string base;
    std::string out;
    std::string font = KIVRA_FONT;
    bool unused = false;
};

/// Like the compiler's cache, it is shared by all build folders.
std::filesystem::path SoundCache()
{
    // An empty XDG_CACHE_HOME counts as unset. Without HOME as well, the cache lies below the
    // current directory.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "kivra/sounds";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".cache/kivra/sounds";
}

int Pack(const Options& options)
{
    Problems problems;
    Content content(problems, SoundCache());
    const bool hasBase = !options.base.empty();
    if (hasBase)
        content.AddFolder(options.base, true);
    content.AddFile(options.font, "fonts/main", hasBase);
    content.AddFolder(options.folder);
    content.CutSheets();

    Packer packer(content, problems);
    packer.Compile();
    // All problems are printed before the exit, so one run shows everything that was found. They
    // go to stderr, which keeps stdout for the list of unused classes.
    for (const std::string& message : problems.Messages())
        fmt::print(stderr, "{}\n", message);
    if (!problems.Empty())
        return EXIT_FAILURE;

    if (options.unused)
        for (const std::string& name : packer.UnusedClasses())
            fmt::print("{}\n", name);
    if (!options.out.empty()) {
        packer.Write(options.out);
        if (hasBase)
            packer.WriteSources(options.out);
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Checks the game's content and compiles it into a catalogue and bundles.", "pack");
    app.add_option("folder", options.folder, "The content to pack; by default the game's")
        ->check(CLI::ExistingDirectory);
    app.add_option("-o,--out", options.out, "Where to write; without it the content is only checked");
    app.add_option("--base", options.base, "Content that may be used and extended, but is packed on its own")
        ->check(CLI::ExistingDirectory);
    app.add_option("--font", options.font, "The TTF file that becomes fonts/main");
    app.add_flag("--unused", options.unused, "List the component classes that the content does not place");
    // The macro returns from main by itself after `--help` or an invalid argument.
    CLI11_PARSE(app, argc, argv);
    // Exceptions, unlike the collected problems, end the work at once; they too lead to a failing
    // exit code.
    try {
        return Pack(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
