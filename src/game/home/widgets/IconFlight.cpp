/*
 * Copies icons and animates them with tweens, returning waits that let a caller's routine run the
 * steps in turn.
 */
#include "game/home/widgets/IconFlight.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace kivra {

Ref<SceneObject> IconFlight::Copy(const Ref<SceneObject>& icon, const Ref<SceneObject>& parent, Vec3 position)
{
    const Ref<SceneObject> copy = Instantiate(icon, parent);
    copy->SetActive(true);
    copy->SetPosition(position);
    copy->Get<Image>()->color = kWhite;
    return copy;
}

Wait IconFlight::Curve(SceneObject& icon, Vec2 swing, Vec3 goal, float seconds)
{
    // The swing is relative to the icon's position at the call, the goal absolute.
    return Tween::Path(icon, {icon.Position() + swing, goal}, seconds, PathShape::CatmullRom)
        .Ease(Ease::InCubic)
        .Finished();
}

Wait IconFlight::ScaleAndFade(SceneObject& icon, float scale, float alpha, float seconds)
{
    // Both tweens last equally long, so waiting for the fade covers the scaling.
    Tween::Scale(icon, Vec3(scale, scale, 1), seconds);
    return Tween::Fade(icon.Get<Image>(), alpha, seconds).Finished();
}

} // namespace kivra
