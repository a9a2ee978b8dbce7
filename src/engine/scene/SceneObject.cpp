/*
 * Keeps the tree of scene objects and their components, and decides when hooks run as that tree
 * changes. Each object owns its children and components, so moving or destroying a subtree means
 * handing over one unique_ptr. Creating, switching, reparenting and destroying meet in
 * RefreshActive, which derives the active state from the object and its parent, spreads it
 * downwards and then updates the components. Hooks can change the tree under a running loop, so
 * loops that call them hold Refs or index the vector anew.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"

namespace kivra {

namespace {

// Makes four passes: components whose type wakes first are created, then enabled, and the rest
// follow in the same two steps. With A waking first and B and C not, the calls are create A,
// enable A, create B, create C, enable B, enable C. The Ref is tested on each pass because an
// earlier hook may have destroyed the component.
void Wake(const std::vector<Ref<Component>>& components, void (Component::*create)(), void (Component::*enable)())
{
    for (const bool first : {true, false}) {
        for (const auto step : {create, enable}) {
            for (const Ref<Component>& component : components) {
                if (component && component->Type().wakesFirst == first)
                    (*component.*step)();
            }
        }
    }
}

} // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent)
{
    SceneObject& object = (parent ? *parent : World::Current().Top()).NewChild(std::move(name));
    // NewChild leaves the object inactive even below an active parent; this brings it in line.
    object.RefreshActive();
    return object;
}

SceneObject& SceneObject::NewChild(std::string name)
{
    return Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->m_parent = this;
    // It may come with a pose that has been read.
    m_readChildren |= ReadBit(*child);
    return *m_children.emplace_back(std::move(child));
}

Component& SceneObject::NewComponent(const ComponentType& type)
{
    Component& component = *m_components.emplace_back(type.create());
    component.m_object = this;
    component.m_type = &type;
    // Bits are only added, which lets MayHave answer without asking the components.
    m_hooks |= type.hooks;
    RecountPoseListeners();
    return component;
}

// Counts past the end of the array on purpose. With three listeners the first two are stored,
// count reaches 3, and the flag makes PoseChanged ask every component instead of reading the
// array.
void SceneObject::RecountPoseListeners()
{
    m_poseListeners = {};
    size_t count = 0;
    for (const auto& component : m_components) {
        if (!component->Has(Hook::PoseChanged))
            continue;
        if (count < m_poseListeners.size())
            m_poseListeners[count] = component.get();
        ++count;
    }
    m_manyPoseListeners = count > m_poseListeners.size();
}

Entity* SceneObject::AddComponent(const ComponentType& type)
{
    Component& component = NewComponent(type);
    component.CreateIfDue();
    component.RefreshLive();
    return &component;
}

void SceneObject::SetLayer(int layer)
{
    // The new layer is in place before the hooks run, and setting the same layer again calls none.
    if (std::exchange(m_layer, layer) != layer)
        Notify([](Component& component) { component.OnLayerChanged(); });
}

std::string SceneObject::Path() const
{
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Path() + "/" + m_name : m_name;
}

bool SceneObject::Deliver(std::string_view message, const Payload& payload)
{
    bool taken = false;
    // The size is read on each pass, so a receiver may add components while the message is being
    // delivered.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        const Description::Receiver* receiver = component.Type().describe().FindReceiver(message);
        if (receiver && !component.Ended())
            Contained(&component, [&] { taken |= receiver->call(&component, receiver->method, payload); });
    }
    return taken;
}

// Life

void SceneObject::SetActive(bool active)
{
    m_activeSelf = active;
    RefreshActive();
}

bool SceneObject::IsTemplate() const
{
    return IsInside(*World::Current().m_templates);
}

// Does nothing when the result matches m_active, so switching an object on below an inactive
// parent only records m_activeSelf. An object without a parent counts as inactive.
void SceneObject::RefreshActive()
{
    const bool active = m_activeSelf && !m_dying && m_parent && m_parent->m_active;
    if (active == m_active)
        return;
    // The whole tree changes state before any hook runs, and each hook checks the state again.
    std::vector<Ref<Component>> changed;
    SpreadActive(active, changed);
    if (active) {
        Wake(changed, &Component::CreateIfDue, &Component::RefreshLive);
        return;
    }
    // A hook may take part of the tree out to an active parent; what it took keeps its routines.
    for (const Ref<Component>& component : changed) {
        if (!component)
            continue;
        if (!component->Object().Active())
            component->StopRoutines();
        component->RefreshLive();
    }
}

void SceneObject::SpreadActive(bool active, std::vector<Ref<Component>>& changed)
{
    m_active = active;
    for (const auto& component : m_components)
        changed.emplace_back(component.get());
    // Children that are switched off or dying keep their state, and so does everything below them.
    // Parents enter the list before their children.
    for (const auto& child : m_children) {
        if (child->m_activeSelf && !child->m_dying)
            child->SpreadActive(active, changed);
    }
}

void SceneObject::Destroy(float delay)
{
    World::Current().DestroyLater(*this, delay);
}

void SceneObject::DestroyNow()
{
    // A destroy hook may call this again on the same object; the second call ends here.
    if (std::exchange(m_dying, true))
        return;
    RefreshActive();
    // The hooks run while the tree is still attached and not yet retired. Detaching comes last
    // because it clears m_parent.
    RunDestroyHooks();
    RetireTree();
    World::Current().Bury(Detach());
}

void SceneObject::RunDestroyHooks()
{
    m_dying = true;
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->RunDestroyHook();
    // Walks a snapshot, since a hook may destroy a child or move it elsewhere; such a child is no
    // longer this object's to handle.
    for (const Ref<SceneObject>& child : Children()) {
        if (child && child->m_parent == this)
            child->RunDestroyHooks();
    }
}

void SceneObject::RetireTree()
{
    m_dying = true;
    Retire();
    for (const auto& component : m_components)
        component->Retire();
    for (const auto& child : m_children)
        child->RetireTree();
}

void SceneObject::KeepAcrossScenes()
{
    SetParent({});
    // Must follow SetParent, which clears the flag when it moves the object.
    m_keptAcrossScenes = true;
}

// Tree

Ref<SceneObject> SceneObject::Parent() const
{
    // The holder at the very top has no parent itself and is hidden from callers, which also ends
    // the recursion in Path and Root.
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

Ref<SceneObject> SceneObject::Root()
{
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Root() : Ref<SceneObject>(this);
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise delete the object. SiblingIndex must come
    // earlier still, as it searches for this pointer.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep)
{
    SceneObject& holder = parent ? *parent : World::Current().Top();
    if (m_dying || &holder == m_parent)
        return;
    // Checked before Detach: a subtree hung below itself would own itself and be cut off from the
    // scene.
    if (holder.IsInside(*this))
        throw std::logic_error("an object cannot go below itself");
    // A copy, because the cached state is overwritten later. Reading it also makes the pose fresh,
    // without which PoseChanged below would return at once and tell no listener.
    const Placement before = WorldState();
    const bool wasMirrored = m_parent->WorldState().turn.Determinant() < 0;
    holder.Adopt(Detach());
    m_keptAcrossScenes = false;
    if (keep == Keep::WorldPose)
        AdoptWorldState(before, wasMirrored);
    PoseChanged();
    NotifyParentChanged();
    RefreshActive();
}

void SceneObject::NotifyParentChanged()
{
    Notify([](Component& component) { component.OnParentChanged(); });
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->NotifyParentChanged();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    std::vector<Ref<SceneObject>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.emplace_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const
{
    // From the back: short-lived objects are the latest.
    int index = m_parent ? m_parent->ChildCount() - 1 : 0;
    // Index 0 is returned without a comparison, as the object must be there if it is nowhere else.
    while (index > 0 && m_parent->m_children[index].get() != this)
        --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!m_parent)
        return;
    const auto first = m_parent->m_children.begin();
    const auto from = first + SiblingIndex();
    const auto to = first + std::clamp(index, 0, m_parent->ChildCount() - 1);
    // Moving A in A B C D to index 2 rotates the first three and gives B C A D; moving D to index
    // 1 rotates the last three and gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<SceneObject> SceneObject::Find(std::string_view path)
{
    if (path.empty())
        return this;
    // Without a slash the step is the whole path, and the rest becomes empty, which ends the
    // recursion. An empty step stays put, so "a//b" equals "a/b". Only the first child of a given
    // name is tried.
    const size_t slash = std::min(path.find('/'), path.size());
    const std::string_view step = path.substr(0, slash);
    Ref<SceneObject> next;
    if (step.empty() || step == ".")
        next = this;
    else if (step == "..")
        next = Parent();
    else if (const auto child = std::ranges::find(m_children, step, &SceneObject::m_name); child != m_children.end())
        next = child->get();
    return next ? next->Find(path.substr(std::min(slash + 1, path.size()))) : nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const
{
    // Breadth first: children join the end of the queue, so a whole level is compared before the
    // next. The object's own name is not compared.
    std::vector<const SceneObject*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->m_children) {
            if (child->m_name == name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return {};
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

// Components

Entity* SceneObject::First(Test test) const
{
    for (const auto& component : m_components) {
        if (test(*component))
            return component.get();
    }
    return nullptr;
}

Entity* SceneObject::FirstInParents(Test test) const
{
    Entity* own = First(test);
    return own || !m_parent ? own : m_parent->FirstInParents(test);
}

Entity* SceneObject::FirstInChildren(Test test, bool includeInactive) const
{
    Entity* found = First(test);
    for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
        // The starting object is searched even when it is switched off; the filter applies only to
        // those below it.
        if (includeInactive || Shows(**child))
            found = (*child)->FirstInChildren(test, includeInactive);
    }
    return found;
}

std::vector<Entity*> SceneObject::Collect(Test test, bool descend, bool includeInactive) const
{
    std::vector<Entity*> found;
    CollectInto(found, test, descend, includeInactive);
    return found;
}

void SceneObject::CollectInto(std::vector<Entity*>& found, Test test, bool descend, bool includeInactive) const
{
    for (const auto& component : m_components) {
        if (test(*component))
            found.push_back(component.get());
    }
    if (!descend)
        return;
    for (const auto& child : m_children) {
        if (includeInactive || Shows(*child))
            child->CollectInto(found, test, descend, includeInactive);
    }
}

} // namespace kivra
