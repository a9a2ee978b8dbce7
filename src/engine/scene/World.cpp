/*
 * Runs the one world: it owns the scene, the templates and the systems, and drives frames in which
 * system stages alternate with component hooks and routines. Components come in through Enlist,
 * wait for OnStart if they have one, and then sit in one list per ticking hook. Hooks may add to
 * these lists while they are being walked, so the walks go by index. Entities handed to Bury are
 * freed when Step ends.
 */
#include "engine/scene/World.h"

#include "engine/scene/Component.h"
#include "engine/scene/Routines.h"

namespace kivra {

namespace {

constexpr int kTickLists = 3;
// The hook's value is the index of its list, so the ticking hooks must be 0 to 2.
static_assert(static_cast<int>(Hook::FixedStep) == kTickLists - 1, "the ticking hooks come first");

// Lets a deadline count as reached slightly early: 2.0 is met from 1.99999 on.
constexpr double kDeadlineSlack = 1e-5;

World* current = nullptr;

/// Depth first, until `visit` returns true.
template <class Visit>
SceneObject* Search(const SceneObject& parent, bool includeInactive, const Visit& visit)
{
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        if (!includeInactive && !child.Active())
            continue;
        if (SceneObject* found = visit(child) ? &child : Search(child, includeInactive, visit))
            return found;
    }
    return nullptr;
}

template <class Call>
void Broadcast(Call call)
{
    // The active components are gathered beforehand and a call may destroy some of them, hence the
    // test of each reference.
    for (const Ref<Component>& component : World::FindAll<Component>()) {
        if (component && component->Created())
            Contained(component.Get(), [&] { call(*component); });
    }
}

} // namespace

struct World::Schedule {
    struct Doomed {
        WeakRef entity;
        double deadline;
    };

    std::vector<Ref<Component>> starts;
    std::array<std::vector<Ref<Component>>, kTickLists> ticks;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Entity>> buried;
};

World::World() : m_schedule(std::make_unique<Schedule>()), m_top(new SceneObject({})), m_templates(new SceneObject({}))
{
    if (current)
        throw std::logic_error("there is already a world");
    current = this;
    ResetPerWorldState();
    Faults::Clear();
    m_top->m_active = true;
}

World::~World()
{
    // Kept objects go last, since the scene's destroy hooks call on them. What those hooks create never wakes.
    m_top->m_active = false;
    ClearScene();
    // Asks for the count again each time, so objects that a destroy hook creates are destroyed
    // too.
    while (m_top->ChildCount() > 0)
        m_top->Child(m_top->ChildCount() - 1).DestroyNow();
    m_templates->RetireTree();
    m_templates->m_children.clear();
    m_schedule->buried.clear();
    while (!m_systems.empty()) {
        auto [system, slot] = std::move(m_systems.back());
        m_systems.pop_back();
        // The slot is still set while the destructor runs, so Existing keeps finding the system
        // until it is gone.
        system.reset();
        *slot = nullptr;
    }
    ResetPerWorldState();
    current = nullptr;
}

World& World::Current()
{
    if (!current)
        throw std::logic_error("there is no world");
    return *current;
}

bool World::Exists()
{
    return current != nullptr;
}

void World::Adopt(std::unique_ptr<System> system, System*& slot)
{
    slot = system.get();
    m_systems.emplace_back(std::move(system), &slot);
}

void World::Step()
{
    Routines& routines = Use<Routines>();
    Clock::BeginFrame();
    RunStage(Stage::Input);
    RunStage(Stage::Interface);
    RunStage(Stage::Services);
    RunStarts();
    while (Clock::NextFixedStep()) {
        RunTicks(static_cast<int>(Hook::FixedStep), &Component::OnFixedStep);
        RunStage(Stage::FixedPhysics);
        routines.ResumeDue(Routines::Moment::FixedStep);
    }
    RunTicks(static_cast<int>(Hook::Frame), &Component::OnFrame);
    RunStage(Stage::Tweens);
    routines.ResumeDue(Routines::Moment::Frame);
    // What has just been spawned starts before it can touch anything.
    RunStarts();
    for (const Stage stage :
         {Stage::FramePhysics, Stage::Animators, Stage::Skeletons, Stage::Timelines, Stage::Cameras})
        RunStage(stage);
    RunTicks(static_cast<int>(Hook::LateFrame), &Component::OnLateFrame);
    // Comes before Layout and Draw, so what falls due now is not drawn in this frame.
    RunDestructions();
    RunStage(Stage::Layout);
    RunStage(Stage::Draw);
    routines.ResumeDue(Routines::Moment::EndOfFrame);
    RunStage(Stage::Sound);
    RunStage(Stage::Save);
    m_schedule->buried.clear();
}

