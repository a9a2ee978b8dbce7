/*
 * Keeps the registered asset types by name, and makes and reads assets through their function
 * pointers.
 */
#include "engine/scene/Asset.h"

namespace kivra {

namespace {

auto& AssetTypes()
{
    // Built on first use, so types can register during static initialisation, whichever source
    // file comes first.
    static std::map<std::string, AssetType, std::less<>> types;
    return types;
}

} // namespace

std::shared_ptr<Asset> AssetType::Create(std::string key) const
{
    std::shared_ptr<Asset> asset = make();
    asset->m_key = std::move(key);
    return asset;
}

void AssetType::Read(const Value& fields, Asset& asset, Reader& reader) const
{
    readFields(fields, asset, reader);
    asset.OnLoaded(fields, reader);
}

bool AssetType::Register(AssetType type)
{
    // A name already taken keeps its first type and gives false.
    return AssetTypes().emplace(type.name, type).second;
}

const AssetType* AssetType::Find(std::string_view name)
{
    const auto found = AssetTypes().find(name);
    return found != AssetTypes().end() ? &found->second : nullptr;
}

} // namespace kivra
