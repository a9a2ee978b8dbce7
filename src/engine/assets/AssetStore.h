#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleProvider.h"
#include "engine/scene/World.h"

namespace kivra {

/// The world's asset source: finds a key in the catalogues and has its bundle fetched by the bundle's provider.
class AssetStore final : public System, public AssetLibrary {
public:
    AssetStore();
    ~AssetStore() override;

    void Mount(Catalogue catalogue);
    /// Gives a key a document that is in no bundle, or, without one, makes its load fail. For tests and tools.
    void Override(const std::string& key, std::optional<Value> document);
    RequestQueue& Requests() { return m_requests; }

    bool Contains(std::string_view key) override;
    std::shared_ptr<Asset> FindAsset(std::string_view key) override { return AssetLibrary::FindAsset(Prepare(key)); }
    Ref<SceneObject> FindTemplate(std::string_view key) override { return AssetLibrary::FindTemplate(Prepare(key)); }
    std::vector<std::string> Keys(bool templatesOnly) const;

    /// Returns the test for the load's end. A bundle that failed earlier is tried again.
    std::function<bool()> StartLoad(std::string_view key);

private:
    struct Slot {
        enum class State { Idle, Loading, Fetched, Failed };

        BundleLocation location;
        State state = State::Idle;
        std::unique_ptr<BundleResource> resource;
        std::shared_ptr<Bundle> bundle;
    };

    void Run(Stage stage) override;
    std::optional<Value> FetchDocument(std::string_view key) override;
    void ReportError(std::string_view key, const std::string& error) override;

    /// The asset's own key, after dropping whatever came from an unloaded bundle.
    std::string_view Prepare(std::string_view address);
    void Provide(Slot& slot);
    void DropIfUnloaded(size_t bundle);

    RequestQueue m_requests;
    KeptVersions m_keptVersions;
    /// A deque, because resources refer to their slot.
    std::deque<Slot> m_slots;
    std::map<std::string, Catalogue::Entry, std::less<>> m_entries;
    std::map<std::string, std::optional<Value>, std::less<>> m_overrides;
};

} // namespace kivra
