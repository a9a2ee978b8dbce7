/*
 * Turns the textual references in content into objects, components and assets, and collects
 * problems in errors instead of throwing them. Each lookup first lets an unset reference pass as
 * an empty result without an error, then insists on text, then resolves it. Checks handed to Later
 * wait until Finish, which runs them and tells whether any error has been recorded.
 */
#include "engine/scene/Codec.h"

#include "engine/scene/Component.h"

namespace kivra {

namespace {

Ref<SceneObject> FindNearest(Ref<SceneObject> from, std::string_view name)
{
    // Tries the object and its descendants, then does the same from each parent, so a match under
    // a near ancestor wins over one further up.
    for (; from; from = from->Parent()) {
        if (from->Name() == name)
            return from;
        if (const Ref<SceneObject> found = from->FindDescendant(name))
            return found;
    }
    return {};
}

bool IsUnset(const Value& reference)
{
    return reference.IsNull() || (reference.IsText() && reference.AsText().empty());
}

} // namespace

// Without a given source the current world's is used; with no world either it stays null, and
// lookups then report their keys as unknown.
Reader::Reader(AssetSource* assets) : m_assets(assets || !World::Exists() ? assets : World::Current().GetAssetSource())
{
}

void Reader::Error(const Value& at, std::string_view message)
{
    const std::string place = at.Origin();
    errors.push_back(place.empty() ? std::string(message) : fmt::format("{}: {}", place, message));
}

bool Reader::Expect(bool matches, const Value& at, std::string_view expected)
{
    if (!matches)
        Error(at, fmt::format("expected {}, not {:.60}", expected, ToJson(at)));
    return matches;
}

Ref<SceneObject> Reader::FindObject(const Value& reference)
{
    if (IsUnset(reference) || !Expect(reference.IsText(), reference, "a path or a template's key"))
        return {};
    return FindObject(reference, reference.AsText());
}

Ref<SceneObject> Reader::FindObject(const Value& at, std::string_view reference)
{
    Ref<SceneObject> found;
    if (reference.starts_with('.')) {
        found = origin ? origin->Find(reference) : nullptr;
    } else if (reference.starts_with('@')) {
        // For "@Door/Handle" slash is 5, the name is "Door" and the rest is "/Handle". With no
        // slash the position is clamped to the length, so the name runs to the end and the rest is
        // empty.
        const size_t slash = std::min(reference.find('/'), reference.size());
        found = FindNearest(origin, reference.substr(1, slash - 1));
        found = found ? found->Find(reference.substr(slash)) : nullptr;
    } else {
        found = m_assets ? m_assets->FindTemplate(reference) : nullptr;
        if (!found)
            Error(at, fmt::format("unknown template \"{}\"", reference));
        // Returns here because a template has its own error message, not the one about paths
        // below.
        return found;
    }
    if (!found)
        Error(at, fmt::format("no object at \"{}\"{}", reference, origin ? " from " + origin->Path() : ""));
    return found;
}

Entity* Reader::FindEntity(const Value& reference, bool (*fits)(Entity&), const char* typeSpelling)
{
    if (IsUnset(reference) || !Expect(reference.IsText(), reference, "a path or a template's key"))
        return nullptr;
    const std::string_view text = reference.AsText();
    // "Door#left" gives hash 4, path "Door" and label "left". Without a "#" both positions are
    // clamped to the length, since substr throws beyond it, and the label is empty.
    const size_t hash = std::min(text.find('#'), text.size());
    const std::string_view label = text.substr(std::min(hash + 1, text.size()));
    const Ref<SceneObject> object = FindObject(reference, text.substr(0, hash));
    // Covers two cases: no object, for which FindObject has already recorded the error, and an
    // object that is itself of the wanted type, where the label plays no part.
    if (!object || fits(*object))
        return object.Get();
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        // Without a label the first component that fits is taken.
        if (fits(component) && (label.empty() || component.ContentLabel() == label))
            return &component;
    }
    Error(reference, fmt::format("\"{}\" has no {}", text, detail::TypeNameFrom(typeSpelling)));
    return nullptr;
}

std::shared_ptr<Asset> Reader::FindAsset(const Value& key)
{
    if (IsUnset(key) || !Expect(key.IsText(), key, "an asset's key"))
        return {};
    std::shared_ptr<Asset> asset = m_assets ? m_assets->FindAsset(key.AsText()) : nullptr;
    if (!asset)
        Error(key, fmt::format("unknown asset \"{}\"", key.AsText()));
    return asset;
}

void Reader::CheckKey(const Value& key)
{
    // Only asks whether the source contains the key. With no source, every key that is set counts
    // as unknown.
    if (!IsUnset(key) && Expect(key.IsText(), key, "an asset's key") && !(m_assets && m_assets->Contains(key.AsText())))
        Error(key, fmt::format("unknown asset \"{}\"", key.AsText()));
}

void Reader::Later(Callback check)
{
    m_later.push_back(std::move(check));
}

bool Reader::Finish()
{
    // The list is emptied first, so a check that calls Later queues work for the next Finish and
    // does not disturb this loop.
    for (const Callback& check : std::exchange(m_later, {}))
        check();
    return errors.empty();
}

} // namespace kivra
