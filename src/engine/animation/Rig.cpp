/*
 * Builds a rig's motions and bones once its fields are loaded, and picks the pictures for a set of
 * skins. OnLoaded first makes sure that the chain of plans does not lead back to this rig, since
 * the lookups for motions and parents recurse along it. Motions come next, each building those it
 * is based on, and then the bones. A bone's index is its place in m_bones, in m_indices and in the
 * pictures that Dress returns, so these must stay in step.
 */
#include "engine/animation/Rig.h"

namespace kivra {
namespace {

constexpr int kRoot = 0;
constexpr int kCore = 1;
/// How far, in heights, a motion may carry a part outside the drawing.
constexpr float kReach = 0.75f;

} // namespace

REGISTER_ASSET(Figure);
REGISTER_ASSET(Rig);

void Figure::Part::Describe(Schema<Part>& schema)
{
    REQUIRED(name);
    FIELD(skin);
    FIELD(picture);
    FIELD(joint);
    FIELD(parent);
    FIELD(aim);
    FIELD(outline);
    FIELD(hidden);
}

void Figure::Describe(Schema<Figure>& schema)
{
    FIELD(height);
    FIELD(parts);
}

void Rig::Describe(Schema<Rig>& schema)
{
    schema.Field("plan", &Rig::m_plan);
    schema.Field("art", &Rig::m_art);
    schema.Field("skins", &Rig::m_skins);
    schema.Field("parents", &Rig::m_parents);
    schema.Field("ambient", &Rig::m_ambientNames);
    schema.Field("animations", &Rig::m_animationSources);
}

void Rig::OnLoaded(const Value& source, Reader& reader)
{
    for (const Rig* plan = m_plan.get(); plan; plan = plan->m_plan.get())
        if (plan == this) {
            reader.Error(source, "the rig is its own plan");
            m_plan.reset();
            break;
        }
    for (const auto& [name, animation] : m_animationSources)
        BuildAnimation(name, reader);
    // Ambient motions are inherited only when the rig does not mention them; a list of its own
    // replaces the plan's.
    if (m_plan && m_ambientNames.IsNull())
        m_ambient = m_plan->m_ambient;
    for (const Value& name : m_ambientNames.Items())
        if (auto motion = FindBaseMotion(name, reader))
            m_ambient.push_back(std::move(motion));
    BuildBones(source, reader);
}

std::shared_ptr<const Motion> Rig::FindAnimation(std::string_view name) const
{
    // The rig's own motion hides one of the same name in its plan.
    if (const auto own = m_animations.find(name); own != m_animations.end())
        return own->second;
    return m_plan ? m_plan->FindAnimation(name) : nullptr;
}

std::shared_ptr<const Motion> Rig::BuildAnimation(const std::string& name, Reader& reader)
{
    const Value& source = m_animationSources.at(name);
    // The empty slot is made before the motion is, and marks it as being built. If A is based on B
    // and B on A, building B finds A's slot still null and reports the loop instead of recursing
    // forever. The iterator stays valid while bases are inserted, because the container is a
    // std::map.
    const auto [animation, isNew] = m_animations.try_emplace(name);
    if (isNew)
        animation->second = std::make_shared<Motion>(
            source, [&](const Value& base) { return FindBaseMotion(base, reader); }, reader);
    else if (!animation->second)
        reader.Error(source, fmt::format("the motion '{}' is built on itself", name));
    return animation->second;
}

std::shared_ptr<const Motion> Rig::FindBaseMotion(const Value& name, Reader& reader)
{
    // The plan comes first here, the reverse of FindAnimation, so that a rig's own "walk" can be
    // based on the plan's "walk" without meeting itself.
    if (auto planned = m_plan ? m_plan->FindAnimation(name.AsText()) : nullptr)
        return planned;
    if (m_animationSources.contains(name.AsText()))
        return BuildAnimation(name.AsText(), reader);
    reader.Error(name, fmt::format("unknown motion '{}'", name.AsText()));
    return nullptr;
}

void Rig::BuildBones(const Value& source, Reader& reader)
{
    // These two exist in every rig, at indices kRoot and kCore. `parts` holds pointers to them and
    // to the figure's parts, and is used only within this call.
    const Figure::Part root{.name = "root", .joint = Vec2()};
    const Figure::Part core{.name = "core", .joint = Vec2(0, Height() / 2), .parent = "root"};
    std::vector<const Figure::Part*> parts{&root, &core};
    m_indices = {{root.name, kRoot}, {core.name, kCore}};
    for (const Figure::Part& part : m_art ? std::span(m_art->parts) : std::span<Figure::Part>()) {
        // Parts that share a name share a bone, whose place in the drawing order is that of the
        // first. The part of the figure's own look describes the bone, even if a skin's part came
        // before it.
        const auto [index, isNew] = m_indices.try_emplace(part.name, int(parts.size()));
        if (isNew)
            parts.push_back(&part);
        else if (part.skin.empty())
            parts[index->second] = &part;
        if (part.picture)
            m_area = m_area.Union(part.picture->Area());
    }
    // Adds kReach heights on every side: at height 2 that is 1.5, so an area of 1 by 2 becomes 4
    // by 5.
    m_area = Rect::Around(m_area.Center(), m_area.Size() + Vec2(2, 2) * (kReach * Height()));

    // Needs the finished m_indices, as a part may name a parent or an aim that comes later in the
    // drawing.
    for (const Figure::Part* part : parts)
        m_bones.push_back(
            {.name = part->name,
             .parent = part->parent.empty() ? DefaultParent(part->name) : LinkedBone(part->parent, source, reader),
             .aim = part->aim.empty() ? kNoBone : LinkedBone(part->aim, source, reader),
             .hidden = part->hidden});

    // The root has no parent in its description, so the loop above gave it a default one, which
    // would close a circle.
    m_bones[kRoot].parent = kNoBone;
    m_parentsFirst = {kRoot};
    // The list grows while it is walked, going outwards from the root. A bone is thus reached
    // after its parent, whose joint is already known and serves a part that has none.
    for (size_t next = 0; next < m_parentsFirst.size(); ++next) {
        const int index = m_parentsFirst[next];
        Bone& bone = m_bones[index];
        bone.joint = parts[index]->joint.value_or(index == kRoot ? Vec2() : m_bones[bone.parent].joint);
        for (const Vec2 corner : parts[index]->outline)
            bone.outline.push_back(corner - bone.joint);
        for (int child = 0; child < int(m_bones.size()); ++child)
            if (m_bones[child].parent == index)
                m_parentsFirst.push_back(child);
    }
    // Bones in a circle are not reachable from the root, so they are missing from the list.
    if (m_parentsFirst.size() != m_bones.size())
        reader.Error(source, "some parts are each other's parents");
}

int Rig::LinkedBone(const std::string& name, const Value& source, Reader& reader) const
{
    if (FindBone(name) == kNoBone)
        reader.Error(source, fmt::format("the figure has no part '{}'", name));
    // After an error the link falls back to the root, since kNoBone is -1 and kRoot is 0, and
    // callers still get a usable index.
    return std::max(FindBone(name), kRoot);
}

// The nearest of the plan's ancestors that the figure has.
int Rig::DefaultParent(const std::string& bone) const
{
    constexpr int kDeepestPlan = 16;
    const std::string* parent = PlannedParent(bone);
    // If the plan puts hand under forearm under arm and the figure lacks a forearm, the hand hangs
    // on the arm. The depth limit ends the walk when planned parents form a circle.
    for (int depth = 0; parent && depth < kDeepestPlan; ++depth, parent = PlannedParent(*parent))
        if (FindBone(*parent) != kNoBone)
            return FindBone(*parent);
    // Without a planned ancestor, parts hang on the body, or on the core if there is no body.
    return bone == "body" ? kCore : std::max(FindBone("body"), kCore);
}

// The result points into the map of this rig or of one of its plans, and is null when none of them
// names a parent.
const std::string* Rig::PlannedParent(const std::string& bone) const
{
    if (const auto own = m_parents.find(bone); own != m_parents.end())
        return &own->second;
    return m_plan ? m_plan->PlannedParent(bone) : nullptr;
}

int Rig::FindBone(std::string_view name) const
{
    const auto found = m_indices.find(name);
    return found == m_indices.end() ? kNoBone : found->second;
}

std::vector<PictureRef> Rig::Dress(const std::vector<std::string>& skins) const
{
    std::vector<PictureRef> pictures(m_bones.size());
    if (!m_art)
        return pictures;
    // Later layers cover earlier ones: the figure's own look, then for each skin in the given
    // order its separate sheet, then the figure's parts marked with that skin.
    Wear(*m_art, "", pictures);
    for (const std::string& skin : skins) {
        if (const auto sheet = m_skins.find(skin); sheet != m_skins.end() && sheet->second)
            Wear(*sheet->second, "", pictures);
        Wear(*m_art, skin, pictures);
    }
    return pictures;
}

void Rig::Wear(const Figure& figure, const std::string& skin, std::vector<PictureRef>& pictures) const
{
    for (const Figure::Part& part : figure.parts) {
        // An empty part of a skin takes a picture off; one of a whole figure only marks a bone.
        const bool changes = part.picture || !skin.empty();
        if (const int bone = FindBone(part.name); part.skin == skin && bone != kNoBone && changes)
            pictures[bone] = part.picture;
    }
}

} // namespace kivra
