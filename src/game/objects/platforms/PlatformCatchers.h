#pragma once

#include "engine/physics/Body.h"

namespace kivra {

/// The moving bodies that rest on top of `platform`. `flatness` is the least cosine of the contact's slope.
std::vector<Ref<Body>> BodiesRestingOn(const Body& platform, const ContactFilter& filter, float flatness);
/// What crosses a line along the collider's top edge, `height` above it.
std::vector<CastHit> CastAlongTop(const Collider& collider, float height, const ContactFilter& filter);

/// Carries what stands on a platform, by adopting it for as long as it stands there.
class RiderCarrier : public Component {
public:
    /// Lets the hero go at once.
    void RemovePlayer();

protected:
    struct CatchObject {
        Ref<Body> rigidbody;
        /// The one it had before.
        Ref<SceneObject> parent;
        /// Seen on the platform in this step.
        bool marked = true;
    };

    /// A platform that is switched off or destroyed lets its riders go, or they would go with it.
    void OnDisable() override;
    virtual void Reparent(SceneObject& rider, Ref<SceneObject> parent) { rider.SetParent(parent); }

    void ClearMarks();
    /// False if the body is not carried.
    bool Mark(Ref<Body> body);
    void Adopt(Ref<Body> body, Ref<SceneObject> holder);
    void ReleaseIf(const std::function<bool(const CatchObject&)>& leaves);
    void ReleaseUnmarked();

private:
    std::vector<CatchObject> m_objects;
};

/// Finds round-bottomed riders with a line along its collider's top. The hero is only asked to come along, with the
/// message "SetParent", which it ignores.
class LineCastCatcher : public RiderCarrier {
public:
    static void Describe(Schema<LineCastCatcher>& schema);

protected:
    void OnCreate() override { m_collider = Get<Collider>(); }
    void OnFixedStep() override;

    Ref<Collider> m_collider;

private:
    void Reparent(SceneObject& rider, Ref<SceneObject> parent) override;
    bool IsHeldByAnother(const Body& body) const;

    Ref<SceneObject> m_rootTransform;
    ContactFilter m_layerMask{LayerMask()};
};

/// The line-cast catcher of a box-shaped platform. No other takes its riders away.
class PlatformCatcher final : public LineCastCatcher {};

/// The line-cast catcher of a free-form piece of ground.
class SpriteShapeCatcher final : public LineCastCatcher {
public:
    /// The edge of its polygon that lies beside the point and spans the smallest triangle with it, or -1.
    int TempName(Vec3 c) const;
};

/// Carries every body that rests on its own, the hero included.
class KVPlatformCatcher final : public RiderCarrier {
public:
    static void Describe(Schema<KVPlatformCatcher>& schema);

    void Catch(const Body& rb);

private:
    void OnCreate() override { m_rigidbody = Get<Body>(); }
    void OnFixedStep() override;

    ContactFilter m_contactFilter;
    Ref<Body> m_rigidbody;
};

} // namespace kivra
