#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace kivra {

/// The points of a frame at which systems run, in order. Between them come the components' hooks and the routines.
enum class Stage {
    Input,
    /// Touches become clicks.
    Interface,
    /// Loads and device answers arrive. Then: pending starts.
    Services,
    /// In each fixed step, after OnFixedStep. After the steps: OnFrame.
    FixedPhysics,
    /// Then: routines.
    Tweens,
    FramePhysics,
    Animators,
    Skeletons,
    Timelines,
    /// Then: OnLateFrame and deferred destruction.
    Cameras,
    Layout,
    /// Then: routines waiting for the end of the frame.
    Draw,
    Sound,
    Save,
};

/// One area of the engine within one world. `World::Use<S>()` makes it on first use; it outlives every object.
class System {
public:
    virtual ~System() = default;
    /// Called for every stage.
    virtual void Run(Stage /*stage*/) {}
};

/// The scene, its systems and the frame. There is one at a time.
class World {
public:
    World();
    World(const World&) = delete;
    /// Destroys every object, with its hooks, then the systems, latest first.
    ~World();

    static World& Current();
    static bool Exists();

    template <class S>
    static S& Use()
    {
        if (!s_system<S>)
            Current().Adopt(std::make_unique<S>(), s_system<S>);
        return static_cast<S&>(*s_system<S>);
    }
    /// Null when nothing has used it yet.
    template <class S>
    static S* Existing()
    {
        return static_cast<S*>(s_system<S>);
    }

    /// Runs one frame.
    void Step();

    /// What the keys in content resolve through. Not owned.
    AssetSource* GetAssetSource() const { return m_assets; }
    void SetAssetSource(AssetSource* assets) { m_assets = assets; }

    /// The unnamed holder whose children are the top of the scene.
    SceneObject& Top() const { return *m_top; }
    /// Destroys, at once, every object at the top that is not kept across scenes.
    void ClearScene();
    int ObjectCount() const;

    /// These search the active objects, depth first.
    static Ref<SceneObject> FindByName(std::string_view name);
    static Ref<SceneObject> FindByTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag);
    template <class T>
    static Ref<T> Find(bool includeInactive = false)
    {
        return Current().Top().GetInChildren<T>(includeInactive);
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false)
    {
        return Current().Top().GetAllInChildren<T>(includeInactive);
    }
    /// Any object of the scene, active or not.
    static Ref<SceneObject> FindById(uint64_t id);

    /// Runs the pause hooks when the state changes.
    void SetApplicationPaused(bool paused);
    /// Runs the quit hooks and the Save stage, once.
    void Quit();
    /// Asks whoever runs the frames to quit and end the program with this status.
    void RequestExit(int status = 0) { m_exitStatus = status; }
    std::optional<int> ExitStatus() const { return m_exitStatus; }

private:
    friend class Component;
    friend class SceneObject;
    friend class Templates;
    struct Schedule;

    void Adopt(std::unique_ptr<System> system, System*& slot);
    void RunStage(Stage stage);
    void RunStarts();
    void RunTicks(int list, void (Component::*hook)());
    void RunDestructions();
    void Enlist(Component& component);
    void EnlistTicks(Component& component);
    void DestroyLater(Entity& entity, float delay);
    /// Keeps the memory until the frame is over, for callers further up the stack.
    void Bury(std::unique_ptr<Entity> entity);

    template <class S>
    inline static System* s_system = nullptr;

    std::unique_ptr<Schedule> m_schedule;
    std::vector<std::pair<std::unique_ptr<System>, System**>> m_systems;
    std::unique_ptr<SceneObject> m_top;
    std::unique_ptr<SceneObject> m_templates;
    AssetSource* m_assets = nullptr;
    std::optional<int> m_exitStatus;
    bool m_paused = false;
    bool m_quit = false;
};

} // namespace kivra
