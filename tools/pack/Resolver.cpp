/*
 * Merges a document with what it extends, then works out its variables and draws its map. Resolve
 * gets a merged tree from Merged or MergeObject, where Apply lays each source over a target, bases
 * first, and recurses through children and objects. Finish then walks that tree from the root,
 * handing each object's variables down to its children, and lets Draw turn map symbols into tiles
 * and placed objects. Merged trees are cached with their variables still open, while `m_merging`
 * holds the keys in progress to stop cycles. Mistakes go to `m_problems`, and the work carries on.
 */
#include "tools/pack/Resolver.h"

namespace kivra {
namespace {

// What merging notes in a document, under keys that no designer would write.
constexpr std::string_view kBases = " bases";
// A fallback taken from the document's key; a `name` that is written wins over it.
constexpr std::string_view kDefaultName = " name";

// Keeps the place in the source with a value made here, so that a later problem can still point to
// it.
Value Located(Value value, const Value& origin)
{
    value.CopyOrigin(origin);
    return value;
}

// Gives null when the key is absent. The member is gone afterwards, so later passes do not see it.
Value Take(Value& mapping, std::string_view key)
{
    Value* member = mapping.Find(key);
    Value taken = member ? std::move(*member) : Value();
    mapping.Erase(key);
    return taken;
}

// An existing member is returned as it is, whatever its type; `initial` is used only when there is
// none.
Value& Ensure(Value& mapping, std::string_view key, Value initial)
{
    Value* member = mapping.Find(key);
    return member ? *member : mapping.Set(key, Located(std::move(initial), mapping));
}

/// A list's items, or the value alone.
std::span<const Value> OneOrMany(const Value& value)
{
    // Null counts as no items. The span points into `value`, which must outlive it.
    return value.IsList() ? std::span(value.Items()) : std::span(&value, value.IsNull() ? 0 : 1);
}

// Maps merge member by member, null removes what was inherited, and all else replaces it, lists
// included. {x: 1, y: 2} overlaid with {y: null, z: 3} becomes {x: 1, z: 3}. A null with nothing
// to remove is stored as null.
void MergeMember(Value& mapping, std::string_view key, const Value& value)
{
    Value* inherited = mapping.Find(key);
    if (inherited && value.IsNull()) {
        mapping.Erase(key);
    } else if (inherited && inherited->IsMap() && value.IsMap()) {
        inherited->CopyOrigin(value);
        for (const auto& [name, member] : value.Members())
            MergeMember(*inherited, name, member);
    } else {
        mapping.Set(key, value);
    }
}

// Before Finish a child may have only its default name, so that is tried when `name` is absent.
// The first match wins, and the pointer is good only until the list of children changes.
Value* FindChild(Value& object, std::string_view name)
{
    if (Value* children = object.Find("children"))
        for (Value& child : children->Items())
            if (const Value* own = child.Find("name"); (own ? *own : child[kDefaultName]).AsText() == name)
                return &child;
    return nullptr;
}

/// An offset's missing coordinates are 0.
Value Shifted(const Value& offset, double x, double y)
{
    Value::List at = offset.Items();
    // Grows to two coordinates but never shrinks, so a third one passes through unshifted.
    at.resize(std::max<size_t>(at.size(), 2));
    at[0] = at[0].AsNumber() + x;
    at[1] = at[1].AsNumber() + y;
    return Located(std::move(at), offset);
}

/// "file:line" of a row of a block of text.
std::string RowOrigin(const Value& block, int row)
{
    const std::string origin = block.Origin();
    const size_t colon = origin.rfind(':');
    return fmt::format("{}:{}", origin.substr(0, colon), std::atoi(origin.c_str() + colon + 1) + 1 + row);
}

} // namespace

// The key must be known, as Merged does not check it. Finish works on a copy, which leaves the
// cached merge open for other documents to extend.
Value Resolver::Resolve(const std::string& key)
{
    Value document = Merged(key);
    Finish(document, nullptr);
    return document;
}

Value Resolver::Resolve(const Value& source, std::string_view key)
{
    // Neither cached nor entered in `m_merging`, since no other document refers to it.
    Value document = MergeObject(source);
    document.Set(kDefaultName, LastWord(key));
    Finish(document, nullptr);
    return document;
}

const Value& Resolver::Merged(const std::string& key)
{
    if (const auto known = m_merged.find(key); known != m_merged.end())
        return known->second;
    // Marked while its source is applied, so that ApplyBase can refuse a base that leads back
    // here.
    m_merging.insert(key);
    Value document = MergeObject(*m_sources(key));
    m_merging.erase(key);
    // The list already holds the bases inherited by copy; adding the own key lets a later merge
    // tell that this document is in.
    Ensure(document, kBases, Value::List()).Append(key);
    document.Set(kDefaultName, LastWord(key));
    return m_merged[key] = std::move(document);
}

Value Resolver::MergeObject(const Value& source)
{
    Value object{Value::Map()};
    Apply(object, source);
    return object;
}

void Resolver::Apply(Value& target, const Value& source)
{
    if (!source.IsText() && !source.IsMap())
        return m_problems.Add(source, "expected a mapping or a template's key");
    // A plain text is short for a mapping with only `extends`. Bases go first, so that the
    // source's own members override them.
    for (const Value& base : OneOrMany(source.IsText() ? source : source["extends"]))
        ApplyBase(target, base);
    // After the bases, whose origin would otherwise remain and make problems point at the
    // template.
    target.CopyOrigin(source);

    // Being an asset can be inherited. Assets merge plainly, without the special meaning that
    // ApplyKey gives to component and child keys.
    const bool isAsset = target.Find("asset") || source.Find("asset");
    for (const auto& [key, value] : source.Members()) {
        if (key == "extends" || key == "define" || key == "abstract")
            continue;
        if (isAsset)
            MergeMember(target, key, value);
        else if (key != "objects")
            ApplyKey(target, key, value);
    }
    // Last, so that they find their `parent` wherever it is written.
    if (!isAsset)
        for (const Value& object : OneOrMany(source["objects"]))
            Adopt(target, MergeObject(object));
}

void Resolver::ApplyBase(Value& target, const Value& key)
{
    const std::string& name = key.AsText();
    const Value* source = m_sources(name);
    if (!source)
        return m_problems.Add(key, fmt::format("cannot extend unknown document '{}'", name));
    if (m_merging.contains(name))
        return m_problems.Add(key, fmt::format("'{}' extends or contains itself", name));
    // The first base can be copied whole from the cache, as nothing is there yet to be
    // overwritten.
    if (target.Members().empty()) {
        target = Merged(name);
        return;
    }
    // A further base is laid over the first as it was written, less what the two have in common.
    if (std::ranges::count(target[kBases].Items(), key) > 0)
        return;
    // Say B and C both extend A, and D extends [B, C]. D starts as merged B, with bases [A, B]. C
    // is then applied as written, and its own `extends: A` is skipped, so A's values do not undo
    // what B changed.
    m_merging.insert(name);
    Apply(target, *source);
    m_merging.erase(name);
    Ensure(target, kBases, Value::List()).Append(name);
}

void Resolver::ApplyKey(Value& object, const std::string& key, const Value& value)
{
    // A capital letter marks a component written directly in the object, without `components`
    // around it.
    if (std::isupper(uint8_t(key[0]))) {
        ApplyComponent(object, key, value);
    } else if (key == "components" && value.IsMap()) {
        for (const auto& [name, fields] : value.Members())
            ApplyComponent(object, name, fields);
    } else if (key == "children" && (value.IsMap() || value.IsList())) {
        for (const auto& [path, child] : value.Members())
            ApplyChild(object, path, child);
        // A list adds new children, while the map form above addresses children by path and can
        // change or remove them.
        for (const Value& child : value.Items())
            Adopt(object, MergeObject(child));
    } else if (key == "legend" || key == "vars") {
        // Entries are replaced whole, not merged, so a redefined legend symbol keeps nothing of
        // the inherited one.
        for (const auto& [name, entry] : value.Members())
            Ensure(object, key, Value::Map()).Set(name, entry);
    } else {
        MergeMember(object, key, value);
    }
}

void Resolver::ApplyComponent(Value& object, const std::string& name, Value fields)
{
    Value& components = Ensure(object, "components", Value::Map());
    // Checked before merging, because MergeMember would store the null instead of reporting it.
    if (fields.IsNull() && !components.Find(name))
        return m_problems.Add(fields, fmt::format("there is no {0} to remove; to add one write '{0}: {{}}'", name));
    // Renames the inherited component where it stands, so that the merge below finds its fields
    // under the new name. {Button: {size: 2}} with `Toggle: {replaces: Button, on: true}` becomes
    // {Toggle: {size: 2, on: true}}.
    if (const Value replaced = Take(fields, "replaces"); !replaced.IsNull()) {
        const auto inherited = std::ranges::find(components.Members(), replaced.AsText(), &Value::Member::key);
        if (inherited == components.Members().end())
            m_problems.Add(replaced, fmt::format("there is no {} to replace", replaced.AsText()));
        else
            inherited->key = name;
    }
    MergeMember(components, name, fields);
}

void Resolver::ApplyChild(Value& object, const std::string& path, const Value& source)
{
    const size_t slash = path.rfind('/');
    const std::string_view name = LastWord(path);
    // All but the last word of the path must name existing descendants; only the last may be new.
    Value* parent = slash == std::string::npos ? &object : FindDescendant(object, path.substr(0, slash), source);
    if (!parent)
        return;
    // Looked up before Ensure, which is harmless to the pointer: if a child was found, the list
    // already exists and is not touched.
    Value* child = FindChild(*parent, name);
    Value::List& siblings = Ensure(*parent, "children", Value::List()).Items();
    if (source.IsNull()) {
        if (!child)
            return m_problems.Add(source,
                                  fmt::format("there is no child '{0}' to remove; to add one write '{0}: {{}}'", path));
        siblings.erase(siblings.begin() + (child - siblings.data()));
        return;
    }
    if (!child) {
        child = &siblings.emplace_back(MergeObject(source));
    } else if (source.IsText() || source.Find("extends")) {
        // A new template replaces the child instead of merging with it, but the child stays where
        // it was: its old pose beats the template's, and only one written in `source` beats the
        // old.
        Value fresh = MergeObject(source);
        for (const char* pose : {"at", "rotation", "scale"})
            if (child->Find(pose) && !source.Find(pose))
                fresh.Set(pose, (*child)[pose]);
        *child = std::move(fresh);
    } else {
        Apply(*child, source);
    }
    // A name written at the child wins over its key.
    if (!(source.IsMap() && source.Find("name")))
        child->Set("name", Located(Value(name), source));
}

void Resolver::Adopt(Value& owner, Value object)
{
    // `parent` only steers the adoption and is removed from the object. If the path leads nowhere,
    // FindDescendant reports it and the object is dropped.
    const Value path = Take(object, "parent");
    if (Value* parent = path.IsNull() ? &owner : FindDescendant(owner, path.AsText(), path))
        Ensure(*parent, "children", Value::List()).Append(std::move(object));
}

Value* Resolver::FindDescendant(Value& object, std::string_view path, const Value& at)
{
    Value* found = &object;
    // For "arm/hand" the first round finds "arm" and leaves "hand", the second finds "hand" and
    // leaves nothing. An empty path gives the object itself, as does ".".
    for (std::string_view rest = path; found && !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        found = name == "." ? found : FindChild(*found, name);
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    }
    if (!found)
        m_problems.Add(at, fmt::format("there is no child '{}'", path));
    return found;
}

void Resolver::Finish(Value& object, Variables* outer)
{
    const bool isAsset = object.Find("asset");
    const Value defaultName = Take(object, kDefaultName);
    object.Erase(kBases);
    // Taken out before the members are visited, so that definitions are not substituted as
    // ordinary members.
    Value definitions = Take(object, "vars");
    if (isAsset)
        return Variables(std::move(definitions), outer, m_problems).Substitute(object);

    const Value map = Take(object, "map");
    const Value legend = Take(object, "legend");
    MapGrid grid(map.AsText());
    if (map.IsText()) {
        // Set before Variables is made, so the object and its children can use the size of the
        // map.
        definitions.Set("mapWidth", grid.Width());
        definitions.Set("mapHeight", grid.Height());
    }
    Variables variables(std::move(definitions), outer, m_problems);
    // Children get their own Finish, with these variables as the outer ones, since they may define
    // more.
    for (auto& [key, value] : object.Members()) {
        if (key != "children")
            variables.Substitute(value);
        else
            for (Value& child : value.Items())
                Finish(child, &variables);
    }
    if (!defaultName.IsNull())
        Ensure(object, "name", defaultName);
    // Drawing comes last: it finds layers and parents by their finished names, and the objects it
    // adds, which Place has already finished, are not finished twice.
    Drawing drawing{object, variables, std::move(grid)};
    Draw(drawing, map, legend);
}

void Resolver::Draw(Drawing& drawing, const Value& map, const Value& legend)
{
    MapGrid& grid = drawing.grid;
    for (int row = 0; row < grid.Height(); ++row) {
        for (int column = 0; column < grid.Width(); ++column) {
            const char symbol = grid.At(column, row);
            if (!symbol)
                continue;
            const std::span<const Value> entries = OneOrMany(legend[{&symbol, 1}]);
            if (entries.empty())
                m_problems.Add(fmt::format("{}: '{}' is not in the legend", RowOrigin(map, row), symbol));
            // All entries of a symbol share one run, so a direction asked for by one of them
            // stretches the run for all.
            std::string directions;
            for (const Value& entry : entries)
                directions += entry["run"].AsText();
            const MapGrid::Run run = grid.Take(column, row, directions.find('x') != std::string::npos,
                                               directions.find('y') != std::string::npos);
            for (const Value& entry : entries) {
                if (entry.Find("tile"))
                    Paint(drawing, entry, run);
                else
                    Place(drawing, entry, run);
            }
        }
    }
}

void Resolver::Paint(Drawing& drawing, const Value& entry, const MapGrid::Run& run)
{
    Value* layer = FindDescendant(drawing.owner, entry["tile"].AsText(), entry);
    if (!layer)
        return;
    Value& tileMap = Ensure(Ensure(*layer, "components", Value::Map()), "TileMap", Value::Map());
    Value::List& rows = Ensure(tileMap, "rows", Value::List()).Items();
    // Brings the layer to the map's size, adding blank rows or dropping surplus ones; the loop
    // below does the same for the width of the rows it paints.
    rows.resize(drawing.grid.Height(), Value(std::string(drawing.grid.Width(), ' ')));
    const Value& alias = entry["as"];
    // Without `as` the map's symbol is the tile. A number is written out first, and only the first
    // character counts.
    const char tile = alias.IsNull() ? run.symbol : (alias.IsText() ? alias.AsText() : ToJson(alias))[0];
    for (Value& row : std::span(rows).subspan(run.row, run.height)) {
        std::string cells = row.AsText();
        cells.resize(drawing.grid.Width(), ' ');
        // In a row of 6 blanks, a run at column 2 of width 3 with tile '#' gives "  ### ".
        row = cells.replace(run.column, run.width, run.width, tile);
    }
}

void Resolver::Place(Drawing& drawing, const Value& entry, const MapGrid::Run& run)
{
    const double x = run.column + run.width / 2.0;
    // Rows count down from the top but y goes up from the bottom, so this is the run's lower edge.
    // In a map 10 high, a run at column 4, row 7, 3 wide and 2 high gives x = 5.5 and y = 1.
    const double y = drawing.grid.Height() - run.row - run.height;
    if (const Value* path = entry.Find("move")) {
        if (Value* moved = FindDescendant(drawing.owner, path->AsText(), *path)) {
            Value at = Shifted(entry["at"], x, y);
            // Keeps the old third coordinate when the entry gives none: [1, 2, 5] moved to [5.5,
            // 1] becomes [5.5, 1, 5].
            if (const Value::List& old = (*moved)["at"].Items(); old.size() > at.Items().size())
                at.Append(old.back());
            moved->Set("at", std::move(at));
        }
        return;
    }
    Value object = MergeObject(entry);
    // Only an entry with `run` gets `width` and `height`, and they override variables of those
    // names.
    if (!Take(object, "run").IsNull()) {
        Value& definitions = Ensure(object, "vars", Value::Map());
        definitions.Set("width", run.width);
        definitions.Set("height", run.height);
    }
    // Before `at` is shifted, as the offset may hold variables that have to become numbers first.
    Finish(object, &drawing.variables);
    object.Set("at", Shifted(object["at"], x, y));
    Adopt(drawing.owner, std::move(object));
}

} // namespace kivra
