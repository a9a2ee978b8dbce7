#pragma once

#include "tools/pack/MapGrid.h"
#include "tools/pack/Variables.h"

namespace kivra {

/// Turns documents as designers write them into those that the engine builds from (see docs/content.md).
/// First `extends` is merged, which leaves variables and maps alone; then those are worked out, from the root down.
class Resolver {
public:
    /// Null for an unknown key.
    using Sources = std::function<const Value*(std::string_view key)>;

    Resolver(Sources sources, Problems& problems) : m_sources(std::move(sources)), m_problems(problems) {}

    Value Resolve(const std::string& key);
    /// For a document that nothing extends.
    Value Resolve(const Value& source, std::string_view key);

private:
    /// A map that is being turned into tiles and objects.
    struct Drawing {
        Value& owner;
        Variables& variables;
        MapGrid grid;
    };

    const Value& Merged(const std::string& key);
    void Apply(Value& target, const Value& source);
    void ApplyBase(Value& target, const Value& key);
    void ApplyKey(Value& object, const std::string& key, const Value& value);
    void ApplyComponent(Value& object, const std::string& name, Value fields);
    void ApplyChild(Value& object, const std::string& path, const Value& source);
    Value MergeObject(const Value& source);
    void Adopt(Value& owner, Value object);
    Value* FindDescendant(Value& object, std::string_view path, const Value& at);

    void Finish(Value& object, Variables* outer);
    void Draw(Drawing& drawing, const Value& map, const Value& legend);
    void Paint(Drawing& drawing, const Value& entry, const MapGrid::Run& run);
    void Place(Drawing& drawing, const Value& entry, const MapGrid::Run& run);

    Sources m_sources;
    Problems& m_problems;
    std::map<std::string, Value, std::less<>> m_merged;
    std::set<std::string> m_merging;
};

/// What follows the last slash.
inline std::string_view LastWord(std::string_view key)
{
    return key.substr(key.rfind('/') + 1);
}

} // namespace kivra
