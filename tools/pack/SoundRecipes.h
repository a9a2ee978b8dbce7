#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kivra {

/// One clip made from a recipe.
struct RenderedSound {
    std::string name; ///< An effect's own name, or a song's file name without its extension.
    int line = 1;
    std::string bytes; ///< An Ogg Vorbis file.
};

/// Whether the file holds effects (`.sounds`) or a music loop (`.song`); docs/sounds.md has the notation.
bool IsSoundRecipe(const std::filesystem::path& file);

/// Renders every recipe of the file, reusing what `cacheDir` holds. Appends "file:line: reason" for each bad one.
std::vector<RenderedSound> RenderSoundRecipes(const std::filesystem::path& file, const std::filesystem::path& cacheDir,
                                              std::vector<std::string>& errors);

} // namespace kivra
