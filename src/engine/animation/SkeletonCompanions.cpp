/*
 * Follows and echoes a skeleton from the late frame: one component copies a bone's pose to its
 * object, the other records the skeleton's placed parts at intervals and draws the recordings
 * fainter with age. Both ask the skeleton for its present pose, and the recordings then need
 * nothing more from it.
 */
#include "engine/animation/Skeleton.h"

namespace kivra {

REGISTER_COMPONENT(BoneFollower);
REGISTER_COMPONENT(AfterImages);

void BoneFollower::Describe(Schema<BoneFollower>& schema)
{
    FIELD(bone);
    FIELD(followRotation);
    FIELD(followScale);
}

void BoneFollower::OnLateFrame()
{
    if (bone.empty())
        return;
    const Ref<Skeleton> skeleton = Object().GetInParents<Skeleton>();
    const Affine pose = skeleton->BonePose(bone);
    Object().SetPosition(skeleton->Object().Pose().Point(pose.origin));
    if (followRotation)
        Object().SetLocalRotation(pose.xAxis.Angle());
    // Lengths lose a mirroring, so the determinant's sign puts it on y: axes (-1, 0) and (0, 1)
    // give half a turn and a scale of (1, -1).
    if (followScale)
        Object().SetLocalScale(Vec2(pose.xAxis.Length(), pose.yAxis.Length() * Sign(pose.Determinant())));
}

void AfterImages::Describe(Schema<AfterImages>& schema)
{
    schema.Base<Drawable>();
    FIELD(interval);
    FIELD(lifetime);
    FIELD(color);
}

void AfterImages::OnEnable()
{
    Drawable::OnEnable();
    const Ref<Skeleton> skeleton = Get<Skeleton>();
    sortingLayer = skeleton->sortingLayer;
    sortingOrder = skeleton->sortingOrder - 1;
    m_images.clear();
}

void AfterImages::OnLateFrame()
{
    // Images are appended in order of time, so after this the last one is still the newest.
    std::erase_if(m_images, [this](const Image& image) { return Clock::Time() - image.madeAt >= lifetime; });
    if (!m_images.empty() && Clock::Time() - m_images.back().madeAt <= interval)
        return;
    const Ref<Skeleton> skeleton = Get<Skeleton>();
    m_images.push_back({.bounds = skeleton->Bounds(), .madeAt = Clock::Time()});
    skeleton->PlaceParts(m_images.back().parts);
}

Rect AfterImages::Bounds() const
{
    Rect bounds{Position(), Position()};
    for (const Image& image : m_images)
        bounds = bounds.Union(image.bounds);
    return bounds;
}

void AfterImages::Draw(DrawList& list)
{
    for (const Image& image : m_images) {
        // Falls from color.a to 0 over the lifetime: at 0.1 of 0.25 seconds, 0.5 becomes 0.5 * 0.6
        // = 0.3.
        const float opacity = color.a * InverseLerp(lifetime, 0, Clock::Time() - image.madeAt);
        for (const Skeleton::PlacedPart& part : image.parts)
            list.Draw(*part.picture, part.pose,
                      {.tint = kWhite.WithAlpha(opacity * part.opacity), .fill = color.WithAlpha(1)});
    }
}

} // namespace kivra
