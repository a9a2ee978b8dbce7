#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Glow.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kivra {

/// A platform of two end pieces and a tiled middle, fitted to that middle.
class ObjectWoodCloud final : public Component {
public:
    static void Describe(Schema<ObjectWoodCloud>& schema);

    /// Cuts the middle to whole tiles first.
    void UpdateSize();
    void UpdateBorderPos();
    void UpdateColliderSize();

private:
    void OnCreate() override { UpdateSize(); }

    Ref<Sprite> m_leftPart;
    Ref<Sprite> m_rightPart;
    Ref<Sprite> m_refSizeRenderer;
    Ref<BoxCollider> m_collider;
    /// How much wider the collider is than the middle.
    float m_colliderOffset = 2;
};

/// Sizes a seesaw's plank.
class ObjectSeesaw final : public Component {
public:
    static void Describe(Schema<ObjectSeesaw>& schema);

    void UpdateSize();

private:
    void OnCreate() override { UpdateSize(); }

    float m_size = 7;
    Ref<Sprite> m_floor;
    Ref<BoxCollider> m_box;
};

/// Sizes a seesaw that has a lamp at each end.
class ObjectSeeSawLight final : public Component {
public:
    static void Describe(Schema<ObjectSeeSawLight>& schema);

    void UpdateSize();
    void UpdateLightSize();

private:
    void OnCreate() override { UpdateLightSize(); }
    void OnStart() override { UpdateSize(); }

    float m_size = 5;
    Ref<Sprite> m_floor;
    Ref<BoxCollider> m_floorCollider;
    float m_lightInner = 1;
    float m_lightOutter = 3;
    Ref<Glow> m_leftLight;
    Ref<Glow> m_rightLight;
};

/// How a branch is drawn.
struct BranchMaterial {
    static void Describe(Schema<BranchMaterial>& schema);

    Color color;
    float sway = 0;
};

/// A tree with four branches, each either a platform or mere scenery.
class ObjectTree final : public Component {
public:
    static void Describe(Schema<ObjectTree>& schema);

private:
    void OnStart() override;
    void SetUpBranch(bool solid, Sprite& sprite, Collider& collider) const;

    bool branch1 = false, branch2 = false, branch3 = false, branch4 = false;
    BranchMaterial normalMaterial;
    /// Of the platforms.
    BranchMaterial moveMaterial;
    Ref<Sprite> spriteRenderer1, spriteRenderer2, spriteRenderer3, spriteRenderer4;
    Ref<Collider> collider1, collider2, collider3, collider4;
};

} // namespace kivra
