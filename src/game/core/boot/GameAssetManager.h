#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Brings in the configuration, the likely first level and the main scene while the loading screen shows.
class GameAssetManager final : public Component {
public:
    static void Describe(Schema<GameAssetManager>& schema);

    /// Lets the main scene replace the boot scene as soon as it is loaded.
    void ActiveScene() { m_activeScene = true; }

    /// The first one created.
    inline static auto& api = PerWorld<Ref<GameAssetManager>>();
    /// Raised just before `SystemVariable::assetReady` is set.
    inline static Event<> completeEvent{"completeEvent"};

private:
    void OnCreate() override;
    Routine ILoad();
    template <class Config>
    Routine ILoadConfig(AssetKey asset, std::shared_ptr<Config>* loaded);
    void GiveUp(std::string_view key);

    std::vector<AssetKey> m_preloadAssets;

    bool m_activeScene = false;
};

} // namespace kivra
