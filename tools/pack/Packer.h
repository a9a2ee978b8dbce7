#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Catalogue.h"
#include "tools/pack/Content.h"

namespace kivra {

/// Checks content by building all of it, as the game would, and writes it as a catalogue and scrambled bundles.
class Packer final : private AssetLibrary {
public:
    /// Beside the catalogue: the YAML documents before resolving, as a plain bundle, for tests to extend.
    static constexpr std::string_view kSourcesFile = "sources";

    Packer(Content& content, Problems& problems) : m_content(content), m_problems(problems) {}

    /// Makes a World of its own.
    void Compile();
    void Write(const std::filesystem::path& folder) const;
    void WriteSources(const std::filesystem::path& folder) const;
    /// The registered component classes that are not placed, neither themselves nor as the base of another.
    std::vector<std::string> UnusedClasses() const;

    /// "level-<name>" for a key below "levels/", otherwise empty.
    static std::string LevelAddress(std::string_view key);

private:
    bool Contains(std::string_view key) override { return m_content.FindConcrete(key); }
    std::optional<Value> FetchDocument(std::string_view key) override;
    void ReportError(std::string_view key, const std::string& error) override;

    void Keep(const std::string& key, const Value& document);
    void NoteClasses(const Value& object);

    Content& m_content;
    Problems& m_problems;
    Catalogue m_catalogue;
    /// The packed documents of each bundle of the catalogue.
    std::vector<std::map<std::string, std::string>> m_bundles;
    std::set<std::string> m_placedClasses;
};

} // namespace kivra
