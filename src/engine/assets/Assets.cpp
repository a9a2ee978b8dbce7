/*
 * Passes each call on to the asset store that the world holds, so callers need neither the store
 * nor its bundles.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetStore.h"

namespace kivra {

void Assets::Mount(const std::string& folder)
{
    World::Use<AssetStore>().Mount(Catalogue::Read(folder));
}

bool Assets::Contains(std::string_view key)
{
    return World::Use<AssetStore>().Contains(key);
}

std::vector<std::string> Assets::Keys()
{
    return World::Use<AssetStore>().Keys(false);
}

std::vector<std::string> Assets::TemplateKeys()
{
    return World::Use<AssetStore>().Keys(true);
}

// Starts loading at the call; the wait also ends when the bundle fails.
Wait Assets::Load(std::string_view key)
{
    return Until(World::Use<AssetStore>().StartLoad(key));
}

// Blocks if the bundle has not arrived yet. The result is null for a key whose document names an
// asset class.
Ref<SceneObject> Assets::Template(std::string_view key)
{
    return World::Use<AssetStore>().FindTemplate(key);
}

std::shared_ptr<Asset> Assets::Find(std::string_view key)
{
    return World::Use<AssetStore>().FindAsset(key);
}

} // namespace kivra
