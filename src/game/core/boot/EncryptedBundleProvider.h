#pragma once

#include "engine/assets/BundleProvider.h"

namespace kivra {

/// The scrambling of bundle files.
class EncryptedBundleUtils {
public:
    /// Works in place, and is its own inverse: `pack` scrambles with it.
    static std::string& DecryptXOR(std::string& data);
};

/// One load of a scrambled bundle: fetches the file, with a time-out and retries, and decodes it on first use.
class EncryptedBundleResource final : public BundleResource {
public:
    enum class LoadType { None, Local, Web };

    void Start(const ProvideHandle& handle);

    std::shared_ptr<Bundle> GetAssetBundle() override;
    void Update(float unscaledDeltaTime) override;
    float PercentComplete() const override;
    DownloadStatus GetDownloadStatus() override;
    bool WaitForCompletionHandler() override;

    static std::pair<LoadType, std::string> GetLoadInfo(const BundleLocation& location);
    /// Unloads the first cached bundle whose file name ends with `levelName`.
    static void ClearLevelBundle(std::string_view levelName);

private:
    void BeginOperation();
    void BeginWebRequestOperation(std::shared_ptr<Request> operation);
    void WebRequestOperationCompleted();
    void RetryOrFail(const std::string& result);
    bool HasTimedOut() const;
    void Complete(const std::string& error);

    /// By URL, for the whole process.
    inline static std::map<std::string, std::shared_ptr<Bundle>> m_bundlesCache;

    std::optional<ProvideHandle> m_ProvideHandle;
    std::optional<BundleOptions> m_Options;
    std::string m_TransformedInternalId;
    std::string m_bundleUrl;
    std::shared_ptr<Bundle> m_AssetBundle;
    /// The scrambled bytes, until they are decoded.
    std::optional<std::string> m_downloadHandler;
    std::shared_ptr<Request> m_RequestOperation;
    /// The request is waiting for its turn in the queue.
    bool m_WebRequestQueueOperation = false;
    bool m_WebRequestCompletedCallbackCalled = false;
    bool m_Completed = false;
    int m_Retries = 0;
    int64_t m_BytesToDownload = -1;
    int64_t m_DownloadedBytes = 0;
    uint64_t m_LastDownloadedByteCount = 0;
    float m_TimeoutTimer = 0;
    int m_TimeoutOverFrames = 0;
};

/// Serves the game's bundles, which are stored scrambled.
class EncryptedBundleProvider final : public BundleProvider {
public:
    static constexpr std::string_view kName = "EncryptedBundleProvider";

    std::unique_ptr<BundleResource> Provide(const ProvideHandle& handle) override;
};

} // namespace kivra
