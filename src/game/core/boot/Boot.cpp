/*
 * Mounts the content before opening the boot scene, since the scene's template is looked up among
 * the mounted assets and a missing one throws.
 */
#include "game/core/boot/Boot.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace kivra {

void Boot(const std::string& contentFolder)
{
    Assets::Mount(contentFolder);
    OpenBootScene();
}

void OpenBootScene()
{
    constexpr std::string_view kBootScene = "scenes/boot";
    const Ref<SceneObject> scene = Assets::Template(kBootScene);
    if (!scene)
        throw std::runtime_error(fmt::format("The scene '{}' cannot be loaded", kBootScene));
    Instantiate(scene);
}

} // namespace kivra
