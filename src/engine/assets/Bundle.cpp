/*
 * Packs assets into one string of bytes and opens such a string as an index from key to bytes.
 * Load checks and parses everything up front, and any failure there gives an empty pointer. The
 * index holds views into the bundle's own bytes, so what Find returns is valid only until Unload
 * or the bundle's end.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/Bytes.h"
#include "engine/assets/Files.h"

namespace kivra {
namespace {

constexpr std::string_view kSignature = "kivra bundle 1";

} // namespace

std::string Bundle::Write(const std::map<std::string, std::string>& assets)
{
    ByteWriter writer;
    writer.Text(kSignature);
    writer.Count(assets.size());
    for (const auto& [key, bytes] : assets) {
        writer.Text(key);
        writer.Text(bytes);
    }
    return writer.Take();
}

std::shared_ptr<Bundle> Bundle::Load(std::string bytes, uint32_t crc)
{
    if (crc != 0 && Crc32(bytes) != crc)
        return nullptr;
    auto bundle = std::make_shared<Bundle>();
    // The bytes move in before parsing because the views made below must point into the member's
    // own buffer.
    bundle->m_bytes = std::move(bytes);
    try {
        ByteReader reader(bundle->m_bytes);
        if (reader.Text() != kSignature)
            return nullptr;
        for (uint64_t left = reader.Count(); left > 0; --left) {
            const std::string_view key = reader.Text();
            bundle->m_assets[key] = reader.Text();
        }
    } catch (const DamagedBytes&) {
        return nullptr;
    }
    return bundle;
}

std::optional<std::string_view> Bundle::Find(std::string_view key) const
{
    const auto found = m_assets.find(key);
    return found == m_assets.end() ? std::nullopt : std::optional(found->second);
}

void Bundle::Unload()
{
    m_assets.clear();
    // The swap gives the memory back, which clear() need not do, and makes IsLoaded false.
    std::string().swap(m_bytes);
}

} // namespace kivra
