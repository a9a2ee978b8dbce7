#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// The steps that the home screen's flying coins, hearts and shards share. An icon is an object with an Image.
struct IconFlight {
    /// World units by which an icon swings out before it turns to its goal.
    static constexpr Vec2 kSwingLeft{-1, 1};
    static constexpr Vec2 kSwingRight{1, 1};
    static constexpr float kFlightTime = 0.8f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kLaunchInterval = 0.1f;

    /// A shown, opaque copy.
    static Ref<SceneObject> Copy(const Ref<SceneObject>& icon, const Ref<SceneObject>& parent, Vec3 position);
    static Wait Curve(SceneObject& icon, Vec2 swing, Vec3 goal, float seconds = kFlightTime);
    static Wait ScaleAndFade(SceneObject& icon, float scale, float alpha = 0, float seconds = kFadeTime);
};

} // namespace kivra
