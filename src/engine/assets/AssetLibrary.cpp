/*
 * Turns a key's document into a template or an asset and keeps the result, so later finds share
 * it. Documents that name no class are built as templates. References met while reading can lead
 * back here for other keys.
 */
#include "engine/assets/AssetLibrary.h"

#include "engine/scene/Template.h"

namespace kivra {

AssetLibrary::Made AssetLibrary::Find(std::string_view key)
{
    if (const auto known = m_made.find(key); known != m_made.end())
        return known->second;
    std::optional<Value> document = FetchDocument(key);
    if (!document)
        return {};

    // Noted before its fields are read, because what they refer to may refer back to it.
    Made& made = m_made[std::string(key)];
    // `made` stays valid while nested finds add entries, since a std::map does not move its
    // elements.
    Reader reader(this);
    const Value className = (*document)["asset"];
    if (className.IsNull()) {
        made.root = Templates::Build(*document, reader);
        Templates::Wire(*made.root, *document, reader);
    } else if (const AssetType* type = AssetType::Find(className.AsText())) {
        document->Erase("asset");
        made.asset = type->Create(std::string(key));
        type->Read(*document, *made.asset, reader);
    } else {
        // The entry stays, empty, so later finds return nothing without reporting this again,
        // until the key is forgotten.
        reader.Error(className, fmt::format("unknown asset class '{}'", className.AsText()));
    }
    reader.Finish();
    for (const std::string& error : reader.errors)
        ReportError(key, error);
    return made;
}

void AssetLibrary::Forget(std::string_view key)
{
    const auto known = m_made.find(key);
    if (known == m_made.end())
        return;
    if (known->second.root)
        known->second.root->DestroyNow();
    m_made.erase(known);
}

} // namespace kivra
