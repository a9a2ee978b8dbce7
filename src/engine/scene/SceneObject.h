#pragma once

#include "engine/base/Math.h"
#include "engine/base/Value.h"
#include "engine/scene/Ref.h"

#include <typeinfo>

namespace kivra {

struct ComponentType;
enum class Hook;
template <class T>
const ComponentType& TypeOf();

/// The argument of a named message.
struct Payload {
    void* data = nullptr;
    const std::type_info* type = nullptr;
    Entity* entity = nullptr;
    /// An argument written in content; it is read as whatever the receiver takes.
    const Value* literal = nullptr;

    template <class T>
    static Payload Of(T& value)
    {
        if constexpr (std::is_base_of_v<Entity, T>)
            return {&value, &typeid(T), &value};
        else if constexpr (std::is_base_of_v<WeakRef, T>)
            return {&value, &typeid(T), value.GetEntity()};
        else
            return {&value, &typeid(T)};
    }
};

/// Which pose an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, children and components. Angles are degrees.
class SceneObject final : public Entity {
public:
    /// An empty, active object; without a parent, at the top of the scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    std::string Path() const override;

    // Life

    bool ActiveSelf() const { return m_activeSelf; }
    /// Active itself, below active ancestors, and not in a template.
    bool Active() const { return m_active; }
    void SetActive(bool active);
    bool IsTemplate() const;
    /// At the end of the frame in which `delay` seconds of game time have passed.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// It or an ancestor is in the middle of being destroyed.
    bool Dying() const { return m_dying || (m_parent && m_parent->Dying()); }
    /// Moves the object to the top of the scene and lets it survive `World::ClearScene`.
    void KeepAcrossScenes();

    // Tree

    /// Empty at the top of the scene or of a template.
    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root();
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    /// A snapshot: the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// "child/grandchild", with "." and ".." as in file paths. Inactive objects are found too.
    Ref<SceneObject> Find(std::string_view path);
    /// The shallowest descendant of that name.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;

    // Pose. The Vec2 setters leave z alone.

