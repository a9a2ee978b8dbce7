#pragma once

#include "engine/render/Texture.h"

namespace kivra {

/// Pictures, rigs and templates side by side, each alone in a world of its own and framed to fit its cell.
struct ContactSheet {
    std::string contentFolder;
    /// Keys, or the beginnings of keys. "rigs/hero:run" names an animation.
    std::vector<std::string> patterns;
    /// How long each thing lives before it is drawn.
    int frames = 2;

    /// Throws when a pattern matches nothing that can be shown.
    Texture Draw() const;
};

} // namespace kivra
