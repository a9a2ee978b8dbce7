/*
 * Loads asset bundles that are stored XOR-encrypted, from a local path or an address, through a
 * request queue. Start resets the resource and begins an attempt; the finished request either
 * stores its bytes and reports completion or goes to RetryOrFail, which begins another attempt or
 * reports the error. The bytes stay encrypted until GetAssetBundle is called, which decrypts them,
 * builds the bundle and caches it by URL. Update must be called regularly for the stall timeout to
 * work; WaitForCompletionHandler does so itself while it blocks.
 */
#include "game/core/boot/EncryptedBundleProvider.h"

#include "engine/assets/Application.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"

#include <cstring>
#include <filesystem>
#include <thread>

namespace kivra {
namespace {

/// A single long frame must not pass for a stalled download.
constexpr int kStalledFrames = 5;
constexpr std::chrono::duration<float> kWaitSlice = std::chrono::milliseconds(1);

} // namespace

REGISTER_BUNDLE_PROVIDER(EncryptedBundleProvider);

std::unique_ptr<BundleResource> EncryptedBundleProvider::Provide(const ProvideHandle& handle)
{
    auto resource = std::make_unique<EncryptedBundleResource>();
    resource->Start(handle);
    return resource;
}

std::string& EncryptedBundleUtils::DecryptXOR(std::string& data)
{
    // The digest's hex text is the key, not its 16 raw bytes. It has 32 characters, which fill the
    // four words below exactly, and its case matters, since a and A have different bits.
    std::string key = Md5(Application::Identifier());
    for (char& digit : key)
        digit = char(std::toupper(digit));

    // Eight bytes at a time, since a bundle of sounds has millions.
    uint64_t keyWords[4];
    std::memcpy(keyWords, key.data(), sizeof keyWords);
    char* const bytes = data.data();
    const size_t words = data.size() / sizeof(uint64_t);
    for (size_t i = 0; i < words; ++i) {
        uint64_t word;
        std::memcpy(&word, bytes + i * sizeof word, sizeof word);
        // XOR undoes itself, so the same call encrypts and decrypts; a second call on the same
        // data would scramble it again.
        word ^= keyWords[i % 4];
        std::memcpy(bytes + i * sizeof word, &word, sizeof word);
    }
    // The key repeats every 32 bytes, as it does in the word loop. With 43 bytes, five words cover
    // 40 and the last three use key characters 8 to 10.
    for (size_t i = words * sizeof(uint64_t); i < data.size(); ++i)
        bytes[i] ^= key[i % key.size()];
    return data;
}

void EncryptedBundleResource::Start(const ProvideHandle& handle)
{
    m_Retries = 0;
    m_AssetBundle = nullptr;
    m_downloadHandler.reset();
    m_Completed = false;
    m_ProvideHandle.emplace(handle);
    m_Options = handle.location.options;
    m_BytesToDownload = -1;
    BeginOperation();
}

std::pair<EncryptedBundleResource::LoadType, std::string>
EncryptedBundleResource::GetLoadInfo(const BundleLocation& location)
{
    if (!location.options)
        return {LoadType::None, ""};
    const bool isAddress = location.path.starts_with("jar:") || location.path.find("://") != std::string::npos;
    if (!isAddress && location.options->readLocalWithRequests)
        return {LoadType::Web, "file:///" + std::filesystem::absolute(location.path).string()};
    return {LoadType::Web, location.path};
}

void EncryptedBundleResource::BeginOperation()
{
    m_DownloadedBytes = 0;
    m_RequestOperation = nullptr;
    const auto [loadType, path] = GetLoadInfo(m_ProvideHandle->location);
    m_TransformedInternalId = path;
    if (loadType != LoadType::Web)
        return Complete(fmt::format("Invalid path in the bundle provider: '{}'", m_ProvideHandle->location.path));

    m_WebRequestCompletedCallbackCalled = false;
    m_WebRequestQueueOperation = true;
    m_ProvideHandle->requests.Add(path, [this](auto operation) { BeginWebRequestOperation(std::move(operation)); });
}

void EncryptedBundleResource::BeginWebRequestOperation(std::shared_ptr<Request> operation)
{
    m_WebRequestQueueOperation = false;
    m_RequestOperation = std::move(operation);
    m_LastDownloadedByteCount = 0;
    m_TimeoutTimer = 0;
    m_TimeoutOverFrames = 0;
    if (!m_RequestOperation || m_RequestOperation->IsDone())
        WebRequestOperationCompleted();
    else
        m_RequestOperation->onDone = [this] { WebRequestOperationCompleted(); };
}

void EncryptedBundleResource::Update(float unscaledDeltaTime)
{
    if (!m_RequestOperation || m_RequestOperation->IsDone() || m_Options->timeout <= 0)
        return;
    if (m_RequestOperation->ReceivedBytes() == m_LastDownloadedByteCount) {
        m_TimeoutTimer += unscaledDeltaTime;
        if (HasTimedOut())
            m_RequestOperation->Abort();
        ++m_TimeoutOverFrames;
    } else {
        m_TimeoutTimer = 0;
        m_TimeoutOverFrames = 0;
        m_LastDownloadedByteCount = m_RequestOperation->ReceivedBytes();
    }
}

bool EncryptedBundleResource::HasTimedOut() const
{
    // Both limits must be passed. A single 30 second frame may fill the timer but counts as one
    // stalled frame, so the request goes on.
    return m_TimeoutTimer >= m_Options->timeout && m_TimeoutOverFrames > kStalledFrames;
}

void EncryptedBundleResource::WebRequestOperationCompleted()
{
    // Both onDone and WaitForCompletionHandler lead here, so the flag lets just the first call per
    // attempt through.
    if (std::exchange(m_WebRequestCompletedCallbackCalled, true))
        return;
    if (!m_RequestOperation)
        return RetryOrFail("No request could be made");

    m_RequestOperation->onDone = nullptr;
    m_bundleUrl = m_RequestOperation->Url();
    // The stall counters are reset only when bytes arrive or an attempt begins, so after an abort
    // HasTimedOut still tells a timeout from another error.
    if (const std::string error = m_RequestOperation->Error(); !error.empty())
        return RetryOrFail(HasTimedOut() ? "Request timeout" : error);

    // Taken before Complete, because whoever is told may ask for the bundle at once, and
    // GetAssetBundle needs these bytes.
    m_downloadHandler = m_RequestOperation->TakeBytes();
    Complete("");
    if (!m_Options->hash.empty() && m_Options->clearOtherVersions) {
        std::erase_if(m_ProvideHandle->keptVersions, [this](const auto& version) {
            return version.first == m_Options->name && version.second != m_Options->hash;
        });
    }
}

void EncryptedBundleResource::RetryOrFail(const std::string& result)
{
    const bool wasKept =
        !m_Options->hash.empty() && m_ProvideHandle->keptVersions.erase({m_Options->name, m_Options->hash});
    // A bad kept copy earns one extra attempt even with retryCount 0; a second failure finds
    // m_Retries at 1 and is final. With retryCount 3 there are at most four attempts.
    const bool freeRetry = wasKept && m_Options->retryCount == 0 && m_Retries == 0;
    if (!freeRetry && (m_Retries >= m_Options->retryCount || !Request::IsWorthRetrying(result)))
        return Complete(fmt::format("Unable to load asset bundle from : {} ({})", m_TransformedInternalId, result));

    if (wasKept)
        Log::Info("Loading from the cache failed. The cached bundle will be cleared and downloaded again.\n{}", result);
    else
        Log::Info("Web request failed, retrying ({}/{})...\n{}", m_Retries, m_Options->retryCount, result);
    ++m_Retries;
    BeginOperation();
}

void EncryptedBundleResource::Complete(const std::string& error)
{
    if (!std::exchange(m_Completed, true))
        m_ProvideHandle->complete(error);
}

std::shared_ptr<Bundle> EncryptedBundleResource::GetAssetBundle()
{
    if (m_AssetBundle || !m_downloadHandler)
        return m_AssetBundle;

    if (const auto cached = m_bundlesCache.find(m_bundleUrl); cached != m_bundlesCache.end())
        m_AssetBundle = cached->second;
    // A cached bundle that has since been unloaded is of no use, so it is dropped and rebuilt from
    // the new bytes.
    if (!m_AssetBundle || !m_AssetBundle->IsLoaded()) {
        m_bundlesCache.erase(m_bundleUrl);
        // Decrypts in place and gives the buffer away, so this can run once per download. After a
        // damaged bundle, later calls return null, as the bytes are gone.
        m_AssetBundle = Bundle::Load(std::move(EncryptedBundleUtils::DecryptXOR(*m_downloadHandler)), m_Options->crc);
        if (m_AssetBundle)
            m_bundlesCache[m_bundleUrl] = m_AssetBundle;
        else
            Log::Error("The bundle {} is damaged", m_bundleUrl);
    }
    m_downloadHandler.reset();
    return m_AssetBundle;
}

float EncryptedBundleResource::PercentComplete() const
{
    return m_RequestOperation ? m_RequestOperation->Progress() : 0;
}

DownloadStatus EncryptedBundleResource::GetDownloadStatus()
{
    if (!m_Options)
        return {};
    if (m_BytesToDownload == -1)
        m_BytesToDownload = m_Options->size;
    if (m_RequestOperation && m_RequestOperation->Error().empty())
        m_DownloadedBytes = int64_t(m_RequestOperation->ReceivedBytes());
    return {m_BytesToDownload, m_DownloadedBytes, PercentComplete() >= 1};
}

bool EncryptedBundleResource::WaitForCompletionHandler()
{
    if (m_WebRequestQueueOperation)
        m_ProvideHandle->requests.Update();

    // A failure may put the next attempt in this one's place.
    if (const std::shared_ptr<Request> operation = m_RequestOperation) {
        for (operation->Poll(); !operation->IsDone(); operation->Poll()) {
            std::this_thread::sleep_for(kWaitSlice);
            // Keeps the stall timeout working while this thread blocks; each round counts as 1 ms.
            Update(kWaitSlice.count());
        }
        WebRequestOperationCompleted();
    }
    GetAssetBundle();
    return m_Completed;
}

void EncryptedBundleResource::ClearLevelBundle(std::string_view levelName)
{
    // The stem drops the folders and the last extension: for a URL ending in
    // maps/world_level7.bundle it is world_level7, which ends with level7. The first match alone
    // is unloaded.
    const auto cached = std::ranges::find_if(m_bundlesCache, [&](const auto& entry) {
        return std::filesystem::path(entry.first).stem().string().ends_with(levelName);
    });
    if (cached == m_bundlesCache.end())
        return;
    cached->second->Unload();
    m_bundlesCache.erase(cached);
}

} // namespace kivra