    Vec3 Position() const { return {Pose().origin, WorldState().depth}; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Vec3 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_position.z)); }

    /// About z. Not wrapped: it reads back as it was set.
    float Rotation() const { return WorldState().rotation; }
    void SetRotation(float degrees);
    float LocalRotation() const { return m_angles.z; }
    void SetLocalRotation(float degrees) { SetLocalAngles({m_angles.x, m_angles.y, degrees}); }
    void Rotate(float degrees) { SetLocalRotation(m_angles.z + degrees); }
    /// About x, y and z. Turns about x and y foreshorten the object; half a turn mirrors it.
    Vec3 LocalAngles() const { return m_angles; }
    void SetLocalAngles(Vec3 angles);

    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, m_scale.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }
    /// The product of the local scales up the tree.
    Vec3 WorldScale() const { return WorldState().scale; }

    /// The object's axes in the world, turned but not scaled.
    Vec2 Right() const { return WorldState().turn.xAxis; }
    Vec2 Up() const { return WorldState().turn.yAxis; }
    /// Local to world.
    const Affine& Pose() const { return WorldState().pose; }
    Vec3 ToWorld(Vec3 localPoint) const;
    /// The origin when the object has scale 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. T may be a base class or an interface.

    /// Created at once if the object is active.
    template <class T>
    Ref<T> Add()
    {
        return Ref<T>::Unchecked(AddComponent(TypeOf<T>()));
    }
    template <class T>
    Ref<T> Get() const
    {
        return Ref<T>::Unchecked(First(Is<T>));
    }
    template <class T>
    Ref<T> GetOrAdd()
    {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const
    {
        return Ref<T>::Unchecked(FirstInParents(Is<T>));
    }
    /// On this object or below it, depth first. Descendants that are switched off are skipped unless asked for.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const
    {
        return Ref<T>::Unchecked(FirstInChildren(Is<T>, includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        return Typed<T>(Collect(Is<T>, false, false));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const
    {
        return Typed<T>(Collect(Is<T>, true, includeInactive));
    }
    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    Component& ComponentAt(int index) const { return *m_components.at(index); }
    /// Whether a component that overrides `hook` may be on it: true for any that has ever been added.
    bool MayHave(Hook hook) const { return m_hooks >> static_cast<int>(hook) & 1; }

    /// Calls `hook(component)` for every component; what one throws is a fault. For the engine's systems.
    template <class Hook>
    void Notify(Hook hook)
    {
        for (size_t i = 0; i < m_components.size() && !Ended(); ++i)
            Contained(this, [&] { hook(*m_components[i]); });
    }

    // Named messages. They reach every component of an active object, and say whether any took them.

    bool Send(std::string_view message) { return m_active && Deliver(message, {}); }
    /// A modifiable payload is shared with receivers that take it by reference.
    template <class T>
    bool Send(std::string_view message, T&& payload)
    {
        if constexpr (std::is_convertible_v<T, const char*>) {
            return Send(message, std::string(payload));
        } else if constexpr (std::is_const_v<std::remove_reference_t<T>>) {
            return Send(message, std::decay_t<T>(payload));
        } else {
            return m_active && Deliver(message, Payload::Of(payload));
        }
    }
    /// As Send, whether the object is active or not.
    bool Deliver(std::string_view message, const Payload& payload);

private:
    friend class Component;
    friend class World;
    friend class Templates;

    struct Placement {
        Affine pose;
        Affine turn;
        Vec3 scale{1, 1, 1};
        float rotation = 0;
        float depth = 0;
    };
    using Test = bool (*)(Entity&);

    explicit SceneObject(std::string name);
    /// A child that is not awake yet, whatever its parent is.
    SceneObject& NewChild(std::string name);
    /// Makes a detached object the last child.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    Component& NewComponent(const ComponentType& type);
    void RecountPoseListeners();
    Entity* AddComponent(const ComponentType& type);
    std::unique_ptr<SceneObject> Detach();

    void RefreshActive();
    void SpreadActive(bool active, std::vector<Ref<Component>>& changed);
    void RunDestroyHooks();
    void RetireTree();
    void NotifyParentChanged();

    const Placement& WorldState() const { return m_poseStale ? UpdateWorldState() : m_world; }
    const Placement& UpdateWorldState() const;
    void PoseChanged();
    /// The bit that stands for the child in m_readChildren.
    static uint64_t ReadBit(const SceneObject& child);
    void AdoptWorldState(const Placement& wanted, bool parentWasMirrored);

    Entity* First(Test test) const;
    Entity* FirstInParents(Test test) const;
    Entity* FirstInChildren(Test test, bool includeInactive) const;
    /// Whether a search that skips what is switched off goes into this child.
    bool Shows(const SceneObject& child) const { return child.m_activeSelf && child.m_dying == m_dying; }
    std::vector<Entity*> Collect(Test test, bool descend, bool includeInactive) const;
    void CollectInto(std::vector<Entity*>& found, Test test, bool descend, bool includeInactive) const;

    template <class T>
    static bool Is(Entity& entity)
    {
        return dynamic_cast<T*>(&entity) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<Entity*>& entities)
    {
        std::vector<Ref<T>> refs;
        for (const Entity* entity : entities)
            refs.push_back(Ref<T>::Unchecked(entity));
        return refs;
    }

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_dying = false;
    bool m_keptAcrossScenes = false;
    mutable bool m_poseStale = true;
    /// The hooks of every component added so far.
    unsigned m_hooks = 0;
    /// The components that override OnPoseChanged, in order, while there are no more than these; the rest are empty.
    std::array<Component*, 2> m_poseListeners{};
    /// There are more: each component is asked.
    bool m_manyPoseListeners = false;
    /// Set for every child whose pose has been read since this object last told its children of a change, and maybe for
    /// others: a child whose bit is clear is stale. Children share the bits by their address.
    mutable uint64_t m_readChildren = 0;

    Vec3 m_position;
    Vec3 m_angles;
    Vec3 m_scale{1, 1, 1};
    mutable Placement m_world;

    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace kivra
