#pragma once

#include "tools/pack/Resolver.h"
#include "tools/pack/SvgSheets.h"

#include <filesystem>

namespace kivra {

/// The designers' files, read into documents by key.
class Content {
public:
    struct Document {
        Value source;
        /// YAML, which has to be resolved; everything else is a finished described asset.
        bool isWritten = false;
        /// Others may use and extend it, but it is not packed.
        bool isBase = false;
    };

    /// Rendered sounds are kept in `soundCache`.
    Content(Problems& problems, std::filesystem::path soundCache);

    void AddFolder(const std::filesystem::path& folder, bool isBase = false);
    void AddFile(const std::filesystem::path& file, const std::string& key, bool isBase = false);
    /// Call it once, after the last file: sheets may borrow from each other.
    void CutSheets();

    const std::map<std::string, Document, std::less<>>& Documents() const { return m_documents; }
    /// Null for an unknown or abstract key.
    const Document* FindConcrete(std::string_view key) const;
    /// The document that the engine builds from.
    Value Resolve(const std::string& key);

    /// The key of a YAML document in the file whose own key is `fileKey`.
    static std::string KeyOf(const Value& source, const std::string& fileKey);

private:
    void AddAsset(const std::string& key, const char* className, Value::Map fields, const std::string& file, int line,
                  bool isBase);
    void AddImage(const std::string& key, const std::string& file, std::string bytes, bool isBase);
    void Add(const std::string& key, Document document);

    Problems& m_problems;
    std::filesystem::path m_soundCache;
    std::map<std::string, Document, std::less<>> m_documents;
    SvgSheets m_sheets;
    std::set<std::string> m_baseSheets;
    Resolver m_resolver;
};

} // namespace kivra
