/*
 * Turns documents into object trees and copies such trees, in both cases building under the
 * world's templates holder. Loading has two steps: Build makes the objects and components, then
 * Wire walks the same document again, pairs its entries with them by position, and reads and
 * validates the fields. Cloning makes the whole copy with a map from each source part to its twin,
 * copies the fields and remaps references through that map, and only then moves the copy to its
 * parent and wakes it.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace kivra {

namespace {

/// Calls `visit(name, document)` for each child, whichever way the document lists them.
template <class Visit>
void ForEachChild(const Value& document, Visit visit)
{
    const Value& children = document["children"];
    for (const Value::Member& child : children.Members())
        visit(child.key, child.value);
    for (const Value& child : children.Items())
        visit(std::string(), child);
}

const ComponentType* TypeNamedBy(std::string_view key)
{
    // "Door#left" looks up "Door"; without a '#', find gives npos and the whole key is used.
    return ComponentType::Find(key.substr(0, key.find('#')));
}

/// Calls `visit(component, fields, object's document)` for every component of a tree that was built from the document.
template <class Visit>
void ForEachComponent(SceneObject& object, const Value& document, Visit& visit)
{
    // Counts only entries with a known class, since BuildInto made no component for the others.
    // With Door, an unknown class and Lamp, Lamp is component 1, not 2. The tree must still have
    // the shape BuildInto gave it.
    int index = 0;
    for (const Value::Member& entry : document["components"].Members()) {
        if (TypeNamedBy(entry.key))
            visit(object.ComponentAt(index++), entry.value, document);
    }
    index = 0;
    ForEachChild(document, [&](const std::string&, const Value& child) {
        ForEachComponent(object.Child(index++), child, visit);
    });
}

// Relies on both trees having the same components and children in the same order, as CopyTree
// leaves them.
template <class Visit>
void ForEachPair(const SceneObject& source, SceneObject& copy, Visit& visit)
{
    for (int i = 0; i < source.ComponentCount(); ++i)
        visit(source.ComponentAt(i), copy.ComponentAt(i));
    for (int i = 0; i < copy.ChildCount(); ++i)
        ForEachPair(source.Child(i), copy.Child(i), visit);
}

int ReadLayer(const Value& value, Reader& reader)
{
    // A number is taken as the layer's index, other values are looked up by name. Valid layers run
    // from 0 to kCount - 1; anything else is reported and gives layer 0.
    const std::optional<int> layer = value.IsNumber() ? value.AsInt() : Layers::Find(detail::KeyText(value));
    return reader.Expect(layer && *layer >= 0 && *layer < Layers::kCount, value, "a layer") ? *layer : 0;
}

/// Reports each text that a class needs and the name of its object lacks, where the name is given.
void CheckName(const Component& component, const Value& object, Reader& reader)
{
    const Description& description = component.Type().describe();
    const std::string& name = component.Object().Name();
    const Value& at = object.Find("name") ? object["name"] : object;
    for (const std::string_view text : description.nameTexts)
        if (name.find(text) == std::string::npos)
            reader.Error(
                at, fmt::format("{} needs \"{}\" in its object's name, which is \"{}\"", description.name, text, name));
}

} // namespace

Ref<SceneObject> Templates::Build(const Value& document, Reader& reader)
{
    SceneObject& root = World::Current().m_templates->NewChild({});
    BuildInto(root, document, reader);
    return root;
}

void Templates::BuildInto(SceneObject& object, const Value& document, Reader& reader)
{
    reader.Expect(document.IsMap() || document.IsNull(), document, "an object");
    // A rotation given as a list fills all the angles, a single value just one: `rotation: 90`
    // changes only m_angles.z.
    for (const auto& [key, value] : document.Members()) {
        if (key == "name")
            Codec<std::string>::Read(value, object.m_name, reader);
        else if (key == "tag")
            Codec<std::string>::Read(value, object.m_tag, reader);
        else if (key == "layer")
            object.m_layer = ReadLayer(value, reader);
        else if (key == "active")
            Codec<bool>::Read(value, object.m_activeSelf, reader);
        else if (key == "at")
            Codec<Vec3>::Read(value, object.m_position, reader);
        else if (key == "scale")
            Codec<Vec3>::Read(value, object.m_scale, reader);
        else if (key == "rotation" && value.IsList())
            Codec<Vec3>::Read(value, object.m_angles, reader);
        else if (key == "rotation")
            Codec<float>::Read(value, object.m_angles.z, reader);
        else if (key != "components" && key != "children")
            reader.Error(value, fmt::format("an object has no \"{}\"", key));
    }
    for (const auto& [key, fields] : document["components"].Members()) {
        const size_t hash = key.find('#');
        if (const ComponentType* type = TypeNamedBy(key))
            object.NewComponent(*type).m_contentLabel = hash == std::string::npos ? "" : key.substr(hash + 1);
        else
            reader.Error(fields, fmt::format("unknown class \"{}\"", key.substr(0, hash)));
    }
    // A key in a children mapping names the child first; a "name" inside the child's own document
    // then replaces it.
    ForEachChild(document,
                 [&](const std::string& name, const Value& child) { BuildInto(object.NewChild(name), child, reader); });
}

void Templates::Wire(SceneObject& root, const Value& document, Reader& reader)
{
    // Kept because `read` moves the origin to each component's object; the caller gets its own
    // back at the end.
    const Ref<SceneObject> outerOrigin = reader.origin;
    auto read = [&](Component& component, const Value& fields, const Value&) {
        reader.origin = component.Object();
        component.Type().describe().Read(fields, &component, reader);
    };
    auto validate = [&](Component& component, const Value& fields, const Value& object) {
        component.Type().describe().Validate(fields, &component, reader);
        CheckName(component, object, reader);
    };
    // Every component is read before any is validated, so a check that looks at another component
    // of the tree finds its fields filled.
    ForEachComponent(root, document, read);
    ForEachComponent(root, document, validate);
    reader.origin = outerOrigin;
    reader.Finish();
}

Ref<SceneObject> Templates::Load(const Value& document, Reader& reader)
{
    const Ref<SceneObject> root = Build(document, reader);
    Wire(*root, document, reader);
    return root;
}

Ref<SceneObject> Templates::Clone(const SceneObject& source, const Spawn& spawn)
{
    return Ref<SceneObject>::Unchecked(Copy(source, source, spawn));
}

Entity* Templates::CloneOwner(const Entity& source, const Spawn& spawn)
{
    const auto* component = dynamic_cast<const Component*>(&source);
    return Copy(component ? component->Object() : static_cast<const SceneObject&>(source), source, spawn);
}

// Makes the objects and components and notes each twin in `copies`, but leaves the designer fields
// to Copy. `parent` must not lie inside `source`, or the walk over the children would meet its own
// copies.
SceneObject& Templates::CopyTree(const SceneObject& source, SceneObject& parent, CloneMap& copies)
{
    SceneObject& copy = parent.NewChild(source.m_name);
    copies[&source] = &copy;
    copy.m_tag = source.m_tag;
    copy.m_layer = source.m_layer;
    copy.m_activeSelf = source.m_activeSelf;
    copy.m_position = source.m_position;
    copy.m_angles = source.m_angles;
    copy.m_scale = source.m_scale;
    for (const auto& component : source.m_components) {
        Component& twin = copy.NewComponent(component->Type());
        twin.m_contentLabel = component->m_contentLabel;
        copies[component.get()] = &twin;
    }
    for (const auto& child : source.m_children)
        CopyTree(*child, copy, copies);
    return copy;
}

Entity* Templates::Copy(const SceneObject& source, const Entity& wanted, const Spawn& spawn)
{
    // Built among the templates and moved afterwards: the parent may lie inside the source.
    CloneMap copies;
    SceneObject& copy = CopyTree(source, *World::Current().m_templates, copies);
    // Runs once CopyTree has finished, as a reference may lead to a part that comes later in the
    // tree. Copied references still point into the source until Remap redirects them.
    auto copyFields = [&](const Component& from, Component& to) {
        const Description& description = from.Type().describe();
        description.Copy(&from, &to);
        description.Remap(&to, copies);
    };
    ForEachPair(source, copy, copyFields);

    SceneObject& parent = spawn.parent ? *spawn.parent : World::Current().Top();
    parent.Adopt(copy.Detach());
    // The second argument is true when the source's parent mirrors, which a negative determinant
    // shows. A position or rotation given in `spawn` is applied afterwards and so wins over this
    // pose.
    if (spawn.keep == Keep::WorldPose)
        copy.AdoptWorldState(source.WorldState(), source.m_parent->WorldState().turn.Determinant() < 0);
    if (spawn.position)
        copy.SetPosition(*spawn.position);
    if (spawn.rotation)
        copy.SetRotation(*spawn.rotation);
    // Comes last, so that whatever wakes finds its fields, parent and pose in place.
    copy.RefreshActive();
    return copies.at(&wanted);
}

} // namespace kivra
