/*
 * Fits props to a chosen width by moving or resizing their parts, so that pictures, colliders and
 * lamps agree. The cloud takes its width from its middle sprite, while the seesaws take theirs
 * from m_size. The tree has no size to fit: it gives each branch its look and switches the
 * matching collider on or off.
 */
#include "game/objects/scenery/SizedProps.h"

#include "engine/base/Log.h"

namespace kivra {

namespace {

constexpr float kEndPieceHalfWidth = 0.5f;
constexpr float kCloudThickness = 0.8f;
/// How much smaller a plank's collider is than its picture.
constexpr Vec2 kPlankMargin{0.18f, 0.25f};
constexpr float kLampInset = 0.5f;

} // namespace

REGISTER_COMPONENT(ObjectWoodCloud);
REGISTER_COMPONENT(ObjectSeesaw);
REGISTER_COMPONENT(ObjectSeeSawLight);
REGISTER_COMPONENT(ObjectTree);

void ObjectWoodCloud::Describe(Schema<ObjectWoodCloud>& schema)
{
    REQUIRED(m_leftPart);
    REQUIRED(m_rightPart);
    FIELD(m_refSizeRenderer);
    REQUIRED(m_collider);
    FIELD(m_colliderOffset);
}

void ObjectWoodCloud::UpdateSize()
{
    // The middle piece is not a required field, so it may be unset. UpdateBorderPos and
    // UpdateColliderSize read it without a test of their own.
    if (!m_refSizeRenderer) {
        Log::Error("{} has no middle piece to take its size from", Path());
        return;
    }
    // Has to come before the two calls below, which read this size back. A width of 4.7 becomes 4,
    // and the height becomes 1.
    m_refSizeRenderer->SetSize({std::trunc(m_refSizeRenderer->Size().x), 1});
    UpdateBorderPos();
    UpdateColliderSize();
}

void ObjectWoodCloud::UpdateBorderPos()
{
    // A middle of width 4 puts the end pieces at -2.5 and 2.5, so that their inner sides meet it
    // at -2 and 2.
    const float x = m_refSizeRenderer->Size().x / 2 + kEndPieceHalfWidth;
    m_leftPart->Object().SetLocalPosition(Vec3{-x, 0, 0});
    m_rightPart->Object().SetLocalPosition(Vec3{x, 0, 0});
}

void ObjectWoodCloud::UpdateColliderSize()
{
    // With the default offset a middle of 4 gives a collider of 6, which reaches the outer sides
    // of both end pieces.
    m_collider->SetSize({m_refSizeRenderer->Size().x + m_colliderOffset, kCloudThickness});
}

void ObjectSeesaw::Describe(Schema<ObjectSeesaw>& schema)
{
    FIELD(m_size);
    REQUIRED(m_floor);
    REQUIRED(m_box);
}

void ObjectSeesaw::UpdateSize()
{
    m_floor->SetWidth(m_size);
    // A plank of 7 gets a collider of 6.82. The collider's height is left as it was.
    m_box->SetSize({m_size - kPlankMargin.x, m_box->Size().y});
}

void ObjectSeeSawLight::Describe(Schema<ObjectSeeSawLight>& schema)
{
    FIELD(m_size);
    REQUIRED(m_floor);
    REQUIRED(m_floorCollider);
    FIELD(m_lightInner);
    FIELD(m_lightOutter);
    REQUIRED(m_leftLight);
    REQUIRED(m_rightLight);
}

void ObjectSeeSawLight::UpdateSize()
{
    m_floor->SetWidth(m_size);
    // Reads the floor's size after SetWidth, so the order matters. Unlike ObjectSeesaw, this also
    // takes the height from the picture.
    m_floorCollider->SetSize(m_floor->Size() - kPlankMargin);
    // For the default size of 5 the collider is 4.82 wide, which puts the lamps 1.91 from the
    // middle if the plank is level and unscaled.
    const float x = m_floorCollider->Bounds().Width() / 2 - kLampInset;
    m_leftLight->Object().SetLocalPosition(Vec3{-x, 0, 0});
    m_rightLight->Object().SetLocalPosition(Vec3{x, 0, 0});
}

void ObjectSeeSawLight::UpdateLightSize()
{
    // The radii don't depend on the plank, so they are set at creation, ahead of UpdateSize at the
    // start.
    for (const Ref<Glow>& light : {m_leftLight, m_rightLight}) {
        light->innerRadius = m_lightInner;
        light->outerRadius = m_lightOutter;
    }
}

void BranchMaterial::Describe(Schema<BranchMaterial>& schema)
{
    FIELD(color);
    FIELD(sway);
}

void ObjectTree::Describe(Schema<ObjectTree>& schema)
{
    FIELD(normalMaterial);
    FIELD(moveMaterial);
    FIELD(branch1);
    REQUIRED(spriteRenderer1);
    REQUIRED(collider1);
    FIELD(branch2);
    REQUIRED(spriteRenderer2);
    REQUIRED(collider2);
    FIELD(branch3);
    REQUIRED(spriteRenderer3);
    REQUIRED(collider3);
    FIELD(branch4);
    REQUIRED(spriteRenderer4);
    REQUIRED(collider4);
}

void ObjectTree::OnStart()
{
    SetUpBranch(branch1, *spriteRenderer1, *collider1);
    SetUpBranch(branch2, *spriteRenderer2, *collider2);
    SetUpBranch(branch3, *spriteRenderer3, *collider3);
    SetUpBranch(branch4, *spriteRenderer4, *collider4);
}

void ObjectTree::SetUpBranch(bool solid, Sprite& sprite, Collider& collider) const
{
    // One flag decides both look and collision, so a branch drawn with moveMaterial is one that
    // has its collider on.
    const BranchMaterial& material = solid ? moveMaterial : normalMaterial;
    sprite.color = material.color;
    sprite.sway = material.sway;
    collider.SetEnabled(solid);
}

} // namespace kivra
