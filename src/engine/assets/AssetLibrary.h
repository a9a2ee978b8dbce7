#pragma once

#include "engine/scene/Asset.h"

namespace kivra {

/// Makes each asset and template once, from its document, when it is first asked for.
class AssetLibrary : public AssetSource {
public:
    std::shared_ptr<Asset> FindAsset(std::string_view key) override { return Find(key).asset; }
    Ref<SceneObject> FindTemplate(std::string_view key) override { return Find(key).root; }

protected:
    /// A template, or a mapping of fields with the class name under "asset". Nothing when it cannot be had.
    virtual std::optional<Value> FetchDocument(std::string_view key) = 0;
    virtual void ReportError(std::string_view key, const std::string& error) = 0;

    /// Destroys a template. An asset lasts as long as someone holds it.
    void Forget(std::string_view key);

private:
    struct Made {
        std::shared_ptr<Asset> asset;
        Ref<SceneObject> root;
    };

    Made Find(std::string_view key);

    std::map<std::string, Made, std::less<>> m_made;
};

} // namespace kivra
