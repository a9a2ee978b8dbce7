#pragma once

#include "engine/assets/Bundle.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Requests.h"

namespace kivra {

/// The versions of bundles that the device has kept from earlier downloads, as (name, hash).
using KeptVersions = std::set<std::pair<std::string, std::string>>;

/// The asset store's side of one bundle load: what to fetch, with what, and where to report.
struct ProvideHandle {
    const BundleLocation& location;
    RequestQueue& requests;
    KeptVersions& keptVersions;
    /// To be called once, with an empty text for success.
    std::function<void(const std::string& error)> complete;
};

struct DownloadStatus {
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    bool isDone = false;
};

/// A provider's side of one bundle load.
class BundleResource {
public:
    virtual ~BundleResource() = default;

    /// Empty when the load failed.
    virtual std::shared_ptr<Bundle> GetAssetBundle() = 0;
    /// Called every frame until the load has been reported.
    virtual void Update(float unscaledDeltaTime) = 0;
    virtual float PercentComplete() const = 0;
    virtual DownloadStatus GetDownloadStatus() = 0;
    /// Called again and again while someone needs the bundle at once; true when the load has been reported.
    virtual bool WaitForCompletionHandler() = 0;
};

/// Fetches the bundles for which the catalogue names it.
class BundleProvider {
public:
    virtual ~BundleProvider() = default;
    virtual std::unique_ptr<BundleResource> Provide(const ProvideHandle& handle) = 0;

    /// Every provider of the program, by name.
    static std::map<std::string, std::unique_ptr<BundleProvider>>& All()
    {
        static std::map<std::string, std::unique_ptr<BundleProvider>> providers;
        return providers;
    }
};

#define REGISTER_BUNDLE_PROVIDER(Class)                                                                                \
    static const bool k##Class##Registered = BundleProvider::All().emplace(#Class, std::make_unique<Class>()).second

} // namespace kivra
