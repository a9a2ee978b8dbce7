#pragma once

#include "engine/scene/Codec.h"
#include "engine/scene/SceneObject.h"

namespace kivra {

/// Where a copy goes. What is not given is the source's local pose.
struct Spawn {
    /// Empty: the top of the scene.
    Ref<SceneObject> parent;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<float> rotation;
    /// WorldPose: the source's world pose takes the place of its local one.
    Keep keep = Keep::LocalPose;
};

/// Builds templates, which are inert objects that belong to the world, and copies them.
/// A document is {name, tag, layer, active, at, rotation, scale, components: {"Class[#label]": fields}, children},
/// its children being a mapping by name or a list.
class Templates {
public:
    /// Makes the objects and components. A store notes the result before it calls Wire, since templates may refer to
    /// each other in a circle.
    static Ref<SceneObject> Build(const Value& document, Reader& reader);
    /// Reads the fields, resolves the references and runs the checks.
    static void Wire(SceneObject& root, const Value& document, Reader& reader);
    /// Both steps.
    static Ref<SceneObject> Load(const Value& document, Reader& reader);

    /// Copies the designer fields of a template or live subtree, remaps the references inside it, and wakes the copy.
    static Ref<SceneObject> Clone(const SceneObject& source, const Spawn& spawn);
    /// Clones a component's object and returns the component's copy.
    static Entity* CloneOwner(const Entity& source, const Spawn& spawn);

private:
    static void BuildInto(SceneObject& object, const Value& document, Reader& reader);
    static SceneObject& CopyTree(const SceneObject& source, SceneObject& parent, CloneMap& copies);
    static Entity* Copy(const SceneObject& source, const Entity& wanted, const Spawn& spawn);
};

/// Copies an object, or the object of a component; the result is the copy of what was passed.
template <class T>
Ref<T> Instantiate(const Ref<T>& source, const Spawn& spawn)
{
    return Ref<T>::Unchecked(Templates::CloneOwner(*source, spawn));
}

template <class T>
Ref<T> Instantiate(const Ref<T>& source, Ref<SceneObject> parent = {})
{
    return Instantiate(source, Spawn{parent});
}

template <class T>
Ref<T> Instantiate(const Ref<T>& source, Vec3 position, Ref<SceneObject> parent = {})
{
    return Instantiate(source, Spawn{parent, position});
}

} // namespace kivra
