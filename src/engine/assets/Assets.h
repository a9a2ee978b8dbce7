#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"

namespace kivra {

/// The packed content, by key. An unknown key, or one whose bundle cannot be loaded, gives an empty result.
///
///     co_await Assets::Load(key);
///     if (const auto popup = Assets::Template(key))
///         Instantiate(popup, Object());
class Assets {
public:
    /// Adds a packed folder to this world; its keys win over earlier ones. Throws std::runtime_error, naming the file,
    /// when the catalogue is missing or damaged.
    static void Mount(const std::string& folder);

    static bool Contains(std::string_view key);
    static std::vector<std::string> Keys();
    static std::vector<std::string> TemplateKeys();

    /// Fetches the key's bundle in the background; the wait ends when it is there or has failed.
    static Wait Load(std::string_view key);

    /// These block if the bundle has not been loaded yet.
    static Ref<SceneObject> Template(std::string_view key);
    template <class T = Asset>
    static std::shared_ptr<T> Get(std::string_view key)
    {
        return std::dynamic_pointer_cast<T>(Find(key));
    }

private:
    static std::shared_ptr<Asset> Find(std::string_view key);
};

} // namespace kivra