void World::RunStage(Stage stage)
{
    // Run may call Use, which appends to m_systems and can move its storage. A system added this
    // way still gets the current stage.
    for (size_t i = 0; i < m_systems.size(); ++i)
        Contained(nullptr, [&] { m_systems[i].first->Run(stage); });
}

void World::Enlist(Component& component)
{
    // A component whose OnStart is still to come gets no ticks yet; RunStarts lists it for them.
    if (component.Has(Hook::Start) && !component.m_started)
        m_schedule->starts.emplace_back(component);
    else
        EnlistTicks(component);
}

void World::EnlistTicks(Component& component)
{
    for (int list = 0; list < kTickLists; ++list) {
        // One bit per list records membership, so waking again before the next pass adds no second
        // entry. For list 2, an m_listed of 4 gives 4 >> 2 & 1 = 1: already listed.
        if (component.Has(static_cast<Hook>(list)) && !(component.m_listed >> list & 1)) {
            component.m_listed |= 1 << list;
            m_schedule->ticks[list].emplace_back(component);
        }
    }
}

void World::RunStarts()
{
    auto& starts = m_schedule->starts;
    for (size_t i = 0; i < starts.size(); ++i) {
        Component* component = starts[i].Get();
        // A component that is not live is dropped without being marked as started, so a later
        // Enlist queues it again. The exchange makes one that was queued twice start once.
        if (!component || !component->m_live || std::exchange(component->m_started, true))
            continue;
        EnlistTicks(*component);
        Contained(component, [&] { component->OnStart(); });
    }
    starts.clear();
}

void World::RunTicks(int list, void (Component::*hook)())
{
    RunStarts();
    auto& ticks = m_schedule->ticks[list];
    // Components that a hook lists during this pass wait for the next one.
    const size_t count = ticks.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = ticks[i].Get();
        if (component && component->m_live) {
            ticks[kept++] = ticks[i];
            Contained(component, [&] { (component->*hook)(); });
        } else if (component) {
            // The bit goes with the entry, or EnlistTicks would not list the component again.
            component->m_listed &= ~(1 << list);
        }
    }
    // With 5 entries at the start, 2 dropped and 1 added meanwhile, `kept` is 3: entries 3 and 4
    // go, and the new one at 5 stays.
    ticks.erase(ticks.begin() + kept, ticks.begin() + count);
}

void World::DestroyLater(Entity& entity, float delay)
{
    // The weak reference lets the entity be destroyed earlier by another route. A delay of 0 falls
    // due at the next RunDestructions, not at once.
    m_schedule->doomed.push_back({WeakRef(&entity), Clock::ExactTime() + delay});
}

void World::RunDestructions()
{
    auto& doomed = m_schedule->doomed;
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (Clock::ExactTime() < doomed[i].deadline - kDeadlineSlack)
            continue;
        Entity* entity = doomed[i].entity.GetEntity();
        if (auto* object = dynamic_cast<SceneObject*>(entity))
            object->DestroyNow();
        else if (entity)
            static_cast<Component*>(entity)->RemoveNow();
    }
    // Goes by whether the entity still exists, so entries for those destroyed some other way leave
    // too, whatever their deadline.
    std::erase_if(doomed, [](const Schedule::Doomed& entry) { return !entry.entity; });
}

void World::Bury(std::unique_ptr<Entity> entity)
{
    m_schedule->buried.push_back(std::move(entity));
}

void World::ClearScene()
{
    for (const Ref<SceneObject>& object : m_top->Children()) {
        if (object && !object->m_keptAcrossScenes)
            object->DestroyNow();
    }
}

int World::ObjectCount() const
{
    int count = 0;
    // Returning false makes Search walk the whole tree. Inactive objects count, the top itself
    // does not.
    Search(*m_top, true, [&](SceneObject&) {
        ++count;
        return false;
    });
    return count;
}

Ref<SceneObject> World::FindByName(std::string_view name)
{
    return Search(Current().Top(), false, [&](SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> World::FindByTag(std::string_view tag)
{
    return Search(Current().Top(), false, [&](SceneObject& object) { return object.HasTag(tag); });
}

std::vector<Ref<SceneObject>> World::FindAllByTag(std::string_view tag)
{
    std::vector<Ref<SceneObject>> found;
    Search(Current().Top(), false, [&](SceneObject& object) {
        if (object.HasTag(tag))
            found.emplace_back(object);
        return false;
    });
    return found;
}

Ref<SceneObject> World::FindById(uint64_t id)
{
    return Search(Current().Top(), true, [&](SceneObject& object) { return object.Id() == id; });
}

void World::SetApplicationPaused(bool paused)
{
    if (std::exchange(m_paused, paused) != paused)
        Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::Quit()
{
    // Set before the hooks run, so a hook that calls Quit again does nothing.
    if (std::exchange(m_quit, true))
        return;
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    RunStage(Stage::Save);
}

} // namespace kivra
