#pragma once

// The one include of a component: it brings the scene runtime and the base library with it.
#include "engine/base/Clock.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/PerWorld.h"
#include "engine/base/Random.h"
#include "engine/scene/BoundCalls.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace kivra {

class Collider;
struct Collision;

/// The hooks that a class costs nothing for unless it has them.
enum class Hook { Frame, LateFrame, FixedStep, Start, Trigger, TriggerStay, Collision, Visibility, PoseChanged };

/// A component class, as content and tools know it.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    const Description& (*describe)();
    unsigned hooks;
    bool wakesFirst;

    const std::string& Name() const { return describe().name; }
    /// True for the class itself and for the bases that it describes.
    bool IsA(std::string_view className) const;

    static bool Register(std::string_view name, const ComponentType& type);
    static const ComponentType* Find(std::string_view name);
    /// By name.
    static std::vector<const ComponentType*> All();
};

/// A piece of behaviour on a scene object.
class Component : public Entity {
public:
    /// An engine class that sets this is created and enabled before the game's create hooks of the same tree run.
    static constexpr bool kWakesFirst = false;
    static void Describe(Schema<Component>& schema);

    Component();
    ~Component() override;

    // Hooks. Within a tree, all create hooks precede all enable hooks, and those precede any start.

    /// When the object first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or step in which it is enabled.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. References into the tree that is being destroyed still hold.
    virtual void OnDestroy() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// The object or an ancestor moved, turned or was scaled. Told once until the object's pose is read again; runs on
    /// inactive objects and templates too, in the middle of the change: only take note here.
    virtual void OnPoseChanged() {}
    /// The object or an ancestor has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    SceneObject& Object() const { return *m_object; }
    const ComponentType& Type() const { return *m_type; }
    bool Has(Hook hook) const { return m_type->hooks >> static_cast<int>(hook) & 1; }
    /// What follows "#" in the content that placed it.
    const std::string& ContentLabel() const { return m_contentLabel; }
    std::string Path() const override;

    /// A disabled component gets no start, frames or steps; its routines, subscriptions and messages go on.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool Live() const { return m_live; }
    bool Created() const { return m_created; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // Shorthands for the object.

    Vec3 Position() const { return m_object->Position(); }
    Ref<SceneObject> Parent() const { return m_object->Parent(); }
    Vec2 Right() const { return m_object->Right(); }
    Vec2 Up() const { return m_object->Up(); }
    template <class T>
    Ref<T> Get() const
    {
        return m_object->Get<T>();
    }

    /// Subscribes a method or a function until the component is destroyed. It takes all the event's arguments or none;
    /// a method that returns a Routine is run.
    template <class... Args, class Handler>
    HandlerId Listen(Event<Args...>& event, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return event.Add(*this, Bound(handler));
        else
            return event.Add(*this, std::move(handler));
    }
    /// Ends all of this component's subscriptions to the event.
    void Unlisten(EventBase& event) { event.RemoveAll(*this); }

    /// Wraps a method or a function, to hand out as a callback: it does nothing once the component is destroyed.
    template <class Function>
    auto Guard(Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return Guard(Bound(function));
        } else {
            return [self = WeakRef(this), function = std::move(function)](auto&&... args) {
                if (self.Listening())
                    Contained(self.GetEntity(), [&] { function(std::forward<decltype(args)>(args)...); });
            };
        }
    }

    /// Runs the routine up to its first wait. It ends when the object is deactivated; on an inactive one it never
    /// starts.
    RoutineHandle Run(Routine routine);
    /// Routines that only wait and call.
    RoutineHandle After(float seconds, Callback action);
    RoutineHandle After(Wait wait, Callback action);
    void StopRoutines();

private:
    friend class SceneObject;
    friend class Templates;
    friend class World;

    template <class Method, class Owner>
    auto Bound(Method Owner::*method)
    {
        return [self = static_cast<Owner*>(this), method](auto&&... args) {
            if constexpr (std::is_invocable_v<decltype(method), Owner*>)
                detail::CallMethod(*self, method);
            else
                detail::CallMethod(*self, method, args...);
        };
    }

    void CreateIfDue();
    void RefreshLive();
    void RunDestroyHook();
    void RemoveNow();

    // The flags come first, in the room the base leaves after its own fields, beside the vtable pointer that
    // every hook call reads; what a hook never reads comes last.
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_started = false;
    bool m_dying = false;
    /// One bit for each of the world's per-frame lists that holds it.
    uint8_t m_listed = 0;
    SceneObject* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    std::vector<RoutineHandle> m_routines;
    std::string m_contentLabel;
};

// A hook that a class overrides has another type than Component's, or cannot be named from here.
#define KIVRA_HOOK_BIT(hook, method)                                                                                   \
    (requires {                                                                                                        \
        requires std::is_same_v<decltype(&T::method), decltype(&Component::method)>;                                   \
    } ? 0u : 1u << static_cast<int>(Hook::hook))

template <class T>
const ComponentType& TypeOf()
{
    // clang-format off
    static constexpr ComponentType type{
        []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T); },
        DescriptionOf<T>,
        KIVRA_HOOK_BIT(Frame, OnFrame) | KIVRA_HOOK_BIT(LateFrame, OnLateFrame) |
            KIVRA_HOOK_BIT(FixedStep, OnFixedStep) | KIVRA_HOOK_BIT(Start, OnStart) |
            KIVRA_HOOK_BIT(Trigger, OnTriggerEnter) | KIVRA_HOOK_BIT(Trigger, OnTriggerExit) |
            KIVRA_HOOK_BIT(TriggerStay, OnTriggerStay) | KIVRA_HOOK_BIT(Collision, OnCollisionEnter) |
            KIVRA_HOOK_BIT(Collision, OnCollisionStay) | KIVRA_HOOK_BIT(Collision, OnCollisionExit) |
            KIVRA_HOOK_BIT(Visibility, OnBecameVisible) | KIVRA_HOOK_BIT(Visibility, OnBecameInvisible) |
            KIVRA_HOOK_BIT(PoseChanged, OnPoseChanged),
        T::kWakesFirst};
    // clang-format on
    return type;
}

#undef KIVRA_HOOK_BIT

} // namespace kivra

/// Lets content place the class. Once, in its source file.
#define REGISTER_COMPONENT(Class)                                                                                      \
    static const bool kRegistered##Class = ComponentType::Register(#Class, TypeOf<Class>())
