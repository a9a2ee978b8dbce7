/*
 * Resolves an address through the mounted catalogues, has the bundle in its slot provided, and
 * unpacks the document from it. A load can be started and then polled while the per-frame run
 * drives it, whereas a find blocks until the bundle has arrived or failed. Finds and loads first
 * pass through Prepare, which clears out what an unloaded bundle left behind.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/Bytes.h"
#include "engine/assets/PackedValue.h"
#include "engine/base/Clock.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"

namespace kivra {

AssetStore::AssetStore()
{
    World::Current().SetAssetSource(this);
}

AssetStore::~AssetStore()
{
    World::Current().SetAssetSource(nullptr);
}

void AssetStore::Mount(Catalogue catalogue)
{
    // A catalogue numbers its bundles from 0, so they are shifted past the slots in use: with 3
    // slots, its bundle 0 becomes 3. This must come before the new slots are added.
    for (auto& [address, entry] : catalogue.entries)
        entry.bundle += m_slots.size();
    // Merging takes over just the addresses that the new catalogue lacks, so on a clash the later
    // mount wins.
    catalogue.entries.merge(m_entries);
    m_entries = std::move(catalogue.entries);
    for (BundleLocation& location : catalogue.bundles)
        m_slots.push_back({std::move(location)});
}

void AssetStore::Override(const std::string& key, std::optional<Value> document)
{
    // Without this, a find would go on returning what was made from the former document.
    Forget(key);
    m_overrides[key] = std::move(document);
}

bool AssetStore::Contains(std::string_view key)
{
    return m_entries.contains(key) || m_overrides.contains(key);
}

std::vector<std::string> AssetStore::Keys(bool templatesOnly) const
{
    std::vector<std::string> keys;
    // Entries whose address differs from their key are left out, so an asset with several
    // addresses is not listed under each.
    for (const auto& [address, entry] : m_entries)
        if ((entry.isTemplate || !templatesOnly) && address == entry.key)
            keys.push_back(address);
    return keys;
}

std::function<bool()> AssetStore::StartLoad(std::string_view key)
{
    const auto entry = m_entries.find(Prepare(key));
    if (entry == m_entries.end())
        return [] { return true; };
    Slot& slot = m_slots[entry->second.bundle];
    if (slot.state == Slot::State::Idle || slot.state == Slot::State::Failed)
        Provide(slot);
    // The slot's reference outlives this call because a deque keeps its elements in place when it
    // grows at the end. The test is true after a failure as well.
    return [&slot] { return slot.state != Slot::State::Loading; };
}

void AssetStore::Run(Stage stage)
{
    if (stage != Stage::Services)
        return;
    m_requests.Update();
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].state == Slot::State::Loading)
            m_slots[i].resource->Update(Clock::RealDelta());
        DropIfUnloaded(i);
    }
}

std::optional<Value> AssetStore::FetchDocument(std::string_view key)
{
    if (const auto overridden = m_overrides.find(key); overridden != m_overrides.end())
        return overridden->second;
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end())
        return std::nullopt;

    Slot& slot = m_slots[entry->second.bundle];
    // A failed bundle is not tried again here; StartLoad does that.
    if (slot.state == Slot::State::Idle)
        Provide(slot);
    // The per-frame run cannot go on while this loop blocks, so the requests are moved on here.
    while (slot.state == Slot::State::Loading && !slot.resource->WaitForCompletionHandler())
        m_requests.Update();
    // An empty bundle turns the fetched state into a failed one.
    if (slot.state == Slot::State::Fetched && !(slot.bundle = slot.resource->GetAssetBundle()))
        slot.state = Slot::State::Failed;

    try {
        if (const auto bytes = slot.bundle ? slot.bundle->Find(key) : std::nullopt)
            return UnpackValue(*bytes);
    } catch (const DamagedBytes&) {
        Log::Error("'{}' is damaged in {}", key, slot.location.path);
    }
    return std::nullopt;
}

void AssetStore::ReportError(std::string_view key, const std::string& error)
{
    Faults::Report(fmt::format("{}: {}", key, error));
}

std::string_view AssetStore::Prepare(std::string_view address)
{
    const auto entry = m_entries.find(address);
    // An overridden address stays as it is, so that FetchDocument finds its override.
    if (entry == m_entries.end() || m_overrides.contains(address))
        return address;
    DropIfUnloaded(entry->second.bundle);
    return entry->second.key;
}

void AssetStore::Provide(Slot& slot)
{
    const auto complete = [&slot](const std::string& error) {
        slot.state = error.empty() ? Slot::State::Fetched : Slot::State::Failed;
        if (!error.empty())
            Log::Error("{}", error);
    };
    const auto provider = BundleProvider::All().find(slot.location.provider);
    if (provider == BundleProvider::All().end())
        return complete(fmt::format("No provider '{}' for the bundle {}", slot.location.provider, slot.location.path));
    // Set before the provider is called, because a completion that comes during the call would
    // otherwise be overwritten with Loading.
    slot.state = Slot::State::Loading;
    slot.resource = provider->second->Provide({slot.location, m_requests, m_keptVersions, complete});
}

void AssetStore::DropIfUnloaded(size_t bundle)
{
    Slot& slot = m_slots[bundle];
    if (!slot.bundle || slot.bundle->IsLoaded())
        return;
    // Keeps the location and resets the rest, so the slot is idle and its bundle can be provided
    // anew.
    slot = {std::move(slot.location)};
    for (const auto& [address, entry] : m_entries)
        if (entry.bundle == bundle)
            Forget(address);
}

} // namespace kivra
