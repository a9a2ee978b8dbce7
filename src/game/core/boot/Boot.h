#pragma once

#include "engine/assets/Application.h"

namespace kivra {

/// Starts the game in the current world: mounts the packed content and opens the boot scene.
/// Throws std::runtime_error, worded for the player, when the content is missing or damaged.
void Boot(const std::string& contentFolder = Application::ContentFolder());

/// The second half of Boot, for those who mount content themselves.
void OpenBootScene();

} // namespace kivra
