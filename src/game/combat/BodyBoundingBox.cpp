/*
 * Looks up a bone in the skeleton above, shapes a trigger from its outline and has a follower keep
 * the object on that bone.
 */
#include "game/combat/BodyBoundingBox.h"

#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"

namespace kivra {

REGISTER_COMPONENT(BodyBoundingBox);

void BodyBoundingBox::Describe(Schema<BodyBoundingBox>& schema)
{
    REQUIRED(m_boneFollow);
}

void BodyBoundingBox::SetupCollider()
{
    const Rig& rig = *Object().GetInParents<Skeleton>()->GetRig();
    const int bone = rig.FindBone(m_boneFollow);
    // An unknown bone leaves the object unchanged.
    if (bone == Rig::kNoBone)
        return;
    if (const auto& outline = rig.Bones()[bone].outline; !outline.empty()) {
        const auto collider = Object().GetOrAdd<PolygonCollider>();
        collider->SetTrigger(true);
        collider->SetPoints(outline);
    }
    // Added even without an outline; GetOrAdd lets a repeated setup reuse both components.
    const auto follower = Object().GetOrAdd<BoneFollower>();
    follower->bone = m_boneFollow;
    follower->followScale = true;
}

} // namespace kivra
