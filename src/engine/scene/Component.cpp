/*
 * Registers component classes by name and takes each component through creation, enabling,
 * routines and removal. CreateIfDue marks it created, RefreshLive works out from the flags and the
 * object's activity whether it is live and calls a hook on a change, and RunDestroyHook marks it
 * dying, after which neither can bring it up again. Hooks run inside Contained, so a hook that
 * throws leaves the state change in place.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Routines.h"

namespace kivra {

namespace {

auto& ComponentTypes()
{
    // Built on the first call, so static initialisers in other source files can register in any
    // order. The keys are views, so the text behind a name must outlive the map.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

Routine WaitThen(Wait wait, Callback action)
{
    co_await wait;
    action();
}

} // namespace

bool ComponentType::IsA(std::string_view className) const
{
    return Name() == className || std::ranges::count(describe().bases, className) > 0;
}

bool ComponentType::Register(std::string_view name, const ComponentType& type)
{
    // emplace keeps the first entry when the name is taken. A throw from a static initialiser,
    // where REGISTER_COMPONENT puts this call, ends the program.
    if (!ComponentTypes().emplace(name, &type).second)
        throw std::logic_error(fmt::format("two component classes are called {}", name));
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name)
{
    const auto found = ComponentTypes().find(name);
    return found != ComponentTypes().end() ? found->second : nullptr;
}

std::vector<const ComponentType*> ComponentType::All()
{
    std::vector<const ComponentType*> all;
    for (const auto& entry : ComponentTypes())
        all.push_back(entry.second);
    return all;
}

void StartRoutine(Component& owner, Routine routine)
{
    owner.Run(std::move(routine));
}

Component::Component() = default;
Component::~Component() = default;

void Component::Describe(Schema<Component>& schema)
{
    schema.Field("enabled", &Component::m_enabled);
    MESSAGE(SetEnabled);
}

std::string Component::Path() const
{
    return fmt::format("{} ({})", m_object->Path(), m_type->Name());
}

void Component::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    RefreshLive();
}

void Component::DestroyComponent()
{
    World::Current().DestroyLater(*this, 0);
}

RoutineHandle Component::Run(Routine routine)
{
    if (!m_object->Active() || m_dying)
        return {};
    const RoutineHandle handle(std::make_shared<RoutineState>(std::move(routine), *this));
    // Finished handles are swept at each start, so the list does not grow with every routine ever
    // run.
    std::erase_if(m_routines, [](const RoutineHandle& started) { return !started.Running(); });
    // Listed before the first resume, so code that the routine runs at once can already end it
    // with StopRoutines. The local handle keeps the state alive if that empties the list.
    m_routines.push_back(handle);
    World::Use<Routines>().Add(handle.m_state);
    handle.m_state->Resume();
    return handle;
}

RoutineHandle Component::After(float seconds, Callback action)
{
    return After(Seconds(seconds), std::move(action));
}

RoutineHandle Component::After(Wait wait, Callback action)
{
    return Run(WaitThen(std::move(wait), std::move(action)));
}

void Component::StopRoutines()
{
    // The list is emptied before the first Stop, so anything that stopping sets off cannot change
    // the list under the loop.
    for (const RoutineHandle& routine : std::exchange(m_routines, {}))
        routine.Stop();
}

void Component::CreateIfDue()
{
    if (m_created || m_dying || !m_object->Active())
        return;
    // Set before the hook, so a nested call cannot run OnCreate twice.
    m_created = true;
    Contained(this, [this] { OnCreate(); });
}

void Component::RefreshLive()
{
    const bool live = m_created && m_enabled && !m_dying && m_object->Active();
    if (live == m_live)
        return;
    // Also set before the hook: if OnEnable calls SetEnabled(false), the nested call finds true
    // here and runs OnDisable.
    m_live = live;
    if (live)
        World::Current().Enlist(*this);
    Contained(this, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHook()
{
    if (std::exchange(m_dying, true))
        return;
    StopRoutines();
    // With m_dying set this can only turn the component off, so OnDisable comes before OnDestroy.
    // End comes last, so subscriptions hold through both hooks.
    RefreshLive();
    if (m_created)
        Contained(this, [this] { OnDestroy(); });
    End();
}

void Component::RemoveNow()
{
    RunDestroyHook();
    Retire();
    auto& siblings = m_object->m_components;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The owning pointer is handed over before its slot is erased. Erasing first would delete this
    // component while the last line still has to read m_object.
    World::Current().Bury(std::move(*self));
    siblings.erase(self);
    m_object->RecountPoseListeners();
}

} // namespace kivra
