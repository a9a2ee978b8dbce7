/*
 * Builds each concrete document and collects the packed results in a catalogue and its bundles.
 * Compile asks the inherited asset library for every written document; the library gets its
 * documents through the FetchDocument override, which resolves them and hands them to Keep. Keep
 * files each one under a bundle and its addresses, and notes the component classes it places.
 * Write, WriteSources and UnusedClasses only read, and Write and UnusedClasses have nothing to go
 * on until Compile has run.
 */
#include "tools/pack/Packer.h"

#include "engine/assets/Files.h"
#include "engine/assets/PackedValue.h"
#include "engine/scene/Component.h"
#include "game/core/boot/EncryptedBundleProvider.h"

namespace kivra {
namespace fs = std::filesystem;
namespace {

// Also decides which files Write may delete from the output folder.
constexpr std::string_view kBundleExtension = ".bundle";
constexpr float kTimeoutSeconds = 10;
constexpr int kRetryCount = 2;

std::string BundleFile(std::string_view key)
{
    // "levels/cave" goes to "level-cave.bundle", "music/theme" to "music-theme.bundle", and
    // "props/box#2" to "props.bundle", shared by the whole "props" group.
    std::string name = Packer::LevelAddress(key);
    if (key.starts_with("music/"))
        name = fmt::format("music-{}", LastWord(key));
    else if (name.empty())
        name = key.substr(0, key.find_first_of("/#"));
    return name.append(kBundleExtension);
}

} // namespace

std::string Packer::LevelAddress(std::string_view key)
{
    // Only the last word counts, so "levels/a/cave" and "levels/b/cave" both give "level-cave",
    // and Keep reports the second.
    return key.starts_with("levels/") ? fmt::format("level-{}", LastWord(key)) : std::string();
}

void Packer::Compile()
{
    World world;
    world.SetAssetSource(this);
    for (const auto& [key, document] : m_content.Documents()) {
        if (document.isBase)
            continue;
        // Caught per document, so that one failure does not hide the problems of the rest.
        try {
            if (document.isWritten)
                FindAsset(key);
            else
                Keep(key, document.source);
        } catch (const std::exception& error) {
            m_problems.Add(document.source, error.what());
        }
    }
}

std::optional<Value> Packer::FetchDocument(std::string_view key)
{
    const Content::Document* document = m_content.FindConcrete(key);
    if (!document)
        return std::nullopt;
    Value resolved = m_content.Resolve(std::string(key));
    // Unwritten documents are kept by Compile itself; keeping them here too would make Keep report
    // their address as taken.
    if (document->isWritten && !document->isBase)
        Keep(std::string(key), resolved);
    return resolved;
}

void Packer::ReportError(std::string_view, const std::string& error)
{
    m_problems.Add(error);
}

void Packer::Keep(const std::string& key, const Value& document)
{
    auto& locations = m_catalogue.bundles;
    const std::string file = BundleFile(key);
    // The index serves both `m_catalogue.bundles` and `m_bundles`, so the two must grow together
    // and keep the same order.
    const size_t bundle = std::ranges::find(locations, file, &BundleLocation::path) - locations.begin();
    if (bundle == locations.size()) {
        locations.push_back({file, std::string(EncryptedBundleProvider::kName)});
        m_bundles.emplace_back();
    }
    m_bundles[bundle][key] = PackValue(document);

    // A document without an `asset` member is a template, and only templates have components to
    // note.
    const Catalogue::Entry entry{key, bundle, !document.Find("asset")};
    for (const std::string& address : {key, LevelAddress(key)})
        if (!address.empty() && !m_catalogue.entries.emplace(address, entry).second)
            m_problems.Add(document,
                           fmt::format("the address '{}' is taken by '{}'", address, m_catalogue.entries[address].key));
    if (entry.isTemplate)
        NoteClasses(document);
}

void Packer::NoteClasses(const Value& object)
{
    // Several components of one class differ by a suffix: "Sprite#2" counts as "Sprite".
    for (const Value::Member& component : object["components"].Members())
        m_placedClasses.insert(component.key.substr(0, component.key.find('#')));
    for (const Value& child : object["children"].Items())
        NoteClasses(child);
}

std::vector<std::string> Packer::UnusedClasses() const
{
    std::set<std::string> used = m_placedClasses;
    for (const std::string& name : m_placedClasses)
        if (const ComponentType* type = ComponentType::Find(name))
            used.insert(type->describe().bases.begin(), type->describe().bases.end());
    std::vector<std::string> unused;
    for (const ComponentType* type : ComponentType::All())
        if (!used.contains(type->Name()))
            unused.push_back(type->Name());
    return unused;
}

void Packer::Write(const fs::path& folder) const
{
    // A copy, since the options are known only once the bundles are packed and Write leaves the
    // packer unchanged.
    Catalogue catalogue = m_catalogue;
    for (size_t i = 0; i < m_bundles.size(); ++i) {
        BundleLocation& location = catalogue.bundles[i];
        std::string bytes = Bundle::Write(m_bundles[i]);
        // Hash, CRC and size describe the packed bytes as they are before DecryptXOR.
        location.options = {.name = fs::path(location.path).stem(),
                            .hash = Md5(bytes),
                            .crc = Crc32(bytes),
                            .size = int64_t(bytes.size()),
                            .timeout = kTimeoutSeconds,
                            .retryCount = kRetryCount};
        ReplaceFile(folder / location.path, EncryptedBundleUtils::DecryptXOR(bytes));
    }
    // After the loop, which fills in the options that the catalogue stores for each bundle.
    ReplaceFile(folder / Catalogue::kFileName, catalogue.Write());

    // Removes bundles left by an earlier run whose names are no longer in the catalogue; files
    // with other extensions stay.
    for (const fs::path& file : fs::directory_iterator(folder))
        if (file.extension() == kBundleExtension &&
            !std::ranges::count(catalogue.bundles, file.filename().string(), &BundleLocation::path))
            fs::remove(file);
}

void Packer::WriteSources(const fs::path& folder) const
{
    std::map<std::string, std::string> sources;
    // Base documents are included here, unlike in Compile, because others extend them.
    for (const auto& [key, document] : m_content.Documents())
        if (document.isWritten)
            sources[key] = PackValue(document.source);
    ReplaceFile(folder / kSourcesFile, Bundle::Write(sources));
}

} // namespace kivra
